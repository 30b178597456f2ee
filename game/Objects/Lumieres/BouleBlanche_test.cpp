/*
 * Swaps the base portal's two tables and prints the map position around the base's loading step.
 * The static functions only hide those of the base; the virtual getters bring them into its code.
 */
#include "game/Objects/Lumieres/BouleBlanche_test.h"

#include "engine/core/log.h"
#include "game/Global/Global.h"
#include "game/Global/SaveManager.h"
#include "game/common/names.h"

namespace mir::game {

// The empty key is what makes check_destination_locked lock a nature portal.
std::string BouleBlanche_test::world_key(int64_t l) { return l == nature ? std::string() : BouleBlanche::world_key(l); }

std::string BouleBlanche_test::scene_of(int64_t l) {
    if (l >= usine1 && l <= usine7) return names::factory_loading_screen(int(l));
    return l == quit ? BouleBlanche::scene_of(l) : std::string();
}

void BouleBlanche_test::load_playermap_position() {
    print("charge playermap position");
    Dictionary save = SaveManager::read(names::kSaveFile).data;
    if (save.has("playermap_position")) print("position lue : ", save.get("playermap_position"));
    // The base's ready has already set `playermap`, so the position printed below is the one after
    // the move.
    BouleBlanche::load_playermap_position();
    if (auto* avatar = dynamic_cast<Node2D*>(playermap.get()))
        print("position du playermap : ", avatar->get_position());
}

MIR_REGISTER_SCRIPT(BouleBlanche_test, "Objects/Lumieres/BouleBlanche_test") {}

}  // namespace mir::game
