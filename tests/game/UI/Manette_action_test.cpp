// The item pad: its rings and stops, the empty check, the seed choice, the modes, the cassette
// slot and the phone's slot panel, driven by injected actions and touches on a small HUD.
#include <gtest/gtest.h>

#include "engine/scene/scene_file.h"
#include "engine/ui/touch_screen_button.h"
#include "game/UI/pads_fixture.h"
#include "game/common/node_util.h"

namespace mir::test {
namespace {

using namespace game::pad;

// Fixture for the full item pad. Tests set the stock in the global inventory, start a HUD through
// PadsTest, then send actions or touches and compare the pad's own selection with the one it
// writes to the global state.
class ItemPadTest : public PadsTest {
protected:
    // Changes only the counts that are named; the other items keep theirs, so tests can layer one
    // call over another.
    void set_items(std::initializer_list<std::pair<const char*, int>> counts) {
        for (auto& [k, n] : counts) global->inventory.set(k, n);
    }
    // Replaces the whole seed bag, unlike set_items, so kinds that aren't named are gone. The
    // total is kept separately and has to be recomputed after the direct writes.
    void set_seeds(std::initializer_list<std::pair<const char*, int>> counts) {
        global->inventaire_graine = Dictionary();
        for (auto& [k, n] : counts) global->inventaire_graine.set(k, n);
        global->update_total_graine_count();
    }
    // Enters the seed choice as the hero does ("action" with "Graine" held).
    void open_seed_choice() {
        // The mode lives in the global state; the explicit refresh makes the pad show the seeds at
        // once instead of on a later frame.
        global->set_jardinage_mode(true);
        item_pad()->update_display();
    }
};

TEST_F(ItemPadTest, ItemRingStopsAtMainAndSkipsEmptyItems) {
    start();
    auto* pad = item_pad();
    // A new game's inventory: bouche 1, main 2, the others 0.
    EXPECT_EQ(global->selected_item, "Main");
    EXPECT_EQ(label("ItemNameLabel"), "Main");
    EXPECT_EQ(label("ItemFrame2/ItemCountLabel"), "2");
    // With only Bouche and Main in stock, the ring has two stops, so the left and right frames
    // both show Bouche.
    EXPECT_EQ(picture("ItemFrameLeft"), BOUCHE);
    EXPECT_EQ(picture("ItemFrameRight"), BOUCHE);
    hit("right_item");
    EXPECT_EQ(global->selected_item, "Bouche");
    hit("right_item");
    EXPECT_EQ(global->selected_item, "Main");
    hit("left_item");
    EXPECT_EQ(global->selected_item, "Bouche");

    struct Case {
        const char* what;
        std::initializer_list<std::pair<const char*, int>> counts;
        int from, dir, expected;
    };
    // Main is a stop even at count 0, which guarantees that a walk round the ring ends: with
    // nothing in stock both directions return MAIN. The other rows check that a walk passes over
    // empty items and wraps at both ends, as from MAIN back to CASSETTE.
    const Case cases[] = {
        {"all empty, forward", {{"bouche", 0}, {"main", 0}}, MAIN, +1, MAIN},
        {"all empty, backward", {{"bouche", 0}, {"main", 0}}, MAIN, -1, MAIN},
        {"vehicle labels are walked over", {{"bouche", 1}, {"cassette", 1}}, CASSETTE, +1, BOUCHE},
        {"backward wraps", {{"bouche", 0}, {"cassette", 1}}, MAIN, -1, CASSETTE},
        {"from Parapluie forward", {{"combinaison", 1}}, PARAPLUIE, +1, COMBINAISON},
    };
    for (const Case& c : cases) {
        // Each row starts from the same stock, and its own counts then override it, so no row
        // depends on the one before.
        set_items({{"bouche", 0}, {"main", 2}, {"arrosoir", 0}, {"parapluie", 0}, {"combinaison", 0}, {"cassette", 0}});
        set_items(c.counts);
        // The starting point is written straight to the pad, and only the returned item is
        // compared; no key is pressed.
        pad->selected_item = c.from;
        auto got = c.dir > 0 ? pad->get_next_available_item() : pad->get_previous_available_item();
        EXPECT_EQ(got, c.expected) << c.what;
    }
}

TEST_F(ItemPadTest, GiftsAndEmptiedItemsMoveTheSelectionForward) {
    start();
    auto* pad = item_pad();
    set_items({{"parapluie", 1}, {"cassette", 1}});
    // A gift selects the item itself, wherever the selection was before.
    pad->cado_parapluie();
    EXPECT_EQ(global->selected_item, "Parapluie");
    // A gift whose count is 0 moves on at once to the next choosable item after it.
    set_items({{"arrosoir", 0}});
    pad->cado_arrosoir();
    EXPECT_EQ(global->selected_item, "Parapluie");
    // The last cassette gone: the refresh that the inventory event brings moves on, wrapping.
    pad->cado_radio();
    EXPECT_EQ(global->selected_item, "Cassette");
    // No frame is stepped between the removal and the check, so the pad has to react inside the
    // remove_item call.
    global->remove_item("cassette");
    EXPECT_EQ(global->selected_item, "Bouche");
}

TEST_F(ItemPadTest, SeedRingStopsAtTomateAndAnEmptyKindGivesWay) {
    set_seeds({{"carotte", 2}, {"ronce", 1}});
    start();
    auto* pad = item_pad();
    open_seed_choice();
    // The ring is entered at a known kind, then refreshed so that the global selection agrees
    // before the steps are counted.
    pad->selected_graine = CAROTTE;
    pad->update_display();
    // During the seed choice the global item reads "graine" in lower case; outside it reads
    // "Graine". Code that compares the name must tell the two apart.
    EXPECT_EQ(global->selected_item, "graine");
    EXPECT_EQ(global->selected_graine.as_int(), CAROTTE);
    struct Step {
        const char* action;
        int expected;
    };
    // next: Ronce; next: Tomate (empty) is moved on to Carotte; previous from Carotte reaches
    // Tomate and comes back; previous from Ronce gives Carotte.
    const Step steps[] = {{"right_item", RONCE},
                          {"right_item", CAROTTE},
                          {"left_item", CAROTTE},
                          {"right_item", RONCE},
                          {"left_item", CAROTTE}};
    for (const Step& s : steps) {
        hit(s.action);
        EXPECT_EQ(pad->selected_graine, s.expected) << s.action;
        // The pad and the global state each hold the selected kind, and the label is derived from
        // it, so all three must agree after each key.
        EXPECT_EQ(global->selected_graine.as_int(), s.expected) << s.action;
        EXPECT_EQ(label("ItemNameLabel"), tr_graine(s.expected));
    }
    // "jump" ends the seed choice: the held item reads "Graine" again while seeds remain.
    hit("jump");
    EXPECT_FALSE(global->is_jardinage_mode_active());
    // The held item's name is brought up to date by the pad on the next frame, not by the key that
    // ends the mode.
    step();
    EXPECT_EQ(global->selected_item, "Graine");
}

TEST_F(ItemPadTest, StartsInTheSeedChoiceOnTheFirstKindWithSeeds) {
    set_seeds({{"tomate", 1}, {"ronce", 3}});
    // The mode is on before the pad exists, so its start has to pick the seed item and a kind by
    // itself. Tomate has 1 seed and comes before Ronce in the ring, although Ronce has more.
    global->set_jardinage_mode(true);
    start();
    EXPECT_EQ(item_pad()->selected_item, GRAINE);
    EXPECT_EQ(item_pad()->selected_graine, TOMATE);
    EXPECT_EQ(label("ItemNameLabel"), "Tomate");
}

// The last seed goes while the choice is open. The display falls back to Tomate, the fixed stop,
// with count 0, and when the choice ends there is no seed left to hold, so the selection goes to
// Main instead of "Graine".
TEST_F(ItemPadTest, BagEmptiedInTheSeedChoiceShowsTomateZeroThenMain) {
    set_seeds({{"fleur", 1}});
    start();
    open_seed_choice();
    EXPECT_EQ(label("ItemNameLabel"), "Fleur");
    global->remove_item_graine("fleur");
    step();
    EXPECT_EQ(label("ItemNameLabel"), "Tomate");
    EXPECT_EQ(label("ItemFrame2/ItemCountLabel"), "0");
    // The timer's handler is called directly, which ends the choice without waiting for the
    // period.
    item_pad()->_on_TimerChoixGraine_timeout();
    EXPECT_EQ(global->selected_item, "Main");
}

TEST_F(ItemPadTest, SeedChoiceEndsWhenItsTimerRunsOut) {
    set_seeds({{"fleur", 2}, {"carotte", 1}});
    start();
    open_seed_choice();
    step();
    // step_until gives the number of frames used: the choice must stay open for more than 60
    // frames (1 s), and the wait is limited to 600 (10 s).
    EXPECT_GT(step_until([&] { return !global->is_jardinage_mode_active(); }, 600), 60);
    EXPECT_EQ(global->selected_item, "Graine");
}

TEST_F(ItemPadTest, VehicleModeKeysLeaveTheSelectionTouchesMoveIt) {
    start("Android");
    auto* pad = item_pad();
    // In vehicle mode the three frames show the controls accelerate, eject and brake in place of
    // items, while the item selection is kept underneath for vehicule_off.
    pad->vehicule_on();
    EXPECT_EQ(picture("ItemFrame"), ACCELERATEUR);
    EXPECT_EQ(picture("ItemFrameLeft"), EJECT);
    EXPECT_EQ(picture("ItemFrameRight"), FREIN);
    // The right key is followed by the left one, and the selection must be on Main afterwards.
    hit("right_item");
    hit("left_item");
    EXPECT_EQ(pad->selected_item, MAIN);
    EXPECT_EQ(global->selected_item, "Main");
    // next: steps the hidden selection and holds "right_item" for the brake while down.
    touch(pad, "Bouton4", true);
    step();
    EXPECT_TRUE(Input::of(*tree).is_action_pressed("right_item"));
    EXPECT_EQ(pad->selected_item, BOUCHE);
    touch(pad, "Bouton4", false);
    step();
    EXPECT_FALSE(Input::of(*tree).is_action_pressed("right_item"));
    // previous: one "left_item" press and release per touch, then the step.
    int presses = 0, releases = 0;
    auto count = [&] {
        presses += Input::of(*tree).is_action_just_pressed("left_item");
        releases += Input::of(*tree).is_action_just_released("left_item");
    };
    touch(pad, "Bouton1", true);
    // The finger lifts after the first frame, but sampling goes on for all 20, so a release that
    // comes later or a repeated press is counted as well.
    for (int i = 0; i < 20; ++i) {
        step();
        count();
        if (i == 0) touch(pad, "Bouton1", false);
    }
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1);
    // One step back from Bouche wraps past the empty items to Main, so the two touches cancel out.
    EXPECT_EQ(pad->selected_item, MAIN);
    pad->vehicule_off();
    EXPECT_EQ(picture("ItemFrame"), MAIN);
}

TEST_F(ItemPadTest, RunModeShowsOnlyTheRunLook) {
    // Run mode has to be set before the pad starts, since the look is chosen then.
    global->set_mode_run(true);
    start();
    EXPECT_TRUE(game::util::is_shown(item_pad(), "Style_Run"));
    for (const char* look : {"Style_Vitre", "Style_console", "Style_Invisible", "ItemSpriteContainer", "ItemFrame2"})
        EXPECT_FALSE(game::util::is_shown(item_pad(), look)) << look;
    // The lower-case "main" is the value the global state had before; a refreshed pad would have
    // written "Main", as the ring tests show.
    EXPECT_EQ(global->selected_item, "main");  // nothing refreshed
}

TEST_F(ItemPadTest, LooksFollowTheControllerStyle) {
    start();
    auto* pad = item_pad();
    const std::pair<const char*, const char*> looks[] = {
        {"console", "Style_console"}, {"invisible", "Style_Invisible"}, {"vitre", "Style_Vitre"}};
    for (auto [style, look] : looks) {
        global->set_controller_style(style);
        // The style is a global setting; the pad is told to read it again so that the looks can be
        // compared without a frame in between.
        pad->check_manette_style();
        // Each style must show exactly one look, so the other three, Style_Run among them, are
        // checked to be hidden.
        for (const char* l : {"Style_Vitre", "Style_console", "Style_Invisible", "Style_Run"})
            EXPECT_EQ(game::util::is_shown(pad, l), std::string(l) == look) << style << " " << l;
    }
    // Console look: a press shows its highlight, the release hides it.
    global->set_controller_style("console");
    pad->check_manette_style();
    touch(pad, "Bouton2", true);
    step();
    EXPECT_TRUE(game::util::is_shown(pad, "Style_console/ManetteActionConsoleJump"));
    touch(pad, "Bouton2", false);
    step();
    EXPECT_FALSE(game::util::is_shown(pad, "Style_console/ManetteActionConsoleJump"));
}

TEST_F(ItemPadTest, RadioCassetteLockFreezesKeysAndTheCassetteSlot) {
    global->inventory.set("cassette", 1);
    start();
    auto* pad = item_pad();
    pad->cado_radio();
    // While the radio cassette is on, neither the item keys nor the slot keys RT and LT may change
    // anything; once it is off, right wraps from Cassette to Bouche as usual.
    pad->Radio_Cassette_ON();
    for (const char* a : {"left_item", "right_item", "RT", "LT"}) hit(a);
    EXPECT_EQ(global->selected_item, "Cassette");
    EXPECT_EQ(global->selected_K7, 0);
    pad->Radio_Cassette_OFF();
    hit("right_item");
    EXPECT_EQ(global->selected_item, "Bouche");
}

TEST_F(ItemPadTest, CassetteSlotWrapsAndIsBlockedWhileACassetteIsOut) {
    global->inventory.set("cassette", 1);
    start();
    auto* panel = tree->current_scene()->add_child(std::make_unique<StandInMenuK7>());
    item_pad()->cado_radio();
    // Slots run from 0 to 3, so RT from 3 gives 0 and LT from 0 gives 3.
    global->selected_K7 = 3;
    hit("RT");
    EXPECT_EQ(global->selected_K7, 0);
    hit("LT");
    EXPECT_EQ(global->selected_K7, 3);
    // The menu panel in the scene must be told about slot changes, or it would go on showing the
    // old slot.
    EXPECT_GT(static_cast<StandInMenuK7*>(panel)->refreshes, 0);
    // From here a thrown cassette is in the scene, and its presence alone blocks RT and LT.
    auto* k7 = static_cast<StandInK7*>(tree->current_scene()->add_child(std::make_unique<StandInK7>()));
    hit("RT");
    hit("LT");
    EXPECT_EQ(global->selected_K7, 3);
    // A slot button still switches every thrown cassette.
    item_pad()->on_slot_pressed(1);
    EXPECT_EQ(global->selected_K7, 1);
    // The slot button passes its number to the cassette, once, besides storing it in the global
    // state.
    EXPECT_EQ(k7->played, std::vector<int64_t>{1});
}

TEST_F(ItemPadTest, SlotPanelOnPhonesFromTheNextFrameWithTheFilesPresent) {
    for (const char* os : {"Android", "iOS", "X11"}) {
        SCOPED_TRACE(os);
        // Files exist for slots 0 and 2 only, and this gap shows that each button depends on its
        // own file and not on the number of files.
        write_user_file("cassette0.wav", "x");
        write_user_file("cassette2.wav", "x");
        // With no Bouche and the other items at 0, a single left from Main lands on Cassette, and
        // a second one returns to Main, ready for the next system in the loop.
        set_items({{"bouche", 0}, {"cassette", 1}});
        start(os);
        auto* pad = item_pad();
        EXPECT_FALSE(game::util::is_shown(pad, "Cassettes_Mobile"));
        hit("left_item");  // Main -> Cassette
        ASSERT_EQ(global->selected_item, "Cassette");
        // The panel follows the selection one frame later, so a check right after the key could
        // still see the old state.
        step();
        bool phone = std::string(os) != "X11";
        EXPECT_EQ(game::util::is_shown(pad, "Cassettes_Mobile"), phone);
        if (phone) {
            const bool present[] = {true, false, true, false};
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(game::util::is_shown(pad, "Cassettes_Mobile/Cassette" + std::to_string(k)), present[k]) << k;
        }
        hit("left_item");
        step();
        EXPECT_FALSE(game::util::is_shown(pad, "Cassettes_Mobile"));
        // The availability check looks at the files and gives the same answer on each system, even
        // on X11, where the panel stays hidden.
        EXPECT_TRUE(pad->is_cassette_available(2));
        EXPECT_FALSE(pad->is_cassette_available(1));
    }
}

// A pad node with no children at all: it must report the absent nodes in one message, not one for
// each part, and go on handling keys.
TEST_F(ItemPadTest, APadWithoutItsNamedPartsSaysSoOnceAndStillSelects) {
    SceneLibrary::get().add_virtual("Test/PadNu", R"({"root": {"type": "Node2D", "name": "Nu", "children": [
        {"type": "UI/Manette/Manette_action", "name": "Manette_action"}]}})");
    // The capture begins before the level loads, because the message is logged while the pad
    // starts.
    LogCapture log;
    load_level("Test/PadNu");
    auto* pad = tree->current_scene()->get_node_as<game::Manette_action>("Manette_action");
    EXPECT_EQ(log.count("nœuds absents"), 1);
    hit("right_item");
    EXPECT_EQ(global->selected_item, "Bouche");
    EXPECT_EQ(pad->selected_item, BOUCHE);
}

}  // namespace
}  // namespace mir::test
