// The control drones: arming and the firing zone's chances, the dialog drone's strings and
// fugitive name, its discharge with one victim, the contact groups and the explosion, the
// followers' hover rules, and the random flyer's steering, freeze and shocks.
#include <gtest/gtest.h>

#include "drone_fixture.h"
#include "engine/anim/animated_sprite.h"
#include "engine/dialog/dialog_system.h"
#include "engine/physics/collision_object_2d.h"
#include "engine/scene/timer.h"
#include "game/Mob/ControlDrone.h"
#include "game/Mob/Drone_Dial.h"
#include "game/Mob/Drone_ctrl3.h"

namespace mir {
namespace {

using game::ControlDrone;
using game::Drone_ctrl3;
using game::Drone_Dial;

// Seeds `rng` so that its next draw is below `chance` (or not).
void next_draw(RandomNumberGenerator& rng, double chance, bool below) {
    // Tries seeds on a throwaway generator until its first draw falls on the wanted side, then
    // gives that seed to rng, whose first draw will be the same. Only that one draw is settled, so
    // call this right before the action under test. The search has no limit: chance must leave
    // both outcomes possible, since with 0 and below set to true it would never end.
    for (uint64_t seed = 1;; ++seed) {
        RandomNumberGenerator probe(seed);
        if ((probe.randf() < chance) == below) {
            rng.set_seed(seed);
            return;
        }
    }
}

// Loads one drone and drives it through its zone handlers, reading results from the hero's
// counters, the dialog variables and the tree's pause.
class ControlDroneTest : public test::DroneTest {
protected:
    // T must match the class behind the scene when a test needs members beyond ControlDrone. The
    // extra text follows the drone's node directly and so starts with its own comma.
    template <class T = ControlDrone>
    T* drone(const char* scene, Vector2 p = {-350, -140}, const std::string& extra = "") {
        drone_level(at(scene, "Drone", p) + extra);
        return get<T>("Drone");
    }
    // An unset variable reads "<nil>", which keeps it apart from one set to empty text; the letter
    // slots rely on that difference.
    std::string var(const std::string& name) {
        Value v = dialog().get_variable(name);
        return v.is_nil() ? "<nil>" : DialogVariables::value_text(v);
    }
    // The node must exist and be a CanvasItem, since the cast is used unchecked.
    static bool shown(Node* n) { return dynamic_cast<CanvasItem*>(n)->is_visible(); }
};

// One drone goes through the whole sequence, and each step starts from the arming left by the one
// before, so the order of the calls matters. Every entry into the firing zone has its draw fixed
// first, because a shock at chance 0.1 would replace the expected outcome.
TEST_F(ControlDroneTest, TheDialogOpensOncePerControlAndAShockKeepsItClosed) {
    auto* d = drone<Drone_Dial>("Mob/Drone_Dial");
    test::DroneHero* h = drone_hero();
    d->_on_ZoneControle_body_entered(h);
    EXPECT_TRUE(d->DialogShoot);
    EXPECT_TRUE(d->bougeable);

    next_draw(d->rng(), 0.1, true);  // shocked at the first entry: disarmed
    d->_on_ZoneTir_body_entered(h);
    EXPECT_EQ(h->electrocutions, 1);
    EXPECT_FALSE(d->DialogShoot);
    EXPECT_TRUE(shown(d->get_node("eclair")));
    // No shock this time, so the missing dialog can only be due to the disarming.
    next_draw(d->rng(), 0.1, false);
    d->_on_ZoneTir_body_entered(h);
    EXPECT_EQ(dialog_under(d), nullptr);

    d->_on_ZoneControle_body_exited(h);  // leaving and coming back arms it again
    EXPECT_FALSE(d->bougeable);
    d->_on_ZoneControle_body_entered(h);
    next_draw(d->rng(), 0.1, false);
    d->_on_ZoneTir_body_entered(h);
    EXPECT_NE(dialog_under(d), nullptr);
    EXPECT_TRUE(tree->is_paused());
    // Still the single shock from the start: neither of the later entries added one.
    EXPECT_EQ(h->electrocutions, 1);

    // "quit" is what the timelines send at their end; it lifts the pause but does not arm the
    // drone again.
    d->dialog_listener("quit");
    EXPECT_FALSE(tree->is_paused());
    next_draw(d->rng(), 0.1, false);
    d->_on_ZoneTir_body_entered(h);  // again without leaving the control zone: no dialog
    EXPECT_FALSE(tree->is_paused());
    d->Dialogue();  // the hero's mouth opens it whatever the arming
    EXPECT_TRUE(tree->is_paused());
    d->_on_ZoneTir_body_exited(h);  // walking out ends it
    EXPECT_FALSE(tree->is_paused());
    // Leaving the zone must clean up as fully as "quit" does: pause lifted, timeline idle and the
    // running-dialog variable back to "0".
    EXPECT_EQ(dialog().current_timeline(), DialogSystem::kIdleTimeline);
    EXPECT_EQ(var("Mecanique/DialogueEnCours"), "0");
}

TEST_F(ControlDroneTest, FiringZoneShockChancesAndSparks) {
    struct Row {
        const char* scene;
        double chance;
        bool spark_stays;
    };
    const Row rows[] = {
        {"Mob/Drone_Dial", 0.1, true}, {"Mob/Drone_ctrl3_v2", 0.2, true}, {"Mob/Drone_ctrl3_v3speed", 0.2, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.scene);
        ControlDrone* d = drone(row.scene);
        // With a fixed seed the count is the same on every run. Over 4000 entries the standard
        // deviation at chance 0.2 is about 0.006, so a tolerance of 0.02 is some three times that,
        // yet still separates 0.1 from 0.2.
        d->rng().set_seed(7);
        const int n = 4000;
        for (int i = 0; i < n; ++i) d->_on_ZoneTir_body_entered(drone_hero());
        EXPECT_NEAR(double(drone_hero()->electrocutions) / n, row.chance, 0.02);
        // No frame has run since the calls, so no timer has had time to hide the spark: what shows
        // is what the handler itself left.
        EXPECT_EQ(shown(d->get_node("eclair")), row.spark_stays);
        EXPECT_FALSE(tree->is_paused());  // never armed: no dialog
    }
}

TEST_F(ControlDroneTest, EveryStringWritesTheLetterAndTheFugitiveNameIsChecked) {
    auto* d = drone<Drone_Dial>("Mob/Drone_Dial");
    // With the fugitive's name unset the answer is "0", while a name set to empty text matches the
    // empty slots and gives "1". Unset and empty must not be treated alike.
    d->Verifie_nom();
    EXPECT_EQ(var("En_fuite"), "0");  // no fugitive yet
    dialog().set_variable("Nom_du_Fugitif", "");
    d->Verifie_nom();
    EXPECT_EQ(var("En_fuite"), "1");  // nothing typed equals the empty name

    d->dialog_listener("P3");
    EXPECT_EQ(var("P3"), "A");  // the slot string writes the current letter at once
    // Choosing a slot writes the current letter, and a letter then overwrites it. P1 takes "A" and
    // then "C", P2 takes "C" and then "A", P3 takes "A" and then "B", while "x" empties P4.
    // "fugitif" then stores the slots joined together, CAB.
    for (const char* s : {"P1", "C", "P2", "A", "P3", "B", "P4", "x", "fugitif"}) d->dialog_listener(s);
    EXPECT_EQ(var("P4"), "");
    EXPECT_EQ(var("Nom_du_Fugitif"), "CAB");
    d->Verifie_nom();
    EXPECT_EQ(var("En_fuite"), "1");
    // Changing the second slot turns the typed name into CZB, which no longer equals the stored
    // CAB.
    d->dialog_listener("P2");
    d->dialog_listener("Z");
    d->Verifie_nom();
    EXPECT_EQ(var("En_fuite"), "0");
    d->dialog_listener("P10");
    d->dialog_listener("Q");
    EXPECT_EQ(var("P10"), "Q");  // the tenth slot: not part of the name
    d->Verifie_nom();
    EXPECT_EQ(var("En_fuite"), "0");
    // Later typing does not touch the stored name; only "fugitif" writes it.
    EXPECT_EQ(var("Nom_du_Fugitif"), "CAB");
}

TEST_F(ControlDroneTest, TirDischargesOnceWithOneVictim) {
    // A second hero is needed to show that the discharge is spent on whoever comes first.
    auto* d =
        drone<Drone_Dial>("Mob/Drone_Dial", {-350, -140},
                          R"(, {"type": "Test/DroneHero", "name": "Autre", "properties": {"position": [0, -40]}})");
    d->Dialogue();
    ASSERT_TRUE(tree->is_paused());
    d->dialog_listener("tir");
    EXPECT_FALSE(tree->is_paused());
    // The string closes the dialog at once, but the discharge waits for its timer, so the area
    // must still be harmless here.
    EXPECT_FALSE(d->elec_on);
    ASSERT_GE(step_until([&] { return d->elec_on; }, 120), 0);  // after TimerEclair2
    EXPECT_TRUE(shown(d->get_node("eclair")));
    auto* other = get<test::DroneHero>("Autre");
    d->_on_ZoneElec_body_entered(get("Sol"));  // no electrocute(): neither shocked nor closing
    EXPECT_TRUE(d->elec_on);
    d->_on_ZoneElec_body_entered(other);
    // The first victim has closed the discharge, so the second body entering in the same frame
    // gets nothing.
    d->_on_ZoneElec_body_entered(drone_hero());
    EXPECT_EQ(other->electrocutions, 1);
    EXPECT_EQ(drone_hero()->electrocutions, 0);
    // The spark's end puts everything back.
    ASSERT_GE(step_until([&] { return !shown(d->get_node("eclair")); }, 120), 0);
    EXPECT_FALSE(d->elec_on);
    EXPECT_FALSE(d->exploding());
}

TEST_F(ControlDroneTest, BoomChargesThenExplodesAndALateStringDoesNothing) {
    auto* d = drone<Drone_Dial>("Mob/Drone_Dial");
    d->Dialogue();
    d->dialog_listener("boom");
    EXPECT_FALSE(tree->is_paused());
    // The charge takes some frames after the string; the explosion hides the sprite, and the node
    // itself stays until the explosion has played.
    ASSERT_GE(step_until([&] { return d->exploding(); }, 200), 0);
    EXPECT_FALSE(shown(d->get_node("Sprite")));
    // The drone is still in the tree at this point, so a talk could reach it; opening one would
    // pause the game around a drone about to vanish.
    d->Dialogue();
    EXPECT_FALSE(tree->is_paused());
    EXPECT_GE(step_until([&] { return get("Drone") == nullptr; }, 120), 0);
}

TEST_F(ControlDroneTest, ContactGroupsBlowEachKindUp) {
    struct Row {
        const char* scene;
        const char* group;
        bool explodes;
        bool sprite_stays;
    };
    // The groups differ by scene: "smiley" blows up the dialog drone but not v2, and "balle" blows
    // up v3speed but not the plain ctrl3. The sprite has its own column because v2 explodes with
    // its sprite still showing.
    const Row rows[] = {
        {"Mob/Drone_Dial", "smiley", true, false},         {"Mob/Drone_Dial", "bricoltou", false, true},
        {"Mob/Drone_ctrl3_v2", "bricoltou", true, true},   {"Mob/Drone_ctrl3_v2", "smiley", false, true},
        {"Mob/Drone_ctrl3_v3speed", "balle", true, false}, {"Mob/Drone_ctrl3_v3speed", "fleur", true, false},
        {"Mob/Drone_ctrl3", "baril", true, false},         {"Mob/Drone_ctrl3", "balle", false, true},
        {"Mob/Drone_ctrl3", "player", true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.scene) + " " + row.group);
        drone_level(at(row.scene, "Drone", {0, -140}) + R"(, {"type": "Node2D", "name": "Objet", "groups": [")" +
                    row.group + R"("]})");
        Node* d = get("Drone");
        // Called by name, since the rows use different classes and the test holds only a Node.
        d->call("_on_ZoneContact_body_entered", {Value(NodeRef(get("Objet")))});
        step();
        EXPECT_EQ(shown(d->get_node("Sprite")), row.sprite_stays);
        // step_until gives a negative number when the limit runs out, so a drone that does not
        // explode costs the full 120 frames and makes gone >= 0 false.
        const int gone = step_until([&] { return get("Drone") == nullptr; }, 120);
        EXPECT_EQ(gone >= 0, row.explodes);
    }
}

