// The animals and the signpost birds: the spider's stops, the mouse's pause and the hero's pull,
// the frog's leap, the crossing titmouse's wrap, the trailing titmouse's overshoot and its cap
// through the death flies' group, and the birds' signs in the run state's `text_box`.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/scene/scene_tree.h"
#include "game/World/common/titmice.h"
#include "game/World/decors/animaux/Araignée-profil.h"
#include "game/World/decors/animaux/Souris.h"
#include "game/World/decors/animaux/grenouille.h"
#include "game/World/decors/animaux/oiseau-mesange.h"
#include "game/World/decors/animaux/oiseau-mesange_suiveur.h"
#include "game/common/names.h"
#include "game/common/node_util.h"
#include "garden_fixture.h"

namespace mir {
namespace {

// The level's speech label, counting what the tutorial bird asks of it.
class SpeechLabel : public Node2D {
    MIR_CLASS(SpeechLabel, Node2D)
public:
    int opened = 0, closed = 0;
    void Ouvre_le_texte() { ++opened; }
    void Arrete_le_texte() { ++closed; }
};
// Both methods are bound under their string names, so a caller that knows the label only as a node
// can reach them.
MIR_REGISTER_SCRIPT(SpeechLabel, "Test/SpeechLabel") {
    c.method("Ouvre_le_texte", &SpeechLabel::Ouvre_le_texte);
    c.method("Arrete_le_texte", &SpeechLabel::Arrete_le_texte);
}

using AnimalTest = test::GardenTest;
namespace names = game::names;

TEST_F(AnimalTest, ASpiderStopsStillTurnsWhenItsStopEndsAndASecondStopRestartsIt) {
    level(at(names::kProfileSpider, "Araignee", {0, -4}));
    auto* spider = get<game::Araignee_profil>("Araignee");
    // With both chances at zero no random jump or stop can fall among the counted frames; the test
    // starts each stop itself.
    spider->jump_chance = spider->stop_chance = 0;
    step(10);
    ASSERT_TRUE(spider->is_on_floor());
    EXPECT_GT(spider->get_position().x, 0) << "it walks right at first";

    // The length of a stop is drawn between 1 and 5 seconds, so only its range can be checked.
    spider->random_stop();
    EXPECT_GE(spider->stop_left, 1.0);
    EXPECT_LE(spider->stop_left, 5.0);
    EXPECT_EQ(spider->animation(), "pause");
    const double x = spider->get_position().x;
    run(0.5);
    EXPECT_NEAR(spider->get_position().x, x, 1e-3);
    spider->random_stop();  // a second stop during the first: a fresh countdown
    EXPECT_GE(spider->stop_left, 1.0);
    // The shortest fresh countdown is 1 s, or 60 frames, and 0.9 s is 54, so the spider must still
    // stand here whatever was drawn.
    run(0.9);
    EXPECT_EQ(spider->direction, 1) << "still stopped";
    // Cutting the countdown to 0.05 s, three frames, spares a wait of up to five seconds; the four
    // steps carry it just past its end.
    spider->stop_left = 0.05;
    step(4);
    EXPECT_EQ(spider->direction, -1) << "the stop ended with a turn";
    EXPECT_EQ(spider->animation(), "marche");
    step(10);
    // `x` was taken at the first stop and the spider has stood there since, so ten frames of
    // walking left must bring it below that value.
    EXPECT_LT(spider->get_position().x, x);
}

TEST_F(AnimalTest, APausedMouseKeepsItsVelocityAndTheHerosTouchPullsItToHisSide) {
    level(at(names::kMouse, "Souris", {0, -4}));
    auto* mouse = get<game::Souris>("Souris");
    step();
    mouse->velocity = {12, 0};
    mouse->can_walk = false;
    mouse->pause_time = -10;  // a long pause
    const double x = mouse->get_position().x;
    // Thirty frames are half a second, so 12 px/s should carry the mouse 6 px, give or take 0.3.
    step(30);
    EXPECT_NEAR(mouse->get_position().x - x, 12 * 0.5, 0.3) << "moving on through the pause";
    EXPECT_EQ(mouse->animation(), "idle");
    EXPECT_TRUE(mouse->mirrored()) << "mirrored going right";

    // The hero's height matters to the sideways pull: it stays below 60 when he is above, yet none
    // of it goes into `velocity.y`.
    move_hero({-10, -20});  // inside `souris`, left of it and above
    EXPECT_TRUE(mouse->hero_touch);
    EXPECT_LT(mouse->velocity.x, 0);
    EXPECT_GT(mouse->velocity.x, -60) << "less than 60 with the hero above";
    EXPECT_EQ(mouse->velocity.y, 0);
    EXPECT_EQ(mouse->animation(), "marche");
    move_hero({-350, -12});
    EXPECT_FALSE(mouse->hero_touch);
    EXPECT_TRUE(mouse->is_moving);
    EXPECT_LT(mouse->pause_time, 0.05) << "its pause started again";
}

TEST_F(AnimalTest, AFrogSitsItsPeriodAndLeaps90PxWhenTheHeroComesEvenInTheAir) {
    level(at(names::kFrog, "Grenouille", {0, -5}));
    auto* frog = get<game::grenouille>("Grenouille");
    // `step_until` gives the number of frames it took, or a negative number if the limit passed
    // first, hence the check that follows before the ground height is read.
    const int landed = step_until([&] { return frog->can_jump; }, 60);
    ASSERT_GE(landed, 0);
    const double ground = frog->get_position().y;
    // Counting starts on the frame where `can_jump` turned true, so `sat` is the whole wait. Half
    // a pixel of rise marks the hop, and 240 frames give it four seconds to come.
    const int sat = step_until([&] { return frog->get_position().y < ground - 0.5; }, 240);
    EXPECT_NEAR(sat / 60.0, frog->jump_period, 3.0 / 60) << "it sits its period, then hops";

    // Airborne: the hero's touch still sends it up 90 px, its side speed reversed.
    frog->set_position({0, -200});
    frog->velocity = {40, 50};
    // The ordinary hop is ruled out, so the launch below can only come from the hero's touch.
    frog->can_jump = false;
    step();
    // One tick instead of the usual two, so the height is read soon after the launch and little of
    // the climb is lost from the measure.
    move_hero({0, -200}, 1);
    step_until([&] { return frog->velocity.y < -250; }, 3);
    EXPECT_EQ(frog->velocity.x, -40);
    const double start = frog->get_position().y;
    // Y grows downward, so the highest point is the smallest y. It is kept over a full second
    // because the frog is already falling again by the last frames.
    double top = start;
    for (int i = 0; i < 60; ++i) {
        step();
        top = std::min(top, frog->get_position().y);
    }
    EXPECT_NEAR(start - top, 90, 4);
}

TEST_F(AnimalTest, ACrossingTitmouseWrapsRoundTheScreenAndFliesOnTheSameWay) {
    level(R"({"type": "Node2D", "name": "Ciel", "children": [)" + at(names::kTitmouseCrossing, "Mesange", {650, 100}) +
          "]}");
    auto* bird = get<game::oiseau_mesange>("Ciel/Mesange");
    step();
    EXPECT_NEAR(bird->speed, 30 / 0.7, 1e-9) << "only its first frame flies at 100";
    // At 30 / 0.7, about 42.9 px/s, 120 frames cover some 86 px, so the bird must wrap before it
    // gets much past x 737.
    const int frames = step_until([&] { return bird->get_position().x < 0; }, 120);
    ASSERT_GE(frames, 0);
    // The wrap places the bird at exactly -32 instead of shifting it by a width, and its new
    // height must fall within 0 to 360.
    EXPECT_DOUBLE_EQ(bird->get_position().x, -32);
    EXPECT_GE(bird->get_position().y, 0);
    EXPECT_LE(bird->get_position().y, 360);
    step(5);
    EXPECT_GT(bird->get_position().x, -32) << "still flying right";
    EXPECT_EQ(bird->animation(), "fly");
    EXPECT_TRUE(bird->mirrored());
}

TEST_F(AnimalTest, ATrailingTitmouseWithinItsThresholdOvershootsThenTurnsBack) {
    level(at(names::kTitmouse, "Suiveur", {-330, -60}));
    auto* bird = get<game::oiseau_mesange_suiveur>("Suiveur");
    step();
    bird->follow(gardener());
    bird->FOLLOW_HEIGHT = 100;  // well above him, away from the zone that turns it round
    bird->FOLLOW_WEIGHT = 0;
    bird->countdown = 100;  // no swing for this test
    bird->offset = 0;
    bird->speed = 60;
    bird->velocity = {60, 0};
    // The target is worked out as the bird does it: the hero's place raised by `FOLLOW_HEIGHT`,
    // with no sideways offset since `offset` and `FOLLOW_WEIGHT` are zero.
    const Vector2 target = gardener()->get_global_position() + Vector2{0, -100};
    // It starts 30 px left of the target and already flies right, so `furthest` runs from about
    // -30, through 0 at the target, to positive values beyond it.
    bird->set_global_position(target + Vector2{-30, 0});
    double furthest = -1e9;
    for (int i = 0; i < 40; ++i) {
        step();
        furthest = std::max(furthest, bird->get_global_position().x - target.x);
    }
    EXPECT_GT(furthest, 39) << "it kept its velocity past the target";
    EXPECT_LT(bird->velocity.x, 0) << "then turned back";
    EXPECT_TRUE(bird->facing_left());

    gardener()->queue_free();
    // The hero is only freed during this step, so the velocity to compare with is read after it.
    step();
    const Vector2 v = bird->velocity;
    step(5);
    EXPECT_EQ(bird->velocity, v) << "its hero gone, it steers no more";
}

TEST_F(AnimalTest, TrailingTitmiceJoinTheDeathFliesSoASecondSendStopsAtSeven) {
    level("");
    game::titmice::send(tree->current_scene());
    step();
    ASSERT_EQ(group("mouche_mort").size(), 1u);
    Node* bird = group("mouche_mort")[0];
    // The bird hangs from the root and not from the level, which is why the test frees it itself
    // at the end.
    EXPECT_EQ(bird->get_parent(), tree->root());
    EXPECT_EQ(bird->scene_file_path(), names::kTitmouse);
    add_flies(6);
    game::titmice::send(tree->current_scene());
    step();
    EXPECT_EQ(group("mouche_mort").size(), 7u) << "seven already: the new send makes none";
    // Just over ten seconds, long enough for the first send to come round to its next bird and
    // find the group full.
    run(10.1);
    EXPECT_EQ(group("mouche_mort").size(), 7u) << "nor does the first one's next bird";
    bird->queue_free();
}

TEST_F(AnimalTest, SignBirdsShowTheirTextAndLeaveAReplacedOneAlone) {
    level(at(names::kSignBird, "Oiseau", {0, -10}) + "," +
          at(names::kTextSignBird, "Texte", {200, -10}, R"(, "text": "Bonjour !", "text_eng": "Hello!")"));
    move_hero({0, -12});
    EXPECT_EQ(game::util::current_animation(get<Node>("Oiseau"), "AnimatedSprite"), "coucou");
    EXPECT_EQ(global->text_box, "") << "the plain bird only greets";
    move_hero({200, -12});
    EXPECT_EQ(global->text_box, "Bonjour !");
    move_hero({-350, -12});
    EXPECT_EQ(global->text_box, "");
    move_hero({200, -12});
    run(4.2);  // "coucou" has played out while he stands there
    EXPECT_EQ(global->text_box, "");
    EXPECT_EQ(game::util::current_animation(get<Node>("Texte"), "AnimatedSprite"), "idle");
    move_hero({-350, -12});

    move_hero({200, -12});
    // Another sign is imitated by overwriting the text while the hero still stands in the zone. On
    // leaving, the bird clears `text_box` only if it still holds the bird's own text.
    global->text_box = "Autre panneau";
    move_hero({-350, -12});
    EXPECT_EQ(global->text_box, "Autre panneau") << "another sign's text stays";

    get<CanvasItem>("Texte")->set_visible(false);
    global->text_box = "";
    move_hero({200, -12});
    EXPECT_EQ(global->text_box, "") << "a hidden bird shows nothing";
}

TEST_F(AnimalTest, TheTutorialBirdOpensAndClosesTheLevelsLabelAndItsOuterZoneClearsTheText) {
    level(at(names::kTutorialBird, "Tuto", {0, -10}, R"(, "text": "Saute !")"));
    auto label = std::make_unique<SpeechLabel>();
    label->set_name("Label");
    // The tree takes ownership of the label; the raw pointer kept here serves to read the counters
    // until the label is freed further down.
    auto* speech = static_cast<SpeechLabel*>(get<Node>("UI")->add_child(std::move(label)));
    move_hero({0, -12});
    EXPECT_EQ(global->text_box, "Saute !");
    EXPECT_EQ(speech->opened, 1);
    // The two zones have separate duties: leaving the inner one closes the label but keeps the
    // text, and leaving the outer one closes it again and empties the text.
    move_hero({100, -12});  // out of `zonepancarte`, still inside `zonepancarte2`
    EXPECT_EQ(speech->closed, 1);
    EXPECT_EQ(global->text_box, "Saute !");
    global->text_box = "Autre";
    move_hero({-350, -12});  // out of the outer zone: cleared whatever it holds
    EXPECT_EQ(global->text_box, "");
    EXPECT_EQ(speech->closed, 2);

    get<CanvasItem>("Tuto")->set_visible(false);
    move_hero({0, -12});
    EXPECT_EQ(speech->opened, 1) << "hidden, it ignores the hero";
    EXPECT_EQ(global->text_box, "");
    speech->queue_free();
    step();
    // The hero walks out while the bird is still hidden, so that showing it and bringing him back
    // makes a fresh entry.
    move_hero({-350, -12});
    get<CanvasItem>("Tuto")->set_visible(true);
    move_hero({0, -12});
    EXPECT_EQ(global->text_box, "Saute !") << "no label: only the label is missed";
}

}  // namespace
}  // namespace mir
