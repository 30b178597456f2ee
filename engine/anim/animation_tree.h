// AnimationTree: an animation state machine that drives an AnimationPlayer. Each state plays one
// of the player's animations; transitions between states switch at once or when the current
// state's animation reaches its end (its natural end, or the end of a loop), and transitions
// marked auto-advance are taken by themselves, so a state such as "Grow" can hand over to "Walk"
// without the game asking.
//
// Content format, the node's "state_machine" property (a Dictionary in the scene file):
//
//   {
//     "start": "Idle",                                   // entered when the tree becomes ready
//     "states": {"Idle": {"animation": "idle"}, "Walk": "walk", "Grow": {}},
//     "transitions": [
//       {"from": "Flat", "to": "Grow"},                  // immediate
//       {"from": "Grow", "to": "Walk", "switch": "at_end", "auto_advance": true},
//       {"from": "Walk", "to": "Idle", "xfade": 0.1, "priority": 1, "disabled": false}
//     ]
//   }
//
// A state is an object with its "animation" (default: the state's own name) or the animation
// name alone. "switch" is "immediate" (default) or "at_end"; "xfade" blends into the next
// animation over that many seconds; among several auto-advance transitions out of a state the
// lowest "priority" (default 1) wins, then the first listed.
//
// Playback:
// - `start(state)` enters the state at once, whatever the transitions.
// - `travel(state)` goes there along the shortest chain of enabled transitions. Each hop waits
//   for its switch condition (an immediate hop is taken at once, an at-end hop when the current
//   animation ends); with no chain at all, or when not playing yet, it switches at once.
//   Travelling to the current state changes nothing (its animation runs on).
// - Entering a state plays its animation from the beginning; then an immediate auto-advance
//   transition out of it is taken at once, an at-end one when the animation ends (while no
//   travel is pending).
// - `get_current_node()` names the current state ("" before the first start or after stop).
//
// The tree reacts to its player's "animation_finished" and "animation_looped"; it needs no
// per-tick work of its own, so pausing or suspending the player holds the machine too.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace mir {

class AnimationPlayer;

class AnimationTree : public Node {
    MIR_CLASS(AnimationTree, Node)
public:
    enum class Switch { Immediate, AtEnd };
    struct State {
        std::string name, animation;
    };
    struct Transition {
        std::string from, to;
        Switch sw = Switch::Immediate;
        bool auto_advance = false;
        bool disabled = false;
        double xfade = 0;
        int priority = 1;
    };

    void set_state_machine(const Dictionary& d);
    const Dictionary& get_state_machine() const { return data_; }
    // Building from code.
    void add_state(const std::string& name, const std::string& animation = "");
    void add_transition(const Transition& t);
    void set_start_state(const std::string& s) { start_state_ = s; }
    const std::string& get_start_state() const { return start_state_; }

    void start(const std::string& state);
    void travel(const std::string& state);
    void stop();
    bool is_playing() const { return playing_; }
    const std::string& get_current_node() const { return current_; }
    Array get_travel_path() const;
    bool has_state(const std::string& s) const { return find_state(s) != nullptr; }

    std::string anim_player = "../AnimationPlayer";  // path from this node
    bool active = true;

    void ready() override;

private:
    const State* find_state(const std::string& s) const;
    const Transition* find_transition(const std::string& from, const std::string& to) const;
    std::vector<std::string> shortest_path(const std::string& from, const std::string& to) const;
    AnimationPlayer* player();
    void enter(const std::string& state, double xfade);
    void follow_path();
    void on_animation_end(const std::string& anim);

    Dictionary data_;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::string start_state_;

    std::string current_;
    bool playing_ = false;
    bool ended_ = false;  // the current state's animation has reached its end
    std::deque<std::string> path_;
    NodeRef player_;
    bool warned_player_ = false;
    int entering_ = 0;  // depth guard for chains of immediate auto-advances
};

}  // namespace mir
