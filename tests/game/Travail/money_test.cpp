// The pixel worker and the money: the speed table, the gestures and the pill machine (nothing
// without pieces, one sale per piece), pills (taken on entry, by carriers too, wearing off in
// steps), the truck's two counters, and the exit door: retirement from 33 pieces, the save
// reloaded below, once per visit, and a retirement timeline that never leads on.
#include <gtest/gtest.h>

#include "engine/dialog/dialog_node.h"
#include "game/World/Travail/PixelCarrier.h"
#include "game/World/Travail/PixelShop.h"
#include "game/World/Travail/Player_Pixel.h"
#include "game/World/Travail/Porte_pixel.h"
#include "game/common/names.h"
#include "game/common/node_util.h"
#include "work_fixture.h"

namespace mir {
namespace {

namespace names = game::names;
using game::Player_Pixel;

// The helpers look the hero up again at each call, because a test may build several floors and
// each one has its own hero.
class MoneyTest : public test::WorkTest {
protected:
    Player_Pixel* pixel_hero() { return get<Player_Pixel>("Player"); }
    std::string hero_anim() { return game::util::current_animation(get("Player"), "Sprite"); }
    std::string counter() { return game::util::caption(get("Player"), "ecran/Label"); }
};

// The base speed is 20. Sideways gives 20 * 2 = 40, and a diagonal has length 20 * 1.5 = 30, so
// each axis gets 30 / sqrt(2), about 21.2. Opposite keys cancel out.
TEST_F(MoneyTest, TheWorkerWalksTwiceAsFastSidewaysAndHalfAsFastAgainOnDiagonals) {
    struct Row {
        std::vector<const char*> keys;
        Vector2 velocity;
    };
    const double d = 30 / std::sqrt(2.0);
    const Row rows[] = {{{"up"}, {0, -20}},           {{"down"}, {0, 20}},         {{"right"}, {40, 0}},
                        {{"left"}, {-40, 0}},         {{"right", "down"}, {d, d}}, {{"left", "up"}, {-d, -d}},
                        {{"left", "right"}, {0, 0}}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.keys[0]);
        floor("", {100, 60});
        for (const char* k : r.keys) press(k);
        step(3);
        EXPECT_NEAR(pixel_hero()->velocity.x, r.velocity.x, 1e-6);
        EXPECT_NEAR(pixel_hero()->velocity.y, r.velocity.y, 1e-6);
        // The keys are let go before the next row, or they would add to its direction.
        for (const char* k : r.keys) release(k);
    }
}

// One gesture follows another here, and `action` stays true while one plays. Each new key
// therefore waits for it to clear.
TEST_F(MoneyTest, GesturesOverrideTheWalkAndTheGruntTurnsTheCarriersInTheZone) {
    floor(at("World/Travail/Ouvrier_Pixel", "C", {100, 75}), {100, 60});
    // A carrier with no speed stays 15 below the hero, inside the zone his grunt reaches.
    get<game::PixelCarrier>("C")->speed = 0;
    step(2);
    press("jump");
    step(2);
    EXPECT_EQ(hero_anim(), "fauche") << "no pieces";
    release("jump");
    step_until([&] { return !pixel_hero()->action; });
    hold("action", 2);
    EXPECT_EQ(hero_anim(), "grogne_face");
    // The grunt changes the carrier's index, which is how its turn is seen while it stands still.
    EXPECT_EQ(get<game::PixelCarrier>("C")->current_index, 1);
    global->current_piece = 2;
    step_until([&] { return !pixel_hero()->action; });
    hold("jump", 2);
    EXPECT_EQ(hero_anim(), "piece") << "no machine near";
    // The coin gesture alone costs nothing: with pieces in hand but no machine near, the count
    // stays at 2.
    EXPECT_EQ(global->current_piece, 2);
}

// Jump stays pressed for 300 frames, five seconds, so sales follow each other without a new press.
// Three pieces give three pills, then the gesture falls back to the one for empty pockets.
TEST_F(MoneyTest, HoldingJumpAtTheMachineBuysAPillAPieceUntilThePiecesRunOut) {
    floor(at("World/Travail/Machine_a_cachet", "M", {100, 50}), {100, 62});
    global->current_piece = 3;
    step(2);
    ASSERT_TRUE(pixel_hero()->machine_a_cachet_proche);
    press("jump");
    int pills = 0;
    // The same pill is found again on each later frame, so the set counts it once. Collecting on
    // each frame also catches a pill that would be gone by the end.
    std::set<Node*> seen;
    for (int i = 0; i < 300; ++i) {
        step();
        for (Node2D* p : made_from(names::kPixelPill)) seen.insert(p);
    }
    pills = int(seen.size());
    EXPECT_EQ(pills, 3);
    EXPECT_EQ(global->current_piece, 0);
    EXPECT_EQ(hero_anim(), "fauche");
    EXPECT_EQ(counter(), "x0");
    release("jump");
    for (Node2D* p : made_from(names::kPixelPill)) EXPECT_FALSE(p->get("cachet_pris").as_bool()) << "he stood there";
}

// A pill is taken by a body coming in, not by one already there. P lies under the hero and Q in
// the row of a carrier, so both kinds of taker are covered.
TEST_F(MoneyTest, APillIsTakenOnEntryByWhoeverHasASpeed) {
    floor(at(names::kPixelPill, "P", {100, 60}) + "," + at(names::kPixelPill, "Q", {60, 30}) + "," +
              at("World/Travail/Ouvrier_Pixel", "C", {30, 30}, R"(, "speed": 30)"),
          {100, 60});
    step(60);
    auto* p = get<game::cachet_pixel>("P");
    // By now the pill is ready to be taken, so the next check shows that readiness alone is not
    // enough.
    EXPECT_TRUE(p->cachet_actif);
    EXPECT_FALSE(p->cachet_pris) << "standing on it is no entry";
    // Stepping 30 away and back makes a real entry. The frames between the two moves are needed
    // for the leaving to be noticed.
    get<Node2D>("Player")->set_position({100, 90});
    step(2);
    get<Node2D>("Player")->set_position({100, 60});
    step(2);
    EXPECT_TRUE(p->cachet_pris);
    // One pill multiplies the speed by 1.3: 20 * 1.3 = 26.
    EXPECT_NEAR(pixel_hero()->speed, 26, 1e-9);
    run(2);
    // 30 * 1.3 = 39 is compared exactly, without the margin used for the hero.
    EXPECT_EQ(get<game::PixelCarrier>("C")->speed, 39) << "whole-number speeds stay whole";
    EXPECT_EQ(get("Q"), nullptr) << "gone once its sound has played";
}

// There is no pill on the floor, so the test does a pill's two steps by hand: raise the speed,
// then call Cachet(). Two of them take it from 20 to 26 to 33.8.
TEST_F(MoneyTest, TwoPillsWearOffOneStepAtATimeAfterTheBlinks) {
    floor("", {100, 60});
    Player_Pixel* h = pixel_hero();
    h->speed *= 1.3;
    h->Cachet();
    h->speed *= 1.3;
    h->Cachet();
    EXPECT_NEAR(h->speed, 33.8, 1e-9);
    step(2);
    EXPECT_EQ(h->modulate, Color(1, 1, 0, 1));
    // The yellow tint is over after this wait, while the speed-up lasts longer and is checked
    // below.
    run(3.4);
    EXPECT_EQ(h->modulate, Color(1, 1, 1, 1));
    const double each = 6.0;  // the scene's wear-off time
    // Each wait removes one pill's effect: 33.8 becomes 26, then 20. The third wait shows that the
    // speed does not sink below where it began.
    run(each);
    EXPECT_NEAR(h->speed, 26, 1e-9);
    run(each);
    EXPECT_NEAR(h->speed, 20, 1e-9);
    run(each);
    EXPECT_NEAR(h->speed, 20, 1e-9);
}

// The two labels count different things. The truck starts at 0 and shows its own 2 cartons, while
// the hero's shows the global total, 4 + 2 = 6.
TEST_F(MoneyTest, TheTruckCountsItsCartonsAndTheHeroAllHisPieces) {
    floor(at("World/Travail/Camion", "K", {100, 30}), {100, 80});
    global->current_piece = 4;
    step();
    auto* k = get<game::Camion>("K");
    k->Carton_puce();
    k->Carton_puce();
    EXPECT_EQ(game::util::caption(k, "Label"), "x2");
    EXPECT_EQ(counter(), "x6");
    EXPECT_EQ(game::util::current_animation(k, "AnimationPlayer"), "clignote");
    // One second is enough for the blink to end and the truck to go back to idle.
    run(1);
    EXPECT_EQ(game::util::current_animation(k, "AnimationPlayer"), "idle");
}

// These tests need a real save on disk, because the door writes to it or loads it. They compare
// scene roots to tell whether the level was replaced.
class DoorTest : public MoneyTest {
protected:
    game::Porte_pixel* door() { return get<game::Porte_pixel>("D"); }
    // The floor with the door, saved with `pieces`, then the pieces at `now`.
    void saved_floor(int64_t saved, int64_t now, const std::string& props = "") {
        // The hero starts 50 above the door, so building the floor does not already set it off.
        floor(at("World/Travail/Porte_pixel", "D", {100, 100}, props), {100, 50});
        global->current_piece = saved;
        global->Save();
        step(4);
        // The live count now differs from the saved one, which lets a test tell which of the two
        // the door used.
        global->current_piece = now;
    }
    // Puts the hero on the door in one jump, then runs two frames so that the door notices him.
    void walk_in() {
        get<Node2D>("Player")->set_position({100, 101});
        step(2);
    }
};

// With 2 saved and 32 in hand, finding 32 in the file shows that the door stored the new count
// before loading. 32 is also the highest count that does not retire him.
TEST_F(DoorTest, BelowThirtyThreeTheSaveIsReloadedWithThePiecesEarned) {
    saved_floor(2, 32);
    Node* level = tree->current_scene();
    walk_in();
    EXPECT_EQ(read_save().get("current_piece").as_int(), 32);
    // The door waits a little before it acts, so the old level is still there until this time has
    // passed.
    run(1.3);
    step(2);
    EXPECT_NE(tree->current_scene(), level) << "the save was loaded";
    EXPECT_EQ(global->current_piece, 32);
    EXPECT_FALSE(tree->is_paused());
}

TEST_F(DoorTest, FromThirtyThreeTheRetirementTimelineLeadsToTheEnding) {
    saved_floor(0, 33);
    walk_in();
    run(1.3);
    EXPECT_TRUE(tree->is_paused());
    ASSERT_NE(dialog_under(door()), nullptr);
    // The condition also plays: each failed check taps "action" for one frame to move the dialog
    // on, until the ending scene is current.
    const int took = step_until([&] {
        if (tree->current_scene()->get_name() == "Fin_Retraite") return true;
        press("action");
        step();
        release("action");
        return false;
    }, 300);
    EXPECT_GE(took, 0);
    EXPECT_EQ(tree->current_scene()->get_name(), "Fin_Retraite");
}

// The second entry comes about 14 frames after the first, well within the door's wait. A sequence
// started per entry would leave two dialogs under the door.
TEST_F(DoorTest, ComingBackDuringTheWaitRunsTheSequenceOnce) {
    saved_floor(0, 33);
    walk_in();
    get<Node2D>("Player")->set_position({100, 50});
    step(10);
    walk_in();
    run(1.5);
    int dialogs = 0;
    for (Node* c : door()->get_children()) dialogs += dynamic_cast<DialogNode*>(c) ? 1 : 0;
    EXPECT_EQ(dialogs, 1);
}

// Neither of these timelines changes the scene, so the door has to notice and load the save
// itself. It must also lift the pause and log the fallback once.
TEST_F(DoorTest, ARetirementThatNeverLeadsOnFallsBackToTheSave) {
    for (const char* timeline : {"Ordi/Absente", "Fin"}) {
        SCOPED_TRACE(timeline);
        LogCapture log;
        saved_floor(0, 40, std::string(R"(, "dialog_start": ")") + timeline + "\"");
        Node* level = tree->current_scene();
        walk_in();
        step_until([&] { return tree->current_scene() != level; }, 400);
        EXPECT_NE(tree->current_scene(), level);
        EXPECT_FALSE(tree->is_paused());
        EXPECT_EQ(log.count("back to the save"), 1u);
    }
}

}  // namespace
}  // namespace mir
