#include "game/World/World-origine.h"

#include "engine/render/tile_map.h"
#include "game/Global/Global.h"
#include "game/World/common/level.h"

namespace mir::game {

void World_origine::calculate_switch_blocks() {
    Global* g = Global::of(this);
    level::repaint_switch_blocks(get_node_as<TileMap>("WorldMap"), g ? g->block_switch : true,
                                 level::pairs_world_origine());
}

MIR_REGISTER_SCRIPT(World_origine, "World/World-origine") {}

}  // namespace mir::game
