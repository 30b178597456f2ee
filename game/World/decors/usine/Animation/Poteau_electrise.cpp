/*
 * Switches the pylon's animation and its two lines together.
 */
#include "game/World/decors/usine/Animation/Poteau_electrise.h"

#include "game/common/node_util.h"

namespace mir::game {

// Entry plays the animation only; the lines are not called until `start()`.
void Poteau_electrise::ready() { util::play_animation(this, "AnimationPlayer", "deplace"); }

void Poteau_electrise::lines(const char* method) {
    // A line that is absent or lacks the method is skipped, and the other still gets the call.
    for (const char* l : {"Electricite_ligne", "Electricite_ligne2"})
        if (Node* n = get_node_or_null(l); n && n->has_method(method)) n->call(method);
}

void Poteau_electrise::start() {
    util::play_animation(this, "AnimationPlayer", "deplace");
    lines("start");
}

void Poteau_electrise::stop() {
    util::play_animation(this, "AnimationPlayer", "stop");
    lines("stop");
}

MIR_REGISTER_SCRIPT(Poteau_electrise, "World/decors/usine/Animation/Poteau_electrise") {
    c.method("start", &Poteau_electrise::start);
    c.method("stop", &Poteau_electrise::stop);
}

}  // namespace mir::game
