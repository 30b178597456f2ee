// Gears, the motor switch, belts and clocks.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_voice.h"
#include "engine/core/log.h"
#include "engine/os/os.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/render/sprite.h"
#include "engine/render/text.h"
#include "game/Objects/Engrenage/CorpsEngrenage.h"
#include "game/Objects/Engrenage/Engrenage.h"
#include "game/Objects/Engrenage/EngrenageSlider.h"
#include "game/Objects/Engrenage/Engrenage_lourd.h"
#include "game/Objects/Engrenage/Interrupteur_Engrenage.h"
#include "game/Objects/Horloge/HorlogeDigitale.h"
#include "game/Objects/Tapis_Roulant/Tapis-roulantV3.h"
#include "machines_fixture.h"

using namespace mir;
using namespace mir::test;
using game::Engrenage_lourd;
using game::Interrupteur_Engrenage;

namespace {

// The tests load small levels through motors() or level() and read nodes back by their scene path.
// Both M1 and M2 are found by the switch as motors. M2 comes last in the scene, so the value on
// the display is its bpm and not that of M1.
class Gears : public MachinesTest {
protected:
    // Two motors (bpm 8 and 3) and their switch at the origin: plus pad at x -30, minus at +30.
    Interrupteur_Engrenage* motors(const std::string& extra = "") {
        level(
            R"({"instance": "Objects/Engrenage/Engrenage_lourd", "name": "M1", "properties": {"position": [-100, -80]}},
                 {"instance": "Objects/Engrenage/Engrenage_lourd", "name": "M2", "properties": {"position": [100, -80], "bpm": 3}},
                 {"instance": "Objects/Engrenage/Interrupteur_Engrenage", "name": "I", "properties": {"position": [0, -10]}})" +
            extra);
        return at<Interrupteur_Engrenage>("I");
    }
    Engrenage_lourd* m(const char* n) { return at<Engrenage_lourd>(n); }
    std::string display() { return at<Label2D>("I/Vitesse")->text; }
};

// The speed is bpm × 6 / 8 with the fraction dropped. 9 gives 6.75, so 6. -2 gives -1.5, so -1,
// where rounding down would give -2; that row pins the rounding for negative values. A bpm of 1
// gives 0.75, so 0: the gear has no speed.
TEST(MotorGear, SpeedIsSixEighthsOfTheBpmCutTowardZero) {
    const std::pair<int64_t, int64_t> table[] = {{1, 0}, {8, 6}, {9, 6}, {10, 7}, {16, 12}, {-2, -1}, {0, 0}};
    for (auto [bpm, speed] : table) EXPECT_EQ(Engrenage_lourd::speed_for(bpm), speed) << "bpm " << bpm;
}

TEST_F(Gears, PadsChangeEveryMotorByOneBpmPerPeriodAndShowTheLast) {
    motors();
    EXPECT_EQ(display(), "3");
    // One frame is enough for the first adjustment. With the 40 frames below, the hero stands
    // there for 41 frames, about 0.68 s, which holds the adjustment at once and the one at 0.5 s
    // but not a third at 1 s. Hence 8 becomes 10 and 3 becomes 5.
    move_hero({-30, -8}, 1);  // on the plus pad
    EXPECT_TRUE(at<Interrupteur_Engrenage>("I")->Regle_Vitesse_Plus);
    step(40);  // two adjustments: one at once, one after the 0.5 s period
    EXPECT_EQ(m("M1")->bpm, 10);
    EXPECT_EQ(m("M2")->bpm, 5);
    // 10 × 6 / 8 is 7.5, cut to 7, so the speed follows the bpm as it changes.
    EXPECT_EQ(m("M1")->vitesse_de_rotation, 7);
    EXPECT_EQ(display(), "5");
    EXPECT_EQ(at<Sprite>("I/BoutonTEmpo2")->get_frame(), 2);
    // 40 frames are longer than the 0.5 s period, so an adjustment still running after he left
    // would show up in the bpm.
    move_hero({-300, -12}, 40);  // off the pad: no more changes
    EXPECT_EQ(m("M1")->bpm, 10);
    EXPECT_EQ(at<Sprite>("I/BoutonTEmpo")->get_frame(), 0);
    EXPECT_EQ(at<Sprite>("I/BoutonTEmpo2")->get_frame(), 1);
    move_hero({30, -8}, 2);  // the minus pad
    // Two frames on the minus pad hold just the immediate adjustment, from 10 to 9.
    EXPECT_EQ(m("M1")->bpm, 9);
}

