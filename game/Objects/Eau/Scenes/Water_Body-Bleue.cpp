/*
 * Adapts the shared pool through its virtual hooks and adds a looping sound once the base has
 * built the springs and surface.
 */
#include "game/Objects/Eau/Scenes/Water_Body-Bleue.h"

#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

void Water_Body_Bleue::ready() {
    Water_Body::ready();
    util::loop_sounds(this, {"Son"});
    util::play_sound(this, "Son");
}

const char* Water_Body_Bleue::splash_scene() const { return names::kBlueSplash; }

// Enemies without a bug method are left alone.
void Water_Body_Bleue::enemy_entered(Node* body) { util::call_if_has(body, "bug"); }

MIR_REGISTER_SCRIPT(Water_Body_Bleue, names::kBluePool) {}

}  // namespace mir::game
