// Block switches, the push switch and its switchable blocks.
#include <gtest/gtest.h>

#include "engine/audio/audio_voice.h"
#include "engine/core/log.h"
#include "engine/physics/collision_object_2d.h"
#include "engine/render/tile_map.h"
#include "engine/scene/scene_file.h"
#include "game/Objects/BlockSwitch/bloc_switchable.h"
#include "game/common/node_util.h"
#include "machines_fixture.h"

using namespace mir;
using namespace mir::test;

namespace {

// Text of a ball with its name and position left open. It has no gravity and an empty collision
// mask, so it stays where a test puts it, while its layer lets the switches' areas see it.
constexpr const char* kBall = R"({"type": "RigidBody2D", "name": "%s", "groups": ["balle"],
  "properties": {"position": [%g, %g], "gravity_scale": 0, "collision_layer": 1, "collision_mask": 0},
  "children": [{"type": "CollisionShape2D", "name": "C", "properties": {"shape": {"type": "circle", "radius": 4}}}]})";

// The finished text must fit in 511 characters, or it is cut and no longer valid JSON, so names
// have to stay short.
std::string ball(const char* name, double x, double y) {
    char buf[512];
    std::snprintf(buf, sizeof buf, kBall, name, x, y);
    return buf;
}

bool playing(Node* n) {
    auto* v = dynamic_cast<AudioVoice*>(n);
    // A missing node and a node that is not a voice both count as not playing.
    return v && v->is_playing();
}

class Switches : public MachinesTest {};

TEST_F(Switches, TwoSwitchesRepaintAndSoundAtEveryFlip) {
    level(R"({"instance": "Objects/BlockSwitch/Assets/Switch", "name": "S1", "properties": {"position": [100, -20]}},
             {"instance": "Objects/BlockSwitch/Assets/Switch", "name": "S2", "properties": {"position": [300, -20]}})");
    int flips = 0;
    // Counts the signal itself: one use of a switch must send it once, however many switches
    // listen.
    global->connect("blocks_switched", Callable([&](const Args&) { ++flips; }));
    for (const char* s : {"S1", "S2"}) {
        EXPECT_EQ(game::util::current_animation(at(s), "Sprite"), "red");
        EXPECT_TRUE(playing(at(std::string(s) + "/Son2")));
    }
    // Called by name because the node is known here just as a Node. S1 alone is used, and S2 must
    // change with it, since both follow the shared block_switch.
    at("S1")->call("ouvre_porte");
    step();
    EXPECT_FALSE(global->block_switch);
    EXPECT_EQ(flips, 1);
    for (const char* s : {"S1", "S2"}) {
        EXPECT_EQ(game::util::current_animation(at(s), "Sprite"), "blue");
        EXPECT_EQ(game::util::current_animation(at(s), "Lumiere"), "lumiere_jaune");
        EXPECT_TRUE(playing(at(std::string(s) + "/Son1")));
    }
}

TEST_F(Switches, BallsFlipOnlyOnScreenAndOutsideTheCooldown) {
    level(R"({"instance": "Objects/BlockSwitch/Assets/Switch", "name": "S", "properties": {"position": [100, -20]}},
             {"instance": "Objects/BlockSwitch/Assets/Switch", "name": "Loin", "properties": {"position": [2800, -20]}},
          )" +
          ball("B", 100, -200) + "," + ball("B2", 2800, -200));
    auto* b = at<Node2D>("B");
    // The balls are parked 180 px above their switches, so moving one down is a fresh entry.
    // block_switch starts as true, and the first hit makes it false.
    b->set_global_position({100, -20});
    step(2);
    EXPECT_FALSE(global->block_switch) << "a ball flips an on-screen switch";
    b->set_global_position({100, -200});
    step(2);
    // The ball is back after four frames. A second flip would turn block_switch to true again, so
    // a value that stays false proves the hit was ignored.
    b->set_global_position({100, -20});
    step(2);
    EXPECT_FALSE(global->block_switch) << "ignored during the cooldown";
    // The second switch is at x 2800, far beyond the camera's right edge at 320. It was not hit
    // before, so the cooldown of the first one should not be what stops it.
    at<Node2D>("B2")->set_global_position({2800, -20});
    step(2);
    EXPECT_FALSE(global->block_switch) << "an off-screen switch does not detect";
}

