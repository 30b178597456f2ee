/*
 * Keeps one entry per area in the `gravity_influence` map of each body that overlaps it. ready
 * fixes the entry's key, process refreshes the normal and writes the entry again every frame, and
 * the exit handler erases it. Entry and refresh both go through write.
 */
#include "game/Objects/GravityArea/Assets/GravityArea.h"

#include <cstdio>

namespace mir::game {

namespace {
std::string vec_text(Vector2 v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%g, %g)", v.x, v.y);
    return buf;
}
}  // namespace

void GravityArea::ready() {
    gravity_normal = def_gravity_normal.rotated(get_rotation());
    // The key is made once and kept although gravity_normal may turn later; rebuilding it would
    // leave the exit handler unable to find the old entry. With prio 0 and no rotation it is "0(0,
    // 1)".
    name_id = std::to_string(prio) + vec_text(gravity_normal);
    connect("body_entered", Callable::bound(this, [this](const Args& a) {
                if (!a.empty()) _on_body_entered(a[0].as_noderef().get());
            }));
    connect("body_exited", Callable::bound(this, [this](const Args& a) {
                if (!a.empty()) _on_body_exited(a[0].as_noderef().get());
            }));
}

void GravityArea::write(Node* body) {
    // Having `calculate_gravity_normal` marks a body that takes influences; others are passed
    // over.
    if (!body || !body->has_method("calculate_gravity_normal")) return;
    Dictionary map = body->get("gravity_influence").as_dict();
    map.set(name_id, Array{prio, gravity_normal});
    body->set("gravity_influence", map);
}

void GravityArea::process(double) {
    if (!static_grav) {
        // Starts again from the default normal, since turning the previous result would add the
        // rotation up frame after frame.
        gravity_normal = def_gravity_normal.rotated(get_rotation());
        if (auto* p = dynamic_cast<Node2D*>(get_parent()); p && parent_rotation)
            gravity_normal = gravity_normal.rotated(p->get_rotation());
    }
    for (Node* b : get_overlapping_bodies()) write(b);
}

void GravityArea::_on_body_entered(Node* body) { write(body); }

void GravityArea::_on_body_exited(Node* body) {
    if (!body || !body->has_method("calculate_gravity_normal")) return;
    Dictionary map = body->get("gravity_influence").as_dict();
    map.erase(name_id);
    body->set("gravity_influence", map);
}

MIR_REGISTER_SCRIPT(GravityArea, "Objects/GravityArea/Assets/GravityArea") {
    c.property("def_gravity_normal", &GravityArea::def_gravity_normal).exported();
    c.property("parent_rotation", &GravityArea::parent_rotation).exported();
    c.property("prio", &GravityArea::prio);
    c.property("static_grav", &GravityArea::static_grav);
    c.property("gravity_normal", &GravityArea::gravity_normal);
    c.property("name_id", &GravityArea::name_id);
    c.method("_on_body_entered", &GravityArea::_on_body_entered);
    c.method("_on_body_exited", &GravityArea::_on_body_exited);
}

}  // namespace mir::game
