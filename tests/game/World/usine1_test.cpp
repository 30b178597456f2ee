// Factory world 1: its entry sequence, switch blocks, tutorial birds, the save point, the exit
// back to the map and a reload at the saved position.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/dialog/dialog_box.h"
#include "engine/dialog/dialog_node.h"
#include "engine/dialog/dialog_system.h"
#include "engine/os/os.h"
#include "engine/physics/physics_server.h"
#include "engine/ui/control.h"
#include "game/Global/SaveManager.h"
#include "game/Objects/Volant/VolantPollution.h"
#include "game/Player/Player.h"
#include "game/UI/Transition/Transition.h"
#include "game/World/Usine-1.h"
#include "game/World/common/TileMapSolide.h"
#include "game/World/common/level.h"
#include "game/common/hud.h"
#include "world_fixture.h"

namespace mir::test {
namespace {

using game::TileMapSolide;

class Usine1Test : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        os_name_ = OS::get().get_name();
    }
    void TearDown() override {
        OS::get().set_name(os_name_);
        WorldTest::TearDown();
    }
    std::string os_name_;
    game::Player* player() { return dynamic_cast<game::Player*>(tree->get_first_node_in_group("player")); }
    TileMapSolide* map() { return at<TileMapSolide>("Map"); }
    // Whether a ray dropped onto the red bridge (row 12, column 78) meets solid ground there.
    bool red_bridge_solid() {
        auto hit =
            tree->service<PhysicsServer>().intersect_ray({78 * 16 + 8, 12 * 16 - 20}, {78 * 16 + 8, 12 * 16 + 8});
        return hit && hit->collider == map();
    }
};

TEST(SwitchBlocks, RepaintSwapsOnlyThePairsAndIsIdempotent) {
    TileMap m;
    m.set_cell(0, 0, 5);
    m.set_cell(1, 0, 7);
    m.set_cell(2, 0, 6);
    m.set_cell(3, 0, 3);
    m.set_cell(4, 0, 22);
    EXPECT_EQ(game::level::repaint_switch_blocks(&m, true, game::level::pairs_worlds_1_to_5()), 2);
    EXPECT_EQ(m.get_cell(0, 0), 6);
    EXPECT_EQ(m.get_cell(1, 0), 8);
    EXPECT_EQ(m.get_cell(3, 0), 3);
    EXPECT_EQ(m.get_cell(4, 0), 22);
    EXPECT_EQ(game::level::repaint_switch_blocks(&m, true, game::level::pairs_worlds_1_to_5()), 0);
    EXPECT_EQ(game::level::repaint_switch_blocks(&m, false, game::level::pairs_worlds_6_7()), 4);
    EXPECT_EQ(m.get_cell(0, 0), 5);
    EXPECT_EQ(m.get_cell(1, 0), 7);
    EXPECT_EQ(m.get_cell(2, 0), 5);
    EXPECT_EQ(m.get_cell(4, 0), 23);
}

TEST_F(Usine1Test, EntryRestsTheDialogRespawnsSavedEntitiesAndOpensTheWipe) {
    // A save holding one robot recorded in world 1.
    Dictionary props;
    props.set("vitesse", int64_t(42));
    save_one_robot("Usine1", props);

    dialog().change_timeline("Save");
    dialog().set_variable("Mecanique/DialogueEnCours", "1");
    global->text_box = "vieux panneau";
    load_level("World/Usine-1");
    ASSERT_EQ(scene_name(), "Usine1");
    EXPECT_TRUE(scene()->is_in_group("usine"));
    EXPECT_EQ(dialog().current_timeline(), "Fin");
    EXPECT_EQ(dialog().get_variable("Mecanique/DialogueEnCours").as_string(), "0");
    step(3);
    EXPECT_EQ(global->text_box, "");
    auto robots = group("ennemis");
    ASSERT_EQ(robots.size(), 1u);
    EXPECT_EQ(robots[0]->get("vitesse").as_int(), 42);
    EXPECT_EQ(robots[0]->get_parent(), scene());
    auto* wipe = at<game::Transition>("UI/Transition");
    ASSERT_TRUE(wipe);
    EXPECT_EQ(wipe->state, "open");
    EXPECT_LT(wipe->circle_size, 0.5);
    step(90);
    EXPECT_NEAR(wipe->circle_size, game::Transition::kOpenSize, 1e-6);
    // Every HUD element the dialogs hide is where the run state looks for it.
    for (const auto& e : game::hud::four_elements()) EXPECT_TRUE(at("UI/" + e)) << e;
    for (const char* e : {"UI/Transition", "UI/MenuPause", "UI/CenterContainer", "UI/Label"}) EXPECT_TRUE(at(e)) << e;
}

