/*
 * Steps one point of the water surface as a damped spring and turns bodies that hit it into a
 * signal. The node's own y is the true state: `water_update` reads it afresh, so a move made from
 * outside between two steps counts in the next one. `initialize` has to come before the first
 * step, because it takes the current y as the rest height.
 */
#include "game/Objects/Eau/Scenes/Water_Spring.h"

#include "engine/physics/collision_object_2d.h"
#include "game/common/node_util.h"

namespace mir::game {

void Water_Spring::ready() {
    util::connect_method(this, "Area2D", "body_entered", "_on_Area2D_body_entered");
    util::connect_method(this, "Area2D", "body_exited", "_on_Area2D_body_exited");
}

// Only x is moved; the y the node already has becomes the rest height, with no speed.
void Water_Spring::initialize(double x_position, int64_t id) {
    height = get_position().y;
    target_height = height;
    velocity = 0;
    set_position({x_position, get_position().y});
    index = id;
}

void Water_Spring::water_update(double spring_constant, double dampening) {
    height = get_position().y;
    const double x = height - target_height;
    // With a constant of 0.015 and a dampening of 0.03, a resting point moved 10 px below its rest
    // height gets -0.15 and ends the step 9.85 px below.
    force = -spring_constant * x - dampening * velocity;
    velocity += force;
    // The speed just changed is used here, which keeps the swing stable; `height` still holds the
    // y from before this move.
    set_position({get_position().x, get_position().y + velocity});
}

void Water_Spring::set_collision_width(double value) {
    if (auto* s = get_node_as<CollisionShape2D>("Area2D/CollisionShape2D"))
        s->set_extents({value / 2, s->get_extents().y});
}

void Water_Spring::_on_Area2D_body_entered(Node* body) {
    if (!body || !(body->is_in_group("player") || body->is_in_group("ennemis") || body->is_in_group("baril"))) return;
    if (collided_with.get() == body) return;
    // Set before the velocity check, so a body without a velocity also replaces the one
    // remembered.
    collided_with = NodeRef(body);
    const Value v = body->has_property("velocity") ? body->get("velocity") : Value();
    if (!v.is_vector2()) return;
    emit_signal("splash", {Value(index), Value(v.as_vector2().y * motion_factor)});
}

void Water_Spring::_on_Area2D_body_exited(Node* body) {
    if (body && body->is_in_group("player")) collided_with = NodeRef();
}

MIR_REGISTER_SCRIPT(Water_Spring, "Objects/Eau/Scenes/Water_Spring") {
    using S = Water_Spring;
    c.property("velocity", &S::velocity);
    c.property("force", &S::force);
    c.property("height", &S::height);
    c.property("target_height", &S::target_height);
    c.property("index", &S::index);
    c.property("motion_factor", &S::motion_factor);
    c.property("collided_with", &S::collided_with);
    c.method("initialize", &S::initialize);
    c.method("water_update", &S::water_update);
    c.method("set_collision_width", &S::set_collision_width);
    c.method("_on_Area2D_body_entered", &S::_on_Area2D_body_entered);
    c.method("_on_Area2D_body_exited", &S::_on_Area2D_body_exited);
    c.signal("splash");
}

}  // namespace mir::game