TEST_F(Switches, PushSwitchSwapsTwoOppositeBlocks) {
    // The two blocks start in opposite states and share a group with the plain node Sourd, which
    // has no invert method. It must be logged and must not keep the blocks from being swapped.
    level(R"({"instance": "Objects/BlockSwitch/Interrupteur_Push", "name": "P", "properties": {"position": [0, -8]}},
             {"instance": "Objects/BlockSwitch/bloc_switchable", "name": "Ouvert", "groups": ["bloc1"],
              "properties": {"position": [200, -40], "ouvert": true}},
             {"instance": "Objects/BlockSwitch/bloc_switchable", "name": "Ferme", "groups": ["bloc1"],
              "properties": {"position": [240, -40]}},
             {"type": "Node2D", "name": "Sourd", "groups": ["bloc1"]})");
    auto solid = [&](const char* b) {
        // A block is solid while its collision shape is enabled, so an open block is one the hero
        // can pass through.
        return !at<CollisionShapeBase>(std::string(b) + "/CollisionShape2D")->is_disabled();
    };
    EXPECT_FALSE(solid("Ouvert"));
    EXPECT_TRUE(solid("Ferme"));
    // Starts after loading, because the message comes when the hero steps on the switch and the
    // group is inverted.
    LogCapture log;
    move_hero({0, -12});
    EXPECT_TRUE(at<game::bloc_switchable>("Ferme")->ouvert);
    EXPECT_FALSE(at<game::bloc_switchable>("Ouvert")->ouvert);
    EXPECT_TRUE(solid("Ouvert"));
    EXPECT_FALSE(solid("Ferme"));
    EXPECT_TRUE(log.contains("Méthode invert non trouvée"));
    EXPECT_TRUE(at("P")->get("ouvert").as_bool());
    // Out and in again once the cooldown is over: swapped back.
    move_hero({-400, -12}, 60);
    move_hero({0, -12});
    EXPECT_FALSE(at<game::bloc_switchable>("Ferme")->ouvert);
    EXPECT_TRUE(solid("Ferme"));
}

}  // namespace

namespace {

TEST_F(Switches, WorldOnesSwitchFlipsItsPhase) {
    // The level is a real one and not built by the fixture. A bare node stands in for the menu
    // scene where the library has none, so that its name can be found.
    if (!SceneLibrary::get().exists("UI/Menu"))
        SceneLibrary::get().add_virtual("UI/Menu", R"({"root": {"type": "Node2D", "name": "Menu"}})");
    Node* w = load_level("World/Usine-1");
    step(3);
    Node* sw = w->get_node_or_null("Objets/Switch");
    ASSERT_NE(sw, nullptr);
    auto* map = w->get_node_as<TileMap>("Map");
    // Before the flip the map has no tile with id 5. Afterwards it has some and none with id 6:
    // the tiles of one phase are exchanged for those of the other.
    EXPECT_TRUE(map->get_used_cells_by_id(5).empty());
    sw->call("ouvre_porte");
    // No frame is stepped after the call, so the map must be repainted before ouvre_porte returns.
    EXPECT_FALSE(global->block_switch);
    EXPECT_FALSE(map->get_used_cells_by_id(5).empty());
    EXPECT_TRUE(map->get_used_cells_by_id(6).empty());
    EXPECT_EQ(game::util::current_animation(sw, "Sprite"), "blue");
}

TEST_F(Switches, WorldOnesHeroReachesItsSwitchWithAJumpAndHisHand) {
    if (!SceneLibrary::get().exists("UI/Menu"))
        SceneLibrary::get().add_virtual("UI/Menu", R"({"root": {"type": "Node2D", "name": "Menu"}})");
    Node* w = load_level("World/Usine-1");
    step(90);
    auto* hero = w->get_node_as<Node2D>("Player");
    ASSERT_NE(hero, nullptr);
    // Starts him near the switch instead of playing the level up to it; the frames that follow let
    // him settle before the jump.
    hero->set_global_position({1120, 180});
    step(30);
    press("jump");
    step(3);  // rising past the switch: the hand (16 px ahead) is at its height
    // The action is pressed while jump is still held, so the hand is used in mid-air. Pressed
    // later, he would have risen past the switch's height.
    press("action");
    step(2);
    release("action");
    release("jump");
    // Half a second more lets the jump run on, so the check also shows that the phase was not
    // flipped back.
    step(30);
    EXPECT_FALSE(global->block_switch) << "the switch above the bridge's start flipped the phase";
}

}  // namespace
