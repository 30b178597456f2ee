/*
 * Turns the painted cells whose id is in `solid_tiles` into one collision description and hands it
 * to the physics server. `ready` does this once; whoever changes tiles, transform, layer or mask
 * afterwards has to call `rebuild_collision` for the server to receive the new state.
 */
#include "game/World/common/TileMapSolide.h"

#include "engine/physics/physics_server.h"
#include "engine/scene/scene_tree.h"

namespace mir::game {

bool TileMapSolide::is_solid(int id) const {
    // Entries that are not numbers are skipped, and an empty array makes no tile solid.
    for (const Value& v : solid_tiles)
        if (v.is_number() && v.as_int() == id) return true;
    return false;
}

void TileMapSolide::rebuild_collision() {
    SceneTree* tree = get_tree();
    // Outside the tree there is no server to reach, so the previous cell count stays as well.
    if (!tree) return;
    PhysicsServer::TileCollision desc;
    desc.transform = get_global_transform();
    desc.layer = uint32_t(collision_layer);
    desc.mask = uint32_t(collision_mask);
    solid_cells_ = 0;
    for (const Vector2i& c : get_used_cells()) {
        if (!is_solid(get_cell(c.x, c.y))) continue;
        desc.polygons.push_back(PhysicsServer::tile_square(c.x, c.y, cell_size));
        ++solid_cells_;
    }
    tree->service<PhysicsServer>().set_tile_collision(this, desc);
}

void TileMapSolide::ready() { rebuild_collision(); }

MIR_REGISTER_SCRIPT(TileMapSolide, "World/common/TileMapSolide") {
    c.property("solid_tiles", &TileMapSolide::solid_tiles).exported();
    c.property("collision_layer", &TileMapSolide::collision_layer).exported();
    c.property("collision_mask", &TileMapSolide::collision_mask).exported();
    c.method("rebuild_collision", &TileMapSolide::rebuild_collision);
    c.method("is_solid", &TileMapSolide::is_solid);
}

}  // namespace mir::game
