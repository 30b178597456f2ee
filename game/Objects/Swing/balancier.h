// The sway shared by the lifts and swings: a platform hung on a rope from the owner's origin,
// swung between +a and -a degrees (a = 2 for lifts, 45 for swings) by an eased change of the
// owner's `rot` property (Tween `Tween`, sine in and out) that starts again toward the other
// side each time it completes. The platform sits at (0, 1) turned by `rot` degrees, times the
// rope length; the rope `Corde` (Line2D) is drawn from the origin to it.
#pragma once

#include <string>

#include "engine/core/value.h"
#include "engine/scene/class_db.h"

namespace mir {
class Node2D;
}

namespace mir::game {

struct Balancier {
    double amplitude = 2;
    double rot = 0;

    // The platform's position relative to the owner.
    static Vector2 offset(double rot_degrees, double length);
    // `rot` to +a for "left", -a otherwise, then the first half swing over `duration` seconds.
    void start(Node2D& owner, const std::string& side, double duration);
    // The next half swing, toward the other side (the owner calls it when its tween completes).
    void next(Node2D& owner, double duration);
    // Places the platform (`platform` path) and redraws the rope.
    void place(Node2D& owner, double length, const char* platform = "Platform") const;
};

// Registers the owner's `rot` (the angle its tween drives), read from and written to its
// `balancier`.
template <class T>
void register_rot(ClassBuilder<T>& c) {
    c.property(
        "rot", [](const T& s) { return Value(s.balancier.rot); },
        [](T& s, const Value& v) { s.balancier.rot = v.as_float(); }, Value::Type::Float);
}

// One line and `fallback` when a scene's length or duration is 0 or less.
double positive_or(double value, double fallback, const char* what, const Node2D& owner);

}  // namespace mir::game
