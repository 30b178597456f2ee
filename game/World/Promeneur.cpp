/*
 * Walks a body along a path, point by point, and picks a new path at the end. pick_destination()
 * fills path and resets current_path_point; physics_process() reads both, so the index must stay
 * below the path's size whenever the path is not empty.
 */
#include "game/World/Promeneur.h"

#include "engine/os/random.h"
#include "engine/physics/navigation_region_2d.h"

namespace mir::game {

namespace {

// Searches depth first: a child's whole branch is tried before its next sibling, and the starting
// node itself is not tested.
Node* find_named(Node* n, const std::string& name) {
    for (Node* c : n->get_children()) {
        if (c->get_name() == name) return c;
        if (Node* f = find_named(c, name)) return f;
    }
    return nullptr;
}

}  // namespace

void Promeneur::ready() {
    if (Node* p = get_parent()) region_ = NodeRef(find_named(p, "NavigationRegion2D"));
    pick_destination();
}

void Promeneur::pick_destination() {
    // Cleared before the region test, so that without a region the path is empty and
    // physics_process() does nothing.
    path.clear();
    current_path_point = 0;
    auto* region = region_.as<NavigationRegion2D>();
    if (!region) return;
    const Vector2 p = get_global_position();
    const Vector2 target =
        region->get_closest_point(p + Vector2{randf_range(-kWander, kWander), randf_range(-kWander, kWander)});
    path = region->get_simple_path(p, target);
}

void Promeneur::physics_process(double) {
    if (path.empty()) return;
    const Vector2 p = get_global_position();
    if (p.distance_to(path[size_t(current_path_point)]) < kReach) {
        if (++current_path_point >= int64_t(path.size())) {
            pick_destination();
            return;
        }
    }
    const Vector2 dir = (path[size_t(current_path_point)] - p).normalized();
    move_and_slide(dir * speed);
}

MIR_REGISTER_SCRIPT(Promeneur, "World/Promeneur") {
    c.property("speed", &Promeneur::speed).exported();
    c.property("current_path_point", &Promeneur::current_path_point);
    c.method("pick_destination", &Promeneur::pick_destination);
}

}  // namespace mir::game
