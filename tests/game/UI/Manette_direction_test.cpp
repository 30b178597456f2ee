// The direction pads: touches become arrow-key events that go through the bindings, looks by
// style, the console pad's replacement and the pixel pad's machine type.
#include <gtest/gtest.h>

#include "engine/input/input_map.h"
#include "engine/input/key_codes.h"
#include "engine/scene/scene_file.h"
#include "game/UI/Manette/Manette_direction.h"
#include "game/UI/pads_fixture.h"
#include "game/common/node_util.h"

namespace mir::test {
namespace {

// Tests drive the pads from the outside: a touch goes to a named part of the pad, the tree is
// stepped, and the result is read back either from the tree's Input or from the visibility of the
// pad's style nodes. Input state, the style and the machine type live outside the pad, so a test
// can change them while a finger is still down. Those that need other pads load small virtual
// levels instead of the one the base fixture starts.
class DirectionPadTest : public PadsTest {
protected:
    // Asks the tree's Input and not the pad, so true means that the key event also matched a
    // binding of the action.
    bool held(const char* action) { return Input::of(*tree).is_action_pressed(action); }
    bool shown(Node* n, const std::string& path) { return game::util::is_shown(n, path); }
};

TEST_F(DirectionPadTest, TwoFingersHoldTwoActionsAndEachTouchIsOneKeyPair) {
    start("Android");
    Node* pad = direction_pad();
    // Edges of "up" and "right" over the whole run: one press and one release each.
    int edges[2][2] = {};
    // Samples after each tick, because the just-pressed and just-released flags mark edges and a
    // later look would miss them. Each bool adds 0 or 1 to its counter.
    auto run = [&](int ticks) {
        for (int i = 0; i < ticks; ++i) {
            step();
            const char* actions[] = {"up", "right"};
            for (int a = 0; a < 2; ++a) {
                edges[a][0] += Input::of(*tree).is_action_just_pressed(actions[a]);
                edges[a][1] += Input::of(*tree).is_action_just_released(actions[a]);
            }
        }
    };
    // Finger indexes 0 and 1 keep the touches apart: lifting finger 0 must release "up" and leave
    // "right" held.
    touch(pad, "haut", true, 0);
    touch(pad, "droite", true, 1);
    run(3);
    EXPECT_TRUE(held("up"));
    EXPECT_TRUE(held("right"));
    // The key itself is down as well, which an action set directly by the pad would not show.
    EXPECT_TRUE(Input::of(*tree).is_key_pressed(Key::Up));
    touch(pad, "haut", false, 0);
    run(3);
    EXPECT_FALSE(held("up"));
    EXPECT_TRUE(held("right"));
    touch(pad, "droite", false, 1);
    run(3);
    EXPECT_FALSE(held("right"));
    // The counters cover all nine ticks, so a key sent again during the hold that made a second
    // press edge would give 2 here.
    for (auto& e : edges) {
        EXPECT_EQ(e[0], 1);
        EXPECT_EQ(e[1], 1);
    }
}

TEST_F(DirectionPadTest, AnArrowUnboundFromItsActionDrivesNothing) {
    start("Android");
    InputMap& map = Input::of(*tree).map();
    // Erasing takes the arrow out of "left", and J then gives the action a binding that this touch
    // does not send. The key is therefore down while the action stays up.
    map.action_erase_events("left");
    map.action_add_event("left", InputEvent::key(Key::J, true));
    touch(direction_pad(), "gauche", true);
    step(2);
    EXPECT_TRUE(Input::of(*tree).is_key_pressed(Key::Left));
    EXPECT_FALSE(held("left"));
    touch(direction_pad(), "gauche", false);
    step();
}

// Both halves take the pad away with the finger still down, so the action has to end without any
// release touch.
TEST_F(DirectionPadTest, HiddenOrFreedWhileHeldLetsGo) {
    start("Android");
    Node* pad = direction_pad();
    touch(pad, "bas", true);
    step(2);
    ASSERT_TRUE(held("down"));
    global->hide_ui_elements();  // a dialog opens
    step(2);
    EXPECT_FALSE(held("down"));
    global->show_ui_elements();
    // This release arrives after the action has already ended. It lifts the finger so that the
    // second half begins with a fresh touch.
    touch(pad, "bas", false);
    step();

    touch(pad, "gauche", true);
    step(2);
    ASSERT_TRUE(held("left"));
    // The node is deleted later than this call, hence the steps before the check. The pointer must
    // not be used after them.
    pad->queue_free();
    step(2);
    EXPECT_FALSE(held("left"));
}

TEST_F(DirectionPadTest, LooksByStyleAndTheInvisibleLookStays) {
    struct Case {
        const char* start_style;
        bool vitre, console, invisible;
    };
    const Case cases[] = {
        {"vitre", true, false, false}, {"console", false, true, false}, {"invisible", false, false, true}};
    for (const Case& c : cases) {
        // The style is set before the start because the table checks the look a pad picks by
        // itself when it is created.
        global->set_controller_style(c.start_style);
        start();
        Node* pad = direction_pad();
        EXPECT_EQ(shown(pad, "Style_Vitre"), c.vitre) << c.start_style;
        EXPECT_EQ(shown(pad, "Style_Console"), c.console) << c.start_style;
        EXPECT_EQ(shown(pad, "Style_Invisble"), c.invisible) << c.start_style;
    }
    // The loop ended on "invisible", so this is a change from "invisible" to "vitre" on a running
    // pad: the new look appears and the invisible one remains shown beside it.
    global->set_controller_style("vitre");
    direction_pad()->call("check_manette_style");
    EXPECT_TRUE(shown(direction_pad(), "Style_Vitre"));
    EXPECT_FALSE(shown(direction_pad(), "Style_Console"));
    EXPECT_TRUE(shown(direction_pad(), "Style_Invisble"));
}

TEST_F(DirectionPadTest, ConsoleHighlightOnlyInConsoleStyleAndAlwaysHiddenOnRelease) {
    start("Android");
    Node* pad = direction_pad();
    const std::string hl = "Style_Console/ManettedirectionconsoleHaut";
    touch(pad, "haut", true);
    step();
    EXPECT_FALSE(shown(pad, hl));
    touch(pad, "haut", false);
    step();
    global->set_controller_style("console");
    touch(pad, "haut", true);
    step();
    EXPECT_TRUE(shown(pad, hl));
    // The style changes under the finger, so the release runs in a style that shows no highlight.
    // Hiding it only in console style would leave it lit.
    global->set_controller_style("vitre");
    touch(pad, "haut", false);
    step();
    EXPECT_FALSE(shown(pad, hl));
}

TEST_F(DirectionPadTest, ConsolePadGivesItsPlaceToTheMainPadInStyleVitre) {
    // The siblings before and after pin the position: three children with the pad at index 1 mean
    // it was swapped in place, neither appended nor doubled.
    SceneLibrary::get().add_virtual("Test/PadConsole", R"({"root": {"type": "Node2D", "name": "Niveau", "children": [
        {"type": "Control", "name": "UI", "children": [
          {"type": "Node2D", "name": "Avant"},
          {"instance": "UI/Manette/Manette_direction_console", "name": "Manette_direction"},
          {"type": "Node2D", "name": "Apres"}]}]}})");
    for (const char* style : {"vitre", "console", "invisible"}) {
        global->set_controller_style(style);
        load_level("Test/PadConsole");
        step();
        Node* ui = tree->current_scene()->get_node_or_null("UI");
        ASSERT_EQ(ui->get_child_count(), 3) << style;
        Node* pad = ui->get_child(1);
        EXPECT_EQ(pad->get_name(), "Manette_direction");
        // Exactly one of the two casts succeeds for each style, which also requires that neither
        // pad class derives from the other.
        bool replaced = std::string(style) == "vitre";
        EXPECT_EQ(dynamic_cast<game::Manette_direction*>(pad) != nullptr, replaced) << style;
        EXPECT_EQ(dynamic_cast<game::Manette_direction_console*>(pad) != nullptr, !replaced) << style;
    }
}

TEST_F(DirectionPadTest, PixelPadFollowsTheMachineType) {
    SceneLibrary::get().add_virtual("Test/PadPixel", R"({"root": {"type": "Node2D", "name": "Niveau", "children": [
        {"instance": "UI/Manette/Manette_direction_pixel", "name": "Manette_direction"}]}})");
    const std::pair<const char*, bool> cases[] = {{"", true}, {"smartphone", true}, {"ordinateur", false}};
    for (auto [type, visible] : cases) {
        global->current_type = type;
        load_level("Test/PadPixel");
        EXPECT_EQ(shown(tree->current_scene(), "Manette_direction/Style_Pixel"), visible) << type;
    }
    // Still empty at start: shown, then hidden by a later check.
    global->current_type = "";
    load_level("Test/PadPixel");
    Node* pad = tree->current_scene()->get_node_or_null("Manette_direction");
    // The first row of the table saw the same load leave the look visible, so the hidden state
    // below comes from this call.
    pad->call("check_manette_style");
    EXPECT_FALSE(shown(pad, "Style_Pixel"));
}

}  // namespace
}  // namespace mir::test
