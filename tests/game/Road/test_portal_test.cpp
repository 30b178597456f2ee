// The test form of the world-map portal: its tables, the road through a loading screen into the
// world, and its "nature" destination that stays locked.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/scene/scene_file.h"
#include "game/Objects/Lumieres/BouleBlanche_test.h"
#include "game/Player/PlayerCarte.h"
#include "game/UI/Transition/Transition.h"
#include "game/support/game_fixture.h"

namespace mir::test {
namespace {

using game::BouleBlanche;
using game::BouleBlanche_test;

// A map with the wipe three levels above two test portals, and the avatar.
const char* const kTestMap = R"({"root": {"type": "Node2D", "name": "CarteTest", "children": [
  {"type": "CanvasLayer", "name": "UI", "children": [{"instance": "UI/Transition/Transition", "name": "Transition"}]},
  {"type": "Node2D", "name": "Lumieres", "children": [{"type": "Node2D", "name": "Portails", "children": [
    {"instance": "Objects/Lumieres/BouleBlanche_test", "name": "Usine1", "properties": {"position": [100, 100], "destination": 1}},
    {"instance": "Objects/Lumieres/BouleBlanche_test", "name": "Nature", "properties": {"position": [300, 100], "destination": 8}}]}]},
  {"instance": "Player/PlayerCarte", "name": "PlayerCarte", "properties": {"position": [200, 250]}}
]}})";

// Loads the small map above as a virtual scene and gives the tests the means to find a portal, put
// the avatar on it and ask which scene is current.
class TestPortalTest : public GameTest {
protected:
    // The map must be registered before it is loaded, as the scene library knows it by this name
    // alone.
    void SetUp() override {
        GameTest::SetUp();
        SceneLibrary::get().add_virtual("Test/CarteTest", kTestMap);
        load_level("Test/CarteTest");
    }
    // Gives null when the node is missing or is not the test form of the portal, so callers assert
    // on it first.
    BouleBlanche_test* portal(const std::string& n) {
        return dynamic_cast<BouleBlanche_test*>(tree->current_scene()->get_node_or_null("Lumieres/Portails/" + n));
    }
    // Moves the avatar straight onto the portal; on the map it starts at 200,250, away from both.
    // The two steps let the portal notice it. A failed assert in here leaves this helper but not
    // the calling test.
    void stand_on(Node2D* p) {
        auto* avatar = dynamic_cast<Node2D*>(tree->get_first_node_in_group("playercarte"));
        ASSERT_TRUE(avatar);
        avatar->set_global_position(p->get_global_position());
        step(2);
    }
    // An empty string stands for a moment without a current scene, so the waiting loops can ask at
    // any step.
    std::string scene() { return tree->current_scene() ? tree->current_scene()->scene_file_path() : ""; }
};

// Checks the portal's static tables without a map: known places have a key and a scene that
// exists, while nature and the numbers outside the table, 9 and -1, give empty strings.
TEST(TestPortalTable, LoadingScreensAndNoNatureRow) {
    struct Row {
        int64_t lieu;
        const char* key;
        const char* scene;
    };
    const Row rows[] = {{BouleBlanche::quit, "quit", "UI/Menu"},
                        {BouleBlanche::usine1, "usine1", "UI/loading_screen/charge_scene_usine1"},
                        {BouleBlanche::usine4, "usine4", "UI/loading_screen/charge_scene_usine4"},
                        {BouleBlanche::usine7, "usine7", "UI/loading_screen/charge_scene_usine7"},
                        {BouleBlanche::nature, "", ""},
                        {9, "", ""},
                        {-1, "", ""}};
    for (const Row& r : rows) {
        EXPECT_EQ(BouleBlanche_test::world_key(r.lieu), r.key) << r.lieu;
        EXPECT_EQ(BouleBlanche_test::scene_of(r.lieu), r.scene) << r.lieu;
        // An empty scene name starts with the end-of-string character, so rows without a scene
        // skip the lookup.
        if (*r.scene) {
            EXPECT_TRUE(SceneLibrary::get().exists(r.scene)) << r.scene;
        }
    }
}

TEST_F(TestPortalTest, HoldingActionLeadsThroughTheLoadingScreenIntoTheWorld) {
    BouleBlanche_test* p = portal("Usine1");
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->bloquee);
    stand_on(p);
    ASSERT_TRUE(p->touchee);
    EXPECT_EQ(p->destination_name, "UI/loading_screen/charge_scene_usine1");
    // The destination is already in the save once the avatar stands on the portal, before the
    // action is pressed.
    EXPECT_EQ(read_save().get("destination").as_int(), 1);
    Input::of(*tree).action_press("action");
    step(5);
    Input::of(*tree).action_release("action");
    auto* wipe = dynamic_cast<game::Transition*>(tree->current_scene()->get_node_or_null("UI/Transition"));
    ASSERT_TRUE(wipe);
    // After five steps of holding, the wipe is closing but the map is still the current scene.
    EXPECT_EQ(wipe->state, "close");
    int i = 0;
    // Two waits with their own limits: up to 120 steps for the wipe to close, then up to 600 for
    // the loading screen to reach the world.
    for (; i < 120 && scene() != "UI/loading_screen/charge_scene_usine1"; ++i) step();
    ASSERT_EQ(scene(), "UI/loading_screen/charge_scene_usine1");
    for (i = 0; i < 600 && scene() != "World/Usine-1"; ++i) step();
    ASSERT_EQ(scene(), "World/Usine-1");
    step(2);
    EXPECT_TRUE(tree->get_first_node_in_group("player"));
}

TEST_F(TestPortalTest, NatureStaysLockedEvenWhenUnlocked) {
    global->unlock_world("nature");
    // SetUp loaded the map before the unlock, so it is loaded again for the portal to start with
    // the world unlocked.
    load_level("Test/CarteTest");
    BouleBlanche_test* p = portal("Nature");
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->bloquee);
    stand_on(p);
    EXPECT_FALSE(p->touchee);
    Input::of(*tree).action_press("action");
    step(5);
    Input::of(*tree).action_release("action");
    // As long as the other test allows for leaving the map, so a portal that did open would show
    // here.
    step(120);
    EXPECT_EQ(scene(), "Test/CarteTest");
    // Standing on the locked portal has not written a destination either.
    EXPECT_FALSE(user_file_exists("save.dat"));
}

}  // namespace
}  // namespace mir::test
