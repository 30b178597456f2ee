// The sprayers: the chip thrown toward its target, its cooldown and restart, the spray sequence's
// waits and the one hit a chase gives, the stomp of each of the three, the chase-zone exits, and
// the test walker's turn at a wall.
#include <gtest/gtest.h>

#include "engine/anim/animation_player.h"
#include "engine/physics/area_2d.h"
#include "engine/scene/timer.h"
#include "game/Mob/Mr-Round-Up-clone.h"
#include "game/Mob/Sprayer.h"
#include "game/common/node_util.h"
#include "machine_fixture.h"

namespace mir {
namespace {

using game::Sprayer;

class SprayerTest : public test::MachineTest {
protected:
    // A sprayer of `scene` standing on the road at x 0, the hero at `hero_x`; it has landed.
    Sprayer* sprayer(const char* scene, double hero_x = -2500, const std::string& props = "",
                     const std::string& extra = "") {
        // Props and extra are pasted behind other JSON, so each must bring its own leading comma.
        road(at(scene, "S", {0, -10.5}, props) + extra, true, {hero_x, -8});
        auto* s = get<Sprayer>("S");
        s->rng().set_seed(7);
        // Twenty frames let the sprayer land, since shooting starts only on the floor. With speed
        // left at its default it may also walk, so tests should read its position and not assume x
        // 0.
        step(20);
        // A hero this near may have set off the zones during the landing, so they are switched off
        // first and the chase is cleared after. With a distant hero the zones stay live.
        if (hero_x > -1000) {  // the test drives the two zones itself
            for (const char* zone : {"ZoneChasse", "ZoneTIr"}) s->get_node_as<Area2D>(zone)->set_monitoring(false);
            s->is_chasing = false;
            s->player_reference = NodeRef();
        }
        return s;
    }
    std::vector<Node*> chips(Sprayer* s) {
        std::vector<Node*> out;
        for (Node* c : s->get_children())
            if (c->scene_file_path() == "Mob/Puce" && !c->is_queued_for_deletion()) out.push_back(c);
        return out;
    }
    static Timer* timer(Node* s, const char* name) { return s->get_node_as<Timer>(name); }
    // The hero walks into the shooting zone; a sprayer walking toward him touches the floor every
    // other frame, and only starts on the floor.
    void start_shooting(Sprayer* s) {
        // Up to three tries, a frame apart, get past the frames without floor contact. The
        // assertion below ends only this helper on failure; the calling test goes on.
        for (int i = 0; i < 3 && !s->is_shooting; ++i) {
            s->_on_ZoneTIr_body_entered(road_hero());
            if (!s->is_shooting) step(1);
        }
        ASSERT_TRUE(s->is_shooting);
    }
};

TEST_F(SprayerTest, TheChipFliesAt600TowardTheTarget) {
    struct Row {
        double hero_x;
        bool target;
        double speed;
    };
    // Only the side matters, not the distance: left gives -600, right 600, and straight above or
    // below gives 0. In the last row the hero stands on the left but is not the target, so the
    // chip takes the default, to the right.
    for (const Row& r : {Row{-400, true, -600}, Row{400, true, 600}, Row{0, true, 0}, Row{-400, false, 600}}) {
        SCOPED_TRACE(r.hero_x);
        Sprayer* s = sprayer("Mob/Matrapik", -2500);
        // Placed relative to the sprayer, which may have walked while landing. No frame passes
        // before the throw, so the live zones cannot react to the hero's move.
        road_hero()->set_global_position({s->get_global_position().x + r.hero_x, -8});
        if (r.target) s->player_reference = NodeRef(road_hero());
        s->lance_puce();
        ASSERT_EQ(chips(s).size(), 1u);
        EXPECT_EQ(chips(s)[0]->get("velocity").as_vector2().x, r.speed);
        EXPECT_EQ(dynamic_cast<Node2D*>(chips(s)[0])->get_position(), Sprayer::kChipOffset);
    }
}

TEST_F(SprayerTest, TheChipSprayerThrowsAtOnceThenEveryFiveSecondsWhileItSprays) {
    Sprayer* s = sprayer("Mob/Matrapik");
    s->_on_ZoneTIr_body_entered(road_hero());
    EXPECT_TRUE(s->is_shooting);
    EXPECT_FALSE(s->can_shoot);
    step(1);
    EXPECT_EQ(chips(s).size(), 1u);
    // Frames since the throw: 1 + 294 = 295, just short of the 300 of a five-second cooldown. The
    // next 12 make 307, just past it. The first chip is still there and is counted with the
    // second.
    run(4.9);
    EXPECT_EQ(chips(s).size(), 1u);
    run(0.2);
    EXPECT_EQ(chips(s).size(), 2u) << "a further chip once the cooldown is over, with no target at all";

    s->_on_ZoneTIr_body_entered(road_hero());  // while it cools down: nothing more
    step(1);
    EXPECT_EQ(chips(s).size(), 2u);
}

TEST_F(SprayerTest, AChipHitStopsTheChaseAndRestartsTheCooldownAfterOnePointOneSeconds) {
    // Speed 0 keeps the sprayer beside the hero, so the timing does not depend on its walk.
    Sprayer* s = sprayer("Mob/Matrapik", 32, R"(, "speed": 0)");
    s->get_node_as<Area2D>("Sprite/pshit")->set_monitoring(true);
    s->_on_ZoneChasse_body_entered(road_hero());
    ASSERT_TRUE(s->is_chasing);
    s->_on_pshit_body_entered(road_hero());
    EXPECT_FALSE(s->is_chasing);
    EXPECT_TRUE(s->can_shoot) << "the hit's chip starts no cooldown";
    step(1);
    EXPECT_EQ(chips(s).size(), 1u);
    // The restart is due 66 frames after the hit: 61 have passed here, and 67 after the next run,
    // so nearly the whole five seconds remain on the timer.
    run(1.0);
    EXPECT_TRUE(timer(s, "TimerPuce")->is_stopped());
    run(0.1);
    EXPECT_FALSE(timer(s, "TimerPuce")->is_stopped());
    EXPECT_NEAR(timer(s, "TimerPuce")->get_time_left(), 5.0, 0.05);
}

TEST_F(SprayerTest, AHeroInTheSprayIsHitOneSequenceLaterAndOncePerChase) {
    // The weedkiller sprays already; the hero and a plant stand in its spray when the chase starts.
    Sprayer* s = sprayer("Mob/Mr-Round-Up", 20, R"(, "speed": 0)",
                         R"(, {"type": "Test/Plante", "name": "Plante", "properties": {"position": [24, -8],
                         "collision_layer": 4}, "children": [{"type": "CollisionShape2D", "name": "S",
                         "properties": {"shape": {"type": "rectangle", "extents": [3, 3]}}}]})");
    start_shooting(s);
    step(3);
    // Standing in the spray is not enough: without a chase there is no hit.
    ASSERT_EQ(road_hero()->roundups, 0);
    s->_on_ZoneChasse_body_entered(road_hero());
    // The wait is drawn between 0.5 and 1.5 s, or 30 to 90 frames, with one frame of slack at both
    // ends. The hero was inside the spray before the chase began, so the hit cannot depend on him
    // entering it.
    const int first = step_until([&] { return road_hero()->roundups > 0; }, 200);
    EXPECT_GE(first, 29);
    EXPECT_LE(first, 91);
    EXPECT_FALSE(s->is_chasing);
    // The same sequence that hits the hero also doses the plant standing in the spray, once.
    EXPECT_EQ(get<test::StandInPlant>("Plante")->roundups, 1);
    EXPECT_TRUE(s->is_shooting) << "spraying lasts across chases";

