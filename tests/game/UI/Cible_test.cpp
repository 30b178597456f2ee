// The target markers: the search from the hero, ties, no candidate, the hero gone, the pause on
// a touch, the labels and the intruder marker's audio switch.
#include <gtest/gtest.h>

#include "engine/audio/audio_stream_player.h"
#include "engine/dialog/dialog_system.h"
#include "engine/physics/collision_object_2d.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/timer.h"
#include "game/UI/MenuTelepuce/Cible.h"
#include "game/common/node_util.h"
#include "game/support/game_fixture.h"

namespace mir::test {
namespace {

// Fixture with a level whose hero, Player, stands at the origin, so a candidate's distance to the
// hero is simply the length of its position. add() places targets, marker() places the marker
// under test, and paused() reads the state of its Timer. The hero carries a collision shape and a
// sound for the test of the audio bus.
class MarkerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        SceneLibrary::get().add_virtual("Test/Cibles", R"({"root": {"type": "Node2D", "name": "Niveau", "children": [
          {"type": "Test/Player", "name": "Player", "properties": {"position": [0, 0]}, "children": [
            {"type": "CollisionShape2D", "name": "Forme", "properties": {"shape": {"type": "rectangle", "extents": [4, 4]}}},
            {"type": "AudioStreamPlayer", "name": "Son"}]}]}})");
        load_level("Test/Cibles");
    }
    // Makes a bare Node2D; its group decides whether the marker treats it as a candidate. "amis"
    // and "ennemis" both count, and a null group gives a stranger that must be ignored.
    Node2D* add(const std::string& name, const char* group, Vector2 at) {
        auto* n = tree->current_scene()->make_child<Node2D>();
        n->set_name(name);
        if (group) n->add_to_group(group);
        n->set_global_position(at);
        return n;
    }
    // Instances a real marker scene, with the loader's error text shown if that fails. The
    // position is set once the node is in the tree, then one frame runs, so a test sees the marker
    // after its first update.
    game::Cible* marker(const char* scene, Vector2 at) {
        std::string err;
        auto n = SceneLibrary::get().instance(scene, &err);
        EXPECT_NE(n, nullptr) << err;
        auto* m = dynamic_cast<game::Cible*>(tree->current_scene()->add_child(std::move(n)));
        m->set_global_position(at);
        step();
        return m;
    }
    // A running Timer child is what holds the marker still, so the pause is read from there and a
    // test ends it early by stopping that Timer.
    bool paused(game::Cible* m) { return !m->get_node_as<Timer>("Timer")->is_stopped(); }
};

// Loin is 100 px from the hero but 500 px from the marker; Pres is the reverse case. A search
// measured from the marker would pick Pres.
TEST_F(MarkerTest, HomesOnTheCandidateNearestToTheHeroNotToItself) {
    auto* far_from_marker = add("Loin", "amis", {-100, 0});
    add("Pres", "ennemis", {390, 0});  // 10 px from the marker, 390 from the hero
    auto* m = marker("UI/MenuTelepuce/Cible", {400, 0});
    step(200);
    EXPECT_EQ(m->target_enemy.get(), far_from_marker);
    // The marker starts 500 px away and must end within 200/60, about 3.33 px, which leaves room
    // for one last step that stops short of or passes the target.
    EXPECT_LT((m->get_global_position() - far_from_marker->get_global_position()).length(), 200.0 / 60.0 + 1e-6);
    EXPECT_TRUE(m->is_in_group("suiveur"));
}

// The three candidates are each 50 px from the hero, so only the order in which they were added
// separates them. From the marker at (0, 100) Troisieme would be nearest, which also shows that
// the marker's own distance plays no part.
TEST_F(MarkerTest, OnEqualDistancesTheFirstMetStays) {
    auto* first = add("Premier", "ennemis", {50, 0});
    add("Second", "amis", {-50, 0});
    add("Troisieme", "ennemis", {0, 50});
    auto* m = marker("UI/MenuTelepuce/Cible", {0, 100});
    step();
    EXPECT_EQ(m->target_enemy.get(), first);
}