TEST_F(Usine1Test, WithoutASaveTheSceneKeepsItsOwnEntities) {
    load_level("World/Usine-1");
    step(3);
    EXPECT_TRUE(at("Mr_Sauvage"));
    std::vector<std::string> enemies;
    for (Node* n : group("ennemis")) enemies.push_back(n->get_name());
    EXPECT_EQ(enemies, (std::vector<std::string>{"Drone_ctrl3", "Drone_ctrl3_v2", "Drone_ctrl3_v2_2", "Drone_Dial", "Drone_ctrl3_v2_3"}))
        << "the yard's drones";
}

TEST_F(Usine1Test, SwitchBlocksFollowThePhaseOnEntryAndWhenFlipped) {
    load_level("World/Usine-1");
    step(2);
    EXPECT_FALSE(map()->get_used_cells_by_id(6).empty());
    EXPECT_TRUE(map()->get_used_cells_by_id(5).empty());
    step();
    EXPECT_TRUE(red_bridge_solid());
    global->switch_blocks();  // flipped while the level is open: repainted at once
    EXPECT_TRUE(map()->get_used_cells_by_id(6).empty());
    EXPECT_FALSE(map()->get_used_cells_by_id(7).empty());
    step();
    EXPECT_FALSE(red_bridge_solid());
    // Entered again after an odd number of flips: 6 and 8 are shown as 5 and 7.
    tree->change_scene("World/Carte/CarteUsine");
    step(2);
    load_level("World/Usine-1");
    step(2);
    EXPECT_FALSE(global->block_switch);
    EXPECT_TRUE(map()->get_used_cells_by_id(6).empty());
    EXPECT_TRUE(map()->get_used_cells_by_id(8).empty());
    EXPECT_FALSE(map()->get_used_cells_by_id(5).empty());
}

TEST_F(Usine1Test, TutorialBirdsByLanguageAndMachine) {
    struct Row {
        const char* locale;
        const char* os;
        std::vector<std::string> shown;
    };
    const Row rows[] = {{"fr_FR", "X11", {"OIseau_Tuto", "OIseau_Tuto_Comment_Ordi"}},
                        {"fr_FR", "Android", {"OIseau_Tuto", "OIseau_Tuto_Comment_Smartphone"}},
                        {"en_GB", "X11", {"OIseau_Tuto_ENG", "OIseau_Tuto_Comment_Ordi_ENG"}},
                        {"en_US", "iOS", {"OIseau_Tuto_ENG", "OIseau_Tuto_Comment_Smart_ENG"}}};
    for (const Row& r : rows) {
        OS::get().set_locale(r.locale);
        OS::get().set_name(r.os);
        load_level("World/Usine-1");
        step(2);
        int shown = 0;
        for (const auto& name : game::Usine_1::all_birds()) {
            auto* bird = at<CanvasItem>("Objets/" + name);
            ASSERT_TRUE(bird) << name;
            bool expect = name == r.shown[0] || name == r.shown[1];
            EXPECT_EQ(bird->is_visible(), expect) << r.locale << " " << r.os << " " << name;
            shown += bird->is_visible();
        }
        EXPECT_EQ(shown, 2);
    }
}

