// The masks and smileys: the push they give, what a mask does to what it touches, the flying
// mask's growth and its overlay, the overlay's presses, and the smiley's hits and re-aiming.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/input.h"
#include "engine/os/os.h"
#include "engine/render/sprite.h"
#include "engine/scene/input_event.h"
#include "engine/scene/timer.h"
#include "engine/ui/containers.h"
#include "game/Mob/Masque.h"
#include "game/Mob/Menu_Masque.h"
#include "game/Mob/Smiley.h"
#include "game/Mob/Zeruzudod/MaskedRobots.h"
#include "game/common/names.h"
#include "game/common/node_util.h"
#include "robot_fixture.h"

namespace mir {
namespace test {

// What the projectiles touch, each answering only what its kind answers.
class MaskCatcher : public KinematicBody2D {
    MIR_CLASS(MaskCatcher, KinematicBody2D)
public:
    int caught = 0;
    void Attrape_Masque() { ++caught; }
};
class CrashingBike : public KinematicBody2D {
    MIR_CLASS(CrashingBike, KinematicBody2D)
public:
    int crashes = 0;
    void accident_de_la_route() { ++crashes; }
};
// Answers all three calls, so in the tests it is the node's groups and the projectile's state that
// decide which counter moves. Both kinds of push are written to last_push, the later one replacing
// the earlier.
class HitBody : public KinematicBody2D {
    MIR_CLASS(HitBody, KinematicBody2D)
public:
    int muzzled = 0, impacts = 0, cracks = 0;
    Vector2 last_push;
    void MasqueObligatoire(Vector2 f) {
        ++muzzled;
        last_push = f;
    }
    void impact(Vector2 f) {
        ++impacts;
        last_push = f;
    }
    void craquage() { ++cracks; }
};

// The string is the type that a level's JSON names, and the bound method name is what a call by
// name finds. Both must match the text used by the tests and the projectiles.
MIR_REGISTER_SCRIPT(MaskCatcher, "Test/MaskCatcher") { c.method("Attrape_Masque", &MaskCatcher::Attrape_Masque); }
MIR_REGISTER_SCRIPT(CrashingBike, "Test/CrashingBike") {
    c.method("accident_de_la_route", &CrashingBike::accident_de_la_route);
}
MIR_REGISTER_SCRIPT(HitBody, "Test/HitBody") {
    c.method("MasqueObligatoire", &HitBody::MasqueObligatoire);
    c.method("impact", &HitBody::impact);
    c.method("craquage", &HitBody::craquage);
}

}  // namespace test

namespace {

using game::Masque;
using game::Masque_Player;
using game::Menu_Masque;
using game::Smiley;

// Lengths of the two pushes. The tests expect the whole length on one axis and nothing on the
// other, and allow 0.01 because the figures have three decimals.
constexpr double kMaskPush = 538.516, kSmileyPush = 360.555;

class ProjectileTest : public test::RobotTest {
protected:
    // The groups text goes between the brackets as it is, so each name must bring its own quotes,
    // and an empty text gives an empty list.
    static std::string body(const std::string& type, const std::string& name, const std::string& groups,
                            Vector2 p = {0, -100}) {
        return R"({"type": ")" + type + R"(", "name": ")" + name + R"(", "groups": [)" + groups +
               R"(], "properties": {"position": [)" + std::to_string(p.x) + ", " + std::to_string(p.y) + "]}}";
    }
    // The level's overlay holder, which the fixture's HUD lacks.
    void add_center_container() {
        // The name matters, since the tests look for the overlay under "UI/CenterContainer". The
        // tree owns the box after the move, so it is set up before being added.
        auto box = std::make_unique<CenterContainer>();
        box->set_name("CenterContainer");
        get("UI")->add_child(std::move(box));
    }
    // Sends a press without a release through the tree's own Input. The echo flag marks the repeat
    // sent while a key is held down.
    void key_press(bool echo = false) {
        InputEvent e = InputEvent::key(65, true);
        e.echo = echo;
        Input::of(*tree).parse_input_event(e);
    }
};

TEST_F(ProjectileTest, ThePushFollowsTheSidewaysMotionFirst) {
    struct Row {
        Vector2 velocity, axis;
    };
    // Any sideways speed wins over the vertical one, however small: {-1, 300} pushes left and
    // {0.5, 300} pushes right. With no sideways speed the sign of y decides, and a projectile at
    // rest pushes up.
    const Row rows[] = {{{150, 0}, {1, 0}}, {{-1, 300}, {-1, 0}}, {{0.5, 300}, {1, 0}},
                        {{0, 300}, {0, 1}}, {{0, -20}, {0, -1}},  {{0, 0}, {0, -1}}};
    level(at(game::names::kMask, "Masque", {0, -100}) + ",\n" + at(game::names::kSmiley, "Smiley", {0, -150}));
    auto* mask = get<Masque>("Masque");
    auto* smiley = get<Smiley>("Smiley");
    ASSERT_TRUE(mask && smiley);
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.velocity.x) + ", " + std::to_string(row.velocity.y));
        mask->velocity = smiley->velocity = row.velocity;
        const Vector2 m = mask->push(), s = smiley->push();
        EXPECT_NEAR(m.x, row.axis.x * kMaskPush, 0.01);
        EXPECT_NEAR(m.y, row.axis.y * kMaskPush, 0.01);
        EXPECT_NEAR(s.x, row.axis.x * kSmileyPush, 0.01);
        EXPECT_NEAR(s.y, row.axis.y * kSmileyPush, 0.01);
    }
}

