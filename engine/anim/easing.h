// Easing curves for tweens: a transition shape (how the value moves) and an ease (which end of the
// move the shape applies to). `ease(trans, ease, t)` maps the elapsed fraction t in [0, 1] to the
// progress of the value: 0 at t = 0 and 1 at t = 1; in between it may leave [0, 1] (back and
// elastic overshoot). The numeric values are the ones scripts and scene data pass by name.
#pragma once

namespace mir {

enum class Trans { Linear = 0, Sine, Quint, Quart, Quad, Expo, Elastic, Cubic, Circ, Bounce, Back };
enum class Ease { In = 0, Out, InOut, OutIn };

inline constexpr int kTransCount = 11;
inline constexpr int kEaseCount = 4;

double ease(Trans trans, Ease ease, double t);

}  // namespace mir
