// HUD widgets: the lives-and-health counter and the tutorial speech label.
#include <gtest/gtest.h>

#include "engine/anim/animated_sprite.h"
#include "engine/scene/scene_file.h"
#include "game/UI/CoinCounter/CoinCounter.h"
#include "game/UI/DialogBox/DialogBox.h"
#include "game/support/game_fixture.h"

namespace mir::test {
namespace {

// Fixture that loads both widgets from their own scenes into a CanvasLayer, so child nodes such as
// Vie and Particles are the real ones. Tests change the shared global state, run a frame and read
// what the widgets show.
class HudTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        SceneLibrary::get().add_virtual("Test/Hud", R"({"root": {"type": "Node2D", "name": "Hud", "children": [
          {"type": "CanvasLayer", "name": "UI", "children": [
            {"instance": "UI/CoinCounter/CoinCounter", "name": "CoinCounter"},
            {"instance": "UI/DialogBox/DialogBox", "name": "Label"}]}]}})");
        load_level("Test/Hud");
    }
    game::CoinCounter* counter() { return tree->current_scene()->get_node_as<game::CoinCounter>("UI/CoinCounter"); }
    std::string health() { return counter()->get_node_as<AnimatedSprite>("Vie")->get_animation(); }
};

// Checks the mapping alone, without a scene. From 1 to 5 coins each count has its own picture, and
// higher counts keep the top one: 9 gives "vie+1" just as 5 does.
TEST(CoinCounterTable, HealthPictureByCoins) {
    const std::pair<int, const char*> rows[] = {{0, ""},      {-1, ""},   {1, "vie-3"}, {2, "vie-2"},
                                                {3, "vie-1"}, {4, "vie"}, {5, "vie+1"}, {9, "vie+1"}};
    for (auto [coins, anim] : rows) EXPECT_EQ(game::CoinCounter::health_animation(coins), anim) << coins;
}

TEST_F(HudTest, ShowsLivesAndHealthAndBurstsOnceAtZeroLives) {
    // The counter is only compared after a frame has run, because it picks up the global values
    // while the tree steps. A new game shows 3 lives, and the picture "vie-1" stands for 3 coins.
    step();
    EXPECT_EQ(counter()->get_text(), "3");
    EXPECT_EQ(health(), "vie-1");
    // Coins and lives get different values so that a mix-up would show: the text must follow vie
    // (7) and the picture current_coins (5).
    global->current_coins = 5;
    global->vie = 7;
    step();
    EXPECT_EQ(counter()->get_text(), "7");
    EXPECT_EQ(health(), "vie+1");
    global->current_coins = 0;
    global->vie = 0;
    step();
    EXPECT_EQ(counter()->get_text(), "0");
    EXPECT_EQ(health(), "vie+1");  // at 0 coins the last picture stays
    EXPECT_TRUE(counter()->burst_done);
    auto* particles = counter()->get_node_or_null("Particles");
    // Emission is switched off by hand while lives stay at 0. If the burst were started again on
    // each frame, one of the next five would turn it back on.
    particles->set("emitting", false);
    step(5);
    EXPECT_FALSE(particles->get("emitting").as_bool());  // no second burst while lives stay at 0
}

TEST_F(HudTest, SpeechLabelOpensWithTheSignTextAndAnOpenLabelIgnoresANewOpen) {
    auto* label = tree->current_scene()->get_node_as<game::DialogBox>("UI/Label");
    ASSERT_TRUE(label);
    // A closed label is scaled to zero, and opening or closing it is a change of scale over time,
    // hence the 30 frames before each check of the scale.
    EXPECT_EQ(label->get_scale(), (Vector2{0, 0}));
    global->text_box = "Saute !";
    label->Ouvre_le_texte();
    step(30);
    EXPECT_EQ(label->get_text(), "Saute !");
    EXPECT_NEAR(label->get_scale().x, 1.0, 1e-6);
    global->text_box = "Autre";
    // The label is still open here, so the call must not take the new text_box value; the text is
    // read at once, with no frame in between.
    label->Ouvre_le_texte();
    EXPECT_EQ(label->get_text(), "Saute !");
    label->Arrete_le_texte();
    step(30);
    EXPECT_NEAR(label->get_scale().x, 0.0, 1e-6);
    EXPECT_FALSE(label->ouvert);
}

}  // namespace
}  // namespace mir::test
