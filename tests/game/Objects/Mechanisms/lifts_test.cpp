// Lifts and swings.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_voice.h"
#include "engine/core/log.h"
#include "engine/render/line_2d.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "game/Objects/Ascenseur/Ascenseur.h"
#include "game/Objects/Ascenseur/Ascenseur_Voiture.h"
#include "game/Objects/Swing/Assets/Swing.h"
#include "game/Objects/Swing/Assets/SwingMusic.h"
#include "game/Objects/Swing/POwerOnoff.h"
#include "game/common/node_util.h"
#include "machines_fixture.h"

using namespace mir;
using namespace mir::test;
using game::Ascenseur;
using game::Ascenseur_Voiture;
using game::SwingMusic;

namespace mir::test {
// The enemy car as the car lift sees it: records the sense it is given.
class StandInCar : public KinematicBody2D {
    MIR_CLASS(StandInCar, KinematicBody2D)
public:
    int64_t sens = 0;
    void set_sens(int64_t s) { sens = s; }
};
// Makes the class usable as a node type in scene text, and set_sens callable by name, which is how
// a lift can reach it without knowing this class.
MIR_REGISTER_SCRIPT(StandInCar, "Test/Voiture") { c.method("set_sens", &StandInCar::set_sens); }
}  // namespace mir::test