TEST_F(ProjectileTest, AMaskMasksRobotsCrashesBikesAndMuzzlesVirusesOnlyOnceReflected) {
    struct Row {
        const char* type;
        const char* groups;
        bool reflected;
        int hits;     // the kind's own call
        bool hidden;  // caught by a robot
    };
    // The robot needs no group at all, and the bike counts only in "velo_player", reflected or
    // not. The player is muzzled by a mask that was not reflected, while a virus needs both of its
    // groups and a reflected mask; the last two rows each take one group away.
    const Row rows[] = {
        {"Test/MaskCatcher", "", false, 1, true},
        {"Test/CrashingBike", R"("velo_player")", false, 1, false},
        {"Test/CrashingBike", R"("velo_player")", true, 1, false},
        {"Test/CrashingBike", "", false, 0, false},
        {"Test/HitBody", R"("player")", false, 1, false},
        {"Test/HitBody", R"("grovid", "ennemis")", false, 0, false},
        {"Test/HitBody", R"("grovid", "ennemis")", true, 1, false},
        {"Test/HitBody", R"("grovid")", true, 0, false},
        {"Test/HitBody", R"("ennemis")", true, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.type) + " [" + row.groups + "]" + (row.reflected ? " reflected" : ""));
        // Each row loads a new level, so the counters start at zero and the mask starts visible.
        // The target stands 100 away and the touch handler is called by hand, which keeps the
        // result independent of any flight.
        level(at(game::names::kMask, "Masque", {0, -100}) + ",\n" + body(row.type, "Cible", row.groups, {0, -200}));
        auto* mask = get<Masque>("Masque");
        ASSERT_NE(mask, nullptr);
        mask->is_reflected = row.reflected;
        mask->velocity = {-150, 0};
        Node* target = get("Cible");
        mask->_on_TouchMasque_body_entered(target);
        int hits = 0;
        // One cast at most fits the target's class, so hits ends up as that class's own counter.
        if (auto* c = dynamic_cast<test::MaskCatcher*>(target)) hits = c->caught;
        if (auto* b = dynamic_cast<test::CrashingBike*>(target)) hits = b->crashes;
        if (auto* h = dynamic_cast<test::HitBody*>(target)) {
            hits = h->muzzled;
            // Without a hit last_push is still its starting value, so the direction is checked
            // only after one. The mask flies left, hence the negative x.
            if (hits) {
                EXPECT_NEAR(h->last_push.x, -kMaskPush, 0.01);
            }
        }
        EXPECT_EQ(hits, row.hits);
        EXPECT_EQ(!mask->is_visible(), row.hidden);
    }
}

TEST_F(ProjectileTest, AMaskAimedAtTheHeroMasksTheRobotInItsWayAndFliesOnUnseen) {
    // The robot stands at x -280, between the mask at -180 and its goal at -400, so the mask has
    // to cross him on the way.
    level(at(game::names::kMaskedRobotMan, "Robot", {-280, -11}) + ",\n" +
          at(game::names::kMask, "Masque", {-180, -12}));
    auto* robot = get<game::Zeruzudod_v2_masque>("Robot");
    auto* mask = get<Masque>("Masque");
    ASSERT_TRUE(robot && mask);
    robot->set_physics_process(false);  // stands where it is
    // He is unmasked first, otherwise the wait below would succeed before the mask had reached
    // him.
    robot->porte_un_masque = false;
    mask->set_target({-400, -12});
    EXPECT_GE(step_until([&] { return robot->porte_un_masque; }, 120), 0);
    EXPECT_FALSE(mask->is_visible());
    // Gone at the end of its sound or on its point.
    EXPECT_GE(step_until([&] { return get("Masque") == nullptr; }, 180), 0);
}

