// The talking mushrooms and the decor pots: the differences between the mushroom, the mushroom in
// a pot and the mushroom pot; eating into the trip or adding to it; growth, stages and the
// weedkiller's spray; the letter slots; a mushroom freed in the middle of its dialog.
#include <gtest/gtest.h>

#include "engine/dialog/dialog_system.h"
#include "engine/input/input.h"
#include "engine/os/os.h"
#include "engine/scene/canvas_item.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Objects/Champi/Champi.h"
#include "game/World/decors/plantes/PoChamp.h"
#include "game/World/decors/plantes/Poplante.h"
#include "game/common/names.h"
#include "garden_fixture.h"

namespace mir {
namespace {

// The trip overlay as the mushrooms see it: in "menu_champi", counting the time added.
class StandInTrip : public Node2D {
    // Because it joins the group in its constructor, the overlay can be found through
    // `menu_champi` as soon as it is in the tree.
    MIR_CLASS(StandInTrip, Node2D)
public:
    StandInTrip() { add_to_group("menu_champi"); }
    double added = 0;
    void add_time_to_timer(double t) { added += t; }
};
// The registration gives the scene text below its type, and lets a mushroom add time by calling
// the method by name.
MIR_REGISTER_SCRIPT(StandInTrip, "Test/Trip") { c.method("add_time_to_timer", &StandInTrip::add_time_to_timer); }

class MushroomTest : public test::GardenTest {
protected:
    void SetUp() override {
        GardenTest::SetUp();
        SceneLibrary::get().add_virtual(game::names::kMushroomTrip,
                                        R"({"root": {"type": "Test/Trip", "name": "Menu_Champi_Pix"}})");
    }
    // The mushroom or pot `scene` in a decor node (so its grandparent is the level, which holds
    // the hero "Player"), at x 100.
    Node* place(const std::string& scene, const std::string& props = "") {
        // A whole new level is loaded each time, so pointers from an earlier call are dead and the
        // hero, the HUD and any overlay under the hero start afresh.
        level(R"({"type": "Node2D", "name": "Decors", "children": [)" + at(scene, "Champi", {100, 0}, props) + "]}");
        return get<Node>("Decors/Champi");
    }
    std::string var(const std::string& path) { return dialog().variables().text(path); }
    void set_var(const std::string& path, const std::string& v) { dialog().set_variable(path, v); }
    bool hud_shown() { return get<CanvasItem>("UI/CoinCounter")->is_visible(); }
    std::vector<Node*> trips() { return group("menu_champi"); }
};

TEST_F(MushroomTest, TheThreeTalkingMushroomsDifferAsTheirTableSays) {
    struct Row {
        const char* scene;
        const char* props;
        const char* trip_after_talk;     // "Objet/Champi_Trip" after Dialogue(), "5" before
        const char* running_after_quit;  // "Mecanique/DialogueEnCours" after "quit", "1" before
        bool eaten_at_once;
        const char* trip_parent;  // the overlay's parent
        const char* trip_after_eat;
    };
    // The mushroom alone clears the trip's mark when it talks, the mushroom in a pot alone clears
    // it when eaten and frees itself at once, and the mushroom pot alone leaves the running mark
    // set after "quit".
    const Row rows[] = {
        {game::names::kMushroom, R"(, "pousse": true)", "0", "0", false, "Player", "5"},
        {game::names::kMushroomInPot, R"(, "pousse": true)", "5", "0", true, "Player", "0"},
        {game::names::kMushroomPot, "", "5", "1", false, "Player", "5"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.scene);
        Node* m = place(r.scene, r.props);
        ASSERT_NE(m, nullptr);
        // Both marks start at values the mushrooms do not write here, so a "0" proves a write and
        // a "5" or "1" proves the mark was left alone.
        set_var("Objet/Champi_Trip", "5");
        set_var("Mecanique/DialogueEnCours", "1");
        // The three scenes have different classes, so the test calls their methods by name through
        // the plain `Node`.
        m->call("Dialogue");
        EXPECT_TRUE(tree->is_paused()) << "it talks";
        EXPECT_FALSE(hud_shown());
        EXPECT_EQ(var("Objet/Champi_Trip"), r.trip_after_talk);
        m->call("dialog_listener", {"quit"});
        EXPECT_FALSE(tree->is_paused());
        EXPECT_TRUE(hud_shown());
        EXPECT_EQ(var("Mecanique/DialogueEnCours"), r.running_after_quit);

        // The mark is set again because the talk may have cleared it, and the eating is to be
        // judged by itself.
        set_var("Objet/Champi_Trip", "5");
        m->call("dialog_listener", {"mangez_moi"});
        // Read before the step: a mushroom not yet queued here must still be gone after one frame.
        EXPECT_EQ(m->is_queued_for_deletion(), r.eaten_at_once);
        step();
        EXPECT_EQ(get<Node>("Decors/Champi"), nullptr) << "eaten";
        ASSERT_EQ(trips().size(), 1u);
        EXPECT_EQ(trips()[0]->get_parent()->get_name(), r.trip_parent);
        EXPECT_EQ(var("Objet/Champi_Trip"), r.trip_after_eat);
        EXPECT_EQ(dynamic_cast<Node2D*>(trips()[0])->get_position(), game::MushroomTalk::kTripOffset);
    }
}

TEST_F(MushroomTest, ASecondMushroomAddsToTheOpenTripAndASporeOnlyResetsIt) {
    level(at(game::names::kMushroom, "Champi", {100, 0}, R"(, "pousse": true)") + "," +
          at(game::names::kMushroom, "Champi2", {150, 0}, R"(, "pousse": true)") + "," +
          at(game::names::kMushroom, "Spore", {200, 0}));
    get<game::Champi>("Champi")->mangez_moi();
    step();
    ASSERT_EQ(trips().size(), 1u);
    auto* trip = dynamic_cast<StandInTrip*>(trips()[0]);
    get<game::Champi>("Champi2")->mangez_moi();
    step();
    EXPECT_EQ(trips().size(), 1u) << "no second overlay";
    // The second mushroom finds the overlay already in `menu_champi`, so it adds 27 to that one's
    // timer instead of opening another, and is eaten all the same.
    EXPECT_DOUBLE_EQ(trip->added, 27.0);
    EXPECT_EQ(get<Node>("Champi2"), nullptr);
    // A spore talked to while no trip is open resets the trip's mark, and says nothing.
    trip->queue_free();
    // The overlay must have left its group before the spore is asked, or a trip would still count
    // as open.
    step();
    set_var("Objet/Champi_Trip", "2");
    get<game::Champi>("Spore")->Dialogue();
    EXPECT_EQ(var("Objet/Champi_Trip"), "0");
    EXPECT_FALSE(tree->is_paused());
}

TEST_F(MushroomTest, WithoutAHeroTheMushroomIsNotEaten) {
    place(game::names::kMushroom, R"(, "pousse": true)");
    // The hero stays in the level under his name and only leaves the group, which shows that the
    // mushroom looks him up by group.
    gardener()->remove_from_group("player");
    get<game::Champi>("Decors/Champi")->mangez_moi();
    step();
    EXPECT_NE(get<Node>("Decors/Champi"), nullptr);
    EXPECT_TRUE(trips().empty());
}

TEST_F(MushroomTest, ASporeGrowsWhenWateredAndDancesAGrownOneIgnoresWater) {
    auto* m = dynamic_cast<game::Champi*>(place(game::names::kMushroom));
    EXPECT_EQ(m->animation(), "spore");
    m->arrose();
    EXPECT_TRUE(m->pousse);
    EXPECT_EQ(m->animation(), "pousse");
    // A second watering in the middle of growth neither restarts it nor skips its end.
    m->arrose();
    EXPECT_EQ(m->animation(), "pousse");
    ASSERT_GE(step_until([&] { return m->animation() != "pousse"; }, 120), 0);
    const std::string dance = m->animation();
    // A grown mushroom may settle into any of three animations, so the test accepts each and then
    // holds it to the one it got.
    EXPECT_TRUE(dance == "idle" || dance == "danse" || dance == "3eme_oeil") << dance;
    m->arrose();
    EXPECT_EQ(m->animation(), dance) << "a grown mushroom ignores watering";
    move_hero({100, -12});
    EXPECT_TRUE(get<CanvasItem>("Decors/Champi/ZoneDialogue/Bulle")->is_visible()) << "the talk zone is on";
}

TEST_F(MushroomTest, TheMushroomPotGrowsOnceAndDiesUnderTheSprayOnlyAfterItsTimer) {
    auto* pot = dynamic_cast<game::PoChamp*>(place(game::names::kMushroomPot));
    // The wait is shortened before the first watering, since the timer starts when the growth
    // ends.
    get<Timer>("Decors/Champi/arrose_timer")->set_wait_time(0.5);
    pot->arrose();
    EXPECT_TRUE(pot->pousse);
    ASSERT_GE(step_until([&] { return pot->champi_dispo; }, 120), 0);
    // The growth has ended but the half second has not, so this first spray must change nothing;
    // the same call after the timer has run out kills the plant.
    pot->roundup();
    EXPECT_TRUE(pot->pousse) << "sprayed before its timer ran out: untouched";
    run(0.6);
    EXPECT_EQ(pot->compte, 1);
    pot->roundup();
    EXPECT_FALSE(pot->pousse);
    EXPECT_EQ(pot->animation(), "roundup");
    pot->arrose();
    EXPECT_FALSE(pot->pousse) << "dead for good";
}

TEST_F(MushroomTest, ThePotPlantNeedsAWateringPerStageAndComesBackAfterASpray) {
    auto* pot = dynamic_cast<game::Poplante*>(place(game::names::kPotPlant));
    get<Timer>("Decors/Champi/arrose_timer")->set_wait_time(0.5);
    EXPECT_EQ(pot->animation(), "roundup") << "an unwatered pot shows the dead plant";
    // Spraying a pot that has not grown has no effect, as the first watering below still starts it
    // at "pousse".
    pot->roundup();
    for (const char* stage : {"pousse", "pousse2", "pousse3"}) {
        SCOPED_TRACE(stage);
        pot->arrose();
        EXPECT_EQ(pot->animation(), stage);
        // Each pass needs both waits: 1.3 s let the growth animation finish and start the timer,
        // and 0.6 s let the half-second timer run out so that the next watering is accepted.
        run(1.3);  // the stage's end starts the timer
        run(0.6);
    }
    // `compte` goes up when a timer runs out. Three stages with a timer after the first two give
    // 2, and that count is what brings "pousse3" straight back after the spray.
    EXPECT_EQ(pot->compte, 2) << "the last stage starts no timer";
    pot->roundup();
    EXPECT_EQ(pot->animation(), "roundup");
    pot->arrose();
    EXPECT_TRUE(pot->pousse);
    EXPECT_EQ(pot->animation(), "pousse3") << "its stage comes back at once";
}

TEST_F(MushroomTest, EveryStringWritesTheChosenLetterIntoTheChosenSlot) {
    Node* m = place(game::names::kMushroom, R"(, "pousse": true)");
    // The listener remembers what it is told: "P3" chooses the slot and "K" the letter, and both
    // stay chosen for the strings that follow.
    m->call("dialog_listener", {"P3"});
    m->call("dialog_listener", {"K"});
    EXPECT_EQ(var("P3"), "K");
    // The variable is emptied behind the mushroom's back, so finding "K" there again can only be a
    // new write.
    set_var("P3", "");
    m->call("dialog_listener", {"bonjour"});
    EXPECT_EQ(var("P3"), "K") << "any string writes it again";
    // "x" chooses the empty letter, so the slot is cleared by the same writing step.
    m->call("dialog_listener", {"x"});
    EXPECT_EQ(var("P3"), "");
    m->call("dialog_listener", {"puce"});
    EXPECT_EQ(gardener()->implantations, 1);
}

TEST_F(MushroomTest, AMushroomEatenDuringItsDialogLeavesTheGameRunning) {
    auto* m = dynamic_cast<game::Champi*>(place(game::names::kMushroom, R"(, "pousse": true)"));
    m->Dialogue();
    ASSERT_TRUE(tree->is_paused());
    // Being eaten has to undo what the talk did, the pause, the hidden HUD and the running mark,
    // because no "quit" will come from a mushroom that is gone.
    m->dialog_listener("mangez_moi");  // no "quit" before it
    step();
    EXPECT_EQ(get<Node>("Decors/Champi"), nullptr);
    EXPECT_FALSE(tree->is_paused());
    EXPECT_TRUE(hud_shown());
    EXPECT_EQ(var("Mecanique/DialogueEnCours"), "0");
}

// Its own timeline, answered with the first choice each time ("eat me"), in both languages: the
// eating has to come before the dialog quits, or the quit puts the dialog system to rest and the
// eating is never heard.
TEST_F(MushroomTest, AnsweringItsOwnDialogWithEatMeStartsTheTrip) {
    for (const char* locale : {"fr_FR", "en_GB"}) {
        SCOPED_TRACE(locale);
        // The language is set before the mushroom is placed and its dialog opened, so the whole
        // conversation runs in it.
        OS::get().set_locale(locale);
        auto* m = dynamic_cast<game::Champi*>(place(game::names::kMushroom, R"(, "pousse": true)"));
        ASSERT_TRUE(m);
        m->Dialogue();
        // The loop stops as soon as a trip opens. Each round holds the key for 2 frames and
        // releases it for 20, so every press counts as a new one, and 40 rounds bound the wait if
        // the dialog never gets there.
        for (int i = 0; i < 40 && trips().empty(); ++i) {
            Input::of(*tree).action_press("ui_accept");
            step(2);
            Input::of(*tree).action_release("ui_accept");
            step(20);
        }
        step();
        EXPECT_EQ(trips().size(), 1u) << "the trip started";
        EXPECT_EQ(get<Node>("Decors/Champi"), nullptr) << "eaten";
    }
    // The locale belongs to the shared `OS` object and would carry over into later tests.
    OS::get().set_locale("fr_FR");
}

}  // namespace
}  // namespace mir