namespace {

class Lifts : public MachinesTest {};

TEST_F(Lifts, PlatformHangsFromTheRopeTurnedBySwayAngle) {
    // A positive angle swings the platform to the left, and y grows downward. For 45 degrees and a
    // rope of 100 the offset is about (-70.7, 70.7); for -45 it is (70.7, 70.7).
    for (double rot : {2.0, -2.0, 45.0, -45.0}) {
        const Vector2 p = game::Balancier::offset(rot, 100);
        const double a = rot * M_PI / 180;
        EXPECT_NEAR(p.x, -100 * std::sin(a), 1e-9);
        EXPECT_NEAR(p.y, 100 * std::cos(a), 1e-9);
    }
    level(
        R"({"instance": "Objects/Swing/Assets/Swing", "name": "S", "properties": {"position": [0, -200], "duration": 1.0}})");
    auto* s = at<game::Swing>("S");
    // The bounds start far outside the range so that the first sample replaces both. They collect
    // the widest angles, which must come close to -45 and 45.
    double lo = 1e9, hi = -1e9;
    for (int i = 0; i < 150; ++i) {  // more than two half swings: it starts again each time
        step();
        lo = std::min(lo, s->balancier.rot);
        hi = std::max(hi, s->balancier.rot);
        // 64 is the rope length of this swing, as the scene text sets none.
        const Vector2 want = game::Balancier::offset(s->balancier.rot, 64);
        const Vector2 got = s->get_node_as<Node2D>("Platform")->get_position();
        ASSERT_LT(got.distance_to(want), 6.0) << "frame " << i;  // placed before the tween's step
    }
    EXPECT_NEAR(lo, -45, 0.5);
    EXPECT_NEAR(hi, 45, 0.5);
    auto* rope = s->get_node_as<Line2D>("Corde");
    ASSERT_EQ(rope->points.size(), 2u);
    // The rope's far end must equal the platform's position exactly, or a gap would show between
    // them while it swings.
    EXPECT_EQ(rope->points[1], s->get_node_as<Node2D>("Platform")->get_position());
}

// The length is that of the rope: a long one means the platform is low, and kUp is the short
// length at the top. monte tells which way the next use goes: true sends the lift down, false
// sends it up.
TEST_F(Lifts, StartUpCountsAsUpThenTheFirstUseGoesDown) {
    level(
        R"({"instance": "Objects/Ascenseur/Ascenseur", "name": "A", "properties": {"position": [0, -300], "length": 200}})");
    auto* lift = at<Ascenseur>("A");
    EXPECT_EQ(lift->init_length, 200);
    // The full length is the target, so loading alone does not move the platform.
    EXPECT_EQ(lift->target_length, 200) << "the lift stays down";
    EXPECT_FALSE(lift->monte);
    EXPECT_EQ(lift->init_volume, 9);
    EXPECT_EQ(game::util::current_animation(lift, "Platform/BoutonMonte"), "on");
    step(200);  // the platform's first use: the up timer ends
    EXPECT_TRUE(lift->monte);
    EXPECT_NEAR(lift->length, 200, 1e-6) << "counts as up though it has not moved";
    EXPECT_EQ(game::util::current_animation(lift, "Platform/BoutonDescend"), "on");
    // monte is true by now, so this use goes down. The platform is already at the bottom, and the
    // target stays at 200.
    lift->ouvre_porte();
    EXPECT_EQ(lift->target_length, 200);
    // The timer of the downward travel must end before monte turns false and a use can send the
    // lift up.
    step(200);
    EXPECT_FALSE(lift->monte);
    lift->ouvre_porte();
    EXPECT_EQ(lift->target_length, Ascenseur::kUp);
    step(600);  // a time constant of 10 s
    // The length closes in on 10 by a share of what is left. After 600 frames, or 10 s, the
    // remaining 190 has shrunk by the factor e, to about 70, so the length is near 80. It comes
    // ever closer to 10 without passing it.
    EXPECT_NEAR(lift->length, 10 + 190 * std::exp(-1.0), 2);
    EXPECT_GT(lift->length, 10);
}

TEST_F(Lifts, SteppingOffSendsItDownAlsoWhenDown) {
    level(
        R"({"instance": "Objects/Ascenseur/Ascenseur", "name": "A", "properties": {"position": [0, -200], "length": 150}})");
    auto* lift = at<Ascenseur>("A");
    step(200);
    // Forces the state in which the next use would go up. Leaving the platform must still set
    // monte and send it to its full length.
    lift->monte = false;
    // The hero's half height is 11, so 14 px above the platform's origin puts his feet 3 px over
    // it.
    move_hero(lift->get_node_as<Node2D>("Platform")->get_global_position() + Vector2{0, -14});
    move_hero({-2500, -12});
    EXPECT_TRUE(lift->monte);
    EXPECT_EQ(lift->target_length, 150);
}

TEST_F(Lifts, ACarIsTakenUpAndLetOutBesideTheTop) {
    SceneLibrary::get().add_virtual("Mob/Voiture", R"({"root": {"type": "Test/Voiture", "name": "Voiture"}})");
    SceneLibrary::get().clear_cache();
    level(R"({"instance": "Objects/Ascenseur/Ascenseur_Voiture", "name": "L", "properties": {"position": [0, -200]}},
             {"instance": "Objects/Ascenseur/Ascenseur_Voiture", "name": "R", "properties": {"position": [600, -200], "scale": [-1, 1]}},
             {"type": "KinematicBody2D", "name": "Auto", "groups": ["voiture"], "properties": {"position": [0, -600]},
              "children": [{"type": "CollisionShape2D", "name": "C", "properties": {"shape": {"type": "rectangle", "extents": [8, 4]}}}]})");
    auto* lift = at<Ascenseur_Voiture>("L");
    // The car waits high above while the level settles, then is moved in, so that its arrival is
    // seen as an entry.
    at<Node2D>("Auto")->set_global_position({0, -54});  // in Detect_Voiture
    step(2);
    EXPECT_EQ(at("Auto"), nullptr) << "the car is freed at once";
    EXPECT_TRUE(lift->voiture_chargee);
    EXPECT_TRUE(game::util::is_shown(lift, "Platform/Voiture"));
    EXPECT_EQ(lift->target_length, Ascenseur::kUp);
    // Despite its name, this call lets the carried car out: a new car is created and the lift is
    // empty again.
    lift->charge_voiture();
    step();
    auto cars = std::vector<StandInCar*>{};
    // The new car is put under the tree's root and not in the level, so it is found by its type
    // among the root's children.
    for (Node* n : tree->root()->get_children())
        if (auto* c = dynamic_cast<StandInCar*>(n)) cars.push_back(c);
    ASSERT_EQ(cars.size(), 1u);
    // The exit is 175 px to the left of the lift and 32 px below its origin, and the car is told
    // to head left, sense -1.
    EXPECT_EQ(cars[0]->get_global_position(), (Vector2{-175, -168}));
    EXPECT_EQ(cars[0]->sens, -1);
    EXPECT_FALSE(lift->voiture_chargee);
    lift->charge_voiture();  // empty: nothing
    auto* right = at<Ascenseur_Voiture>("R");
    // Sets the loaded state by hand, since no car enters this lift. It is mirrored by its scale of
    // -1, so the car comes out at 600 + 175 = 775 and heads right.
    right->voiture_chargee = true;
    right->charge_voiture();
    step();
    StandInCar* second = nullptr;
    for (Node* n : tree->root()->get_children())
        if (auto* c = dynamic_cast<StandInCar*>(n); c && c != cars[0]) second = c;
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->get_global_position(), (Vector2{775, -168}));
    EXPECT_EQ(second->sens, 1);
}

