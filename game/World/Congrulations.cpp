/*
 * Polls current_coins each frame; without a run state the node stays hidden, as ready() left it.
 */
#include "game/World/Congrulations.h"

#include "game/Global/Global.h"

namespace mir::game {

void Congrulations::process(double) {
    if (Global* g = Global::of(this); g && g->current_coins <= 0) show();
}

MIR_REGISTER_SCRIPT(Congrulations, "World/Congrulations") {}

}  // namespace mir::game
