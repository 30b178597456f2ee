#include <cmath>

#include "physics_fixture.h"

namespace mir::test {
namespace {

constexpr double kDeg = M_PI / 180.0;
constexpr double kDt = 1.0 / 60.0;

struct Mover : PhysicsWorld {
    KinematicBody2D* hero = nullptr;
    Vector2 velocity;
    Vector2 gravity{0, 600};
    Vector2 up{0, -1};
    Vector2 snap;
    bool stop_on_slope = false;
    double floor_angle = 45 * kDeg;

    void make_hero(Vector2 pos, const Shape2D& shape = Shape2D::rectangle({8, 8})) {
        hero = body<KinematicBody2D>(pos, shape, nullptr, "Hero");
    }
    // One frame of a platformer body: gravity, move, then the world's step.
    void frame(Vector2 want = {}) {
        Vector2 v = velocity + gravity * kDt;
        if (want.x != 0) v.x = want.x;
        if (want.y != 0) v.y = want.y;
        velocity = hero->move_and_slide(v, up, snap, stop_on_slope, 4, floor_angle);
        tree.tick();
    }
    void frames(int n, Vector2 want = {}) {
        for (int i = 0; i < n; ++i) frame(want);
    }
};

TEST_F(Mover, FallsOntoFlatFloorAndRestsOnIt) {
    wall({0, 100}, {1000, 10});  // top at y = 90
    make_hero({0, 40});
    frames(60);
    EXPECT_TRUE(hero->is_on_floor());
    EXPECT_FALSE(hero->is_on_wall());
    EXPECT_NEAR(hero->get_position().y, 82, 0.2);
    EXPECT_NEAR(hero->get_floor_normal().y, -1, 1e-3);
    EXPECT_EQ(hero->get_floor_collider(), scene->get_child(0));
    ASSERT_GE(hero->get_slide_count(), 1);
    EXPECT_EQ(hero->get_slide_collision(0)->get_collider(), scene->get_child(0));
    EXPECT_NEAR(velocity.y, 0, 1e-6);  // the floor took the fall speed
    // Resting stays on the floor every frame (gravity pushes into it each time).
    for (int i = 0; i < 30; ++i) {
        frame();
        ASSERT_TRUE(hero->is_on_floor()) << i;
    }
}

// A circle dropped onto a slope of the given angle, with an 80 degree floor limit.
struct SlopeCase {
    double degrees;
    bool floor, wall;
};

TEST_F(Mover, SlopesAreFloorUpToTheLimitAndWallsBeyond) {
    for (SlopeCase c : {SlopeCase{0, true, false}, SlopeCase{45, true, false}, SlopeCase{80, true, false},
                        SlopeCase{85, false, true}}) {
        SCOPED_TRACE(c.degrees);
        SetUp();
        floor_angle = 80 * kDeg;
        // A long plank turned by the slope angle (clockwise on screen: rising to the left).
        auto* plank = wall({0, 0}, {400, 20}, c.degrees * kDeg);
        Vector2 n = Vector2(0, -1).rotated(c.degrees * kDeg);
        make_hero(plank->get_position() + n * 40, Shape2D::circle(8));
        velocity = -n * 300;  // straight at the surface
        bool floor = false, wall_seen = false;
        for (int i = 0; i < 20; ++i) {
            velocity = hero->move_and_slide(-n * 300, up, {}, false, 4, floor_angle);
            tree.tick();
            floor |= hero->is_on_floor();
            wall_seen |= hero->is_on_wall();
        }
        EXPECT_EQ(floor, c.floor);
        EXPECT_EQ(wall_seen, c.wall);
        for (Node* child : scene->get_children()) child->queue_free();
        tree.tick();
    }
}

TEST_F(Mover, CeilingAndNoUpDirection) {
    wall({0, 0}, {1000, 10});  // bottom at y = 10
    make_hero({0, 40});
    gravity = {};
    frames(10, {0, -300});
    EXPECT_TRUE(hero->is_on_ceiling());
    EXPECT_FALSE(hero->is_on_floor());
    // With no up direction every contact is a wall.
    up = {};
    frames(2, {0, -300});
    EXPECT_TRUE(hero->is_on_wall());
    EXPECT_FALSE(hero->is_on_ceiling());
}

TEST_F(Mover, PushingIntoAWallAtOnePixelPerSecondRegistersEveryFrame) {
    wall({0, 100}, {1000, 10});
    wall({50, 0}, {10, 200});  // left face at x = 40
    make_hero({20, 82});
    frames(30, {300, 0});  // run into it
    EXPECT_TRUE(hero->is_on_wall());
    double x = hero->get_position().x;
    EXPECT_NEAR(x, 32, 0.2);
    for (int i = 0; i < 120; ++i) {
        frame({1, 0});
        ASSERT_TRUE(hero->is_on_wall()) << "frame " << i;
        ASSERT_TRUE(hero->is_on_floor()) << "frame " << i;
    }
    EXPECT_NEAR(hero->get_position().x, x, 0.1);  // no creep into the wall
}

TEST_F(Mover, SnapKeepsTheBodyOnAStepDownButNotAfterATakeOff) {
    wall({-100, 100}, {100, 10});  // top y = 90, ends at x = 0
    wall({200, 104}, {200, 10});   // top y = 94: a 4 px step down
    for (bool with_snap : {false, true}) {
        SCOPED_TRACE(with_snap);
        make_hero({-40, 82});
        velocity = {};
        snap = with_snap ? Vector2(0, 8) : Vector2();
        frames(5);
        ASSERT_TRUE(hero->is_on_floor());
        bool airborne = false;
        for (int i = 0; i < 45; ++i) {
            frame({120, 0});
            airborne |= !hero->is_on_floor();
        }
        EXPECT_GT(hero->get_position().x, 40);
        EXPECT_NEAR(hero->get_position().y, 86, 0.2);
        EXPECT_EQ(airborne, !with_snap);
        if (with_snap) {
            // Take-off: the frame of the jump has no snap; later frames' snap must not pull back.
            snap = {};
            frame({0, -400});
            EXPECT_FALSE(hero->is_on_floor());
            snap = {0, 8};
            double y0 = hero->get_position().y;
            frame();
            EXPECT_FALSE(hero->is_on_floor());
            EXPECT_LT(hero->get_position().y, y0);
        }
        hero->queue_free();
        tree.tick();
    }
}

TEST_F(Mover, StopOnSlopeKeepsAStandingBodyInPlace) {
    for (bool stop : {false, true}) {
        SCOPED_TRACE(stop);
        SetUp();
        stop_on_slope = stop;
        snap = {0, 8};
        auto* plank = wall({0, 0}, {400, 20}, 30 * kDeg);
        Vector2 n = Vector2(0, -1).rotated(30 * kDeg);
        make_hero(plank->get_position() + n * 30, Shape2D::circle(8));
        // No steering: the horizontal speed is dropped every frame, gravity accumulates.
        auto idle = [&](int n) {
            for (int i = 0; i < n; ++i) {
                velocity.x = 0;
                frame();
            }
        };
        idle(30);
        ASSERT_TRUE(hero->is_on_floor());
        double x = hero->get_position().x;
        idle(120);
        EXPECT_TRUE(hero->is_on_floor());
        if (stop) EXPECT_NEAR(hero->get_position().x, x, 0.5);
        else EXPECT_GT(std::fabs(hero->get_position().x - x), 5);  // creeps down
        for (Node* child : scene->get_children()) child->queue_free();
        tree.tick();
    }
}

TEST_F(Mover, UpDirectionMayPointAnywhere) {
    // Reversed gravity: up is (0, 1) and the ceiling is the floor.
    wall({0, 0}, {1000, 10});
    make_hero({0, 40});
    gravity = {0, -600};
    up = {0, 5};  // any length
    frames(30);
    EXPECT_TRUE(hero->is_on_floor());
    EXPECT_NEAR(hero->get_position().y, 18, 0.2);
    // Gravity turned by 90 degrees (pulling toward +x): the wall on the right is the floor.
    wall({100, 0}, {10, 1000});
    gravity = {600, 0};
    up = {-1, 0};
    velocity = {};
    frames(40);
    EXPECT_TRUE(hero->is_on_floor());
    EXPECT_NEAR(hero->get_position().x, 82, 0.2);
    EXPECT_NEAR(hero->get_floor_normal().x, -1, 1e-3);
}

// A lift driven by code (its position set every frame) carries what stands on it.
struct Lift : KinematicBody2D {
    MIR_CLASS(Lift, KinematicBody2D)
public:
    Vector2 step;
    void physics_process(double) override { set_position(get_position() + step); }
};

TEST_F(Mover, RidesAMovingPlatformAndAConveyor) {
    auto* lift = body<Lift>({0, 100}, Shape2D::rectangle({40, 10}));
    make_hero({0, 70});
    frames(30);
    ASSERT_TRUE(hero->is_on_floor());
    lift->step = {1, -0.5};  // 60 px/s right, 30 px/s up
    frames(60);
    for (int i = 0; i < 60; ++i) {
        frame();
        ASSERT_TRUE(hero->is_on_floor()) << i;
    }
    // The hero keeps its place on the platform.
    EXPECT_NEAR(hero->get_position().x - lift->get_position().x, 0, 1.5);
    EXPECT_NEAR(lift->get_position().y - hero->get_position().y, 18, 0.5);
    EXPECT_NEAR(lift->get_linear_velocity().x, 60, 1e-6);
    EXPECT_NEAR(hero->get_floor_velocity().x, 60, 1.0);

    // A belt: a static body with a constant speed moves what stands on it without moving itself.
    auto* belt = wall({0, 300}, {400, 10});
    belt->set_constant_linear_velocity({-50, 0});
    hero->set_position({0, 282});
    velocity = {};
    frames(10);
    ASSERT_TRUE(hero->is_on_floor());
    double x0 = hero->get_position().x;
    frames(60);
    EXPECT_NEAR(hero->get_position().x - x0, -50, 2.0);
    EXPECT_EQ(belt->get_position(), Vector2(0, 300));
}

TEST_F(Mover, StartingInsideABodyPushesOut) {
    wall({0, 100}, {1000, 10});
    make_hero({0, 85});  // 7 px into the floor
    hero->move_and_slide({}, up);
    EXPECT_NEAR(hero->get_position().y, 82, 0.2);
    EXPECT_TRUE(hero->is_on_floor());
}

TEST_F(Mover, MoveAndCollideStopsAtTheFirstContact) {
    auto* w = wall({100, 0}, {10, 100});
    make_hero({0, 0});
    auto probe = hero->move_and_collide({200, 0}, true);
    ASSERT_TRUE(probe);
    EXPECT_EQ(hero->get_position(), Vector2(0, 0));  // test only
    auto col = hero->move_and_collide({200, 0});
    ASSERT_TRUE(col);
    EXPECT_EQ(col->get_collider(), w);
    EXPECT_NEAR(col->normal.x, -1, 1e-4);
    EXPECT_NEAR(col->position.x, 90, 0.01);
    EXPECT_NEAR(hero->get_position().x, 82, 0.2);
    EXPECT_NEAR((col->travel + col->remainder).x, 200, 1e-3);
    EXPECT_FALSE(hero->move_and_collide({0, 50}));
}

// Moves pass over the pieces and obstacles too far apart to meet within the motion: a move that
// ends just short of a wall or just reaches it, with each of a capsule's pieces the nearest.
TEST_F(Mover, MovesJustShortOfOrJustReachingAWall) {
    wall({100, 0}, {10, 100});  // left face at x = 90
    wall({0, 100}, {20, 10});   // a floor below, top at y = 90
    make_hero({0, 0}, Shape2D::capsule(8, 20));  // from x -8 to 8, y -18 to 18
    const Transform2D at = hero->get_global_transform();
    const struct {
        Vector2 motion;
        bool hits;
    } cases[] = {
        {{81.5, 0}, false}, {{82.5, 0}, true}, {{400, 0}, true},  // the pieces' common side
        {{0, 71.5}, false}, {{0, 72.5}, true},                    // the lower circle alone
        {{0, -300}, false}, {{81.5, 71}, false}, {{82.5, 71.9}, true},
        {{-50, 0}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hero->test_move(at, c.motion), c.hits) << c.motion.x << ", " << c.motion.y;
}

TEST_F(Mover, LayersAndMasksDecideWhoCollidesAtRunTime) {
    auto* zone = wall({100, 0}, {10, 100});
    zone->set_collision_layer(1u << 3);
    zone->set_collision_mask(0);
    make_hero({0, 0});  // layer 1, mask 1
    EXPECT_FALSE(hero->move_and_collide({30, 0}, true));
    // Made solid by changing only the zone's mask: either side's mask is enough.
    zone->set_collision_mask(1);
    EXPECT_TRUE(hero->move_and_collide({300, 0}, true));
    zone->set_collision_mask(0);
    hero->set_collision_mask(1u << 3);
    EXPECT_TRUE(hero->move_and_collide({300, 0}, true));
    hero->set_collision_mask(1u << 31);
    EXPECT_FALSE(hero->move_and_collide({300, 0}, true));
    zone->set_collision_layer(1u << 31);  // the 32nd bit works too
    EXPECT_TRUE(hero->move_and_collide({300, 0}, true));
    hero->add_collision_exception_with(zone);
    EXPECT_FALSE(hero->move_and_collide({300, 0}, true));
}

TEST_F(Mover, OneWayPlatformsBlockFromAboveOnly) {
    auto* p = wall({0, 100}, {100, 4});
    shape_of(p)->set_one_way_collision(true);
    make_hero({0, 130});
    gravity = {};
    frames(30, {0, -300});  // through it from below
    EXPECT_LT(hero->get_position().y, 80);
    gravity = {0, 600};
    velocity = {};
    frames(60);
    EXPECT_TRUE(hero->is_on_floor());
    EXPECT_NEAR(hero->get_position().y, 88, 0.2);
}

TEST_F(Mover, KinematicBodyPushesAndStandsOnRigidBodies) {
    wall({0, 100}, {1000, 10});
    auto* crate = body<RigidBody2D>({40, 80}, Shape2D::rectangle({10, 10}));
    make_hero({0, 82});
    frames(10);
    double x0 = crate->get_position().x;
    frames(40, {100, 0});
    EXPECT_GT(crate->get_position().x, x0 + 10);
    // Standing on it.
    auto* box = body<RigidBody2D>({-300, 70}, Shape2D::rectangle({20, 20}));
    box->set_mass(50);
    frames(60);
    hero->set_position({-300, 30});
    velocity = {};
    frames(30);
    EXPECT_TRUE(hero->is_on_floor());
    EXPECT_EQ(hero->get_floor_collider(), box);
}

TEST_F(Mover, TileMapCollisionHasNoSeams) {
    // A row of 20 square tiles: sliding along its top never meets a tile edge.
    PhysicsServer::TileCollision tc;
    for (int i = -10; i < 10; ++i) tc.polygons.push_back(PhysicsServer::tile_square(i, 5, {16, 16}));
    tc.transform = Transform2D();
    Node* map = scene->add_child(std::make_unique<Node2D>("Map"));
    server->set_tile_collision(map, tc);
    auto loops = PhysicsServer::merge_outlines(tc.polygons);
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_EQ(loops[0].size(), 4u);
    make_hero({-100, 60});
    frames(30);
    ASSERT_TRUE(hero->is_on_floor());
    EXPECT_EQ(hero->get_floor_collider(), map);
    for (int i = 0; i < 60; ++i) {
        frame({200, 0});
        ASSERT_TRUE(hero->is_on_floor());
        ASSERT_FALSE(hero->is_on_wall()) << i;
        ASSERT_NEAR(hero->get_position().y, 72, 0.2);
    }
    map->queue_free();
    tree.tick();
    frames(5);
    EXPECT_FALSE(hero->is_on_floor());
}

}  // namespace
}  // namespace mir::test

namespace mir::test {
MIR_REGISTER_SCRIPT(Lift, "Test/Lift") {}
}  // namespace mir::test