TEST_F(ControlDroneTest, FollowersHoverAboveTheHeroEachByItsRule) {
    // v2 hangs still within 16 px of its hover point; the dialog drone trembles around it.
    for (const char* scene : {"Mob/Drone_ctrl3_v2", "Mob/Drone_Dial"}) {
        SCOPED_TRACE(scene);
        ControlDrone* d = drone(scene, {-300, -200});
        d->_on_ZoneControle_body_entered(drone_hero());
        run(2);
        // The hover point lies 64 px above the hero, y being negative upward.
        const Vector2 hover = drone_hero()->get_global_position() + Vector2{0, -64};
        const double off = (d->get_global_position() - hover).length();
        const bool v2 = std::string(scene) == "Mob/Drone_ctrl3_v2";
        if (v2) {
            EXPECT_LE(off, 16);
            // At 100 px/s a step is about 1.67 px, so a drone that stops at its first step inside
            // the radius ends between 14.33 and 16 px away.
            EXPECT_GT(off, 16 - 100.0 / 60);  // stopped at the first step inside
            EXPECT_EQ(d->velocity, Vector2());
        } else {
            EXPECT_LT(off, 3);
            // It does not stop on arrival: it keeps passing over the point at about full speed,
            // which holds it within 3 px without a zero velocity.
            EXPECT_NEAR(d->velocity.length(), 100, 10.01);
        }
    }
    // v3speed takes the car, keeps it when the car leaves, drops it when the hero leaves.
    ControlDrone* d = drone("Mob/Drone_ctrl3_v3speed", {0, -140},
                            R"(, {"type": "Node2D", "name": "Voiture", "groups": ["bricoltou"],
                                  "properties": {"position": [100, -20]}})");
    Node* car = get("Voiture");
    d->_on_ZoneControle_body_entered(car);
    d->_on_ZoneControle_body_exited(car);
    run(0.5);
    // The point is 32 px above the car at (100, -20), not the 64 px used for the hero. Closing in
    // on it after the car's exit shows that the target was kept.
    EXPECT_NEAR((d->get_global_position() - Vector2{100, -52}).length(), 0, 14);
    // The hero's exit ends the pursuit even though the car is the one being followed.
    d->_on_ZoneControle_body_exited(drone_hero());
    EXPECT_FALSE(d->bougeable);
    const Vector2 kept = d->get_global_position();
    run(0.5);
    EXPECT_EQ(d->get_global_position(), kept);
}

