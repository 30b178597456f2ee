// A tree with its input state, a recorder of signals, and helpers that inject actions, clicks
// and touches the way a device would (queued, dispatched at the start of the next tick).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/control.h"
#include "engine/ui/ui_service.h"

namespace mir::test {

// Counts what reaches unhandled_input (what the controls left).
class UnhandledProbe : public Node {
public:
    UnhandledProbe() : Node("Probe") { set_process_unhandled_input(true); }
    void unhandled_input(const InputEvent& e) override { events.push_back(e); }
    size_t count_action(const std::string& a) const {
        size_t n = 0;
        for (auto& e : events) n += e.kind == InputEvent::Kind::Action && e.action == a && e.pressed;
        return n;
    }
    size_t count_kind(InputEvent::Kind k) const {
        size_t n = 0;
        for (auto& e : events) n += e.kind == k;
        return n;
    }
    std::vector<InputEvent> events;
};

struct UiFixture : ::testing::Test {
    SceneTree tree;
    Input& input = Input::of(tree);
    std::vector<std::string> log;

    UiService& ui() { return tree.service<UiService>(); }

    // Records "<node>:<signal>" (and the first argument, if any) for each emission.
    void record(Object* o, const std::string& name, std::initializer_list<const char*> signals) {
        for (const char* s : signals) {
            std::string sig = s;
            o->connect(sig, Callable([this, name, sig](const Args& a) {
                           log.push_back(name + ":" + sig + (a.empty() ? "" : "(" + a[0].to_string() + ")"));
                       }));
        }
    }
    void press(const std::string& action) {
        input.action_press(action);
        tree.tick();
    }
    void release(const std::string& action) {
        input.action_release(action);
        tree.tick();
    }
    void tap(const std::string& action) {
        press(action);
        release(action);
    }
    void mouse(Vector2 p, bool down, int button = 1) { tree.push_event(InputEvent::mouse_button(button, p, down)); }
    void move(Vector2 p) { tree.push_event(InputEvent::mouse_motion(p, {})); }
    void click(Vector2 p) {
        move(p);
        mouse(p, true);
        mouse(p, false);
        tree.tick();
    }
    void touch(int finger, Vector2 p, bool down) { tree.push_event(InputEvent::touch(finger, p, down)); }
};

}  // namespace mir::test
