// InputEvent's action tests, answered by the input map of the running tree.
#include "engine/input/input_event.h"

#include <algorithm>

#include "engine/input/input.h"

namespace mir {

bool InputEvent::is_action(const std::string& name) const {
    return Input::current().map().event_is_action(*this, name);
}

// An echo event is turned away first, so a held key's repeats don't count as new presses, although
// is_action may still accept them.
bool InputEvent::is_action_pressed(const std::string& name) const {
    if (echo) return false;
    if (kind == Kind::Action) return action == name && pressed;
    auto matches = Input::current().map().match_event(*this, name);
    return std::any_of(matches.begin(), matches.end(), [](const InputMap::Match& m) { return m.pressed; });
}

// An event that matches no binding is not a release. The emptiness test is needed because none_of
// is true for an empty list, which would make an unrelated event release every action.
bool InputEvent::is_action_released(const std::string& name) const {
    if (kind == Kind::Action) return action == name && !pressed;
    auto matches = Input::current().map().match_event(*this, name);
    return !matches.empty() &&
           std::none_of(matches.begin(), matches.end(), [](const InputMap::Match& m) { return m.pressed; });
}

}  // namespace mir