class MusicSwing : public MachinesTest {
protected:
    SwingMusic* swing() {
        level(R"({"instance": "Objects/Swing/Assets/SwingMusic", "name": "S", "properties": {"position": [0, -300]}})");
        return at<SwingMusic>("S");
    }
};

TEST_F(MusicSwing, CrankTableInTheLengthMode) {
    SwingMusic* s = swing();
    s->Regle_Longueur = true;
    // Each step turns the crank by 7 degrees. 52 steps would make 364, so the angle stops at 360,
    // but the length gains its full 7 each time: 64 + 364 = 428.
    for (int i = 0; i < 52; ++i) s->crank_step();
    EXPECT_EQ(s->angle_rotation, 360);
    EXPECT_EQ(s->length, 428);
    EXPECT_NEAR(SwingMusic::crank_pitch(s->angle_rotation), 0.1, 1e-9);
    // The crank turns back by itself at the limit. 51 steps bring it from 360 to 3, and the last
    // one stops at 0, while the length loses 364 and is 64 again.
    for (int i = 0; i < 52; ++i) s->crank_step();
    EXPECT_EQ(s->angle_rotation, 0);
    EXPECT_EQ(s->length, 64);
    EXPECT_NEAR(SwingMusic::crank_pitch(0), 1.0, 1e-9);
    // The pitch is 1 - 0.0025 × angle, so it also rises above 1 for negative angles: -70 gives
    // 1.175.
    EXPECT_NEAR(SwingMusic::crank_pitch(-70), 1.175, 1e-9);
    // No mode: the wheel turns, nothing else changes.
    s->Regle_Longueur = false;
    s->crank_step();
    EXPECT_EQ(s->angle_rotation, 7);
    EXPECT_EQ(s->length, 64);
    EXPECT_EQ(s->duration, 2.0);
}

TEST_F(MusicSwing, PowerOffFlipsTheSenseNextFrameAndUnpoweredStepsOnlyFall) {
    SwingMusic* s = swing();
    // The modes are set directly instead of moving the hero into their zones. In the power mode,
    // using the swing switches its power.
    s->ReglePower = true;
    s->ouvre_porte();
    EXPECT_FALSE(s->power);
    EXPECT_EQ(s->duration, 0);
    // The duration of 0 lasts until this frame, which flips the sense and restores the earlier
    // 2.0.
    step();
    EXPECT_EQ(s->sens_rotation, -1);
    EXPECT_EQ(s->duration, 2.0);
    // Unpowered in the speed mode: rising steps keep the duration, falling ones change it.
    s->ReglePower = false;
    s->regle_vitesse = true;
    s->crank_step();
    EXPECT_EQ(s->duration, 2.0);
    EXPECT_EQ(s->angle_rotation, -7) << "direction -1 lowers the angle below 0";
    // Reversing the crank makes this step a falling one. Without power it is the kind that changes
    // the duration, here by 0.035.
    s->reverse_rotation = true;
    s->crank_step();
    EXPECT_NEAR(s->duration, 2.035, 1e-9);
    // The on/off control toggles as the power zone does.
    auto* control = at<game::POwerOnoff>("S/POwerOnoff");
    // The power is off at this point, so the first use switches it on and the second off again.
    control->ouvre_porte();
    EXPECT_TRUE(s->power);
    control->ouvre_porte();
    EXPECT_FALSE(s->power);
}

TEST_F(MusicSwing, CrankZonesGiveTheHeroTheCrankPoseAndModesFollowTheLastZone) {
    SwingMusic* s = swing();
    move_hero({-40, -122});  // length and crank zones, on the floor 190 px under the pivot
    EXPECT_EQ(heros()->volants, 1);
    EXPECT_TRUE(s->Regle_Longueur);
    s->ouvre_porte();
    // One crank step in the length mode: 64 + 7.
    EXPECT_EQ(s->length, 71);
    s->ouvre_porte();  // during the cooldown: ignored
    EXPECT_EQ(s->length, 71);
    move_hero({-2500, -12});
    EXPECT_EQ(heros()->devolants, 1);
    // Leaving the zone must clear its mode, or a later use from elsewhere would go on changing the
    // length.
    EXPECT_FALSE(s->Regle_Longueur);
}

