// The driverless car: its gear, its danger switch and red look, its turns at obstacles and when
// stuck, its righting, its direction given before it enters, what it runs over, and two cars
// that each drive only their own wheels.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/physics/ray_cast_2d.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/timer.h"
#include "game/Mob/Puce.h"
#include "game/Mob/Voiture.h"
#include "game/common/node_util.h"
#include "machine_fixture.h"

namespace mir {
namespace {

using game::Voiture;

class CarTest : public test::MachineTest {
protected:
    Voiture* car(const char* name = "Car") { return get<Voiture>(name); }
    // Loads a new level on each call, so a loop has to take the returned car and drop the previous
    // one. Both strings are pasted straight behind other JSON, so props and extra must begin with
    // their own comma, as in the "mode" cases below.
    Voiture* one_car(Vector2 p = {0, -14}, const std::string& props = "", const std::string& extra = "") {
        road(at("Mob/Voiture", "Car", p, props) + extra, false);
        return car();
    }
    static RigidBody2D* wheel(Voiture* c, const char* name) { return c->get_node_as<RigidBody2D>(name); }
    // A missing timer counts as not running, so a false from here does not prove that the timer
    // exists.
    static bool running(Node* c, const char* timer) {
        auto* t = c->get_node_as<Timer>(timer);
        return t && !t->is_stopped();
    }
    static bool flipped(Node* c, const char* sprite) { return c->get_node(sprite)->get("flip_h").as_bool(); }
    // Frames at a held speed along +x (the car's own brake and drive undone each frame).
    void hold_speed(Voiture* c, double speed, int frames, bool on_screen) {
        // Speed and visibility are written before every step because the car's own frame may
        // change them. The vertical speed is zeroed along with the rest.
        for (int i = 0; i < frames; ++i) {
            c->set_linear_velocity({speed, 0});
            c->visible_enabler = on_screen;
            step();
        }
    }
    // Dangerous now, with nothing pending.
    static void danger_on(Voiture* c) {
        // Runs the accident timer's handler by hand, with the flag at false so that it switches to
        // dangerous. The timer is stopped first, or a switch already counting down would fire
        // later on top of this one.
        c->get_node_as<Timer>("TimerAccident")->stop();
        c->should_disable_collision_shape = false;
        c->_on_TimerAccident_timeout();
    }
};

TEST_F(CarTest, TheGearGrowsOnePercentAFrameUpToItsCap) {
    Voiture* c = one_car();
    ASSERT_NE(c, nullptr);
    step(60);
    EXPECT_NEAR(c->boite_vitesse, 1.1 * std::pow(1.01, 60), 1e-6);
    EXPECT_NEAR(c->boite_vitesse, 2.0, 0.01);
    // After 536 frames the gear is 1.1 * 1.01^536, about 227.9, and one more frame takes it to
    // about 230.1. Growth stops once 230 is reached, not at exactly 230, so the test keeps the
    // capped value and compares it with itself 60 frames later.
    step(476);
    EXPECT_LT(c->boite_vitesse, 230);
    step(1);
    EXPECT_GE(c->boite_vitesse, 230);
    const double capped = c->boite_vitesse;
    step(60);
    EXPECT_EQ(c->boite_vitesse, capped);
    EXPECT_GT(c->get_linear_velocity().x, 230);  // it drove right, and past its top speed
}

TEST_F(CarTest, TheDangerSwitch) {
    struct Row {
        double speed;
        bool on_screen, dangerous_before, dangerous_after;
    };
    const Row rows[] = {
        {320, true, false, true},    // past 310 while its smoke timer runs
        {320, false, false, false},  // off screen: no smoke, so never dangerous
        {270, true, false, false},   // braked, but not fast enough
        {200, true, true, false},    // safe again at 230 or below
        {270, false, true, true},    // off screen it stays as it was
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.speed);
        Voiture* c = one_car({-1500, -14});
        step(1);
        c->get_node_as<Timer>("TimerAccident")->stop();  // what the first frame at rest left pending
        if (r.dangerous_before) danger_on(c);
        // Half a second is too short for a switch, while 1.75 s in all is long enough. At 320 px/s
        // the car covers 560 px in that time, from x -1500 to about -940, so neither wall comes
        // into play.
        hold_speed(c, r.speed, 30, r.on_screen);
        EXPECT_EQ(c->danger_on(), r.dangerous_before);  // a switch takes one period
        hold_speed(c, r.speed, 75, r.on_screen);
        EXPECT_EQ(c->danger_on(), r.dangerous_after);
        EXPECT_EQ(c->rouge_active, r.dangerous_after);
        EXPECT_EQ(game::util::is_shown(c, "Voiture3"), r.dangerous_after);
        // Green tells the two looks apart: 0 in the red look, 1 without the tint.
        const Color tint = c->get_node("Voiture")->get("modulate").as_color();
        EXPECT_EQ(tint.g, r.dangerous_after ? 0.0 : 1.0);
    }
}

TEST_F(CarTest, ExhaustPuffsOnlyOnScreenBesideTheCar) {
    for (bool on_screen : {true, false}) {
        SCOPED_TRACE(on_screen);
        Voiture* c = one_car({-1500, -14});
        hold_speed(c, 150, 1, on_screen);
        const auto puffs = made_from("World/decors/elements/PotEchappement");
        ASSERT_EQ(puffs.size(), on_screen ? 1u : 0u);
        EXPECT_EQ(running(c, "TimerPot"), on_screen);
        if (on_screen) {
            // At 150 px/s the car moves 2.5 px a frame, so a puff placed during the step can lie
            // that far from where the car ends up; the 4 px allow for it.
            EXPECT_LT(puffs[0]->get_position().distance_to(c->get_position() + Voiture::kPuffOffset), 4);
        }
        hold_speed(c, 150, 5, on_screen);
        EXPECT_EQ(made_from("World/decors/elements/PotEchappement").size(), puffs.size()) << "one per smoke period";
    }
}

TEST_F(CarTest, ADangerousCarThatMeetsAWallTurnsAboutAndIsSafeOnePeriodLater) {
    Voiture* c = one_car({2900, -14});  // 100 px from the right wall, facing it
    step(1);
    danger_on(c);
    c->set_linear_velocity({250, 0});
    // Two seconds are ample for the 100 px at about 250 px/s. A negative result means that the
    // turn never came.
    const int frames = step_until([&] { return c->sens == -1; }, 120);
    ASSERT_GE(frames, 0);
    EXPECT_TRUE(c->demi_tour);
    EXPECT_TRUE(c->danger_on());
    EXPECT_TRUE(game::util::is_shown(c, "Voiture")) << "the sprites keep their facing through the skid";
    // A set flip_h means facing right. The direction has already changed to -1 here, but the
    // sprite follows only when the danger switch has run its period.
    EXPECT_TRUE(flipped(c, "Voiture"));
    run(1.05);
    EXPECT_FALSE(c->danger_on());
    EXPECT_FALSE(c->rouge_active);
    EXPECT_FALSE(flipped(c, "Voiture")) << "facing left once the turn is over";
}

TEST_F(CarTest, ACarThatCannotMoveTurnsAfterOneSecondThenEveryThree) {
    // Mode 1 holds the body in place, so the car counts as stuck from its first frame. The pairs
    // of steps pin each turn to one frame: the 60th, then the 240th.
    Voiture* c = one_car({0, -14}, R"(, "mode": 1)");
    step(59);
    EXPECT_EQ(c->sens, 1);
    step(1);
    EXPECT_EQ(c->sens, -1);
    step(179);
    EXPECT_EQ(c->sens, -1);
    step(1);
    EXPECT_EQ(c->sens, 1);
}

TEST_F(CarTest, OnItsSideItIsRightedAfterTwoSeconds) {
    // Held still at 100 degrees, the car cannot roll back by itself, so a rotation near 0 can come
    // only from the tween. It starts on frame 120, and 1.1 s more let it finish.
    Voiture* c = one_car({0, -60}, R"(, "mode": 1, "rotation_degrees": 100)");
    auto* tween = c->get_node_as<Tween>("Tween");
    step(119);
    EXPECT_FALSE(tween->is_active());
    step(1);
    EXPECT_TRUE(tween->is_active());
    run(1.1);
    EXPECT_NEAR(c->get_rotation_degrees(), 0, 0.5);
}

TEST_F(CarTest, OnItsRoofItTurnsSafeAtOnceAndIsKickedUp) {
    Voiture* c = one_car({0, -10}, R"(, "rotation_degrees": 180)");
    danger_on(c);
    // A single frame is enough here, unlike the ordinary switch back to safe, which takes a
    // period. Negative y is upward, so the kick shows as a speed below -100.
    step(1);
    EXPECT_FALSE(c->danger_on());
    EXPECT_FALSE(game::util::is_shown(c, "Voiture3"));
    EXPECT_LT(c->get_linear_velocity().y, -100);
    EXPECT_TRUE(c->get_node_as<Tween>("Tween")->is_active());
    run(2);
    // Physics decides where the car comes to rest, so the test asks only that it is no longer
    // upside down.
    EXPECT_LT(std::fabs(c->get_rotation_degrees()), 90);
}

TEST_F(CarTest, ADirectionGivenBeforeItEntersIsKept) {
    std::string err;
    std::unique_ptr<Node> made = SceneLibrary::get().instance("Mob/Voiture", &err);
    ASSERT_NE(made, nullptr) << err;
    auto* fresh = dynamic_cast<Voiture*>(made.get());
    // The direction is set while the car is still outside the tree, so entering must not reset it
    // to the default of 1. The raw pointer stays usable after the move below because the scene
    // then owns the same node.
    fresh->set_sens(-1);
    fresh->set_position({0, -14});
    road("", false);
    tree->current_scene()->add_child(std::move(made));
    EXPECT_EQ(fresh->sens, -1);
    EXPECT_FALSE(flipped(fresh, "Voiture"));
    // The child sprite's flip is the reverse of the car's. Its x is -3 facing left and 8 facing
    // right, so it is not a plain mirror image and both values are checked.
    EXPECT_TRUE(flipped(fresh, "Voiture/ZeruzudodProfil"));
    EXPECT_EQ(fresh->get_node_as<Node2D>("Voiture/ZeruzudodProfil")->get_position().x, -3);
    EXPECT_LT(fresh->get_node_as<RayCast2D>("RayAvant")->get_cast_to().x, 0);
    step(60);
    EXPECT_LT(fresh->get_linear_velocity().x, 0);

    Voiture* plain = one_car();  // without it: to the right
    EXPECT_EQ(plain->sens, 1);
    EXPECT_TRUE(flipped(plain, "Voiture"));
    EXPECT_EQ(plain->get_node_as<Node2D>("Voiture/ZeruzudodProfil")->get_position().x, 8);
}

TEST_F(CarTest, TwoCarsDriveOnlyTheirOwnWheelsAndOneRemovedLeavesTheOtherWhole) {
    road(at("Mob/Voiture", "A", {-1000, -14}) + "," + at("Mob/Voiture", "B", {1000, -14}), false);
    Voiture* a = car("A");
    Voiture* b = car("B");
    ASSERT_EQ(a->roues.size(), 2u);
    // A is stopped while B keeps driving, so any spin in A's wheels could only come from B
    // reaching wheels that are not its own.
    a->stop();
    step(60);
    EXPECT_LT(std::fabs(wheel(a, "Roue")->get_angular_velocity()), 0.5) << "B drove A's wheels";
    EXPECT_GT(wheel(b, "Roue")->get_angular_velocity(), 0.5);
    EXPECT_LT(std::fabs(a->get_position().x + 1000), 2);

    // Ten seconds keep this timer running well past B's removal, so finding it stopped afterwards
    // could only be B's doing. After the step below, b must not be used again.
    a->get_node_as<Timer>("TimerPot")->start(10);
    b->supprimer_voiture();
    step(1);
    EXPECT_EQ(car("B"), nullptr);
    EXPECT_EQ(a->roues.size(), 2u);
    EXPECT_NE(wheel(a, "Roue"), nullptr);
    EXPECT_NE(wheel(a, "Roue2"), nullptr);
    EXPECT_TRUE(running(a, "TimerPot")) << "the other car's timers stopped";

    const double x = a->get_position().x;
    a->start();  // undoes stop()
    step(60);
    EXPECT_GT(wheel(a, "Roue")->get_angular_velocity(), 0.5);
    EXPECT_GT(a->get_position().x, x + 0.5);
}

TEST_F(CarTest, ItRunsTheHeroOverOnceAPauseAndBurstsChips) {
    road(at("Mob/Voiture", "Car", {0, -14}) + "," + at("Mob/Puce", "Puce", {-2000, -300}), true, {40, -8});
    Voiture* c = car();
    test::RoadHero* hero = road_hero();
    ASSERT_EQ(step_until([&] { return hero->accidents > 0; }, 300) >= 0, true);
    // Both handlers are called again by hand, since body and danger zone can each report the same
    // hero. The count must stay at 1.
    c->_on_VoitureMob_body_entered(hero);
    c->_on_ZoneDanger_body_entered(hero);
    EXPECT_EQ(hero->accidents, 1);
    auto* chip = get<game::ChipBody>("Puce");
    ASSERT_NE(chip, nullptr);
    // The chip was placed 2000 px away and high up, so it is this call that bursts it, not a
    // collision.
    c->_on_VoitureMob_body_entered(chip);
    EXPECT_TRUE(chip->desimplantation_en_cours);
}

TEST_F(CarTest, ACarSceneWithoutItsWheelsOrAccidentTimer) {
    SceneLibrary::get().add_virtual("Test/VoitureNue", R"({"root": {"type": "Mob/Voiture", "name": "Nue"}})");
    // The capture has to exist before the level is loaded, because the line is printed during the
    // load.
    LogCapture log;
    road(at("Test/VoitureNue", "Car", {0, -100}), false);
    Voiture* c = car();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(log.contains("no wheels"));
    // The scene holds nothing but its root, so the car must have made this timer itself.
    EXPECT_NE(c->get_node_as<Timer>("TimerAccident"), nullptr);
    step(120);  // drives nothing, and nothing breaks
    // Without wheels the gear still grows: 1.1 * 1.01^120 is about 3.6.
    EXPECT_GT(c->boite_vitesse, 2);
}

}  // namespace
}  // namespace mir
