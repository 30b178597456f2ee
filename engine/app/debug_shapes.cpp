/*
 * Draws the physics server's debug shapes as a node in the tree, single points as small circles
 * and the rest as outlines.
 */
#include "engine/app/debug_shapes.h"

#include "engine/physics/physics_server.h"
#include "engine/render/canvas.h"
#include "engine/scene/scene_tree.h"

namespace mir {

PhysicsDebugOverlay::PhysicsDebugOverlay() {
    set_name("PhysicsDebugOverlay");
    z_index = 4096;
}

void PhysicsDebugOverlay::draw(Canvas& c) {
    SceneTree* tree = get_tree();
    if (!tree) return;
    for (const auto& s : tree->service<PhysicsServer>().debug_shapes()) {
        if (s.points.size() == 1) {
            c.draw_circle(s.points[0], 2.0, s.color);
            continue;
        }
        std::vector<Vector2> pts = s.points;
        // Repeating the first point closes the outline: A, B, C becomes A, B, C, A. Two points
        // already make the whole line.
        if (s.closed && pts.size() > 2) pts.push_back(pts.front());
        c.draw_polyline(pts, s.color, 1.0);
    }
}

MIR_REGISTER_ENGINE(PhysicsDebugOverlay, "PhysicsDebugOverlay") {}

}  // namespace mir