TEST_F(Usine1Test, TheHeroWalksAndJumpsOnTheTileGround) {
    load_level("World/Usine-1");
    step(30);
    game::Player* p = player();
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->is_on_floor());
    const Vector2 start = p->get_global_position();
    EXPECT_NEAR(start.y, 20 * 16 - 11, 1.5);
    press("right");
    step(60);
    release("right");
    step(10);
    EXPECT_GT(p->get_global_position().x, start.x + 100);
    EXPECT_TRUE(p->is_on_floor());
    press("jump");
    step(10);
    release("jump");
    EXPECT_LT(p->get_global_position().y, start.y - 30);
    step(60);
    EXPECT_TRUE(p->is_on_floor());
}

TEST_F(Usine1Test, ReadingASignPausesAndItsQuitResumes) {
    load_level("World/Usine-1");
    step(20);
    Node* sign = at("Panneaux/Panneau_Trou");
    ASSERT_TRUE(sign);
    player()->set_global_position({40 * 16 + 8, 20 * 16 - 11});
    step(3);
    EXPECT_TRUE(sign->get("hero_inside").as_bool());
    press("up");
    step();
    release("up");
    EXPECT_TRUE(tree->is_paused());
    DialogNode* d = dialog_under(sign);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->timeline_name(), "Usine1/Panneau_Trou");
    EXPECT_FALSE(at<CanvasItem>("UI/CoinCounter")->is_visible());
    sign->call("dialog_listener", {Value("quit")});
    EXPECT_FALSE(tree->is_paused());
    EXPECT_EQ(dialog().current_timeline(), "Fin");
}

TEST_F(Usine1Test, SaveAtTheSavePointThenQuitAndLoadBackAtTheSavedPosition) {
    load_level("World/Usine-1");
    step(20);
    Node* mr = at("Mr_Sauvage");
    ASSERT_TRUE(mr);
    const Vector2 spot{26 * 16 - 20, 20 * 16 - 11};
    player()->set_global_position(spot);
    step(5);
    const Vector2 saved = player()->get_position();
    mr->call("Dialogue");
    EXPECT_TRUE(tree->is_paused());
    DialogNode* d = dialog_under(mr);
    ASSERT_TRUE(d);
    // Through the line to the choice, then "Sauvegarder".
    for (int i = 0; i < 60 && d->runner().state() != DialogRunner::State::Choice; ++i) {
        if (d->runner().state() == DialogRunner::State::Text) d->accept();
        step();
    }
    ASSERT_EQ(d->runner().state(), DialogRunner::State::Choice);
    if (DialogBox* b = d->box()) b->reveal_all();
    d->choose(0);
    ASSERT_GE(step_until([&] { return read_save().has("current_scene"); }, 30), 0);
    Dictionary save = read_save();
    EXPECT_EQ(save.get("current_scene").as_string(), "World/Usine-1");
    EXPECT_EQ(save.get("player_position").as_vector2(), saved);
    EXPECT_TRUE(save.get("worlds").as_dict().has("Usine1"));
    NodeRef ref(d);
    for (int i = 0; i < 120 && ref && !d->is_finished(); ++i) {
        if (d->runner().state() == DialogRunner::State::Text) d->accept();
        step();
    }
    EXPECT_FALSE(tree->is_paused());

    // Away to the map, then the save brings the hero back where he saved.
    tree->change_scene("World/Carte/CarteUsine");
    step(3);
    ASSERT_EQ(scene_name(), "CarteUsine");
    global->Load();
    ASSERT_GE(step_until([&] { return scene_name() == "Usine1" && player(); }, 30), 0);
    step(3);
    EXPECT_NEAR(player()->get_position().x, saved.x, 1.0);
    EXPECT_NEAR(player()->get_position().y, saved.y, 1.0);
}

