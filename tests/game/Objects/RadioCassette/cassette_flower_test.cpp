// The spectrum flower from fixed energies: which shapes, their colours and alphas, the fall
// memory, no NaN where points coincide, and one golden picture.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/software_canvas.h"
#include "game/Objects/RadioCassette/cassette_flower.h"
#include "support/golden.h"

namespace mir {
namespace {

namespace fl = game::flower;

// Energy by the centre of the range read; `inner` for the 0 .. 1500 Hz overall level.
fl::EnergyFn by_centre(std::function<double(double)> f, double inner) {
    return [f, inner](double lo, double hi) {
        if (lo == 0 && hi == 1500) return inner;
        return f((lo + hi) / 2);
    };
}

std::array<int, fl::kPoints> spread() {
    std::array<int, fl::kPoints> a{};
    for (int i = 0; i < fl::kPoints; ++i) a[size_t(i)] = i % fl::kShapes;
    return a;
}

TEST(CassetteFlower, ShapesColoursAndAlphas) {
    fl::Settings s;
    std::array<double, fl::kPoints> prev{};
    auto shapes = fl::build(by_centre([](double) { return 0.5; }, 0.5), s, spread(), prev);
    ASSERT_EQ(shapes.size(), 7u);
    const int numbers[] = {1, 2, 3, 4, 4, 6, 7};
    for (size_t k = 0; k < shapes.size(); ++k) {
        EXPECT_EQ(shapes[k].colour_number, numbers[k]) << k;
        EXPECT_EQ(shapes[k].points.size(), size_t(fl::kOutline + 1));
        EXPECT_EQ(shapes[k].points.front(), shapes[k].points.back());
    }
    EXPECT_FLOAT_EQ(s.colours[0].a, 0.6f);
    EXPECT_FLOAT_EQ(s.colours[6].a, 0.9f);
    // The overbright white is clamped when drawn.
    EXPECT_FLOAT_EQ(shapes[5].colour.r, 1.0f);
    // Radius of the first point of the first shape: (20 E0 + 57 e) x 2 E, before the seam blend
    // (which leaves point 0 as it is: the mean of r(0) and a).
    EXPECT_NEAR(shapes[0].points[0].length(), (20 * 0.5 + 57 * 0.5) * 2 * 0.5, 1e-9);
}

TEST(CassetteFlower, QuietFrequenciesDrawNoShapeAndPointsFallSlowly) {
    fl::Settings s;
    std::array<double, fl::kPoints> prev{};
    prev.fill(0.5);
    // Only the fourth drawing frequency (7000 Hz) is loud; every point reads a quiet one.
    std::array<int, fl::kPoints> quiet{};
    auto shapes = fl::build(by_centre([](double c) { return c == 7000 ? 0.3 : 0.0; }, 0.0), s, quiet, prev);
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].frequency, 3);
    EXPECT_NEAR(prev[0], 0.49, 1e-12) << "one shape drawn: one step of 0.01";
}

TEST(CassetteFlower, CoincidingPointsGiveNoNaN) {
    fl::Settings s;
    std::array<double, fl::kPoints> prev{};
    std::array<int, fl::kPoints> quiet{};
    auto shapes = fl::build(by_centre([](double c) { return c == 7000 ? 0.3 : 0.0; }, 0.0), s, quiet, prev);
    ASSERT_EQ(shapes.size(), 1u);
    for (Vector2 p : shapes[0].points) {
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        EXPECT_EQ(p, Vector2(0, 0));
    }
    EXPECT_EQ(fl::unit({0, 0}), Vector2(0, 0));
}

TEST(CassetteFlower, ColourNumbers) {
    const std::pair<double, int> cases[] = {{-1, 1},   {0, 1},     {999, 1},   {1000, 2},  {2500, 3},
                                            {9000, 4}, {10000, 5}, {12000, 6}, {25000, 7}, {200000, 1}};
    for (auto [hz, n] : cases) EXPECT_EQ(fl::colour_number(hz), n) << hz;
}

TEST(CassetteFlower, Golden) {
    fl::Settings s;
    std::array<double, fl::kPoints> prev{};
    auto shapes = fl::build(by_centre([](double c) { return 0.3 + 0.4 * std::fabs(std::sin(c / 1700.0)); }, 0.4), s,
                            spread(), prev);
    Image img(160, 160, 0xff202030u);
    SoftwareCanvas c(&img);
    c.transform = Transform2D::make({80, 80}, 0, {1, 1});
    fl::draw(c, shapes);
    EXPECT_TRUE(test::matches_golden_file(
        img, std::string(MIRDOLAN_CONTENT_DIR) + "/../tests/game/Objects/RadioCassette/golden/flower.png", "flower"));
}

}  // namespace
}  // namespace mir
