// The physics example, loaded headless and driven by injected actions: the box walks up the
// slope and down the steps, rides the conveyor and the lift, pushes the ball, and the lamp lights
// while a body stands in its area.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/app/app.h"
#include "engine/app/debug_shapes.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/physics_server.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "examples/demo_nodes.h"
#include "examples/examples.h"

using namespace mir;

namespace {

// Where the scene puts things (examples/content/scenes/Physics.json).
constexpr double kFloorY = 288;    // box centre standing on the ground (top y = 300, half size 12)
constexpr double kPlateauY = 208;  // on the plateau above the slope (top y = 220)
constexpr double kLedgeY = 128;    // on the ledge past the lift (top y = 140)
constexpr double kLampX = 150, kLampHalf = 22;

struct PhysicsExample : ::testing::Test {
    LogCapture log;
    std::vector<bool> lit_changes;  // before the tree: freeing the scene still reports to it
    SceneTree tree;
    Input& input = Input::of(tree);
    Node* scene = nullptr;
    DemoBox* box = nullptr;
    DemoLamp* lamp = nullptr;
    RigidBody2D* ball = nullptr;
    KinematicBody2D* lift = nullptr;

    void SetUp() override {
        std::string err;
        auto root = SceneLibrary::get().instance("Physics", &err);
        ASSERT_TRUE(root) << err;
        scene = tree.set_current_scene(std::move(root));
        box = scene->get_node_as<DemoBox>("Box");
        lamp = scene->get_node_as<DemoLamp>("Lamp");
        ball = scene->get_node_as<RigidBody2D>("Ball");
        lift = scene->get_node_as<KinematicBody2D>("Lift");
        ASSERT_TRUE(box && lamp && ball && lift);
        lamp->connect("lit_changed", Callable([this](const Args& a) { lit_changes.push_back(a.at(0).as_bool()); }));
    }
    void TearDown() override {
        EXPECT_FALSE(log.contains("ERROR")) << "the scene loads every node and resource it names";
    }
    Vector2 at() const { return box->get_position(); }
    // Lets the box come to rest on the ground where it starts.
    void settle() { tree.step(10); }
};

TEST_F(PhysicsExample, HoldingRightRunsTheWholeCourse) {
    settle();
    ASSERT_TRUE(box->is_on_floor());
    EXPECT_NEAR(at().y, kFloorY, 0.5);
    EXPECT_FALSE(lamp->is_lit());
    const double ball_x0 = ball->get_position().x;

    input.action_press("ui_right");
    bool reached_plateau = false, rode_belt = false, rode_lift = false, on_ledge = false;
    double lift_start_y = 0;
    for (int f = 0; f < 900; ++f) {
        Vector2 before = at();
        tree.tick();
        Vector2 p = at();
        SCOPED_TRACE(testing::Message() << "frame " << f << " box " << p.x << ", " << p.y);

        // The lamp shows exactly while the box overlaps its area (clear of the edges by 2 px).
        double gap = std::abs(p.x - kLampX) - (kLampHalf + 12);
        if (gap < -2) {
            ASSERT_TRUE(lamp->is_lit());
        } else if (gap > 2) {
            ASSERT_FALSE(lamp->is_lit());
        }

        // Up the 45 degree slope without leaving it, onto the plateau.
        // (It stands on its lower corner there: the corner sits on the slope's line.)
        if (p.x > 195 && p.x < 265) {
            ASSERT_TRUE(box->is_on_floor()) << "walks up the slope";
            EXPECT_NEAR(p.y + 12, 300 - (p.x + 12 - 200), 0.5) << "follows the slope";
        }
        if (p.x > 290 && p.x < 350) {
            EXPECT_NEAR(p.y, kPlateauY, 0.5);
            reached_plateau = true;
        }
        // Down the steps, back on the ground before the belt.
        if (p.x > 450 && p.x < 630) {
            EXPECT_NEAR(p.y, kFloorY, 0.5);
        }
        // On the belt: walking speed plus the belt's 60 px/s.
        if (before.x > 650 && p.x < 860) {
            ASSERT_TRUE(box->is_on_floor());
            EXPECT_NEAR((p.x - before.x) * 60, 120 + 60, 1.0) << "rides the conveyor";
            rode_belt = true;
        }
        // Against the ledge on the lift: the lift carries it up.
        if (box->get_floor_collider() == lift && p.y < kFloorY - 40) {
            if (!rode_lift) lift_start_y = before.y;
            rode_lift = true;
            EXPECT_NEAR(lift->get_position().y - p.y, 18, 0.6) << "stands on the deck";
        }
        if (p.x > 1000 && p.x < 1100) {
            EXPECT_NEAR(p.y, kLedgeY, 0.5);
            on_ledge = true;
        }
    }
    EXPECT_TRUE(reached_plateau);
    EXPECT_TRUE(rode_belt);
    EXPECT_TRUE(rode_lift);
    EXPECT_GT(lift_start_y, kLedgeY + 100);
    EXPECT_TRUE(on_ledge);
    // The lamp came on and went out once; the ball was pushed to the end wall (x = 1400).
    EXPECT_EQ(lit_changes, (std::vector<bool>{true, false}));
    EXPECT_GT(ball->get_position().x, ball_x0 + 200);
    EXPECT_NEAR(ball->get_position().x, 1400 - 12, 2.0);
    EXPECT_NEAR(at().x, 1400 - 24 - 12, 2.0) << "the box stops against the ball at the wall";
    // The camera followed it up to its right limit (1432, half a screen wide short of it).
    EXPECT_NEAR(tree.view().camera_center.x, 1432 - 320, 1.0);
}

TEST_F(PhysicsExample, ConveyorCarriesABoxStandingStill) {
    box->set_position({700, kFloorY});
    settle();
    ASSERT_TRUE(box->is_on_floor());
    EXPECT_EQ(box->get_floor_collider(), scene->get_node("Conveyor"));
    EXPECT_NEAR(box->get_floor_velocity().x, 60, 1e-6);
    double x0 = at().x;
    tree.step(60);
    EXPECT_NEAR(at().x - x0, 60, 2.0);
    EXPECT_NEAR(at().y, kFloorY, 0.5);
    // Walking against the belt is slower, not stopped.
    input.action_press("ui_left");
    tree.step(1);
    x0 = at().x;
    tree.step(30);
    EXPECT_NEAR(at().x - x0, -(120 - 60) / 2.0, 2.0);
}

TEST_F(PhysicsExample, LiftCarriesTheBoxUpAndBackDown) {
    // The deck (80 px wide, top y = 300) waits 1 s at the bottom, rises to the ledge (y = 140) in
    // 2 s, waits 1.5 s, and comes down in 1.5 s.
    box->set_position({920, kFloorY});
    settle();
    ASSERT_EQ(box->get_floor_collider(), lift);
    double top = 1e9;
    for (int f = 0; f < 60 * 7; ++f) {
        tree.tick();
        ASSERT_TRUE(box->is_on_floor()) << "frame " << f;
        EXPECT_NEAR(lift->get_position().y - at().y, 18, 0.6) << "frame " << f;
        EXPECT_NEAR(at().x, 920, 0.5) << "frame " << f;
        top = std::min(top, at().y);
        if (f == 120) {
            EXPECT_NEAR(lift->get_linear_velocity().y, -80, 0.5) << "the animated lift reports its speed";
        }
    }
    EXPECT_NEAR(top, kLedgeY, 0.5);
    EXPECT_NEAR(at().y, kFloorY, 0.5) << "back down with the deck";
}

TEST_F(PhysicsExample, JumpsFromTheFloorOnlyWithUpOrAccept) {
    for (const char* action : {"ui_up", "ui_accept"}) {
        SCOPED_TRACE(action);
        settle();
        ASSERT_TRUE(box->is_on_floor());
        input.action_press(action);
        tree.step(1);
        input.action_release(action);
        EXPECT_FALSE(box->is_on_floor());
        double peak = at().y;
        int air = 1;
        while (!box->is_on_floor() && air < 120) {
            tree.step(1);
            ++air;
            peak = std::min(peak, at().y);
            if (air == 20) {  // a second press in the air does nothing
                input.action_press(action);
                tree.step(1);
                input.action_release(action);
                ++air;
            }
        }
        // 330 px/s against 900 px/s²: about 60 px up and 0.73 s in the air.
        EXPECT_NEAR(kFloorY - peak, 330.0 * 330.0 / (2 * 900), 4.0);
        EXPECT_NEAR(air, 44, 3);
        EXPECT_NEAR(at().y, kFloorY, 0.5);
    }
}

TEST_F(PhysicsExample, LampLightsForTheBallAndGoesOutWhenItLeaves) {
    // Any body on the lamp's mask lights it, the rigid ball as well as the box.
    ball->set_position({kLampX + 10, 250});
    tree.step(40);
    EXPECT_TRUE(lamp->is_lit());
    EXPECT_EQ(lamp->bodies_inside(), 1);
    auto* bulb = lamp->get_node_as<CanvasItem>("Bulb");
    auto* glow = lamp->get_node_as<CanvasItem>("Glow");
    ASSERT_TRUE(bulb && glow);
    EXPECT_EQ(bulb->modulate, lamp->lit_color);
    EXPECT_TRUE(glow->is_visible());
    // The box walks in too; the lamp stays lit until both have gone.
    input.action_press("ui_right");
    tree.step(35);
    input.action_release("ui_right");
    tree.step(2);
    EXPECT_EQ(lamp->bodies_inside(), 2);
    ball->queue_free();  // a freed body leaves the area too
    tree.step(2);
    EXPECT_TRUE(lamp->is_lit());
    EXPECT_EQ(lamp->bodies_inside(), 1);
    box->set_position({48, kFloorY});
    tree.step(2);
    EXPECT_FALSE(lamp->is_lit());
    EXPECT_EQ(bulb->modulate, lamp->unlit_color);
    EXPECT_FALSE(glow->is_visible());
    EXPECT_EQ(lit_changes, (std::vector<bool>{true, false}));
}

TEST_F(PhysicsExample, DrawsTheLampLitAndTheCollisionOutlines) {
    Renderer& r = tree.service<Renderer>();
    settle();
    auto bulb_brightness = [&] {
        r.draw_frame();
        Image img = r.capture();
        Vector2 s = tree.view().canvas_transform.xform(lamp->to_global({0, -58}));
        Color c = img.get_pixel(int(s.x), int(s.y));
        return c.r + c.g + c.b;
    };
    double off = bulb_brightness();
    box->set_position({kLampX, kFloorY});
    tree.step(2);
    ASSERT_TRUE(lamp->is_lit());
    EXPECT_GT(bulb_brightness(), off + 0.8) << "the bulb shines while lit";

    // Debug outlines: every kind of body in the scene has one.
    PhysicsServer& ps = tree.service<PhysicsServer>();
    auto shapes = ps.debug_shapes();
    EXPECT_GE(shapes.size(), 6u);  // ground, belt, lift, lamp area, ball, box
    r.draw_frame();
    Image plain = r.capture();
    ps.debug_draw = true;
    tree.root()->make_child<PhysicsDebugOverlay>();
    r.draw_frame();
    Image outlined = r.capture();
    // The lamp area's left edge is outlined over its whole height (pixels within 1 px of it).
    Vector2 top = tree.view().canvas_transform.xform(lamp->to_global({-kLampHalf, -kLampHalf}));
    int changed = 0;
    for (int y = int(top.y) + 2; y < int(top.y) + 2 * int(kLampHalf) - 2; ++y) {
        bool row = false;
        for (int x = int(top.x) - 1; x <= int(top.x) + 1; ++x) row |= plain.raw(x, y) != outlined.raw(x, y);
        changed += row;
    }
    EXPECT_EQ(changed, 2 * int(kLampHalf) - 4);
}

TEST(ExamplesProgram, RunsHeadlessAndSavesAScreenshot) {
    auto png = std::filesystem::temp_directory_path() / "mirdolan_physics_demo.png";
    std::filesystem::remove(png);
    AppOptions opt;
    opt.headless = true;
    opt.scene = "Physics";
    opt.frames = 120;
    opt.debug_shapes = true;
    opt.screenshots = {{120, png.string()}};
    EXPECT_EQ(run_headless(opt, examples::hooks()), 0);
    EXPECT_GT(std::filesystem::file_size(png), 1000u);
    std::filesystem::remove(png);
}

}  // namespace