TEST_F(Gears, HandWorksOnlyInTheActivationZoneAndStopThenPressStartsAgain) {
    // The capture must exist before the level loads, because the switch stops its motors, and logs
    // the node it can't stop, while entering the level.
    LogCapture log;
    // Faux is in the motors' group but has no method to stop it. The switch must log it and still
    // stop M1.
    auto* sw = motors(R"(, {"type": "Node2D", "name": "Faux", "groups": ["moteur"]})");
    EXPECT_FALSE(m("M1")->en_route) << "the switch stops its motors on entering the level";
    EXPECT_TRUE(log.contains("Méthode Eteint_moteur non trouvée ou noeud non valide:"));
    // The hero is parked at x -2500, outside the activation zone, so the hand has no effect.
    sw->ouvre_porte();  // hero far away
    EXPECT_FALSE(m("M1")->en_route);
    move_hero({0, -30}, 2);  // inside the activation zone, off the pads
    sw->ouvre_porte();
    EXPECT_TRUE(m("M1")->en_route);
    EXPECT_TRUE(m("M2")->en_route);
    EXPECT_TRUE(sw->bouton_presse);
    // The angle is taken as a difference because the body may already have turned. M1 has bpm 8,
    // so speed 6, and 60 frames are one second: the speed of these motors is in degrees per
    // second.
    const double a0 = m("M1")->get_node_as<Node2D>("Corps")->get_rotation_degrees();
    step(60);
    EXPECT_NEAR(m("M1")->get_node_as<Node2D>("Corps")->get_rotation_degrees() - a0, 6.0, 1e-6);
    // The hero has not moved, so a second use in the zone stops the motors again.
    sw->ouvre_porte();
    EXPECT_FALSE(m("M1")->en_route);

    // The on-off button: on, stopped by an activation zone, then one press turns them on again.
    sw->_on_BoutonOnOff_pressed();
    EXPECT_TRUE(m("M1")->en_route);
    sw->stop();
    EXPECT_FALSE(m("M1")->en_route);
    // stop() must also clear the pressed state. If it stayed set, the next press would count as
    // switching off and the motors would stay still.
    EXPECT_FALSE(sw->bouton_presse);
    sw->_on_BoutonOnOff_pressed();
    EXPECT_TRUE(m("M1")->en_route);
}

TEST_F(Gears, PinnedBodyTurnsInPlaceUnderItsTorque) {
    // G is driven with a speed of 400, while F is given no speed. F shows that gravity alone does
    // not make a pinned gear spin.
    level(
        R"({"instance": "Objects/Engrenage/Engrenage", "name": "G", "properties": {"position": [0, -100], "vitesse_de_rotation": 400}},
             {"instance": "Objects/Engrenage/Engrenage_moyen_fou", "name": "F", "properties": {"position": [0, -200]}})");
    auto* body = at<game::CorpsEngrenage>("G/Corps");
    step(60);
    // The size alone is compared, so the test does not fix the direction of the turn.
    EXPECT_GT(std::abs(body->get_angular_velocity()), 0.1);
    EXPECT_NEAR(body->get_global_position().x, 0, 0.5);
    EXPECT_NEAR(body->get_global_position().y, -100, 0.5) << "held in place against gravity";
    EXPECT_NEAR(at<game::CorpsEngrenage>("F/Corps")->get_angular_velocity(), 0, 1e-6);
}

