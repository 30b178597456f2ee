// Barrels and the loudspeaker: the rolling barrel's bounce, sound rule, turn and single wait; the
// bouncing barrels' toggles, kicks and cooldown; the loudspeaker's language over two waves.
#include <gtest/gtest.h>

#include <cmath>

#include "chip_fixture.h"
#include "engine/audio/audio_stream_player.h"
#include "game/Objects/Baril/Baril.h"
#include "game/Objects/Vide_Grenier/Haut_parleur_rurizizerizu.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir {
namespace {

namespace names = game::names;

// Adds nothing to ChipTest; it only gives these tests their own suite name.
class BarrelTest : public test::ChipTest {};

TEST_F(BarrelTest, ARollingBarrelDroppedOnFlatGround) {
    EXPECT_DOUBLE_EQ(game::Baril::impact_pitch(-40), 0.6);  // a straight impact
    EXPECT_DOUBLE_EQ(game::Baril::impact_pitch(-4), 0.8);
    level(at("Objects/Baril/Baril", "Baril", {0, -100}));
    auto* b = get<game::Baril>("Baril");
    auto* sound = dynamic_cast<AudioVoice*>(get("Baril/Son_Impact"));
    double before = 0;
    // Positive y is downward, so this keeps the last falling speed seen and stops on the first
    // frame that moves up. That speed is sampled once per step and can differ a little from the
    // speed at contact, hence the 10 % tolerance below.
    step_until([&] {
        if (b->velocity.y > 0) before = b->velocity.y;
        return b->velocity.y < 0;
    });
    // The bounce keeps 90 % of the speed, and a fast ground impact sounds at 0.6.
    EXPECT_NEAR(-b->velocity.y, 0.9 * before, 0.1 * before);
    // Read in the same frame as the bounce: the ground flag must hold although the velocity
    // already points up.
    EXPECT_TRUE(b->is_on_ground);
    EXPECT_TRUE(sound->is_playing());
    EXPECT_DOUBLE_EQ(sound->get_pitch_scale(), 0.6);
    run(6);
    EXPECT_LT(b->get_global_position().y, 0);  // resting on the floor
    EXPECT_EQ(b->velocity.x, 0);
    // At rest while its sound plays: one step waits, the later slow frames find it waiting.
    sound->play();
    // Twenty steps while the sound still plays: the wait must be entered once, with at least five
    // later frames counted as skipped.
    step(20);
    EXPECT_TRUE(b->waiting());
    EXPECT_GE(b->skipped_waits(), 5);
    step_until([&] { return !sound->is_playing(); }, 120);
    // One more step lets the barrel notice that its sound has ended.
    step();
    EXPECT_FALSE(b->waiting());
}

TEST_F(BarrelTest, ABarrelMovingLeftTurnsCounterClockwise) {
    level(at("Objects/Baril/Baril", "Baril", {0, -8}));
    auto* b = get<game::Baril>("Baril");
    step(5);
    // Set directly, so that the turn depends on the rolling speed alone; a falling rotation value
    // is counter-clockwise because y points down.
    b->velocity = {-120, 0};
    const double start = b->get_rotation();
    step(10);
    EXPECT_LT(b->get_rotation(), start);
    b->velocity = {0, 0};
    const double held = b->get_rotation();
    step(3);
    EXPECT_DOUBLE_EQ(b->get_rotation(), held);
    // From rest, a push of 3 must give a speed of 50, so the argument is not used as the speed
    // itself.
    b->pousser({3, 0});
    EXPECT_NEAR(b->velocity.x, 50, 1e-9);
}

TEST_F(BarrelTest, BouncingBarrelsTogglesKicksAndCooldown) {
    level(at("Objects/Baril/Baril_V2", "V2", {-100, -200}) + "," + at(names::kLapiwifiBarrel, "L", {100, -200}) + "," +
          at("Objects/Baril/Baril_V2", "V2on", {0, -200}, R"(, "bounce_active": true)"));
    auto* v2 = get<game::BouncingBarrel>("V2");
    auto* lap = get<game::BouncingBarrel>("L");
    EXPECT_LT(get<game::BouncingBarrel>("V2on")->get_linear_velocity().y, -5000);  // the big kick at creation
    EXPECT_FALSE(lap->bounce_active);

    v2->ouvre_porte();
    EXPECT_TRUE(v2->bounce_active);
    EXPECT_DOUBLE_EQ(v2->get_bounce(), 0.8);
    EXPECT_NEAR(v2->get_linear_velocity().y, -500, 1);
    // Called again with no time between and obeyed at once: unlike the "L" barrel below, this one
    // has no cooldown to respect.
    v2->ouvre_porte();
    EXPECT_FALSE(v2->bounce_active);
    EXPECT_DOUBLE_EQ(v2->get_bounce(), 0);

    // Clears the speed gained so far, so that the next reading shows the kick alone: -1000 when
    // switched on, -500 when switched off.
    lap->set_linear_velocity({});
    lap->ouvre_porte();
    EXPECT_TRUE(lap->bounce_active);
    EXPECT_NEAR(lap->get_linear_velocity().y, -1000, 1);
    EXPECT_EQ(game::util::current_animation(lap, "AnimationPlayer"), "saute");
    lap->ouvre_porte();  // inside the cooldown: ignored
    EXPECT_TRUE(lap->bounce_active);
    // Outlasts the cooldown, so the next call toggles again.
    run(0.6);
    lap->set_linear_velocity({});
    lap->ouvre_porte();
    EXPECT_FALSE(lap->bounce_active);
    EXPECT_NEAR(lap->get_linear_velocity().y, -500, 1);
    run(0.6);
    lap->coup_parapluie();
    EXPECT_TRUE(lap->bounce_active);
    lap->set_linear_velocity({});
    // No time passes after the umbrella's hit, yet Stop must still switch the barrel off, with the
    // same -500 kick as a toggle to off.
    lap->call("Stop");
    EXPECT_FALSE(lap->bounce_active);
    EXPECT_NEAR(lap->get_linear_velocity().y, -500, 1);
    EXPECT_EQ(game::util::current_animation(lap, "AnimationPlayer"), "pause");
}

TEST_F(BarrelTest, TheLoudspeakerFlipsItsLanguageAtEachWaveThroughItsBody) {
    level(at("Objects/Vide_Grenier/Haut_parleur_rurizizerizu", "HP", {200, -30}));
    auto* hp = get<game::Haut_parleur_rurizizerizu>("HP");
    // Tells whether the voice now playing belongs to the given language's set.
    auto in = [&](bool english) {
        for (AudioVoice* v : hp->players(english))
            if (v == hp->playing()) return true;
        return false;
    };
    EXPECT_EQ(hp->detected_language, "FR");
    EXPECT_TRUE(in(false));
    Node* body = get("HP/Corps");
    // The body answers to the coloured names only, not to the bare one. The calls below go to the
    // body, while the language is read on its parent.
    EXPECT_FALSE(body->has_method("desimplantation"));
    body->call("desimplantation_rouge");
    EXPECT_EQ(hp->detected_language, "ENG");
    EXPECT_TRUE(in(true));
    body->call("desimplantation_blanche");
    EXPECT_TRUE(in(false));
    // One shake and one recall for each of the two waves.
    EXPECT_EQ(chip_hero()->shakes, 2);
    EXPECT_EQ(chip_hero()->recalls, 2);
}

}  // namespace
}  // namespace mir
