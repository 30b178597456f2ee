// The world map: portals, their locks and saves, the avatar, the signs and the walk into world 1.
#include <gtest/gtest.h>

#include "engine/anim/animated_sprite.h"
#include "engine/core/serialize.h"
#include "engine/dialog/dialog_system.h"
#include "engine/os/os.h"
#include "engine/render/light_2d.h"
#include "engine/scene/level_map.h"
#include "engine/scene/timer.h"
#include "game/Global/SaveManager.h"
#include "game/Objects/Lumieres/BouleBlanche.h"
#include "game/Player/PlayerCarte.h"
#include "game/UI/Transition/Transition.h"
#include "game/World/decors/elements/Fumee_Noire.h"
#include "game/common/node_util.h"
#include "world_fixture.h"

namespace mir::test {
namespace {

using game::BouleBlanche;
using game::PlayerCarte;

// Each helper looks its node up afresh, so nothing is cached across a scene change. The tests put
// the run state, the save file, the locale or the dialog variables in place before load_map(),
// because what they check is how the map takes that state up when it opens.
class MapTest : public WorldTest {
protected:
    // The cast gives null when the group is empty, and the callers use the result unchecked, so
    // call this only while the map is the current scene.
    PlayerCarte* avatar() { return dynamic_cast<PlayerCarte*>(tree->get_first_node_in_group("playercarte")); }
    // Opens the map and waits out its item pad's paused start (0.3 s).
    void load_map() {
        load_level("World/Carte/CarteUsine");
        // The 60 is a limit rather than a fixed wait: the stepping ends as soon as the tree is no
        // longer paused.
        step_until([&] { return !tree->is_paused(); }, 60);
    }
    // The argument is the node name's suffix, so "Usine1" finds
    // "Lumieres/Portails/BouleBlancheUsine1". It is capitalised, unlike the world key "usine1"
    // that unlock_world() takes.
    BouleBlanche* portal(const std::string& n) { return at<BouleBlanche>("Lumieres/Portails/BouleBlanche" + n); }
    // Puts the avatar on a portal and lets the area see it.
    void stand_on(BouleBlanche* p) {
        // The avatar is placed directly, without a walk, so the overlap is noticed only during the
        // steps that follow. No key is pressed here: a test that wants to enter the portal holds
        // "action" afterwards.
        avatar()->set_global_position(p->get_global_position());
        step(2);
    }
};

// Both lookups are static, so this needs neither a scene tree nor the fixture.
TEST(PortalTable, KeysAndScenes) {
    struct Row {
        int64_t lieu;
        const char* key;
        const char* scene;
    };
    // The rows take both ends of the valid range, 0 and 8, and the first number beyond each end,
    // -1 and 9, which must give empty strings for key and scene alike. Number 8 breaks the
    // pattern: its key is "nature" but its scene is World/Usine_Fin.
    const Row rows[] = {{0, "quit", "UI/Menu"},
                        {1, "usine1", "World/Usine-1"},
                        {4, "usine4", "World/Usine-4"},
                        {7, "usine7", "World/Usine-7"},
                        {8, "nature", "World/Usine_Fin"},
                        {9, "", ""},
                        {-1, "", ""}};
    for (const Row& r : rows) {
        EXPECT_EQ(BouleBlanche::world_key(r.lieu), r.key) << r.lieu;
        EXPECT_EQ(BouleBlanche::scene_of(r.lieu), r.scene) << r.lieu;
    }
}

TEST_F(MapTest, LocksFollowTheRunStateAndAnOutOfRangeDestinationIsLocked) {
    // World 3 is opened while world 2 stays shut, which shows that each lock follows its own key
    // and not the furthest world reached.
    global->unlock_world("usine3");
    load_map();
    step();
    EXPECT_FALSE(portal("Quitter")->bloquee);
    EXPECT_FALSE(portal("Usine1")->bloquee);
    EXPECT_TRUE(portal("Usine2")->bloquee);
    EXPECT_FALSE(portal("Usine3")->bloquee);
    EXPECT_TRUE(portal("Nature")->bloquee);
    BouleBlanche* p = portal("Usine3");
    // This portal was open a moment ago, so the lock can come only from the number 12, for which
    // there is no world. The check is called directly, without waiting for a step to refresh
    // bloquee.
    p->destination = 12;
    EXPECT_TRUE(p->check_destination_locked());
    // Shown colours: red while locked, the open glow otherwise.
    step();
    EXPECT_EQ(game::util::current_animation(portal("Usine2"), "AnimationPlayer"), "rouge");
    EXPECT_EQ(game::util::current_animation(portal("Usine1"), "AnimationPlayer"), "blanche2");
}

// A black smoke stands before every portal but the first two, smoking and barring the way while
// its world is locked, gone once it opens.
TEST_F(MapTest, TheSmokeBeforeEachPortalFollowsItsLock) {
    global->unlock_world("usine3");
    load_map();
    step();
    // One suffix names both the smoke and its portal. With only world 3 unlocked, the loop meets
    // the open case at "Usine3" and the locked case at "Usine2".
    for (const char* key : {"Usine2", "Usine3", "Usine4", "Usine5", "Usine6", "Usine7", "Nature"}) {
        SCOPED_TRACE(key);
        auto* smoke = at<game::Fumee_Noire_carte>(std::string("Fumees/Fumee_Noire_carte_") + key);
        ASSERT_TRUE(smoke);
        EXPECT_EQ(smoke->get_global_position(), portal(key)->get_global_position());
        EXPECT_EQ(smoke->bloquee, portal(key)->bloquee);
        EXPECT_EQ(smoke->get_node("Particules")->get("emitting").as_bool(), smoke->bloquee);
    }
    EXPECT_FALSE(at("Fumees/Fumee_Noire_carte_Usine1")) << "world 1 is open from the start";
}

TEST_F(MapTest, ALockedPortalIgnoresTheAvatarAndTheActionKey) {
    load_map();
    step(90);  // the wipe has opened
    BouleBlanche* p = portal("Usine2");
    stand_on(p);
    EXPECT_FALSE(p->touchee);
    // An open portal changes the scene within 120 steps of the key, as the walk into world 1 below
    // shows, so waiting that long here makes the unchanged scene meaningful.
    hold("action", 10);
    step(120);
    EXPECT_EQ(scene_name(), "CarteUsine");
    EXPECT_TRUE(dynamic_cast<Timer*>(p->get_node_or_null("Load"))->is_stopped());
    // Touching an open portal writes the save at once, so the absent file shows that even the
    // touch was ignored.
    EXPECT_FALSE(user_file_exists("save.dat"));
    auto* wipe = at<game::Transition>("UI/Transition");
    EXPECT_EQ(wipe->state, "open");
}

TEST_F(MapTest, TouchingAnOpenPortalUpdatesTheSaveAndKeepsItsOtherKeys) {
    Dictionary save;
    // These three entries are not the portal's own to write. They must come through the touch
    // unchanged, which shows that the portal merges into the existing file instead of replacing
    // it.
    save.set("current_scene", "World/Usine-1");
    save.set("player_position", Vector2{10, 20});
    save.set("vie", int64_t(7));
    ASSERT_TRUE(game::SaveManager::write(save, "save.dat"));
    global->set_controller_style("console");
    load_map();
    step();
    BouleBlanche* p = portal("Usine1");
    stand_on(p);
    EXPECT_TRUE(p->touchee);
    Dictionary d = read_save();
    // The local position is compared, not the global one, because the map puts the avatar back by
    // its local position when it opens.
    EXPECT_EQ(d.get("playermap_position").as_vector2(), avatar()->get_position());
    EXPECT_EQ(d.get("destination").as_int(), 1);
    EXPECT_TRUE(d.get("inventory").is_dict());
    EXPECT_TRUE(d.get("globals").is_dict());
    EXPECT_EQ(d.get("controller_style").as_string(), "console");
    EXPECT_EQ(d.get("player_position").as_vector2(), (Vector2{10, 20}));
    EXPECT_EQ(d.get("vie").as_int(), 7);
    EXPECT_EQ(d.get("current_scene").as_string(), "World/Usine-1");
    // Walking away without "action" leaves the file as written and the portal idle.
    avatar()->set_global_position({600, 30});
    step(2);
    EXPECT_FALSE(p->touchee);
    EXPECT_EQ(read_save().get("destination").as_int(), 1);
}

TEST_F(MapTest, AfterANewGameAPortalWritesASaveWithoutAHeroPosition) {
    load_map();
    // No save exists beforehand, so the file read next holds just what the portal wrote.
    stand_on(portal("Quitter"));
    Dictionary d = read_save();
    EXPECT_TRUE(d.has("playermap_position"));
    EXPECT_FALSE(d.has("player_position"));
    EXPECT_FALSE(d.has("current_scene"));
    EXPECT_EQ(d.get("destination").as_int(), 0);
}

TEST_F(MapTest, TheMapOpensWithTheAvatarWhereItLastTouchedAPortal) {
    Dictionary save;
    save.set("playermap_position", Vector2{333, 222});
    ASSERT_TRUE(game::SaveManager::write(save, "save.dat"));
    load_map();
    EXPECT_EQ(avatar()->get_position(), (Vector2{333, 222}));
}

TEST_F(MapTest, WalkingIntoWorldOneFromTheMap) {
    load_map();
    step(80);
    BouleBlanche* p = portal("Usine1");
    press("right");
    // The touch must come from real walking here, not from stand_on(), so the wait is for the
    // portal itself to report it.
    ASSERT_GE(step_until([&] { return p->touchee; }, 120), 0);
    release("right");
    step();
    EXPECT_TRUE(read_save().has("playermap_position"));
    auto* wipe = at<game::Transition>("UI/Transition");
    hold("action", 20);  // holding restarts the wipe and the timer
    EXPECT_EQ(wipe->state, "close");
    EXPECT_EQ(scene_name(), "CarteUsine");
    ASSERT_GE(step_until([&] { return scene_name() == "Usine1"; }, 120), 0);
    EXPECT_TRUE(tree->get_first_node_in_group("player"));
    EXPECT_FALSE(tree->is_paused());
}

TEST_F(MapTest, TheQuitPortalLeadsToTheTitleMenu) {
    load_map();
    stand_on(portal("Quitter"));
    hold("action", 2);
    ASSERT_GE(step_until([&] { return scene_name() == "Menu"; }, 120), 0);
}

TEST_F(MapTest, ALevelWhoseMapIsBrokenIsNotEnteredAndTheMapStays) {
    // World 1's map placing a scene that does not exist (in its first layer).
    level_map::add_virtual_file(level_map::map_file("Usine-1"), R"({"orientation": "orthogonal",
        "tilewidth": 16, "tileheight": 16, "tilesets": [{"firstgid": 1, "source": "usine1_tiles.tsj"}],
        "layers": [{"type": "objectgroup", "name": "Fond", "objects": [
          {"id": 1, "name": "Perdu", "type": "Objects/Nulle_Part", "x": 0, "y": 0}]}]})");
    // The cache is emptied so that the level is read again from the virtual file. After the run
    // both the virtual file and the cache are cleared, before the expectations, so that later
    // tests get the real map. An ASSERT placed between would return early and skip that cleanup.
    SceneLibrary::get().clear_cache();
    load_map();
    stand_on(portal("Usine1"));
    hold("action", 2);
    step(120);
    level_map::clear_virtual_files();
    SceneLibrary::get().clear_cache();
    EXPECT_EQ(scene_name(), "CarteUsine");
    EXPECT_EQ(at<game::Transition>("UI/Transition")->state, "open");
}

TEST_F(MapTest, PortalLoadBringsBackTheSavedDialogState) {
    dialog().set_variable("Quete/Etape", "3");
    Dictionary save;
    save.set("dialog_state", dialog().export_state());
    ASSERT_TRUE(game::SaveManager::write(save, "save.dat"));
    // The live value now differs from the saved one: 3 in the file, 9 in memory. Reading 3 at the
    // end therefore proves that the load restored it, and that the touch did not overwrite the
    // saved dialog state with the live one.
    dialog().set_variable("Quete/Etape", "9");
    load_map();
    stand_on(portal("Usine1"));
    hold("action", 2);
    step(62);
    EXPECT_EQ(dialog().get_variable("Quete/Etape").as_string(), "3");
}

TEST_F(MapTest, NatureUnlockedClearsTheMistAndLightsTheMap) {
    global->unlock_world("nature");
    load_map();
    auto* light = at<Light2D>("Murs/Lumiere");
    ASSERT_TRUE(light);
    EXPECT_TRUE(light->enabled);
    EXPECT_EQ(game::util::current_animation(at("Brume"), "AnimationPlayer"), "ferme");
    EXPECT_FALSE(portal("Nature")->bloquee);
}

TEST_F(MapTest, EnglishSignTextsAndTheCaptionFollowTheSign) {
    // The locale is set before the map loads, so the signs are built with the English texts.
    OS::get().set_locale("en_US");
    load_map();
    EXPECT_EQ(at("Pancartes/DialogArea")->get("text").as_string(), "BACK");
    EXPECT_EQ(at("Pancartes_devant/DialogArea4")->get("text").as_string(), "FACTORY WORLD  3  >> MECHANISM <<");
    EXPECT_EQ(at("Pancartes/DialogArea9")->get("text").as_string(), "FACTORY WORLD  8  >> END <<");
    stand_on(portal("Usine1"));
    step();
    EXPECT_EQ(global->text_box, "FACTORY WORLD  1  >> CTRL3 <<");
    EXPECT_EQ(game::util::caption(at("UI/DialogBox/Label_carte"), "."), global->text_box);
    avatar()->set_global_position({600, 30});
    step(3);
    EXPECT_EQ(global->text_box, "");
    EXPECT_EQ(game::util::caption(at("UI/DialogBox/Label_carte"), "."), "");
}

TEST_F(MapTest, TheMapPutsTheDialogSystemAtRestAndVehicleModeOff) {
    // Vehicle mode and the timeline are first put out of their resting state, otherwise the checks
    // below could pass without the map doing anything.
    global->set_vehicule_mode(true);
    dialog().change_timeline("Save");
    load_map();
    EXPECT_FALSE(global->mode_vehicule);
    EXPECT_EQ(dialog().current_timeline(), "Fin");
    EXPECT_EQ(dialog().get_variable("Mecanique/DialogueEnCours").as_string(), "0");
}

// Avatar speeds: sideways twice the base speed, vertical the base speed, diagonals 1.5 times it.
TEST(AvatarSpeed, VelocityTable) {
    struct Row {
        Vector2 dir;
        Vector2 v;
    };
    // With a base speed of 40 a diagonal has length 1.5 * 40 = 60, so each axis gets 60 / sqrt(2),
    // about 42.4. The {0, 0} row guards the standstill, where normalising a zero direction must
    // not yield NaN.
    const double d = 60.0 / std::sqrt(2.0);
    const Row rows[] = {{{1, 0}, {80, 0}}, {{-1, 0}, {-80, 0}},  {{0, -1}, {0, -40}}, {{0, 1}, {0, 40}},
                        {{1, 1}, {d, d}},  {{-1, -1}, {-d, -d}}, {{0, 0}, {0, 0}}};
    for (const Row& r : rows) {
        Vector2 v = PlayerCarte::velocity_for(r.dir, 40);
        EXPECT_NEAR(v.x, r.v.x, 1e-9) << r.dir.x << "," << r.dir.y;
        EXPECT_NEAR(v.y, r.v.y, 1e-9) << r.dir.x << "," << r.dir.y;
    }
}

TEST_F(MapTest, AvatarAnimationsFollowItsWalk) {
    load_map();
    PlayerCarte* a = avatar();
    a->set_global_position({320, 240});
    step();
    struct Row {
        std::vector<const char*> keys;
        const char* walk;
        const char* wait;
    };
    // The waiting look depends on the walk before it: "patiente" after down, "patiente_2" after a
    // sideways walk, "patiente_3" after up. Of the diagonals, right with down counts as sideways,
    // while up with left counts as up. The left row must stay last, since flip_h is checked after
    // the loop.
    const Row rows[] = {{{"down"}, "descend", "patiente"},
                        {{"right", "down"}, "marche", "patiente_2"},
                        {{"up", "left"}, "monte", "patiente_3"},
                        {{"left"}, "marche", "patiente_2"}};
    for (const Row& r : rows) {
        for (auto* k : r.keys) press(k);
        step(6);
        EXPECT_EQ(a->figure_animation(), r.walk) << r.walk;
        for (auto* k : r.keys) release(k);
        step(2);
        EXPECT_EQ(a->figure_animation(), r.wait) << r.wait;
    }
    auto* fig = dynamic_cast<AnimatedSprite*>(a->get_node_or_null("AnimatedSprite"));
    EXPECT_TRUE(fig->flip_h);  // the last walk went left
    // Blocked by the map's edge, it waits with the look of its last walk.
    a->set_global_position({320, 16});
    // The loop ended on "patiente_2", so "patiente_3" can come only from this press, although the
    // avatar cannot move.
    press("up");
    step(30);
    EXPECT_EQ(a->figure_animation(), "patiente_3");
    release("up");
}

}  // namespace
}  // namespace mir::test