TEST_F(Usine1Test, TheStageEndAtTheExitSavesTheWorldAndItsReportLeadsBackToTheMap) {
    load_level("World/Usine-1");
    step(20);
    player()->set_global_position({337 * 16, 20 * 16 - 11});  // past the smoke
    press("right");
    ASSERT_GE(step_until([&] { return scene_name() == "CarteUsine"; }, 6000), 0) << "the stage's report leads to the map";
    release("right");
    EXPECT_TRUE(read_save().get("worlds").as_dict().has("Usine1"));
    EXPECT_FALSE(global->mode_run);
}

// The intro pen stands above the road: from its step the hero jumps up onto its floor, where the
// pen's once-only dialog starts (in the player's language) and pauses the game; walking the road
// beneath it starts nothing.
TEST_F(Usine1Test, TheIntroPenIsReachedFromItsStepAndItsDialogStartsUpThere) {
    load_level("World/Usine-1");
    step(20);
    game::Player* p = player();
    p->set_global_position({134 * 16, 20 * 16 - 11});  // on the road, beneath the pen
    press("right");
    step(40);
    release("right");
    EXPECT_FALSE(tree->is_paused()) << "the dialog waits up on the pen";
    p->set_global_position({129 * 16, 17 * 16 - 11});  // on the pen's step
    ASSERT_GE(step_until([&] { return p->is_on_floor(); }, 30), 0);
    press("right");
    press("jump");
    ASSERT_GE(step_until([&] { return tree->is_paused(); }, 120), 0) << "the pen's dialog started";
    release("right");
    release("jump");
    EXPECT_LT(p->get_global_position().y, 14 * 16) << "on the pen's floor";
    DialogNode* d = dialog_under(at("Enclos/DialogArea1fois"));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->timeline_name(), "Lapiwifi");
}

// The middle sections cannot be skipped: a double jump off the tower without gliding falls into
// the chasm, and the red gate holds the hero back until the moat's switch turns the phase.
TEST_F(Usine1Test, TheChasmNeedsTheGlideAndTheGateNeedsTheSwitch) {
    load_level("World/Usine-1");
    step(20);
    game::Player* p = player();
    p->set_global_position({156 * 16, 6 * 16 - 11});  // at the tower's edge
    ASSERT_GE(step_until([&] { return p->is_on_floor(); }, 30), 0);
    press("right");
    hold("jump", 14);
    hold("jump", 4);  // the second jump, let go at once: no glide
    ASSERT_GE(step_until([&] { return p->is_on_floor() || p->mort; }, 400), 0);
    release("right");
    EXPECT_GT(p->get_global_position().y, 20 * 16) << "down in the chasm";

    load_level("World/Usine-1");
    step(20);
    p = player();
    ASSERT_TRUE(global->block_switch);
    p->set_global_position({201 * 16, 20 * 16 - 11});  // past the moat, before the gate
    press("right");
    step(90);
    EXPECT_LT(p->get_global_position().x, 204 * 16) << "the red gate stands";
    global->switch_blocks();
    step(90);
    release("right");
    EXPECT_GT(p->get_global_position().x, 206 * 16) << "the gate opened with the phase";
}

// Until the wheel is cut the black smoke stands before the exit door and holds the hero back.
TEST_F(Usine1Test, TheSmokeBarsTheExitUntilTheWheelIsCut) {
    load_level("World/Usine-1");
    step(20);
    player()->set_global_position({330 * 16, 20 * 16 - 11});
    press("right");
    step(240);
    release("right");
    EXPECT_EQ(scene_name(), "Usine1");
    EXPECT_LT(player()->get_global_position().x, 334 * 16);
}

TEST_F(Usine1Test, ReturnPointsAreOnThePath) {
    load_level("World/Usine-1");
    step(2);
    auto points = group("zone_retour");
    ASSERT_EQ(points.size(), 1u);  // the first one is active from the start
    player()->set_global_position({62 * 16 + 8, 12 * 16 - 11});
    step(3);
    points = group("zone_retour");
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0]->get_name(), "Zone_Retour2");
}