TEST_F(MusicSwing, ABadLengthOrDurationTakesTheDefaults) {
    // Captured before loading, because the values are checked while the nodes enter the level.
    // Three values are bad, a zero length, a negative duration and a negative length, and each
    // logs one message.
    LogCapture log;
    level(R"({"instance": "Objects/Swing/Assets/SwingMusic", "name": "S", "properties": {"length": 0, "duration": -1}},
             {"instance": "Objects/Ascenseur/Ascenseur", "name": "A", "properties": {"position": [200, -300], "length": -5}})");
    EXPECT_EQ(at<SwingMusic>("S")->length, 64);
    EXPECT_EQ(at<SwingMusic>("S")->duration, 2.0);
    EXPECT_EQ(at<Ascenseur>("A")->length, 10);
    EXPECT_EQ(log.count("invalide"), 3u);
}

}  // namespace

namespace {

TEST_F(Lifts, TheBicycleRidesUpAndTheLandingTellsTheLift) {
    level(R"({"instance": "Objects/Ascenseur/Ascenseur_Voiture", "name": "L", "properties": {"position": [0, -200]}},
             {"instance": "Objects/Ascenseur/Accueil_Ascenseur_voiture", "name": "Accueil", "properties": {"position": [300, -150]}},
             {"type": "KinematicBody2D", "name": "Velo", "groups": ["velo_player"], "properties": {"position": [0, -600]},
              "children": [{"type": "CollisionShape2D", "name": "C", "properties": {"shape": {"type": "rectangle", "extents": [8, 4]}}}]})");
    auto* lift = at<Ascenseur_Voiture>("L");
    EXPECT_EQ(game::util::current_animation(at("Accueil"), "AnimationPlayer"), "ferme");
    at<Node2D>("Velo")->set_global_position({0, -54});
    step(2);
    EXPECT_NE(at("Velo"), nullptr) << "a bicycle is carried, not taken";
    EXPECT_FALSE(lift->voiture_chargee);
    EXPECT_EQ(lift->target_length, Ascenseur::kUp);
    // monte is still false just after the start, since it changes when the travel ends and not
    // when it begins.
    EXPECT_FALSE(lift->monte);
    // The platform reaching the landing: the lift plays "bas" and the landing opens.
    auto* platform = lift->get_node_as<Node2D>("Platform");
    // The lift places its platform itself in every physics frame, so this is switched off to let
    // the test hold the platform at the landing.
    lift->set_physics_process(false);
    platform->set_global_position({300, -150});
    step(2);
    EXPECT_EQ(game::util::current_animation(at("Accueil"), "AnimationPlayer"), "ouvre");
    EXPECT_EQ(game::util::current_animation(lift, "AnimationPlayer"), "bas");
    // 250 px above the landing, the platform has left its area: the landing closes again and the
    // lift plays its other animation.
    platform->set_global_position({300, -400});
    step(2);
    EXPECT_EQ(game::util::current_animation(at("Accueil"), "AnimationPlayer"), "ferme");
    EXPECT_EQ(game::util::current_animation(lift, "AnimationPlayer"), "monte");
}

TEST_F(Lifts, TheRopeLiftsMotorFadesNearTheEndOfATravel) {
    level(
        R"({"instance": "Objects/Ascenseur/Ascenseur", "name": "A", "properties": {"position": [0, -300], "length": 120}})");
    auto* lift = at<Ascenseur>("A");
    auto* motor = dynamic_cast<AudioVoice*>(lift->get_node_or_null("Platform/SonMoteur"));
    ASSERT_NE(motor, nullptr);
    const double v0 = motor->get_volume_db(), p0 = motor->get_pitch_scale();
    EXPECT_NEAR(v0, 9, 0.05) << "the platform's first use, two frames ago";
    step(60);  // within 50 px of the target all along: one second of fading
    // Near the target the motor loses 0.95 dB and 0.2 of pitch per second, spread over the 60
    // frames.
    EXPECT_NEAR(motor->get_volume_db(), v0 - 0.95, 1e-6);
    EXPECT_NEAR(motor->get_pitch_scale(), p0 - 0.2, 1e-6);
    // One frame takes off 0.95 / 60, about 0.016 dB, so the first step already passes -40 and the
    // pitch is put back.
    motor->set_volume_db(-39.99);
    step(2);
    EXPECT_EQ(motor->get_pitch_scale(), 1) << "pitch back to 1 once below -40 dB";
}

}  // namespace
