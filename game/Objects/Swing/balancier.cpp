/*
 * Computes the sway: next() has the tween drive the owner's `rot`, and place() turns the current
 * angle into platform and rope positions.
 */
#include "game/Objects/Swing/balancier.h"

#include <cmath>

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/render/line_2d.h"
#include "engine/scene/node2d.h"

namespace mir::game {

// A positive angle lies to the left: 45 degrees on a 64 px rope gives about (-45.3, 45.3).
Vector2 Balancier::offset(double rot_degrees, double length) {
    const double a = rot_degrees * M_PI / 180.0;
    return Vector2{-std::sin(a), std::cos(a)} * length;
}

void Balancier::start(Node2D& owner, const std::string& side, double duration) {
    rot = side == "left" ? amplitude : -amplitude;
    next(owner, duration);
}

void Balancier::next(Node2D& owner, double duration) {
    auto* tween = owner.get_node_as<Tween>("Tween");
    if (!tween) return;
    // The sign of `rot` tells which side the swing is on, so it must still hold the angle reached;
    // 0 counts as the positive side.
    const double to = rot >= 0 ? -amplitude : amplitude;
    // Drops the finished interpolation so that only one drives `rot`.
    tween->remove_all();
    tween->interpolate_property(&owner, "rot", Value(rot), Value(to), duration, Trans::Sine, Ease::InOut);
    tween->start();
}

void Balancier::place(Node2D& owner, double length, const char* platform) const {
    const Vector2 p = offset(rot, length);
    if (auto* plat = owner.get_node_as<Node2D>(platform)) plat->set_position(p);
    if (auto* rope = owner.get_node_as<Line2D>("Corde")) rope->points = {Vector2{0, 0}, p};
}

double positive_or(double value, double fallback, const char* what, const Node2D& owner) {
    if (value > 0) return value;
    print(owner.get_name(), " : ", what, " ", value, " invalide, ", fallback, " pris à la place");
    return fallback;
}

}  // namespace mir::game