// The play button beside the exit, clicked with the pointer, closes the wipe and one second
// later opens the test world; there the wipe opens, the sign text is empty, a block switch
// repaints nothing, and "pause" leaves for the title menu.
TEST_F(Usine1Test, PlayButtonLeadsToTheTestWorldWhosePauseLeadsToTheTitleMenu) {
    load_level("World/Usine-1");
    step(20);
    player()->set_global_position({336 * 16, 20 * 16 - 11});
    step(90);  // the camera has caught up
    auto* play = at<Control>("Play");
    ASSERT_TRUE(play);
    const Vector2 c = play->get_screen_rect().center();
    ASSERT_TRUE(Rect2({0, 0}, {640, 360}).has_point(c)) << c.x << "," << c.y;
    tree->push_event(InputEvent::mouse_motion(c, {}));
    tree->push_event(InputEvent::mouse_button(1, c, true));
    step();
    tree->push_event(InputEvent::mouse_button(1, c, false));
    step();
    auto* wipe = at<game::Transition>("UI/Transition");
    ASSERT_TRUE(wipe);
    EXPECT_EQ(wipe->state, "close");
    global->text_box = "vieux panneau";
    step(50);
    EXPECT_EQ(scene_name(), "Usine1");
    ASSERT_GE(step_until([&] { return scene_name() == "World"; }, 30), 0);
    step();
    EXPECT_EQ(global->text_box, "");
    wipe = at<game::Transition>("UI/Transition");
    ASSERT_TRUE(wipe);
    EXPECT_EQ(wipe->state, "open");
    step(61);
    EXPECT_NEAR(wipe->circle_size, game::Transition::kOpenSize, 1e-6);  // 1.0 s with no delay
    global->switch_blocks();
    hold("pause", 1);
    EXPECT_EQ(scene_name(), "Menu");
}

}  // namespace
}  // namespace mir::test

namespace mir::test {
namespace {

// The end of world 1: from the ledge over the last stretch the hero turns the large wheel by hand
// until it cuts the pollution; the black mist closes, "usine2" opens, and entering the level
// again finds the wheel cut.
TEST_F(Usine1Test, TheLargeWheelOnTheLastLedgeCutsThePollutionAndOpensWorldTwo) {
    load_level("World/Usine-1");
    step(100);
    auto* wheel = at<game::VolantPollutionGros>("Fin/VolantPollutionGros");
    ASSERT_TRUE(wheel);
    EXPECT_EQ(wheel->Monde_a_debloquer, "usine2");
    ASSERT_TRUE(at<Node>("BRUME_Noire"));
    EXPECT_FALSE(global->is_world_unlocked("usine2"));
    // On the ledge (row 14), left of the wheel, facing it.
    game::Player* p = player();
    p->set_global_position({4484 + 40 * 16, 200});
    ASSERT_GE(step_until([&] { return p->is_on_floor(); }, 60), 0);
    press("right");
    step(20);
    release("right");
    step();
    for (int i = 0; i < 80 && !wheel->pollution_coupee; ++i) {
        hold("action", 2);
        step(8);
    }
    EXPECT_TRUE(wheel->pollution_coupee);
    EXPECT_GE(wheel->angle_rotation, game::VolantPollutionGros::kCutFrom);
    EXPECT_TRUE(global->is_world_unlocked("usine2"));
    step(70);
    EXPECT_FALSE(at<CanvasItem>("BRUME_Noire")->is_visible()) << "the mist has closed";
    EXPECT_TRUE(at("Fumee/Fumee_Noire")->get("coupe").as_bool()) << "the smoke before the exit is cut";
    load_level("World/Usine-1");
    step(2);
    EXPECT_TRUE(at<game::VolantPollutionGros>("Fin/VolantPollutionGros")->pollution_coupee);
}

}  // namespace
}  // namespace mir::test
