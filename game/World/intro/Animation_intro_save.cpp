#include "game/World/intro/Animation_intro_save.h"

#include "game/Global/Global.h"
#include "game/UI/menu_common.h"

namespace mir::game {

void Animation_intro_save::transition() {
    // One load is under way: a second press must not start another over it.
    if (loading_) return;
    if (menu::save_holds_player_position()) {
        if (Global* g = Global::of(this)) {
            loading_ = true;
            g->Load();
            return;
        }
    }
    new_game_reset();
}

MIR_REGISTER_SCRIPT(Animation_intro_save, "World/intro/Animation_intro_save") {
    c.method("transition", &Animation_intro_save::transition);
}

}  // namespace mir::game