    run(3);  // still in the spray, but not chased: no further hit
    EXPECT_EQ(road_hero()->roundups, 1);
    s->_on_ZoneChasse_body_exited(road_hero());
    s->_on_ZoneChasse_body_entered(road_hero());  // a new chase: hit by the next sequence
    EXPECT_GE(step_until([&] { return road_hero()->roundups > 1; }, 200), 29);
    EXPECT_EQ(road_hero()->roundups, 2);
}

TEST_F(SprayerTest, NoNewSequenceBeforeThePauseAfterTheLastHasEnded) {
    Sprayer* s = sprayer("Mob/Mr-Round-Up", 20, R"(, "speed": 0)");
    start_shooting(s);
    step(3);
    s->_on_ZoneChasse_body_entered(road_hero());
    step_until([&] { return road_hero()->roundups > 0; }, 200);
    step(10);
    s->_on_ZoneChasse_body_entered(road_hero());  // chased again at once
    // The sequence includes the pause that follows its hit, so the new chase has to wait for that
    // pause to end.
    EXPECT_TRUE(s->in_sequence());
    const int next = step_until([&] { return road_hero()->roundups > 1; }, 400);
    // Counting began 10 frames after the hit, so these are added back. The shortest case is a
    // 60-frame pause and a 30-frame wait, 90 in all; the longest is 180 and 90, or 270.
    EXPECT_GE(next + 10, 60 + 30) << "the 1 to 3 s pause, then half a second at least";
    EXPECT_LE(next + 10, 180 + 90);
}

TEST_F(SprayerTest, ASequenceWaitsWhileTheGameIsPaused) {
    Sprayer* s = sprayer("Mob/Mutabeurk", 18, R"(, "speed": 0)");
    start_shooting(s);
    step(3);
    s->_on_ZoneChasse_body_entered(road_hero());
    step(2);
    ASSERT_TRUE(s->in_sequence());
    tree->set_pause(true);  // a dialog
    // Three seconds are twice the longest wait, so a wait that ran on during the pause would have
    // ended in a hit.
    run(3);
    EXPECT_EQ(road_hero()->roundups, 0);
    tree->set_pause(false);
    const int frames = step_until([&] { return road_hero()->roundups > 0; }, 120);
    // Two frames of the wait had passed before the pause and one is slack, so the minimum of 30
    // drops to 27. A wait restarted from zero would also fit these bounds.
    EXPECT_GE(frames, 27);
    EXPECT_LE(frames, 90);
}

