// The spectrum flower a playing cassette draws around itself: up to seven smoothed closed
// shapes, one per drawing frequency, whose 35 points follow the spectrum.
//
// Per frame: the inner radius is 20 x the energy over 0 .. 1500 Hz; each point reads one of the
// seven drawing frequencies (one random assignment for all shapes of the frame); a shape is
// drawn for each drawing frequency k whose own energy reaches 0.05, of size 2 E^(1 + 2k/7) times
// its size factor, turned by k pi / 7. A point's energy never falls faster than 0.01 per shape
// drawn (the fall memory is shared by the shapes). The seam between the last and first points is
// blended over five points each side, each edge becomes a cubic Bezier sampled eight times, and
// every fourth of the 280 samples is kept: 70 points, closed by the first again.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/value.h"

namespace mir {
class Canvas;
}

namespace mir::game::flower {

constexpr int kPoints = 35;  // VU_COUNT
constexpr int kShapes = 7;
constexpr int kOutline = 70;  // points kept of the smoothed outline
constexpr double kMinShapeEnergy = 0.05;
constexpr double kFall = 0.01;

// Energy 0 .. 1 over [low, high] Hz.
using EnergyFn = std::function<double(double low, double high)>;

struct Shape {
    int frequency = 0;            // 0 .. 6, the drawing frequency it shows
    int colour_number = 1;        // 1 .. 7
    Color colour;                 // fill, components clamped to 0 .. 1
    std::vector<Vector2> points;  // kOutline + 1, the last repeating the first
};

struct Settings {
    std::array<double, kShapes> frequencies{0, 2000, 3000, 7000, 9000, 15000, 27000};
    std::array<double, kShapes> size_factors{1, 1, 1, 1, 1, 1, 1};
    // The drawing colours; the alphas of the first and last are set to 0.6 and 0.9 once a shape
    // has taken its colour.
    std::array<Color, kShapes> colours = default_colours();
    static std::array<Color, kShapes> default_colours();
};

// The colour number of a drawing frequency: [0, 1000) 1, [1000, 2500) 2, [2500, 5000) 3,
// [5000, 10000) 4, [10000, 12000) 5, [12000, 25000) 6, [25000, 200000) 7, else 1.
int colour_number(double hz);

// The shapes of one frame, in drawing order. `assignment` holds the drawing frequency (0 .. 6)
// of each point; `prev_energy` is the fall memory, updated.
std::vector<Shape> build(const EnergyFn& energy, Settings& s, const std::array<int, kPoints>& assignment,
                         std::array<double, kPoints>& prev_energy);

// Fills each shape with its colour and outlines it at alpha 1, 1.5 px wide.
void draw(Canvas& c, const std::vector<Shape>& shapes);

// The seam between the last and the first radii blended over five points each side.
void blend_seam(std::array<double, kPoints>& r);
// The 35 points of radii `r` turned by k pi / 7 for drawing frequency k (0 .. 6; angle 0 up,
// clockwise on screen), closed by the first again (36 points).
std::vector<Vector2> ring_of_shape(const std::array<double, kPoints>& r, int k);
// The direction of point i turned by k pi / 7.
Vector2 shape_direction(int k, int i);
// Each edge of the closed ring `P` (36 points) as a cubic Bezier sampled eight times: 280 points.
std::vector<Vector2> smooth(const std::vector<Vector2>& P);
// Clamps every component to 0 .. 1 (drawing colours may be overbright).
Color clamped(Color c);

// The unit vector of `v`, or zero for a zero-length one.
Vector2 unit(Vector2 v);

}  // namespace mir::game::flower
