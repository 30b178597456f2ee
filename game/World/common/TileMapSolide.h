// A level's tile map with collision: the cells holding one of `solid_tiles` form the static
// ground the hero walks, climbs and stands on (one seamless outline per solid region). The
// collision is built when the map enters the tree and rebuilt by `rebuild_collision()`, which
// the switch-block repaint calls after swapping tiles.
#pragma once

#include <cstdint>

#include "engine/render/tile_map.h"

namespace mir::game {

class TileMapSolide : public TileMap {
    MIR_CLASS(TileMapSolide, TileMap)
public:
    Array solid_tiles;  // exported: tile ids that block bodies
    int64_t collision_layer = 1;
    int64_t collision_mask = 1;

    bool is_solid(int id) const;
    void rebuild_collision();
    // Solid cells in the last built collision.
    size_t solid_cell_count() const { return solid_cells_; }

    void ready() override;

private:
    size_t solid_cells_ = 0;
};

}  // namespace mir::game
