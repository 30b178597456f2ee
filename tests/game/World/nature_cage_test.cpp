// The nature world and the test cage: the nature world's entry and way out, the cage's stock,
// its test area, and the titmice both send after the heroes.
#include <gtest/gtest.h>

#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "game/UI/Transition/Transition.h"
#include "game/World/common/titmice.h"
#include "game/common/names.h"
#include "world_fixture.h"

namespace mir::test {
namespace {

// Stands in for the trailing titmouse: the spawner only needs a scene to create.
constexpr const char* kBird = R"({"root": {"type": "Node2D", "name": "Mesange", "groups": ["mesange"],
  "properties": {"position": [5, 5]}}})";

// The crate stands 300 pixels from the area, far beyond the 20 + 8 at which their shapes meet, so
// nothing enters until a test moves it. The hero is a plain node without a body and cannot set the
// area off.
constexpr const char* kCage = R"({"root": {"type": "World/cagetest", "name": "cagetest", "children": [
  {"type": "Node2D", "name": "Heros", "groups": ["player"], "properties": {"position": [1000, 500]}},
  {"type": "Area2D", "name": "Area2D", "properties": {"position": [0, 0]}, "children": [
    {"type": "CollisionShape2D", "name": "CollisionShape2D", "properties": {"shape": {"type": "rectangle", "extents": [20, 20]}}},
    {"type": "AudioStreamPlayer2D", "name": "AudioStreamPlayer2D", "properties": {"stream": "sounds/hit.wav"}}]},
  {"type": "StaticBody2D", "name": "Caisse", "properties": {"position": [300, 0]}, "children": [
    {"type": "CollisionShape2D", "name": "CollisionShape2D", "properties": {"shape": {"type": "rectangle", "extents": [8, 8]}}}]}
 ]},
 "connections": [
  {"from": "Area2D", "signal": "body_entered", "to": ".", "method": "_on_Area2D_body_entered"},
  {"from": "Area2D", "signal": "body_shape_entered", "to": ".", "method": "_on_Area2D_body_shape_entered"},
  {"from": "Area2D", "signal": "area_entered", "to": ".", "method": "_on_Area2D_area_entered"}]})";

// The wipe starts closed, so finding it open shows that the world's entry opened it. Nothing in
// this scene starts the Load timer; the way out has to.
constexpr const char* kNature = R"({"root": {"type": "World/Usine_Fin", "name": "Usine_Fin", "children": [
  {"type": "Node2D", "name": "Heros", "groups": ["player"], "properties": {"position": [0, 0]}},
  {"type": "Node2D", "name": "Heros2", "groups": ["player"], "properties": {"position": [2000, 0]}},
  {"type": "CanvasLayer", "name": "UI", "children": [
    {"instance": "UI/Transition/Transition", "name": "Transition", "properties": {"start_closed": true}}]},
  {"type": "Timer", "name": "Load", "properties": {"one_shot": true, "wait_time": 0.5}}]},
 "connections": [{"from": "Load", "signal": "timeout", "to": ".", "method": "_on_Load_timeout"}]})";

class NatureCageTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        auto& lib = SceneLibrary::get();
        lib.add_virtual(game::names::kTitmouse, kBird);
        lib.add_virtual("Test/Cage", kCage);
        lib.add_virtual("Test/Nature", kNature);
    }
    // Found by group rather than by path, because the birds are hung from the tree's root and not
    // from the current scene.
    std::vector<Node*> birds() { return group("mesange"); }
    // Rounds to the nearest tick, so a product that lands just under a whole number does not lose
    // one: 9.9 s gives 594 ticks and 0.2 s gives 12.
    void seconds(double s) { step(int(s * 60 + 0.5)); }
};

