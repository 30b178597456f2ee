// The reduced item pads: each one's ring, its start, and the older inventory's cassette count.
#include <gtest/gtest.h>

#include "engine/os/os.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/timer.h"
#include "game/UI/Manette/Manette_action_variants.h"
#include "game/common/node_util.h"
#include "game/support/game_fixture.h"

namespace mir::test {
namespace {

using namespace game::pad;

// Fixture for the reduced pads. start() builds a small HUD round any pad scene, pad() finds the
// pad by its node name, and hit() sends a whole key press over two frames. A test may call start()
// several times to compare scenes, styles or systems.
class VariantsTest : public GameTest {
protected:
    // The system name belongs to a single OS object shared by the whole test program, so a test
    // that set "Android" would affect later ones if it weren't put back.
    void TearDown() override {
        GameTest::TearDown();
        OS::get().set_name("X11");
    }
    // A level whose HUD holds the pad of scene `scene` under the name "Manette_action".
    Node* start(const std::string& scene) {
        // Each level gets its own number, so a second start in the same test registers a new scene
        // description and doesn't reuse an earlier name.
        const std::string name = "Test/Variante_" + std::to_string(++levels_);
        SceneLibrary::get().add_virtual(name, R"({"root": {"type": "Node2D", "name": "Niveau", "children": [
            {"type": "Control", "name": "UI", "children": [
              {"type": "Node2D", "name": "Avant"},
              {"instance": ")" + scene + R"(", "name": "Manette_action"}]}]}})");
        load_level(name);
        return pad();
    }
    // The lookup goes by path and name, so it also finds a pad that has taken the place of the one
    // first loaded.
    Node* pad() { return tree->current_scene()->get_node_or_null("UI/Manette_action"); }
    // The release gets a frame of its own, so two hits in a row are seen as two separate presses.
    void hit(const std::string& action) {
        press(action);
        step();
        release(action);
        step();
    }
    int levels_ = 0;
};

TEST_F(VariantsTest, EveryReducedPadPausesTheGameForAMomentAtStartExceptPixel) {
    const std::pair<const char*, bool> cases[] = {
        {"UI/Manette/Manette_action_carte", true},  {"UI/Manette/Manette_action_run", true},
        {"UI/Manette/Manette_action_prison", true}, {"UI/inventaire/Inventaire", true},
        {"UI/Manette/Manette_action_Pixel", false}, {"UI/Manette/Manette_action", false}};
    for (auto [scene, pauses] : cases) {
        start(scene);
        EXPECT_EQ(tree->is_paused(), pauses) << scene;
        // 20 frames are about 0.33 s, just past the 0.3 s pause. Frames go on being stepped while
        // the tree is paused, or the pause could never end.
        step(20);
        EXPECT_FALSE(tree->is_paused()) << scene << ": unpaused 0.3 s later";
    }
}

// The pad that paused the tree is also the one that would unpause it. If it goes away first, it
// has to lift the pause on leaving, or the game would stay frozen with nothing left to release it.
TEST_F(VariantsTest, APadFreedDuringItsPausedStartLeavesTheGameUnpaused) {
    Node* p = start("UI/Manette/Manette_action_carte");
    ASSERT_TRUE(tree->is_paused());
    p->queue_free();  // the scene changes at once, say
    step();
    EXPECT_FALSE(tree->is_paused());
}

TEST_F(VariantsTest, PrisonPadTogglesBoucheAndMainOnlyWithAMouth) {
    auto* prison = dynamic_cast<game::Manette_action_prison*>(start("UI/Manette/Manette_action_prison"));
    ASSERT_NE(prison, nullptr);
    // Lets the pause at the start run out before keys are sent.
    step(20);
    // An Arrosoir is in stock, but this pad's ring holds only Bouche and Main, so the keys must
    // never stop on it.
    global->inventory.set("arrosoir", 1);
    EXPECT_EQ(global->selected_item, "Main");
    for (const char* expected : {"Bouche", "Main", "Bouche"}) {
        hit("right_item");
        EXPECT_EQ(global->selected_item, expected);
    }
    hit("left_item");
    EXPECT_EQ(global->selected_item, "Main");
    // Without Bouche the ring has only Main left, and both keys must leave the selection alone.
    global->inventory.set("bouche", 0);
    for (const char* a : {"right_item", "left_item"}) {
        hit(a);
        EXPECT_EQ(global->selected_item, "Main") << a;
    }
}

