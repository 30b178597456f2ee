// World tests: the booted game tree with helpers to hold input actions and find the nodes of the
// map and of world 1.
#pragma once

#include <string>

#include "engine/input/input.h"
#include "engine/scene/scene_file.h"
#include "game/Global/SaveManager.h"
#include "game/common/names.h"
#include "game/support/game_fixture.h"

namespace mir::test {

class WorldTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The title menu belongs to the screens; a stand-in keeps these tests on their own.
        if (!SceneLibrary::get().exists("UI/Menu"))
            SceneLibrary::get().add_virtual("UI/Menu", R"({"root": {"type": "Node2D", "name": "Menu"}})");
    }
    void hold(const std::string& a, int frames) {
        press(a);
        step(frames);
        release(a);
        step();
    }
    Node* scene() { return tree->current_scene(); }
    std::string scene_name() { return scene() ? scene()->get_name() : ""; }
    template <class T = Node>
    T* at(const std::string& path) {
        return scene() ? dynamic_cast<T*>(scene()->get_node_or_null(path)) : nullptr;
    }
    // Writes a save holding one robot of the test entity scene "Test/Entite", recorded in `world`
    // with `props` as its exported values.
    static void save_one_robot(const std::string& world, const Dictionary& props = Dictionary()) {
        Dictionary rec;
        rec.set("id", "0f0e0d0c-0b0a-4908-8706-050403020100");
        rec.set("position", Vector2{300, 250});
        rec.set("scene_path", "Test/Entite");
        rec.set("save_time", int64_t(1));
        rec.set("properties", props);
        rec.set("state", Dictionary());
        rec.set("groups", Array{Value("ennemis")});
        Dictionary entry;
        entry.set("ennemis", Array{Value(rec)});
        entry.set("amis", Array());
        entry.set("objets", Array());
        Dictionary worlds;
        worlds.set(world, entry);
        Dictionary save;
        save.set("worlds", worlds);
        ASSERT_TRUE(game::SaveManager::write(save, game::names::kSaveFile));
    }
};

}  // namespace mir::test