TEST_F(ProjectileTest, AMaskFliesToItsPointAndFasterOnceReflected) {
    level(at(game::names::kMask, "Masque", {0, -100}));
    auto* mask = get<Masque>("Masque");
    mask->set_target({-150, -100});
    step(30);
    // Half a second at 150 a second covers 75 of the 150 to the point.
    EXPECT_NEAR(mask->get_position().x, -75, 0.01);
    EXPECT_EQ(game::util::current_animation(mask, "AnimationPlayer"), "stop");  // level flight: no vertical speed
    mask->reflect({150, -100});
    step(30);
    // The return starts from x -75 and gains 125 in half a second, which is 250 a second. The 100
    // that remain take about 24 steps, within the 40 allowed below.
    EXPECT_NEAR(mask->get_position().x, 50, 0.01);
    EXPECT_EQ(mask->speed, Masque::REFLECTED_SPEED);
    EXPECT_GE(step_until([&] { return get("Masque") == nullptr; }, 40), 0);
}

TEST_F(ProjectileTest, TheFlyingMaskGrowsForTwoHundredFortyOneFrames) {
    // Runs the growth rule alone, without a scene, so the count ties together the starting scale,
    // the growth per frame and the size at which the mask is grown. A change to one of them shows
    // up here.
    double s = Masque_Player::START_SCALE;
    int frames = 0;
    while (s < Masque_Player::GROWN) {
        s = Masque_Player::grow(s);
        ++frames;
    }
    EXPECT_EQ(frames, 241);
}

TEST_F(ProjectileTest, AGrownFlyingMaskWaitsForTheChipPhoneThenOpensOneOverlay) {
    level(at(game::names::kFlyingMask, "Tir", {0, -100}) + ",\n" +
          R"({"type": "Node", "name": "Telepuce", "groups": ["menu_telepuce"]})");
    add_center_container();
    auto* shot = get<Masque_Player>("Tir");
    ASSERT_NE(shot, nullptr);
    EXPECT_LT(shot->get_scale().x, 0.1);
    // 300 steps are more than the 241 the growth takes, so the mask is fully grown and only the
    // node in "menu_telepuce" still holds the overlay back.
    step(300);
    EXPECT_GE(shot->get_scale().x, Masque_Player::GROWN);
    EXPECT_EQ(get("UI/CenterContainer/Menu_Masque"), nullptr);
    get("Telepuce")->queue_free();
    // One step lets the queued node leave the tree and the next gives the mask time to find the
    // group empty.
    step(2);
    auto* overlay = get<Menu_Masque>("UI/CenterContainer/Menu_Masque");
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->get("rect_size").as_vector2(), tree->view().viewport_size);
    // The shot lives on for a while after opening its overlay. Ten more steps show that it does
    // not add a second one meanwhile.
    step(10);
    EXPECT_EQ(get("UI/CenterContainer")->get_child_count(), 1);
    // Removed when its sound ends; the overlay stays for its own time.
    EXPECT_GE(step_until([&] { return get("Tir") == nullptr; }, 180), 0);
    EXPECT_NE(get("UI/CenterContainer/Menu_Masque"), nullptr);
    EXPECT_GE(step_until([&] { return get("UI/CenterContainer/Menu_Masque") == nullptr; }, 600), 0);
}

TEST_F(ProjectileTest, PressesShortenTheOverlayButNeverCloseIt) {
    struct Row {
        double left;
        bool echo;
        double after;
    };
    // A press takes one second off only when more than one second is left: 4.0 becomes 3.0 and 1.5
    // becomes 0.5, but 1.0 and 0.6 stay as they are. A held key's echo counts like a first press.
    const Row rows[] = {{1.5, false, 0.5}, {1.5, true, 0.5}, {1.0, false, 1.0}, {0.6, false, 0.6}, {4.0, false, 3.0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.left) + (row.echo ? " echo" : ""));
        level(at(game::names::kMaskOverlay, "Overlay", {0, 0}));
        auto* timer = get<Timer>("Overlay/Timer_masque");
        ASSERT_NE(timer, nullptr);
        // Restarted with the row's time, so the result does not depend on the scene's own
        // duration.
        timer->start(row.left);
        key_press(row.echo);
        step();
        // The step after the press also runs the timer down by a sixtieth, so 1.5 seconds should
        // read 0.5 - 1/60, about 0.483.
        EXPECT_NEAR(timer->get_time_left(), row.after - 1.0 / 60, 1e-6);
        EXPECT_NE(get("Overlay"), nullptr);
    }
}

