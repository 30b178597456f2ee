// InputEvent's action tests, answered by the input map of the running tree.
#include "engine/scene/input_event.h"

#include "engine/scene/scene_tree.h"

namespace mir {

namespace {

// Action events compare names and need no tree: releasing "jump" gives {true, true, false} for
// "jump".
ActionMatch match(const InputEvent& e, const std::string& name) {
    if (e.kind == InputEvent::Kind::Action) {
        bool same = e.action == name;
        return {same, same, same && e.pressed};
    }
    SceneTree* tree = SceneTree::current();
    if (!tree || !tree->action_matcher) return {};
    return tree->action_matcher(e, name);
}

}  // namespace

bool InputEvent::is_action(const std::string& name) const { return match(*this, name).is_action; }

bool InputEvent::is_action_pressed(const std::string& name) const { return !echo && match(*this, name).pressed; }

// `matched` is required because an unrelated event also has `pressed` false and would otherwise
// read as a release.
bool InputEvent::is_action_released(const std::string& name) const {
    ActionMatch m = match(*this, name);
    return m.matched && !m.pressed;
}

}  // namespace mir