TEST_F(Gears, TurningGearSoundsTwiceAtStartAndOncePerTurn) {
    level(
        R"({"instance": "Objects/Engrenage/EngrenageSlider", "name": "S", "properties": {"position": [0, -100], "vitesse_de_rotation": 6}})");
    auto* g = at<game::EngrenageSlider>("S");
    auto* son = dynamic_cast<AudioVoice*>(g->get_node_or_null("Son"));
    EXPECT_TRUE(son->is_playing());
    EXPECT_FALSE(g->son_joue);
    // The handler is called directly instead of waiting for the sound to end. The first call plays
    // the sound again and sets son_joue, which makes later calls leave it silent.
    g->_on_Son_finished();  // first end: once more
    EXPECT_TRUE(g->son_joue);
    // The previous call restarted the sound, so it must be stopped here; otherwise the check below
    // could not tell whether the second call played it.
    son->stop();
    g->_on_Son_finished();  // later ends: silent
    EXPECT_FALSE(son->is_playing());
    // Here the speed is in degrees per frame. Two settling frames give 12 degrees and 55 more give
    // 330, so 342 in all. The next four frames pass 360, which plays the sound once more.
    step(55);  // 12 degrees at load, then 55 x 6: short of a turn
    EXPECT_FALSE(son->is_playing());
    step(4);
    EXPECT_TRUE(son->is_playing());
    // The total turned is 366 degrees, so an angle under 30 shows that it is brought back after a
    // full turn instead of growing on.
    EXPECT_LT(g->get_node_as<Node2D>("Engrenage")->get_rotation_degrees(), 30);
}

// The pitch rises in a straight line from 0.4 at speed 1 to 4.0 at speed 100 and is held at those
// values outside. 50.5 is halfway: 0.4 + 3.6 / 2 = 2.2.
TEST(Belt, HumPitchFollowsTheBeltSpeed) {
    const std::pair<double, double> table[] = {{0.5, 0.4}, {1, 0.4}, {50.5, 2.2}, {100, 4.0}, {200, 4.0}};
    for (auto [v, pitch] : table) EXPECT_NEAR(game::Tapis_roulantV3::pitch_for(v), pitch, 1e-9) << "speed " << v;
}

TEST_F(Gears, BeltsStartAndHum) {
    level(
        R"({"instance": "Objects/Tapis_Roulant/Tapis-roulantV3", "name": "V3", "properties": {"position": [0, -20], "constant_linear_velocity": [50.5, 0]}},
             {"instance": "Objects/Tapis_Roulant/Tapis-roulant", "name": "T", "properties": {"position": [0, -120]}})");
    auto* v3 = at<game::Tapis_roulantV3>("V3");
    step(121);
    ASSERT_TRUE(v3->started());
    auto* hum1 = dynamic_cast<AudioVoice*>(v3->get_node_or_null("Son1"));
    auto* hum2 = dynamic_cast<AudioVoice*>(v3->get_node_or_null("Son2"));
    // Either voice may be the one heard at this moment, but both must carry the pitch for speed
    // 50.5.
    EXPECT_TRUE(hum1->is_playing() || hum2->is_playing());
    EXPECT_NEAR(hum1->get_pitch_scale(), 2.2, 1e-9);
    EXPECT_NEAR(hum2->get_pitch_scale(), 2.2, 1e-9);
    EXPECT_GT(at<Node2D>("T/Rouleau3")->get_rotation(), 10.0);
}

TEST_F(Gears, DigitalClockAtMidnight) {
    level(R"({"instance": "Objects/Horloge/HorlogeDigitale", "name": "H", "properties": {"position": [0, -100]}})");
    // The unix time whose local time is 23:59:00 on some day.
    OS::get().set_fixed_unix_time(1700000000);
    const DateTime t = OS::get().get_datetime();
    // Adds what is missing to 23:59:00 on the same local day, so the test does not depend on the
    // time zone. From 22:13:20 it adds 3600 + 46 × 60 - 20 = 6340 seconds.
    const int64_t before_midnight = 1700000000 + (23 - t.hour) * 3600 + (59 - t.minute) * 60 - t.second;
    OS::get().set_fixed_unix_time(before_midnight);
    step();
    EXPECT_EQ(at<game::HorlogeDigitale>("H")->text, "23:59");
    // One minute later the date changes, and the hour must read 00 and not 24.
    OS::get().set_fixed_unix_time(before_midnight + 60);
    step();
    EXPECT_EQ(at<game::HorlogeDigitale>("H")->text, "00:00");
    EXPECT_EQ(game::HorlogeDigitale::format(9, 5), "09:05");
}

}  // namespace
