/*
 * Runs particle emitters inside a SceneTree for a fixed number of ticks, 60 to the second, and
 * checks how many particles live, where they are and how fast they move. A shared helper builds
 * each emitter in the tree with a fixed seed, and the tests then change its public fields before
 * the first step, since emission happens during steps. The last test also reads the colour ramp
 * from an emitter that is in no tree.
 */
#include <gtest/gtest.h>

#include "engine/render/particles.h"
#include "engine/scene/scene_tree.h"
#include "render_fixture.h"

using namespace mir;

namespace {

CPUParticles2D* make(SceneTree& tree, int amount, double lifetime) {
    auto* p = tree.root()->make_child<CPUParticles2D>();
    p->set_amount(amount);
    p->lifetime = lifetime;
    p->seed = 42;
    return p;
}

TEST(Particles, EmissionIsSpreadOverTheLifetimeOrAllAtOnce) {
    SceneTree tree;
    auto* steady = make(tree, 10, 1.0);  // one every 6 ticks
    auto* burst = make(tree, 10, 1.0);
    burst->explosiveness = 1.0;
    tree.step(1);
    EXPECT_EQ(steady->alive_count(), 1);
    EXPECT_EQ(burst->alive_count(), 10);
    // With births at 0, 0.1, 0.2, 0.3, 0.4 and 0.5 s, six of the ten slots are filled by now and
    // none has reached its 1 s lifetime.
    tree.step(30);  // 0.52 s
    EXPECT_EQ(steady->alive_count(), 6);
    tree.step(60);  // steady state: the pool stays full, each slot re-emitted as it dies
    EXPECT_GE(steady->alive_count(), 9);
    EXPECT_LE(steady->alive_count(), 10);
}

TEST(Particles, OneShotBurstsOnceThenStopsAndCanFireAgain) {
    SceneTree tree;
    auto* p = make(tree, 6, 0.5);
    p->one_shot = true;
    p->explosiveness = 1;
    int finished = 0;
    p->connect("finished", Callable(std::function<void(const Args&)>([&](const Args&) { ++finished; })));
    tree.step(1);
    EXPECT_EQ(p->alive_count(), 6);
    // One second is twice the lifetime, so a wrongly started second cycle would have had time to
    // show.
    tree.step(60);
    EXPECT_EQ(p->alive_count(), 0);
    EXPECT_FALSE(p->emitting);
    EXPECT_EQ(finished, 1);
    tree.step(30);
    EXPECT_EQ(p->alive_count(), 0) << "no second cycle";
    p->set_emitting(true);
    tree.step(1);
    EXPECT_EQ(p->alive_count(), 6);
}

TEST(Particles, SwitchingOffLetsLiveParticlesFinishAndRestartClears) {
    SceneTree tree;
    auto* p = make(tree, 20, 1.0);
    tree.step(30);
    int live = p->alive_count();
    EXPECT_GT(live, 5);
    p->set_emitting(false);
    tree.step(1);
    EXPECT_LE(p->alive_count(), live);
    EXPECT_GT(p->alive_count(), 0);
    // Together with the tick above this is 62 ticks, just over the 1 s lifetime, so even a
    // particle born right before the switch-off is gone.
    tree.step(61);
    EXPECT_EQ(p->alive_count(), 0);
    p->restart();
    EXPECT_TRUE(p->emitting);
    EXPECT_EQ(p->alive_count(), 0);
}

TEST(Particles, MotionGravityBoxAndSeededRepeatability) {
    auto run = [](int64_t seed) {
        SceneTree tree;
        auto* p = make(tree, 8, 2.0);
        p->seed = seed;
        p->explosiveness = 1;
        p->emission_shape = CPUParticles2D::ShapeRect;
        p->emission_rect_extents = {10, 4};
        p->direction = {0, -1};
        p->spread = 30;
        p->initial_velocity = 100;
        p->gravity = {0, 200};
        tree.step(1);
        for (auto& q : p->particles()) {
            // The first tick may already have moved a particle, so the box's half width of 10 gets
            // one tick of travel added: 100 / 60, about 1.7 px.
            EXPECT_LE(std::abs(q.pos.x), 10 + 100.0 / 60);
            EXPECT_LT(q.vel.y, 0) << "launched upward within the spread";
            EXPECT_LE(std::abs(q.vel.x), 100 * std::sin(30 * M_PI / 180) + 1e-9);
        }
        // Sixty ticks in all, half of the 2 s lifetime, so the positions compared are those of the
        // first burst.
        tree.step(59);
        std::vector<Vector2> out;
        for (auto& q : p->particles()) out.push_back(q.pos);
        return out;
    };
    auto a = run(5), b = run(5), c = run(6);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // After 1 s, gravity 200 against at most 100 px/s upward: every particle is falling back.
    SceneTree tree;
    auto* p = make(tree, 1, 5.0);
    p->direction = {0, -1};
    p->spread = 0;
    p->initial_velocity = 100;
    p->gravity = {0, 200};
    tree.step(61);
    EXPECT_GT(p->particles()[0].vel.y, 0);
    // The two terms cancel to 0; the 5 px allow for the extra tick and for stepwise integration,
    // each worth under 2 px here.
    EXPECT_NEAR(p->particles()[0].pos.y, -100 * 1.0 + 0.5 * 200 * 1.0, 5.0);
}

TEST(Particles, ColourRampAndZeroDirectionStayFinite) {
    CPUParticles2D p;
    p.color_ramp = {{1, 0, 0, 1}, {0, 0, 1, 0}};
    Color mid = p.ramp_at(0.5);
    EXPECT_FLOAT_EQ(mid.r, 0.5f);
    EXPECT_FLOAT_EQ(mid.a, 0.5f);
    EXPECT_FLOAT_EQ(p.ramp_at(2.0).b, 1.f);
    SceneTree tree;
    auto* q = make(tree, 4, 1.0);
    // A zero vector has no direction, and dividing by its length would put NaN into the positions.
    q->direction = {0, 0};
    q->initial_velocity = 50;
    q->explosiveness = 1;
    tree.step(2);
    for (auto& s : q->particles()) EXPECT_TRUE(std::isfinite(s.pos.x) && std::isfinite(s.pos.y));
}

}  // namespace
