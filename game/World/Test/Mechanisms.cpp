/*
 * Keeps the switch-block tiles in step with the shared `block_switch` state and shows one of two
 * help lines.
 */
#include "game/World/Test/Mechanisms.h"

#include "engine/render/tile_map.h"
#include "game/Global/Global.h"
#include "game/World/common/level.h"
#include "game/common/node_util.h"

namespace mir::game {

void Mechanisms::ready() {
    Global* g = Global::of(this);
    if (g) g->connect("blocks_switched", Callable(this, "calculate_switch_blocks"));
    // The signal reports only later switches, so the first painting is done here.
    calculate_switch_blocks();
    // Without a Global the French help is shown, and the blocks are painted as switched on.
    const bool french = !g || g->detect_language() == "FR";
    util::set_shown(this, "UI/Aide", french);
    util::set_shown(this, "UI/Aide_ENG", !french);
}

void Mechanisms::calculate_switch_blocks() {
    Global* g = Global::of(this);
    level::repaint_switch_blocks(get_node_as<TileMap>("Map"), g ? g->block_switch : true, level::pairs_worlds_1_to_5());
}

MIR_REGISTER_SCRIPT(Mechanisms, "World/Test/Mechanisms") {
    c.method("calculate_switch_blocks", &Mechanisms::calculate_switch_blocks);
}

}  // namespace mir::game