TEST_F(SprayerTest, TheStompOfEachSprayer) {
    struct Row {
        const char* scene;
        const char* head;
        bool chase_kept;
        const char* flat_anim;
    };
    // The three differ in where the head zone sits, in whether the stomp ends the chase, and in
    // the animation played when flat. Only the first forgets its chase.
    const Row rows[] = {{"Mob/Matrapik", "Tete", false, "eclate"},
                        {"Mob/Mr-Round-Up", "Tete", true, "eclate"},
                        {"Mob/Mutabeurk", "AnimatedSprite/Tete", true, "vomi"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.scene);
        Sprayer* s = sprayer(r.scene, 60);
        test::RoadHero* hero = road_hero();
        s->_on_ZoneChasse_body_entered(hero);
        s->_on_ZoneTIr_body_entered(hero);
        ASSERT_TRUE(s->is_chasing);
        hero->velocity = {0, -50};  // rising: no stomp
        s->_on_Tete_body_entered(hero);
        EXPECT_FALSE(s->is_flat);
        hero->velocity = {0, 120};
        // The same call as before, now with the hero falling: the sign of his vertical speed
        // decides whether it is a stomp.
        s->_on_Tete_body_entered(hero);
        EXPECT_TRUE(s->is_flat);
        EXPECT_EQ(hero->jumps, 1);
        EXPECT_FALSE(s->is_shooting);
        EXPECT_EQ(s->is_chasing, r.chase_kept);
        step(2);
        // This compares pointers, not text, which works because r refers to an element of rows.
        // The first sprayer plays its flat animation on another node than the other two.
        EXPECT_EQ(game::util::current_animation(s, r.scene == rows[0].scene ? "AnimationPlayer" : "AnimatedSprite"),
                  r.flat_anim);
        EXPECT_EQ(s->velocity, Vector2());
        s->_on_ZoneTIr_body_entered(hero);  // flat: starts nothing
        EXPECT_FALSE(s->is_shooting);
        // A second stomp on a flat sprayer must not bounce the hero again.
        s->_on_Tete_body_entered(hero);
        EXPECT_EQ(hero->jumps, 1);
        // Flatness wears off within about three seconds, but the spraying that the stomp ended
        // does not resume with it.
        run(3.1);
        EXPECT_FALSE(s->is_flat);
        EXPECT_FALSE(s->is_shooting) << "no spraying again until a body enters the shooting zone";
    }
}

TEST_F(SprayerTest, WhoLeavingTheChaseZoneEndsTheChase) {
    Sprayer* v = sprayer("Mob/Mutabeurk", 60);
    test::RoadHero* hero = road_hero();
    v->_on_ZoneChasse_body_entered(hero);
    hero->set_position({60, -200});  // jumping out
    // One frame lets the hero's floor state catch up with his new place in the air before the exit
    // is reported.
    step(1);
    v->_on_ZoneChasse_body_exited(hero);
    EXPECT_TRUE(v->is_chasing) << "a hero leaving in the air stays chased";

    Sprayer* w = sprayer("Mob/Mr-Round-Up", 60);
    // Loading the second sprayer replaced the level, so the hero is fetched again; the pointer
    // above belongs to the earlier one.
    w->_on_ZoneChasse_body_entered(road_hero());
    w->_on_ZoneChasse_body_exited(road_hero());
    EXPECT_FALSE(w->is_chasing);
    EXPECT_FALSE(w->player_reference);
    run(1);
    EXPECT_GT(w->get_position().x, 10) << "without a target it walks right";
}

TEST_F(SprayerTest, TheTestWalkerTurnsOnlyOnceItsRotationHasPlayed) {
    // Starts 6.5 px short of the right wall's face at x 3000, so the wall is met in the first
    // frame.
    road(at("Mob/Mr-Round-Up-clone", "W", {2993.5, -11}), false);
    auto* w = get<game::MrRoundUpClone>("W");
    ASSERT_NE(w, nullptr);
    w->rng().set_seed(3);  // its random turns on the way back are drawn the same every run
    step(1);
    EXPECT_EQ(game::util::current_animation(w, "AnimationPlayer"), "rotation");
    EXPECT_EQ(w->direction, 1);
    // The direction must hold while the rotation plays, for 20 frames at least, and flip within a
    // second. The walk back then shows as an x below 2990.
    const int frames = step_until([&] { return w->direction == -1; }, 60);
    EXPECT_GE(frames, 20);
    EXPECT_TRUE(w->get_node("Sprite")->get("flip_h").as_bool());
    step(10);
    EXPECT_LT(w->get_position().x, 2990);
}

}  // namespace
}  // namespace mir
