// The navigation region: the closest navigable point and paths inside a concave outline.
#include <gtest/gtest.h>

#include "engine/physics/navigation_region_2d.h"

namespace mir {
namespace {

// An L: the bottom bar from x 0 to 300, the left column up to y -300.
void make_l(NavigationRegion2D& r) {
    r.set_polygon({{0, 0}, {300, 0}, {300, -100}, {100, -100}, {100, -300}, {0, -300}});
}

// Samples 21 points on each segment, both ends included. A path of fewer than two points has no
// segment and passes, so true alone does not show that a path was found.
bool stays_inside(const NavigationRegion2D& r, const std::vector<Vector2>& path) {
    for (size_t i = 0; i + 1 < path.size(); ++i)
        for (int k = 0; k <= 20; ++k)
            if (!r.contains(path[i] + (path[i + 1] - path[i]) * (k / 20.0))) return false;
    return true;
}

TEST(NavigationRegion, ClosestPointIsThePointInsideElseTheNearestEdgePoint) {
    NavigationRegion2D r;
    make_l(r);
    struct Case {
        Vector2 at, closest;
    };
    // {200, -200} lies in the notch, 100 from the bar's edge and 100 from the column's; the tie is
    // expected to go to the bar, whose edge comes earlier in the outline.
    for (Case c : {Case{{50, -50}, {50, -50}}, Case{{200, -200}, {200, -100}}, Case{{-40, -150}, {0, -150}},
                   Case{{400, 50}, {300, 0}}}) {
        const Vector2 got = r.get_closest_point(c.at);
        EXPECT_NEAR(got.x, c.closest.x, 1e-9) << c.at.x << "," << c.at.y;
        EXPECT_NEAR(got.y, c.closest.y, 1e-9);
    }
}

TEST(NavigationRegion, PathIsStraightWhenItCanAndTurnsTheCornerOtherwise) {
    NavigationRegion2D r;
    make_l(r);
    EXPECT_EQ(r.get_simple_path({20, -20}, {280, -50}).size(), 2u);
    const auto path = r.get_simple_path({280, -50}, {50, -280});
    ASSERT_EQ(path.size(), 3u) << "round the inner corner";
    EXPECT_NEAR(path[1].x, 100, 1e-9);
    EXPECT_NEAR(path[1].y, -100, 1e-9);
    EXPECT_TRUE(stays_inside(r, path));
    // {250, -250} is 150 from both arms, so the check accepts a path ending on either one.
    const auto outside = r.get_simple_path({280, -50}, {250, -250});
    EXPECT_TRUE(stays_inside(r, outside)) << "an end outside is moved to its closest navigable point";
    NavigationRegion2D empty;
    // With no polygon set the answer is an empty path, not a straight line between the ends.
    EXPECT_TRUE(empty.get_simple_path({0, 0}, {10, 10}).empty());
}

}  // namespace
}  // namespace mir
