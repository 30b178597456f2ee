// The radar sentries: the motion test that spares a creeping hero, the beep's period, the two
// muzzles in turn, the patrol's range and its fire at once, and the wander that only goes right.
#include <gtest/gtest.h>

#include "engine/physics/area_2d.h"
#include "engine/scene/timer.h"
#include "game/Mob/Radrack/Radrack.h"
#include "game/common/node_util.h"
#include "machine_fixture.h"

namespace mir {
namespace {

using game::Radrack;
using game::Radrack_Patrouille;
using game::RadarSentry;

class RadarTest : public test::MachineTest {
protected:
    // A sentry of `scene` at x 0 on the road; unless `live`, its idle draws and zones are held
    // (the test drives them).
    template <class T>
    T* sentry(const char* scene, Vector2 hero_at = {-2500, -8}, bool live = false, const std::string& extra = "") {
        road(at(scene, "R", {0, -56.5}) + extra, true, hero_at);
        auto* r = get<T>("R");
        // By default the idle timer and both zones are silenced, so that a random draw or a real
        // overlap cannot mix with the handlers that the tests call directly.
        if (!live) {
            r->template get_node_as<Timer>("IdleTimer")->stop();
            for (const char* zone : {"ZoneDetection", "ZoneFollow"})
                r->template get_node_as<Area2D>(zone)->set_monitoring(false);
        }
        return r;
    }
    // A beam queued for deletion can still be among the children, so it is left out. Tests read
    // the last entry as the newest beam.
    static std::vector<Node2D*> beams(Node* r) {
        std::vector<Node2D*> out;
        for (Node* c : r->get_children())
            if (c->scene_file_path() == "Objects/laser/laser" && !c->is_queued_for_deletion())
                out.push_back(dynamic_cast<Node2D*>(c));
        return out;
    }
    bool fired(RadarSentry* r) {
        return game::util::current_animation(r, "AnimatedSprite") == "flash" && !beams(r).empty();
    }
};

TEST_F(RadarTest, TheMotionTestSparesWhatCreepsIn) {
    struct Row {
        const char* what;
        double moved;
        bool fire;
    };
    // The limit lies between the first two rows: from x -100, ending at 20 is 120 px and spares
    // the hero, ending at 21 is 121 px and draws fire. The hero is moved in one jump, so what
    // counts is the distance from the entry point half a second later.
    for (const Row& row : {Row{"creeps", 120, false}, Row{"runs", 121, true}, Row{"stands", 0, false}}) {
        SCOPED_TRACE(row.what);
        auto* r = sentry<Radrack>("Mob/Radrack/Radrack", {-100, -8});
        test::RoadHero* hero = road_hero();
        r->_on_ZoneDetection_body_entered(hero);
        run(0.25);
        hero->set_global_position({-100 + row.moved, -8});
        run(0.25);
        // The shot needs one more frame, as the beam is added at the end of the frame.
        step(1);
        EXPECT_EQ(fired(r), row.fire);
        hero->set_global_position({-400, -8});  // measured once per entry: no later test
        run(1);
        EXPECT_LE(beams(r).size(), row.fire ? 1u : 0u);
    }
}

TEST_F(RadarTest, ALaterEntryReplacesTheEarlierAndAFreedBodyIsSkipped) {
    auto* r = sentry<Radrack>("Mob/Radrack/Radrack", {-100, -8});
    test::RoadHero* hero = road_hero();
    r->_on_ZoneDetection_body_entered(hero);
    run(0.3);
    hero->set_global_position({100, -8});
    // Had the first entry still counted, the 200 px since then would exceed the 120 px limit and
    // the sentry would fire.
    r->_on_ZoneDetection_body_entered(hero);  // from here, 200 px from the first entry
    run(0.5);
    step(1);
    EXPECT_FALSE(fired(r));

    r->_on_ZoneDetection_body_entered(hero);
    // The body goes away while its half second is still running, so the sentry has to notice that
    // before it measures.
    hero->queue_free();
    run(0.6);
    EXPECT_FALSE(fired(r));
    EXPECT_FALSE(r->target_body);
}

TEST_F(RadarTest, TheBeepComesFasterTheNearerTheHero) {
    auto* r = sentry<Radrack>("Mob/Radrack/Radrack");
    auto* bip = r->get_node_as<Timer>("TimerBip");
    // The period is the distance in thousandths, in seconds, but at least 0.1: 50 px would give
    // 0.05 and is raised to 0.1, while 500 px gives 0.5. The hero is offset along x alone, so d is
    // the exact distance.
    for (auto [d, period] : {std::pair{50.0, 0.1}, {100.0, 0.1}, {500.0, 0.5}, {1000.0, 1.0}, {2000.0, 2.0}}) {
        road_hero()->set_global_position(r->get_global_position() + Vector2{d, 0});
        r->_on_TimerBip_timeout();
        EXPECT_DOUBLE_EQ(bip->wait_time, period) << d;
        EXPECT_FALSE(bip->is_stopped());
    }
    // The sentry finds the hero through this group, so leaving it is the same as having no hero.
    // The timer must still be restarted, or the beep would stop for good.
    road_hero()->remove_from_group("player");
    r->_on_TimerBip_timeout();
    EXPECT_DOUBLE_EQ(bip->wait_time, 2.0) << "no hero: the last period";
    EXPECT_FALSE(bip->is_stopped());
}

TEST_F(RadarTest, BeamsTakeTheTwoMuzzlesInTurn) {
    auto* r = sentry<Radrack>("Mob/Radrack/Radrack");
    // One muzzle is at y 35 and the other at 30 when facing left. Three shots leave the turn with
    // the second, so after the flip the first beam comes from y 30 and the next from the other
    // muzzle, now at 50. Turning round does not reset the order.
    const Vector2 left[] = {{-40, 35}, {-40, 30}, {-40, 35}};
    for (const Vector2& muzzle : left) {
        r->laser();
        EXPECT_EQ(beams(r).back()->get_position(), muzzle);
        EXPECT_EQ(beams(r).back()->get("direction").as_vector2(), Vector2(-1, 0));
    }
    r->get_node("AnimatedSprite")->set("flip_h", Value(true));  // facing right
    const Vector2 right[] = {{40, 30}, {40, 50}};
    for (const Vector2& muzzle : right) {
        r->laser();
        EXPECT_EQ(beams(r).back()->get_position(), muzzle);
        EXPECT_EQ(beams(r).back()->get("direction").as_vector2(), Vector2(1, 0));
    }
}

TEST_F(RadarTest, ThePatrolKeepsToItsRangeAndFiresAtOnce) {
    auto* r = sentry<Radrack_Patrouille>("Mob/Radrack/Radrack_Patrouille");
    // Starts 60 px beyond the limit while moving outward: one frame must both bring the patrol
    // back to x 200 and clear its speed.
    r->set_global_position({260, r->get_global_position().y});
    r->bougeable = true;
    r->velocity = {50, 0};
    step(1);
    EXPECT_NEAR(r->get_global_position().x, 200, 1);
    EXPECT_EQ(r->velocity.x, 0);

    auto glow = [&] { return r->get_node("AnimatedSprite")->get_meta("emission_teture").as_string(); };
    EXPECT_EQ(glow(), r->run_emission_texture);
    // Unlike the other sentry, the patrol skips the half-second motion test: it stops within this
    // call and fires one frame later, although the hero has not moved.
    r->_on_ZoneDetection_body_entered(road_hero());
    EXPECT_FALSE(r->bougeable);
    EXPECT_TRUE(beams(r).empty()) << "the beam leaves at the end of the frame";
    step(1);
    EXPECT_TRUE(fired(r));
    EXPECT_EQ(glow(), r->run_emission_texture1) << "the flash's glow map";
}

TEST_F(RadarTest, WanderingOnlyEverGoesRightAndFollowingAimsOnce) {
    auto* r = sentry<Radrack>("Mob/Radrack/Radrack", {-150, -8});
    // A fixed seed makes the 30 draws the same on every run. The tiny negative bound below allows
    // for rounding.
    r->rng().set_seed(3);
    for (int i = 0; i < 30; ++i) {
        r->_on_IdleTimer_timeout();
        step(1);
        EXPECT_GE(r->velocity.x, -1e-6);
    }
    r->_on_ZoneFollow_body_entered(road_hero());
    EXPECT_TRUE(r->chasse);
    EXPECT_LT(r->velocity.x, -40);  // toward the hero on its left, at most 50 px/s
    // The hero jumps to the other side. A renewed aim would turn the speed positive, so a negative
    // one shows that the aim from the entry is kept.
    road_hero()->set_global_position({400, -8});
    step(5);
    EXPECT_LT(r->velocity.x, 0) << "the aim is not renewed";
    r->_on_ZoneFollow_body_exited(road_hero());
    EXPECT_FALSE(r->chasse);
    EXPECT_TRUE(r->bougeable);
}

}  // namespace
}  // namespace mir