TEST_F(ProjectileTest, TheOverlaySpeaksEnglishOutsideFrench) {
    for (const char* locale : {"fr_FR", "en_GB", "de_DE"}) {
        SCOPED_TRACE(locale);
        // Set before the level loads, so the overlay already finds the locale when it is created.
        OS::get().set_locale(locale);
        level(at(game::names::kMaskOverlay, "Overlay", {0, 0}));
        const std::string text = game::util::caption(get("Overlay"), "Label");
        // Wrapped in a std::string to compare the characters; two plain char pointers would be
        // compared by address.
        if (std::string(locale) == "fr_FR") {
            EXPECT_NE(text, Menu_Masque::ENGLISH_TEXT);
        } else {
            EXPECT_EQ(text, Menu_Masque::ENGLISH_TEXT);
        }
    }
    // The locale belongs to the process-wide OS object and would carry over into later tests.
    OS::get().set_locale("fr_FR");
}

TEST_F(ProjectileTest, ASmileyShowsOneFaceGrowsAndFliesToItsPoint) {
    level(at(game::names::kSmiley, "Smiley", {0, -100}));
    auto* smiley = get<Smiley>("Smiley");
    const int face = get<Sprite>("Smiley/Smiley")->get_frame();
    EXPECT_GE(face, 0);
    EXPECT_LT(face, Smiley::FACES);
    // The growth is over by now, so the scale is checked as a final value and not as one in
    // passing.
    run(1.1);
    EXPECT_NEAR(smiley->get_scale().x, 0.7, 1e-6);
    const Vector2 still = smiley->get_position();
    run(0.5);
    EXPECT_EQ(smiley->get_position(), still);  // no target: it stays
    smiley->set_target({-160, -100});
    run(0.5);
    // Half a second at 160 a second covers 80 of the 160, and the other half needs about 30 of the
    // 40 steps allowed below.
    EXPECT_NEAR(smiley->get_position().x, -80, 0.01);
    EXPECT_GE(step_until([&] { return get("Smiley") == nullptr; }, 40), 0);
}

TEST_F(ProjectileTest, OnlyAReflectedSmileyTurnsOtherSmileysAtTheHero) {
    for (bool reflected : {false, true}) {
        SCOPED_TRACE(reflected ? "reflected" : "not reflected");
        level(at(game::names::kSmiley, "Smiley", {0, -100}) + ",\n" + at(game::names::kSmiley, "Autre", {10, -100}));
        auto* smiley = get<Smiley>("Smiley");
        auto* other = get<Smiley>("Autre");
        smiley->is_reflected = reflected;
        smiley->_on_Touche_body_entered(other);
        smiley->_on_Touche_body_entered(smiley);  // itself: never
        EXPECT_EQ(other->is_reflected, reflected);
        if (reflected) {
            // The other smiley is not merely marked as reflected; it also takes the hero's
            // position at that moment as its goal.
            EXPECT_EQ(other->target_position, robot_hero()->get_global_position());
        }
        EXPECT_NE(get("Smiley"), nullptr);
    }
}

TEST_F(ProjectileTest, PhonesCrackUnderAReflectedSmileyAndTheHeroIsHitEitherWay) {
    for (bool reflected : {false, true}) {
        SCOPED_TRACE(reflected ? "reflected" : "not reflected");
        level(at(game::names::kSmiley, "Smiley", {0, -100}) + ",\n" + at(game::names::kSmiley, "Smiley2", {0, -150}) +
              ",\n" + body("Test/HitBody", "Phone", R"("phone")") + ",\n" +
              body("Test/HitBody", "Heros", R"("player")"));
        auto* phone = get<test::HitBody>("Phone");
        auto* hero = get<test::HitBody>("Heros");
        // A hit removes the smiley, so the phone and the hero each get one of their own. The
        // downward velocity makes the expected push purely vertical.
        for (const char* name : {"Smiley", "Smiley2"}) {
            auto* smiley = get<Smiley>(name);
            smiley->is_reflected = reflected;
            smiley->velocity = {0, 160};
        }
        // The phone answers `impact` too: it cracks, then the hit removes the smiley.
        get<Smiley>("Smiley")->_on_Touche_body_entered(phone);
        get<Smiley>("Smiley2")->_on_Touche_body_entered(hero);
        EXPECT_EQ(phone->cracks, reflected ? 1 : 0);
        EXPECT_EQ(phone->impacts, 1);
        EXPECT_EQ(hero->impacts, 1);
        EXPECT_NEAR(hero->last_push.y, kSmileyPush, 0.01);
        // Removal takes effect with the step, so the counters are read before it and the absence
        // of both smileys after it.
        step();
        EXPECT_EQ(get("Smiley"), nullptr);
        EXPECT_EQ(get("Smiley2"), nullptr);
    }
}

}  // namespace
}  // namespace mir
