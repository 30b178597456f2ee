// NaN, infinite and huge numbers never reach Box2D: each request is refused with one line and the
// world goes on as if it had not been made.
#include <cmath>
#include <functional>
#include <limits>

#include "engine/core/log.h"
#include "physics_fixture.h"

namespace mir::test {
namespace {

struct NonFinite : PhysicsWorld {};

TEST_F(NonFinite, EverySetterAndQueryRefusesWithOneLine) {
    wall({0, 100}, {200, 10});
    auto* rigid = body<RigidBody2D>({0, 0}, Shape2D::circle(8));
    auto* kin = body<KinematicBody2D>({100, 0}, Shape2D::rectangle({8, 8}));
    auto* stat = wall({-100, 0}, {8, 8});
    tree.step(1);
    const Vector2 rigid_at = rigid->get_global_position(), kin_at = kin->get_global_position();

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double huge = 1e300;
    struct Case {
        const char* name;
        std::function<void(double)> bad;
    };
    const Case cases[] = {
        {"rigid velocity",
         [&](double v) {
             rigid->set_linear_velocity({v, 0});
         }},
        {"rigid angular velocity", [&](double v) { rigid->set_angular_velocity(v); }},
        {"central impulse",
         [&](double v) {
             rigid->apply_central_impulse({0, v});
         }},
        {"impulse",
         [&](double v) {
             rigid->apply_impulse({0, 0}, {v, 1});
         }},
        {"impulse offset",
         [&](double v) {
             rigid->apply_impulse({v, 0}, {1, 1});
         }},
        {"torque", [&](double v) { rigid->apply_torque_impulse(v); }},
        {"conveyor speed",
         [&](double v) {
             stat->set_constant_linear_velocity({v, 0});
         }},
        {"conveyor turn", [&](double v) { stat->set_constant_angular_velocity(v); }},
        {"gravity",
         [&](double v) {
             server->set_gravity({0, v});
         }},
        {"slide velocity",
         [&](double v) {
             EXPECT_EQ(kin->move_and_slide({v, 0}), Vector2());
         }},
        {"collide motion",
         [&](double v) {
             EXPECT_FALSE(kin->move_and_collide({0, v}));
         }},
        {"test move",
         [&](double v) {
             EXPECT_FALSE(kin->test_move(kin->get_global_transform(), {v, v}));
         }},
        {"ray end",
         [&](double v) {
             EXPECT_FALSE(server->intersect_ray({0, -50}, {0, v}));
         }},
        {"ray start",
         [&](double v) {
             EXPECT_FALSE(server->intersect_ray({v, 0}, {0, 200}));
         }},
    };
    for (double v : {nan, inf, -inf, huge}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " = " + std::to_string(v));
            LogCapture log;
            c.bad(v);
            ASSERT_EQ(log.lines().size(), 1u);
            EXPECT_NE(log.lines()[0].find("refused"), std::string::npos) << log.lines()[0];
        }
    }
    tree.step(2);
    EXPECT_EQ(server->get_gravity(), Vector2(0, 98));
    EXPECT_EQ(kin->get_global_position(), kin_at);
    EXPECT_TRUE(std::isfinite(rigid->get_global_position().y));
    EXPECT_NEAR(rigid->get_global_position().x, rigid_at.x, 1e-6);
    // The world still answers sound requests.
    EXPECT_TRUE(server->intersect_ray({0, -50}, {0, 200}));
}

// A node placed at NaN (a damaged save restored into it) keeps its body where it was, and says
// so once, not once a step; a kinematic body left there does not move.
TEST_F(NonFinite, BodyOfANodeMovedToNaNStaysPut) {
    wall({0, 100}, {200, 10});
    auto* box = body<StaticBody2D>({0, 0}, Shape2D::rectangle({8, 8}));
    auto* kin = body<KinematicBody2D>({100, 0}, Shape2D::rectangle({8, 8}));
    tree.step(1);
    LogCapture log;
    box->set_position({std::nan(""), 0});
    kin->set_position({0, std::numeric_limits<double>::infinity()});
    for (int i = 0; i < 30; ++i) {
        kin->move_and_slide({10, 10});
        tree.step(1);
    }
    EXPECT_EQ(log.lines().size(), 2u);  // one for each body
    EXPECT_TRUE(std::isinf(kin->get_position().y));
    auto hit = server->intersect_ray({0, -50}, {0, 200});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, box);  // still found where it stood
    box->set_position({0, 0});
    tree.step(1);
    EXPECT_EQ(server->intersect_ray({0, -50}, {0, 200})->collider, box);
}

}  // namespace
}  // namespace mir::test