TEST_F(VariantsTest, ConsolePadGivesItsPlaceToAFullPadInStyleVitre) {
    for (const char* style : {"vitre", "console"}) {
        SCOPED_TRACE(style);
        global->set_controller_style(style);
        start("UI/Manette/Manette_action_console");
        Node* ui = tree->current_scene()->get_node("UI");
        // Two children, Avant and one pad, mean that the old pad is already gone when the level
        // has loaded and doesn't linger beside the new one.
        ASSERT_EQ(ui->get_child_count(), 2);
        // Avant takes index 0, so finding the pad at index 1 shows that the replacement kept its
        // place among its siblings, and with it its drawing order.
        Node* at = ui->get_child(1);
        bool replaced = std::string(style) == "vitre";
        EXPECT_EQ(dynamic_cast<game::Manette_action_console*>(at) == nullptr, replaced);
        // The name has to survive the replacement, because other code and pad() find the pad by
        // it.
        EXPECT_EQ(at->get_name(), "Manette_action");
        EXPECT_EQ(at->is_in_group("manette"), replaced);
    }
}

TEST_F(VariantsTest, PixelPadHiddenOnComputersShownOnPhones) {
    for (auto [os, shown] : {std::pair{"X11", false}, std::pair{"Android", true}}) {
        OS::get().set_name(os);
        Node* p = start("UI/Manette/Manette_action_Pixel");
        // The path "." asks about the pad node itself, not one of its parts.
        EXPECT_EQ(game::util::is_shown(p, "."), shown) << os;
        EXPECT_EQ(p->get("style").as_string(), shown ? "console" : "invisible");
    }
}

TEST_F(VariantsTest, OlderInventoryKeepsTheCassetteCountOverStarts) {
    write_user_file("cassette0.wav", "x");
    write_user_file("cassette1.wav", "x");
    // The count is set from the files at each start. If it were added instead, two files would
    // give 2, 4 and 6 over the three runs.
    for (int run = 0; run < 3; ++run) {
        start("UI/inventaire/Inventaire");
        step(20);
        EXPECT_EQ(global->get_item_count("cassette"), 2) << "start " << run;
    }
    // A count above the files present is left as it is.
    global->inventory.set("cassette", 5);
    start("UI/inventaire/Inventaire");
    EXPECT_EQ(global->get_item_count("cassette"), 5);
}

TEST_F(VariantsTest, RunPadKnowsOnlyFleurAndTomate) {
    global->inventaire_graine = Dictionary();
    // The bag holds only a Carotte, which this pad doesn't know, so to it the bag looks empty: it
    // shows Tomate with 0 and the key finds no other kind to go to.
    global->add_item_graine("carotte");
    global->set_jardinage_mode(true);
    Node* p = start("UI/Manette/Manette_action_run");
    step(20);
    EXPECT_EQ(game::util::caption(p, "ItemNameLabel"), "Tomate");
    EXPECT_EQ(game::util::caption(p, "ItemFrame2/ItemCountLabel"), "0");
    hit("right_item");
    EXPECT_EQ(game::util::caption(p, "ItemNameLabel"), "Tomate");
}

// Keys pressed during the choice must not restart its timer, otherwise a player who keeps browsing
// would stay in it for as long as the keys go on.
TEST_F(VariantsTest, CarteSeedChoiceEndsOneTimerPeriodAfterItBegan) {
    global->inventaire_graine = Dictionary();
    for (const char* k : {"fleur", "tomate", "carotte"}) global->add_item_graine(k);
    Node* p = start("UI/Manette/Manette_action_carte");
    step(20);
    global->set_jardinage_mode(true);
    p->call("update_display");
    // The expected length is read from the scene's own Timer, so the test still holds if that
    // period is changed.
    const double period = p->get_node_as<Timer>("TimerChoixGraine")->wait_time;
    int ticks = 0;
    while (global->is_jardinage_mode_active() && ticks < 600) {
        // Right and left take turns in blocks of 10 frames, for example right pressed at tick 0
        // and released at 2, then left at 10 and 12. The action stays the same within a block, so
        // the release matches its press.
        const char* a = ticks % 20 < 10 ? "right_item" : "left_item";
        if (ticks % 10 == 0) press(a);
        if (ticks % 10 == 2) release(a);
        step();
        ++ticks;
    }
    // Ticks are frames of 1/60 s, and the tolerance of 0.1 s allows about 6 of them. The limit of
    // 600 ticks above keeps a choice that never ends from hanging the test.
    EXPECT_NEAR(ticks / 60.0, period, 0.1);
}

}  // namespace
}  // namespace mir::test
