// A headless game tree for the game's tests: a fresh user data folder, the French locale, a
// fixed clock, the play actions in the input map, the run state booted as the game boots it, and
// a few small test scenes (registered as in-memory scenes under "Test/").
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/support/stand_in.h"

namespace mir {
class DialogNode;
class DialogSystem;
}  // namespace mir

namespace mir::test {

class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Boots the run state (called by SetUp; tests of start-up call it again after reset()).
    void boot();
    // Drops the tree (a program restart as far as the game can tell).
    void reset();

    // Changes to a scene and steps once so it is in place; returns the scene's root.
    Node* load_level(const std::string& name);
    void step(int ticks = 1) { tree->step(ticks); }
    // Physics frames of `seconds`.
    void run(double seconds) { step(int(std::lround(seconds * 60))); }
    // Injected action presses, as a device would press them (seen from the next tick).
    void press(const std::string& action);
    void release(const std::string& action);
    // Steps until `pred` holds (at most `max` ticks); the ticks it took, or -1.
    template <class F>
    int step_until(F pred, int max = 600) {
        for (int i = 0; i < max; ++i) {
            if (pred()) return i;
            step();
        }
        return pred() ? max : -1;
    }
    DialogSystem& dialog();
    // Every member of a group, in tree order.
    std::vector<Node*> group(const std::string& g) { return tree->get_nodes_in_group(g); }
    StandInPlayer* hero();
    // A JSON instance of `scene` named `name` at `p` (and more properties, comma-led), for a test
    // level's children.
    static std::string at(const std::string& scene, const std::string& name, Vector2 p, const std::string& props = "");
    // The live nodes made from `scene` anywhere in the current level.
    std::vector<Node2D*> made_from(const std::string& scene);
    // The live nodes made from `scene` anywhere under `top` (the tree's root: shots added there too).
    static std::vector<Node2D*> made_from_under(Node* top, const std::string& scene);
    // A node of the current level by its path, or null.
    template <class T = Node>
    T* get(const std::string& path) {
        return tree->current_scene() ? tree->current_scene()->get_node_as<T>(path) : nullptr;
    }

    // The pieces of a small floor level, as JSON objects for `hud_level`:
    // a static slab `name` from (x0, y0) to (x1, y1);
    static std::string slab(const std::string& name, double x0, double y0, double x1, double y1);
    // a stand-in hero "Player" of script `type` at `p`, on layer 2 seeing `mask`, its box 12 wide
    // and 2 `half_height` high.
    static std::string stand_in_hero(const std::string& type, Vector2 p, int mask, double half_height);
    // Registers and loads a level `<prefix><count>`: a root `root` in `groups` (JSON strings,
    // comma-separated) with the level's HUD (UI/MenuPause/BoutonPause, the two pads, the coin
    // counter), then `children` (JSON objects, comma-separated) and the test's `extra` ones.
    Node* hud_level(const std::string& prefix, const std::string& children, const std::string& extra,
                    const std::string& root = "Usine1", const std::string& groups = R"("usine")");
    // The last dialog node started under `parent` that still runs, or null.
    static DialogNode* dialog_under(Node* parent);

    // The save file as the game reads it.
    Dictionary read_save(const std::string& name = "save.dat");
    bool user_file_exists(const std::string& name);
    void write_user_file(const std::string& name, const std::string& bytes);

    std::unique_ptr<SceneTree> tree;
    game::Global* global = nullptr;
};

}  // namespace mir::test