TEST_F(ControlDroneTest, TheRandomFlyerSteersOnlyCounterClockwiseTargets) {
    auto* f = drone<Drone_ctrl3>("Mob/Drone_ctrl3");
    // With no chance of a new target, update_direction() cannot replace the one set by hand, and
    // the result is exact.
    f->new_target_chance = 0;
    f->direction = {1, 0};
    f->new_direction = {0, -1};  // straight up on screen: +90 degrees
    f->update_direction();
    // One call moves the direction a tenth of the way to the target: 1 x 0.9 + 0 x 0.1 = 0.9 and 0
    // x 0.9 - 1 x 0.1 = -0.1. It is not normalised, so its length is about 0.9055 and the speed
    // drops to 90.55 px/s during the turn.
    EXPECT_NEAR(f->direction.x, 0.9, 1e-9);
    EXPECT_NEAR(f->direction.y, -0.1, 1e-9);
    EXPECT_NEAR(f->direction.length() * f->max_speed, 90.55, 0.01);
    f->direction = {1, 0};
    f->new_direction = {0, 1};  // -90 degrees: no change
    f->update_direction();
    EXPECT_EQ(f->direction, Vector2(1, 0));
}

TEST_F(ControlDroneTest, TheRandomFlyerFreezesUnderControlAndShocksHalfTheTime) {
    auto* f = drone<Drone_ctrl3>("Mob/Drone_ctrl3", {0, -200});
    // It flies first, so that there is a real velocity to compare: the freeze stops the movement
    // but leaves the velocity as it was.
    run(0.5);
    f->_on_ZoneControle_body_entered(drone_hero());
    const Vector2 at_freeze = f->get_global_position(), v = f->velocity;
    run(1);
    EXPECT_EQ(f->get_global_position(), at_freeze);
    EXPECT_EQ(f->velocity, v);
    f->_on_ZoneControle_body_exited(drone_hero());
    step(2);
    EXPECT_NE(f->get_global_position(), at_freeze);

    f->rng().set_seed(3);
    for (int i = 0; i < 2000; ++i) f->on_collision(drone_hero());
    // Over 2000 contacts the standard deviation is about 0.011, so 0.04 leaves more than three
    // times that.
    EXPECT_NEAR(drone_hero()->electrocutions / 2000.0, 0.5, 0.04);
    f->on_collision(get("Sol"));  // another body: nothing
    EXPECT_TRUE(shown(f->get_node("eclair")));
    ASSERT_GE(step_until([&] { return !shown(f->get_node("eclair")); }, 120), 0);  // TimerEclair
}