TEST_F(MarkerTest, NoCandidateOrNoHeroLeavesItWhereItIs) {
    auto* m = marker("UI/MenuTelepuce/Cible", {30, 40});
    step(10);
    EXPECT_EQ(m->get_global_position(), (Vector2{30, 40}));
    // Now a candidate exists but the hero leaves before the next step, so the search has no point
    // to measure from and the marker must stay put.
    add("Robot", "ennemis", {300, 0});
    tree->current_scene()->get_node("Player")->queue_free();
    step(10);
    EXPECT_EQ(m->get_global_position(), (Vector2{30, 40}));
}

TEST_F(MarkerTest, ATouchedCandidatePausesItAndIsNamed) {
    auto* robot = add("Zeruzudod", "ennemis", {300, 0});
    auto* m = marker("UI/MenuTelepuce/Cible", {0, 100});
    auto* stranger = add("Caisse", nullptr, {0, 0});
    // The contact handler is called directly, so the check doesn't depend on physics shapes
    // overlapping.
    m->_on_body_entered(stranger);
    EXPECT_FALSE(paused(m));
    EXPECT_EQ(game::util::caption(m, "Label"), "");
    m->_on_body_entered(robot);
    EXPECT_TRUE(paused(m));
    EXPECT_EQ(game::util::caption(m, "Label"), "Zeruzudod");
    Vector2 held = m->get_global_position();
    // The pause must outlast 30 frames (0.5 s) and be over by 150 frames (2.5 s), when the marker
    // is moving towards the robot again.
    step(30);
    EXPECT_EQ(m->get_global_position(), held);
    step(120);
    EXPECT_NE(m->get_global_position(), held);
}

TEST_F(MarkerTest, IntruderMarkerNamesThePlayerAndOnlyCandidatesPauseIt) {
    // The player's name is spread over the variables P1 to P9, one letter in each; slots 4 to 9
    // are set as well so that no earlier value can add to "TOM".
    DialogSystem& d = dialog();
    d.set_variable("P1", "T");
    d.set_variable("P2", "O");
    d.set_variable("P3", "M");
    for (int slot = 4; slot <= 9; ++slot) d.set_variable("P" + std::to_string(slot), "");
    add("Robot", "ennemis", {200, 0});
    auto* m = marker("UI/MenuTelepuce/Cible_mirdolan", {100, 100});
    step(120);
    // Robot is in a candidate group, yet this marker goes for the hero.
    EXPECT_EQ(m->target_enemy.get(), tree->current_scene()->get_node("Player"));
    auto* stranger = add("Caisse", nullptr, {0, 0});
    // A contact during the 120 frames may have started the Timer, so it is stopped to make sure
    // that a pause seen below comes from the stranger.
    m->get_node_as<Timer>("Timer")->stop();
    m->_on_body_entered(stranger);
    EXPECT_EQ(game::util::caption(m, "Label"), "TOM");
    EXPECT_FALSE(paused(m));
    m->_on_body_entered(tree->current_scene()->get_node("Player"));
    EXPECT_TRUE(paused(m));
}

// The marker is placed right on the hero, and within a few frames the hero's sound is on the
// "Distortion" bus. The reset moves it to "Reverb", and a second reset must leave it there, so the
// call is not a toggle.
TEST_F(MarkerTest, ResetAudioBusTakesTheHerosSoundsOffTheFirstArea) {
    auto* sound = tree->current_scene()->get_node_as<AudioStreamPlayer>("Player/Son");
    auto* m = dynamic_cast<game::Cible_mirdolan*>(marker("UI/MenuTelepuce/Cible_mirdolan", {0, 0}));
    ASSERT_NE(m, nullptr);
    step(3);
    EXPECT_EQ(sound->get_bus(), "Distortion");
    m->get_node_as<Timer>("Timer")->stop();
    m->reset_audio_bus();
    step(3);
    EXPECT_EQ(sound->get_bus(), "Reverb");
    m->reset_audio_bus();
    step(3);
    EXPECT_EQ(sound->get_bus(), "Reverb");
}

}  // namespace
}  // namespace mir::test
