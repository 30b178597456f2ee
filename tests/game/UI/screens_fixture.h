// The boot screens under test: a booted game tree (GameTest) with helpers to press keys the way a
// player does, wait whole seconds, and see which scene is showing. The world map and the first
// level are stood in for by tiny in-memory scenes when their real files are not there.
#pragma once

#include <string>

#include "engine/input/input.h"
#include "engine/input/key_codes.h"
#include "engine/os/os.h"
#include "engine/scene/scene_file.h"
#include "game/support/game_fixture.h"

namespace mir::test {

class ScreensTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        auto& lib = SceneLibrary::get();
        if (!lib.exists("World/Carte/CarteUsine"))
            lib.add_virtual("World/Carte/CarteUsine", R"({"root": {"type": "Node2D", "name": "CarteUsine"}})");
        OS::get().set_name("X11");
    }
    void TearDown() override {
        OS::get().set_name("X11");
        GameTest::TearDown();
    }

    // The name of the scene showing now ("" when none).
    std::string scene() const {
        Node* s = tree->current_scene();
        return s ? s->scene_file_path() : std::string();
    }
    template <class T>
    T* screen() const {
        return dynamic_cast<T*>(tree->current_scene());
    }

    void key(int code, bool down) { Input::of(*tree).parse_input_event(InputEvent::key(code, down)); }
    // A key pressed for one tick, then let go.
    void tap(int code) {
        key(code, true);
        step(1);
        key(code, false);
        step(1);
    }
    void seconds(double s) { step(int(s * 60 + 0.5)); }
    void open(const std::string& name) {
        ASSERT_EQ(tree->change_scene(name), Error::Ok) << name;
        step(1);
        ASSERT_EQ(scene(), name);
    }
    void write_save(const Dictionary& d);
};

}  // namespace mir::test
