/*
 * Computes eased progress from a single formula per shape. Each shape is written in its "in" form;
 * the "out" form is the same curve turned half a turn about (0.5, 0.5), and the two mixed eases
 * join half-size copies of both at the midpoint. ease() settles the ends before any formula runs,
 * so the shapes work on inputs from 0 to 1.
 */
#include "engine/anim/easing.h"

#include <algorithm>
#include <cmath>

namespace mir {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Each shape as its "in" form on [0, 1]; the other eases are built from it.
double shape_in(Trans trans, double t) {
    switch (trans) {
        case Trans::Linear: return t;
        case Trans::Sine: return 1.0 - std::cos(t * kPi / 2.0);
        case Trans::Quad: return t * t;
        case Trans::Cubic: return t * t * t;
        case Trans::Quart: return t * t * t * t;
        case Trans::Quint: return t * t * t * t * t;
        // The power alone would give 2^-10, about 0.001, at t = 0. OutIn starts its second half
        // with exactly that input, so without the test it would jump at the midpoint.
        case Trans::Expo: return t <= 0.0 ? 0.0 : std::pow(2.0, 10.0 * (t - 1.0));
        case Trans::Circ: return 1.0 - std::sqrt(std::max(0.0, 1.0 - t * t));
        case Trans::Back: {
            constexpr double s = 1.70158;
            return t * t * ((s + 1.0) * t - s);
        }
        case Trans::Elastic: {
            if (t <= 0.0) return 0.0;
            if (t >= 1.0) return 1.0;
            constexpr double period = 0.3;
            const double u = t - 1.0;
            return -std::pow(2.0, 10.0 * u) * std::sin((u - period / 4.0) * (2.0 * kPi) / period);
        }
        case Trans::Bounce: {
            // The bounce is naturally written as its "out" form.
            double u = 1.0 - t;
            // 7.5625 is 2.75 squared, so the first arc reaches 1 at u = 1/2.75. Each later arc is
            // centred in its span and raised to touch 1 at both ends: the second is 0.5/2.75 from
            // its centre there, giving 0.25 + 0.75.
            double out;
            if (u < 1.0 / 2.75) {
                out = 7.5625 * u * u;
            } else if (u < 2.0 / 2.75) {
                u -= 1.5 / 2.75;
                out = 7.5625 * u * u + 0.75;
            } else if (u < 2.5 / 2.75) {
                u -= 2.25 / 2.75;
                out = 7.5625 * u * u + 0.9375;
            } else {
                u -= 2.625 / 2.75;
                out = 7.5625 * u * u + 0.984375;
            }
            return 1.0 - out;
        }
    }
    return t;
}

// For Quad at t = 0.25 this gives 1 - 0.75 * 0.75 = 0.4375, where the "in" form gives 0.0625.
double shape_out(Trans trans, double t) { return 1.0 - shape_in(trans, 1.0 - t); }

}  // namespace

double ease(Trans trans, Ease e, double t) {
    if (!(t > 0.0)) return 0.0;  // also NaN
    if (t >= 1.0) return 1.0;
    if (trans == Trans::Back && e == Ease::InOut) {
        // The classic in-out back curve overshoots with a larger constant on each half.
        constexpr double s = 1.70158 * 1.525;
        const double u = 2.0 * t;
        if (u < 1.0) return 0.5 * (u * u * ((s + 1.0) * u - s));
        const double v = u - 2.0;
        // Both halves meet at 0.5: at t = 0.5, v is -1 and the sum is (-1 + 2) * 0.5.
        return 0.5 * (v * v * ((s + 1.0) * v + s) + 2.0);
    }
    switch (e) {
        case Ease::In: return shape_in(trans, t);
        case Ease::Out: return shape_out(trans, t);
        case Ease::InOut: return t < 0.5 ? shape_in(trans, 2.0 * t) / 2.0 : 0.5 + shape_out(trans, 2.0 * t - 1.0) / 2.0;
        case Ease::OutIn: return t < 0.5 ? shape_out(trans, 2.0 * t) / 2.0 : 0.5 + shape_in(trans, 2.0 * t - 1.0) / 2.0;
    }
    return t;
}

}  // namespace mir
