/*
 * Drives rigid bodies through the scene tree and compares the motion read back from their nodes
 * with hand-worked physics. Each test adds bodies under the fixture's scene, sets velocities,
 * impulses or joints, then steps the tree, where 60 ticks make one simulated second. Contacts are
 * checked through recorded signals and the body's own contact list, and pin joints through bodies
 * found by node path. The last test hashes a whole scripted scene, so its result depends on the
 * order in which bodies are created, moved and mixed in.
 */
#include <cmath>

#include "physics_fixture.h"

namespace mir::test {
namespace {

struct Rigid : PhysicsWorld {
    // Must be a fixture member: the connected callbacks hold a pointer to it, and freeing the
    // level in TearDown can still fire them, after a test's locals are gone.
    SignalLog log;
    // With gravity and both dampings off, only what the test applies changes the motion, so
    // velocity is impulse / mass and distance is velocity * time.
    RigidBody2D* free_body(Vector2 pos, const Shape2D& s, const std::string& name = "") {
        auto* r = body<RigidBody2D>(pos, s, nullptr, name);
        r->set_gravity_scale(0);
        r->set_linear_damp(0);
        r->set_angular_damp(0);
        return r;
    }
};

TEST_F(Rigid, ImpulsesMoveAndTurnByTheExpectedAmounts) {
    auto* r = free_body({0, 0}, Shape2D::circle(16));
    // Set before the impulses, since mass divides the push (200 / 2 = 100) and enters the moment
    // of inertia used below.
    r->set_mass(2);
    r->apply_central_impulse({200, 0});  // 100 px/s
    EXPECT_NEAR(r->get_linear_velocity().x, 100, 1e-3);
    tree.step(60);
    EXPECT_NEAR(r->get_position().x, 100, 0.5);
    // Torque impulse: I = m r^2 / 2 = 256; 768 gives 3 rad/s, positive turning clockwise on screen.
    r->apply_torque_impulse(768);
    EXPECT_NEAR(r->get_angular_velocity(), 3, 1e-3);
    tree.step(60);
    // 3 rad is less than pi, so the angle can be compared directly, without allowing for wrapping.
    EXPECT_NEAR(r->get_rotation(), 3, 0.05);
    // An impulse at an offset both pushes and turns.
    auto* s = free_body({0, 200}, Shape2D::rectangle({10, 10}));
    // The turning part is the cross product of offset and impulse: 0 * 0 - (-10) * 60 = 600,
    // positive and so clockwise with y pointing down.
    s->apply_impulse({0, -10}, {60, 0});  // above the centre, to the right: turns clockwise
    EXPECT_NEAR(s->get_linear_velocity().x, 60, 1e-3);
    EXPECT_GT(s->get_angular_velocity(), 0);
    // Velocities are writable.
    s->set_linear_velocity({0, -30});
    s->set_angular_velocity(0);
    tree.step(30);
    // From y 200 at -30 px/s for half a second: 200 - 15 = 185.
    EXPECT_NEAR(s->get_position().y, 185, 0.5);
}

TEST_F(Rigid, GravityDampingAndModes) {
    wall({0, 200}, {400, 10});
    auto* r = body<RigidBody2D>({0, 0}, Shape2D::rectangle({8, 8}));
    r->set_mode(RigidBody2D::Static);
    tree.step(30);
    EXPECT_EQ(r->get_position(), Vector2(0, 0));
    r->set_mode(RigidBody2D::Rigid);
    tree.step(30);
    // Half a second of the default gravity of 98 gives about 12 px without damping, still far
    // above the wall, so this measures free fall.
    EXPECT_GT(r->get_position().y, 1);
    // Character mode does not turn.
    r->set_mode(RigidBody2D::Character);
    r->set_angular_velocity(5);
    r->apply_torque_impulse(1000);
    tree.step(10);
    EXPECT_NEAR(r->get_rotation(), 0, 1e-6);
    // Linear damping slows a free body down.
    auto* d = body<RigidBody2D>({0, -500}, Shape2D::circle(4));
    d->set_gravity_scale(0);
    d->set_linear_damp(5);
    d->set_linear_velocity({100, 0});
    tree.step(60);
    // Damping of 5 for one second leaves roughly 100 * e^-5, under 1 px/s.
    EXPECT_LT(d->get_linear_velocity().x, 5);
    // Moved from code: the body is placed there.
    d->set_position({50, -400});
    d->set_rotation(1.0);
    tree.tick();
    // Gravity is still off for this body and its remaining velocity is along x, so the tick should
    // leave y where the code put it.
    EXPECT_NEAR(d->get_position().y, -400, 1e-3);
    EXPECT_NEAR(d->get_rotation(), 1.0, 1e-4);
}

TEST_F(Rigid, ContactReportingNamesTheOtherBody) {
    auto* floor = wall({0, 100}, {400, 10});
    floor->set_name("Floor");
    // The ball's lowest point is y 58 and the floor's top is y 90; falling 32 px takes about 0.8
    // s, inside the 60 ticks below.
    auto* ball = body<RigidBody2D>({0, 50}, Shape2D::circle(8), nullptr, "Ball");
    ball->contact_monitor = true;
    ball->contacts_reported = 4;
    log.watch(ball, {"body_entered", "body_exited"});
    tree.step(60);
    // A single line also shows that settling does not flicker between entered and exited. take()
    // empties the log, so the later check sees just the exit.
    EXPECT_EQ(log.take(), (std::vector<std::string>{"body_entered:Floor"}));
    ASSERT_GE(ball->get_contact_count(), 1);
    EXPECT_EQ(ball->contacts()[0].collider.get(), floor);
    // The normal points from the floor towards the ball, and up is negative y.
    EXPECT_NEAR(ball->contacts()[0].normal.y, -1, 1e-3);
    EXPECT_EQ(ball->get_colliding_bodies(), (std::vector<Node*>{floor}));
    ball->set_linear_velocity({0, -600});
    tree.step(10);
    EXPECT_EQ(log.take(), (std::vector<std::string>{"body_exited:Floor"}));
}

TEST_F(Rigid, WheelOnAPinJointSpinsPast150RadPerSecond) {
    auto* frame = body<RigidBody2D>({0, 0}, Shape2D::rectangle({30, 5}), nullptr, "Frame");
    frame->set_mode(RigidBody2D::Static);
    auto* wheel = body<RigidBody2D>({20, 0}, Shape2D::circle(10), nullptr, "Wheel");
    wheel->set_angular_damp(0);
    auto j = std::make_unique<PinJoint2D>();
    // The joint's position is the pivot. Placed on the wheel's centre, it lets the wheel spin in
    // place instead of swinging.
    j->set_position({20, 0});
    j->set_node_a("../Frame");
    j->set_node_b("../Wheel");
    auto* pin = static_cast<PinJoint2D*>(scene->add_child(std::move(j)));
    // With mass 1 the inertia is 10 * 10 / 2 = 50, so this gives 80 rad/s^2 and reaches 150 rad/s
    // in about 113 ticks, well within the loop's 600.
    wheel->applied_torque = 4000;  // mass * px^2 / s^2
    double best = 0;
    for (int i = 0; i < 600 && best < 150; ++i) {
        tree.tick();
        best = std::max(best, wheel->get_angular_velocity());
    }
    EXPECT_TRUE(pin->is_active());
    EXPECT_GE(best, 150);
    EXPECT_GT(server->last_substeps(), 1);
    // At that speed a tick really turns it by w * dt (no per-step rotation cap).
    wheel->applied_torque = 0;
    wheel->set_angular_velocity(150);
    double a0 = wheel->get_rotation();
    tree.tick();
    // One tick turns 2.5 rad. If the angle wraps, say from 3 to -0.78, the raw difference is
    // -3.78, and remainder folds it back to 2.5.
    double turned = std::remainder(wheel->get_rotation() - a0, 2 * M_PI);
    EXPECT_NEAR(turned, std::remainder(150.0 / 60.0, 2 * M_PI), 0.02);
    EXPECT_NEAR(wheel->get_position().x, 20, 0.5);  // still on its pin
    EXPECT_NEAR(wheel->get_position().y, 0, 0.5);

    // Released at run time: gravity takes it.
    pin->release();
    EXPECT_FALSE(pin->is_active());
    tree.step(30);
    EXPECT_GT(wheel->get_position().y, 10);
}

TEST_F(Rigid, JointWaitsForItsBodiesAndDiesWithThem) {
    auto j = std::make_unique<PinJoint2D>();
    j->set_node_a("../A");
    j->set_node_b("../B");
    auto* pin = static_cast<PinJoint2D*>(scene->add_child(std::move(j)));
    // Neither path resolves yet; the joint must stay inactive and try again on a later tick.
    tree.tick();
    EXPECT_FALSE(pin->is_active());
    auto* a = body<RigidBody2D>({0, 0}, Shape2D::circle(5), nullptr, "A");
    a->set_mode(RigidBody2D::Static);
    auto* b = body<RigidBody2D>({0, 20}, Shape2D::circle(5), nullptr, "B");
    tree.tick();
    EXPECT_TRUE(pin->is_active());
    tree.step(60);
    // The pivot is the joint's own position, the origin, which is also A's centre, so B keeps its
    // starting distance of 20.
    EXPECT_NEAR(b->get_position().distance_to(a->get_position()), 20, 1.0);  // hangs from A
    b->queue_free();
    tree.tick();
    EXPECT_FALSE(pin->is_active());
    // One more tick shows that the world still steps after the joint has lost a body.
    tree.tick();
}

// 600 ticks of a scripted scene: a mover over tiles and a slope, falling crates and balls, a
// zone. The digest of every position guards the determinism of the whole pipeline.
TEST_F(Rigid, GoldenDigestOfAScriptedScene) {
    PhysicsServer::TileCollision tc;
    for (int i = -20; i < 20; ++i) tc.polygons.push_back(PhysicsServer::tile_square(i, 10, {16, 16}));
    Node* map = scene->add_child(std::make_unique<Node2D>("Map"));
    server->set_tile_collision(map, tc);
    wall({100, 150}, {60, 4}, -0.4);
    auto* hero = body<KinematicBody2D>({-200, 100}, Shape2D::capsule(6, 12), nullptr, "Hero");
    std::vector<RigidBody2D*> crates;
    for (int i = 0; i < 6; ++i)
        crates.push_back(body<RigidBody2D>({-100.0 + 30 * i, 20.0 - 15 * i},
                                           i % 2 ? Shape2D::circle(6) : Shape2D::rectangle({7, 7})));
    auto* zone = body<Area2D>({0, 140}, Shape2D::rectangle({40, 20}), nullptr, "Zone");
    int entries = 0;
    zone->connect("body_entered", Callable([&](const Args&) { ++entries; }));
    Vector2 v;
    uint64_t h = 1469598103934665603ull;
    auto mix = [&](double d) {
        // Hashes thousandths of a unit, so 12.3456 becomes 12346 and smaller noise mostly
        // disappears. The bytes go in lowest first by shifting, which keeps the digest independent
        // of the machine's byte order.
        int64_t q = std::llround(d * 1000.0);
        for (int k = 0; k < 8; ++k) {
            h ^= uint64_t(q >> (8 * k)) & 0xFF;
            h *= 1099511628211ull;
        }
    };
    for (int t = 0; t < 600; ++t) {
        double steer = (t / 120) % 2 ? -150 : 150;
        v.x = steer;
        // A kinematic body is moved by the velocity it is given, so the script adds gravity
        // itself, 15 px/s a tick.
        v.y += 900.0 / 60.0;
        if (t % 90 == 0 && hero->is_on_floor()) v.y = -350;
        // The returned velocity feeds the next tick. The downward third argument is zeroed on the
        // ticks when a jump may start.
        v = hero->move_and_slide(v, {0, -1}, t % 90 == 0 ? Vector2() : Vector2(0, 8), true, 4, 1.396);
        tree.tick();
        mix(hero->get_position().x);
        mix(hero->get_position().y);
        for (auto* c : crates) {
            mix(c->get_position().x);
            mix(c->get_position().y);
            mix(c->get_rotation());
        }
    }
    mix(entries);
    // These two checks keep a dead scene, with a hero that never moved or a zone nobody entered,
    // from being accepted along with a new digest.
    EXPECT_GT(entries, 0);
    EXPECT_NE(hero->get_position(), Vector2(-200, 100));
    // A change here means the simulation changed: check the scene still behaves, then update.
    EXPECT_EQ(h, 0xab9973b5d6504dd0ull) << std::hex << h;
}

}  // namespace
}  // namespace mir::test
