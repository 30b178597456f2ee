// World tests: the booted game tree with helpers to hold input actions and find the nodes of the
// map and of world 1.
#pragma once

#include <string>

#include "engine/input/input.h"
#include "engine/scene/scene_file.h"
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
};

}  // namespace mir::test
