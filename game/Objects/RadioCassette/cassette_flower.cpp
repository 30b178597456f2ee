/*
 * Computes the flower's outlines in `build` and paints them in `draw`. For each shape loud enough
 * to show, `build` turns point energies into radii, passes them through `blend_seam`,
 * `ring_of_shape` and `smooth`, and thins the result. Two arguments carry state from one call to
 * the next, the fall memory and the alphas in `Settings`, so the caller must hand in the same
 * objects every frame.
 */
#include "game/Objects/RadioCassette/cassette_flower.h"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas.h"

namespace mir::game::flower {

namespace {

constexpr double kMaxHeight = 57.0;
constexpr double kHalfRange = 100.0;
constexpr int kBlend = 5;
constexpr int kSamplesPerEdge = 8;

// The four weights add up to 1: at t = 0 the result is p0, and at t = 0.5 they are 1/8, 3/8, 3/8
// and 1/8.
Vector2 bezier(Vector2 p0, Vector2 c0, Vector2 c1, Vector2 p1, double t) {
    double u = 1 - t;
    return p0 * (u * u * u) + c0 * (3 * u * u * t) + c1 * (3 * u * t * t) + p1 * (t * t * t);
}

}  // namespace

Color clamped(Color c) {
    auto k = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    return {k(c.r), k(c.g), k(c.b), k(c.a)};
}

void blend_seam(std::array<double, kPoints>& r) {
    const double a = r[0], b = r[kPoints - 1];
    for (int j = 0; j < kBlend; ++j) {
        // The pull towards the other end grows with j. With a = 10 and b = 20, point 2 is averaged
        // with 14 and point 32 with 16, while at j = 0 both ends keep their value.
        r[size_t(j)] = (r[size_t(j)] + a + (b - a) * j / double(kBlend)) / 2.0;
        r[size_t(kPoints - 1 - j)] = (r[size_t(kPoints - 1 - j)] + b + (a - b) * j / double(kBlend)) / 2.0;
    }
}

Vector2 shape_direction(int k, int i) {
    static const auto table = [] {
        std::array<std::array<Vector2, kPoints>, kShapes> t{};
        for (int s = 0; s < kShapes; ++s)
            for (int j = 0; j < kPoints; ++j) {
                const double th = j * 2.0 * M_PI / kPoints + s * M_PI / 7.0;
                t[size_t(s)][size_t(j)] = {std::sin(th), -std::cos(th)};
            }
        return t;
    }();
    // An index out of range gives the nearest entry instead of reading outside the table.
    return table[size_t(std::clamp(k, 0, kShapes - 1))][size_t(std::clamp(i, 0, kPoints - 1))];
}

std::vector<Vector2> ring_of_shape(const std::array<double, kPoints>& r, int k) {
    std::vector<Vector2> P(kPoints + 1);
    for (int i = 0; i < kPoints; ++i) P[size_t(i)] = shape_direction(k, i) * r[size_t(i)];
    P[kPoints] = P[0];
    return P;
}

// Needs at least one point, since n - 1 is used as a size.
std::vector<Vector2> smooth(const std::vector<Vector2>& P) {
    const int n = int(P.size());
    // The second modulo brings negative indices into range: for 36 points, -1 becomes 35, the
    // closing copy of point 0.
    auto at = [&](int i) { return P[size_t(((i % n) + n) % n)]; };
    std::vector<Vector2> out;
    out.reserve(size_t(n - 1) * kSamplesPerEdge);
    for (int i = 0; i + 1 < n; ++i) {
        Vector2 p0 = at(i), p1 = at(i + 1);
        double d = p0.distance_to(p1);
        Vector2 c0 = p0 + unit(p1 - at(i - 1)) * (d / 4.0);
        Vector2 c1 = p1 + unit(p0 - at(i + 2)) * (d / 4.0);
        // t stops at 7/8 because the next edge begins with this edge's end point; going to 1 would
        // put that point in twice.
        for (int t = 0; t < kSamplesPerEdge; ++t) out.push_back(bezier(p0, c0, c1, p1, t / double(kSamplesPerEdge)));
    }
    return out;
}

std::array<Color, kShapes> Settings::default_colours() {
    auto c = [](double r, double g, double b, double a) {
        return Color{float(r / 255.0), float(g / 255.0), float(b / 255.0), float(a)};
    };
    return {c(0, 0, 0, 0),   c(255, 0, 0, 0.5),   c(255, 12, 124, 0.6),
            c(0, 255, 5, 1), c(255, 255, 0, 0.6), Color{255.0f, 255.0f, 255.0f, 0.5f},  // overbright white
            c(255, 0, 0, 1)};
}

int colour_number(double f) {
    if (f >= 0 && f < 1000) return 1;
    if (f >= 1000 && f < 2500) return 2;
    if (f >= 2500 && f < 5000) return 3;
    if (f >= 5000 && f < 10000) return 4;
    if (f >= 10000 && f < 12000) return 5;
    if (f >= 12000 && f < 25000) return 6;
    if (f >= 25000 && f < 200000) return 7;
    return 1;
}

Vector2 unit(Vector2 v) {
    double l = v.length();
    // An infinite or NaN length gives zero too, so the control point then falls on its end point.
    return l > 0 && std::isfinite(l) ? v / l : Vector2{0, 0};
}

std::vector<Shape> build(const EnergyFn& energy, Settings& s, const std::array<int, kPoints>& assignment,
                         std::array<double, kPoints>& prev_energy) {
    std::vector<Shape> out;
    const double inner = 20.0 * energy(0, 1500);
    // The analyzer does not change within a frame: each drawing frequency is read once.
    std::array<double, kShapes> at_frequency{};
    for (int k = 0; k < kShapes; ++k)
        at_frequency[size_t(k)] = energy(s.frequencies[size_t(k)] - kHalfRange, s.frequencies[size_t(k)] + kHalfRange);
    for (int k = 0; k < kShapes; ++k) {
        const double F = s.frequencies[size_t(k)];
        const double E = at_frequency[size_t(k)];
        if (E < kMinShapeEnergy) continue;
        // The exponent grows with k, so the same energy draws a smaller shape at higher k: with E
        // = 0.5 and factor 1 the size is 1 for k = 0 and about 0.3 for k = 6.
        const double size = 2.0 * std::pow(E, 1.0 + 2.0 * k / 7.0) * s.size_factors[size_t(k)];

        std::array<double, kPoints> r{};
        for (int i = 0; i < kPoints; ++i) {
            double e = at_frequency[size_t(std::clamp(assignment[size_t(i)], 0, kShapes - 1))];
            if (e < prev_energy[size_t(i)]) e = prev_energy[size_t(i)] - kFall;
            prev_energy[size_t(i)] = e;
            r[size_t(i)] = (inner + kMaxHeight * e) * size;
        }
        blend_seam(r);
        const std::vector<Vector2> smooth_points = smooth(ring_of_shape(r, k));
        Shape sh;
        sh.frequency = k;
        sh.colour_number = colour_number(F);
        // The colour is copied before the alphas change below. With the default colours, the first
        // shape using colour 1 therefore has alpha 0, and later ones 0.6.
        sh.colour = clamped(s.colours[size_t(sh.colour_number - 1)]);
        // With eight samples per edge, a step of 4 keeps each ring point and the sample halfway
        // along its curve.
        for (size_t i = 0; i < smooth_points.size(); i += 4) sh.points.push_back(smooth_points[i]);
        sh.points.push_back(sh.points.front());
        s.colours[0].a = 0.6f;
        s.colours[kShapes - 1].a = 0.9f;
        out.push_back(std::move(sh));
    }
    return out;
}

void draw(Canvas& c, const std::vector<Shape>& shapes) {
    for (const Shape& s : shapes) {
        c.draw_colored_polygon(s.points, s.colour);
        Color line = s.colour;
        line.a = 1.0f;
        c.draw_polyline(s.points, line, 1.5);
    }
}

}  // namespace mir::game::flower