TEST_F(NatureCageTest, TheCageStocksTheRunAndItsPauseSendsTitmiceOneEvery10Seconds) {
    load_level("Test/Cage");
    EXPECT_EQ(global->get_machine_type(), "smartphone");
    EXPECT_TRUE(global->has_radiocassette);
    EXPECT_TRUE(global->has_crayon);
    EXPECT_TRUE(global->has_cahier);
    for (const char* item : {"arrosoir", "cassette", "parapluie"}) EXPECT_TRUE(global->inventory.has(item)) << item;
    EXPECT_EQ(global->get_item_graine_count("ronce"), 2);
    for (const char* seed : {"fleur", "tomate", "carotte"}) EXPECT_EQ(global->get_item_graine_count(seed), 1) << seed;
    EXPECT_EQ(global->current_piece, 99);
    EXPECT_EQ(global->vie, 99);

    // One tick of pause does two things at once: it switches the machine type and sends the first
    // titmouse without waiting for the 10 seconds.
    hold("pause", 1);
    EXPECT_EQ(global->get_machine_type(), "ordinateur");
    ASSERT_EQ(birds().size(), 1u);
    auto* bird = dynamic_cast<Node2D*>(birds()[0]);
    EXPECT_EQ(bird->get_parent(), tree->root());
    // The point is the hero's place in kCage. The small slack on the lower bound absorbs rounding
    // in the distance.
    const double d = bird->get_global_position().distance_to({1000, 500});
    EXPECT_GE(d, game::titmice::kMinDistance - 1e-6);
    EXPECT_LT(d, game::titmice::kMaxDistance);
    // 594 ticks end just before the 10 second mark at 600, and the next 12 cross it, so the second
    // bird is pinned to that moment.
    seconds(9.9);
    EXPECT_EQ(birds().size(), 1u);
    seconds(0.2);
    EXPECT_EQ(birds().size(), 2u);
    // About 90 seconds have now passed. At one bird every 10 seconds there would be ten without a
    // limit, so it is the limit that holds the count.
    seconds(80);
    EXPECT_EQ(birds().size(), size_t(game::titmice::kPerHero)) << "seven for the one hero, then no more";
}

TEST_F(NatureCageTest, TitmiceStopAtSevenFollowersAndLeaveAFreedHerosBirdsWhereTheirSceneSays) {
    load_level("Test/Cage");
    {
        // Seven followers already there: nothing is created, one line says why.
        std::vector<Node*> flies;
        // The followers are bare nodes: belonging to the group is all it takes to be counted.
        for (int i = 0; i < game::titmice::kMaxFollowers; ++i) {
            flies.push_back(scene()->make_child<Node2D>("Mouche" + std::to_string(i)));
            flies.back()->add_to_group("mouche_mort");
        }
        LogCapture log;
        scene()->call("mesanges");
        step(2);
        EXPECT_TRUE(birds().empty());
        EXPECT_EQ(log.count("Nombre maximum de mouches atteint. Arrêt du chargement."), 1u);
        // The followers must be gone before the next call, or it would be refused as well.
        for (Node* f : flies) f->queue_free();
        step();
    }
    scene()->call("mesanges");
    step();
    ASSERT_EQ(birds().size(), 1u);
    // The run of birds outlives its hero. The second one is still created, but with nobody to be
    // placed around it keeps the (5, 5) written in kBird.
    at("Heros")->queue_free();
    seconds(10.1);
    ASSERT_EQ(birds().size(), 2u);
    EXPECT_EQ(dynamic_cast<Node2D*>(birds()[1])->get_position(), (Vector2{5, 5}));
}

TEST_F(NatureCageTest, TheCageAreaAnswersWhatEntersIt) {
    load_level("Test/Cage");
    LogCapture log;
    // Puts the crate right on the area; the steps after it give the physics time to report the
    // contact.
    at<Node2D>("Caisse")->set_position({0, 0});
    step(3);
    // One entry reaches two of the connected methods, body_entered and body_shape_entered, and
    // each prints the line.
    EXPECT_GE(log.count("cococolisisiion"), 2u) << "the body and its shape";
    EXPECT_TRUE(at<AudioStreamPlayer2D>("Area2D/AudioStreamPlayer2D")->is_playing());
}

TEST_F(NatureCageTest, TheNatureWorldOpensSendsTitmiceToEveryHeroAndLeavesForTheLogo) {
    // Paused beforehand, so that finding the tree running after the load is the world's own doing.
    tree->set_pause(true);
    load_level("Test/Nature");
    EXPECT_FALSE(tree->is_paused());
    EXPECT_EQ(at<game::Transition>("UI/Transition")->state, "open");
    scene()->call("mesanges");
    step();
    EXPECT_EQ(birds().size(), 2u) << "one for each hero";
    scene()->call("quitter");
    EXPECT_EQ(at<game::Transition>("UI/Transition")->state, "close");
    // 36 ticks, just past the Load timer's 0.5 s or 30 ticks, whose timeout changes the scene.
    seconds(0.6);
    EXPECT_EQ(tree->current_scene()->scene_file_path(), game::names::kLogoScreen);
}

}  // namespace
}  // namespace mir::test