TEST_F(ControlDroneTest, AMissingTimelineLeavesTheGameRunning) {
    // The property overrides the scene's own timeline with a name that cannot be loaded. The tree
    // must not stay paused, as no dialog would be there to send "quit".
    drone_level(at("Mob/Drone_Dial", "Drone", {-350, -140}, R"(, "dialog_start": "Absent")"));
    auto* d = get<Drone_Dial>("Drone");
    d->Dialogue();
    EXPECT_FALSE(tree->is_paused());
    EXPECT_EQ(dialog_under(d), nullptr);
}

TEST_F(ControlDroneTest, ADroneWithoutItsPartsStillBlowsUp) {
    // Built from the bare type, without the child nodes a scene brings. Each handler below then
    // has to cope with timers, sprites and sparks that are not there.
    drone_level(R"({"type": "Mob/Drone_Dial", "name": "Drone"})");
    auto* d = get<Drone_Dial>("Drone");
    d->_on_ZoneControle_body_entered(drone_hero());
    d->_on_ZoneTir_body_entered(drone_hero());
    d->dialog_listener("tir");
    // A second for the discharge that "tir" asked for, in case something still tries to run it
    // without its timer.
    step(60);
    d->BOOM();
    step();
    EXPECT_EQ(get("Drone"), nullptr);  // no timer, no animation: gone at once
}

}  // namespace
}  // namespace mir
