/*
 * Runs a state machine in which each state names an animation for an AnimationPlayer, and
 * transitions say how to move between states. travel() puts a chain of hops into path_, and
 * follow_path() walks it, taking immediate hops in one go and leaving at-end hops for later. The
 * player's finished and looped signals arrive in on_animation_end(), which continues the path or
 * takes an auto-advance transition. Moves between states go through enter(), which sets current_,
 * playing_ and ended_ together.
 */
#include "engine/anim/animation_tree.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/anim/animation_player.h"
#include "engine/core/log.h"

namespace mir {

constexpr size_t kMaxStates = 1024;
constexpr size_t kMaxTransitions = 4096;

// ---- definition -----------------------------------------------------------------------------

void AnimationTree::add_state(const std::string& name, const std::string& animation) {
    // An empty animation name stands for the state's own name. Redefining a state keeps its place
    // in the list and takes effect the next time it is entered.
    const std::string anim = animation.empty() ? name : animation;
    for (State& s : states_)
        if (s.name == name) {
            s.animation = anim;
            return;
        }
    states_.push_back({name, anim});
}

void AnimationTree::add_transition(const Transition& t) {
    // Both ends must already exist, which is why set_state_machine() reads the states before the
    // transitions. Several transitions may join the same two states.
    if (!find_state(t.from) || !find_state(t.to)) {
        log_error("AnimationTree '" + get_name() + "': transition " + t.from + " -> " + t.to +
                  " names an unknown state");
        return;
    }
    transitions_.push_back(t);
}

void AnimationTree::set_state_machine(const Dictionary& d) {
    data_ = d;
    states_.clear();
    transitions_.clear();
    path_.clear();
    const std::string src = "AnimationTree '" + get_name() + "': ";
    const Value states = d.get("states", Value());
    if (!states.is_nil() && !states.is_dict()) log_error(src + "\"states\" must be an object");
    for (const auto& [key, val] : states.as_dict()) {
        if (states_.size() >= kMaxStates) {
            log_error(src + "too many states; the rest are ignored");
            break;
        }
        const std::string name = key.as_string();
        // A plain string is short for an object with that animation. An object that names none
        // uses the state's own name.
        if (val.is_string()) add_state(name, val.as_string());
        else if (val.is_dict()) add_state(name, val.as_dict().get("animation", Value(name)).as_string());
        else log_error(src + "state '" + name + "' must be an object or an animation name");
    }
    const Value trans = d.get("transitions", Value());
    if (!trans.is_nil() && !trans.is_array()) log_error(src + "\"transitions\" must be an array");
    for (const Value& tv : trans.as_array()) {
        if (transitions_.size() >= kMaxTransitions) {
            log_error(src + "too many transitions; the rest are ignored");
            break;
        }
        const Dictionary td = tv.as_dict();
        Transition t;
        t.from = td.get("from", Value("")).as_string();
        t.to = td.get("to", Value("")).as_string();
        const std::string sw = td.get("switch", Value("immediate")).as_string();
        if (sw == "at_end") t.sw = Switch::AtEnd;
        else if (sw != "immediate") {
            log_error(src + "transition " + t.from + " -> " + t.to + ": unknown switch \"" + sw + "\"");
            continue;
        }
        t.auto_advance = td.get("auto_advance", Value(false)).truthy();
        t.disabled = td.get("disabled", Value(false)).truthy();
        const double xf = td.get("xfade", Value(0.0)).as_float();
        t.xfade = std::isfinite(xf) && xf > 0 ? xf : 0.0;
        t.priority = int(td.get("priority", Value(1)).as_int());
        add_transition(t);
    }
    start_state_ = d.get("start", Value("")).as_string();
    if (!start_state_.empty() && !find_state(start_state_)) {
        log_error(src + "start state '" + start_state_ + "' is not a state");
        start_state_.clear();
    }
    // A current state whose name survives in the new machine stays current and is not entered
    // again.
    if (!current_.empty() && !find_state(current_)) {
        current_.clear();
        playing_ = false;
    }
}

const AnimationTree::State* AnimationTree::find_state(const std::string& s) const {
    for (const State& st : states_)
        if (st.name == s) return &st;
    return nullptr;
}

const AnimationTree::Transition* AnimationTree::find_transition(const std::string& from, const std::string& to) const {
    const Transition* best = nullptr;
    // The lowest priority number wins, and the strict comparison keeps the first listed on a tie:
    // of priorities 2, 1, 1 the second is returned.
    for (const Transition& t : transitions_)
        if (!t.disabled && t.from == from && t.to == to && (!best || t.priority < best->priority)) best = &t;
    return best;
}

// Breadth first over enabled transitions: the fewest hops, ties by priority then listing order.
std::vector<std::string> AnimationTree::shortest_path(const std::string& from, const std::string& to) const {
    std::vector<const Transition*> order;
    for (const Transition& t : transitions_)
        if (!t.disabled) order.push_back(&t);
    std::stable_sort(order.begin(), order.end(),
                     [](const Transition* a, const Transition* b) { return a->priority < b->priority; });
    // Doubles as the visited set, so cycles come to an end and the first way found to a state
    // stands. The start is entered up front to keep it from being reached again.
    std::unordered_map<std::string, std::string> came_from{{from, ""}};
    std::deque<std::string> frontier{from};
    while (!frontier.empty()) {
        const std::string s = frontier.front();
        frontier.pop_front();
        if (s == to) break;
        for (const Transition* t : order)
            if (t->from == s && !came_from.count(t->to)) {
                came_from[t->to] = s;
                frontier.push_back(t->to);
            }
    }
    std::vector<std::string> path;
    if (from == to || !came_from.count(to)) return path;
    // Walks back from the goal and leaves out the start: going from A to C by way of B collects C,
    // B and returns B, C. An empty path means already there or unreachable.
    for (std::string s = to; s != from; s = came_from[s]) path.push_back(s);
    std::reverse(path.begin(), path.end());
    return path;
}

// ---- playback -------------------------------------------------------------------------------

AnimationPlayer* AnimationTree::player() {
    // Once found, the player is reused while it exists. Signals are connected only after a fresh
    // lookup, so repeated calls do not connect the same player again.
    if (auto* p = player_.as<AnimationPlayer>()) return p;
    auto* p = dynamic_cast<AnimationPlayer*>(get_node_or_null(anim_player));
    if (!p) {
        if (!warned_player_)
            log_error("AnimationTree '" + get_name() + "': no AnimationPlayer at '" + anim_player + "'");
        warned_player_ = true;
        return nullptr;
    }
    warned_player_ = false;
    player_ = NodeRef(p);
    auto on_end = [this](const Args& a) { on_animation_end(a.empty() ? std::string() : a[0].as_string()); };
    p->connect("animation_finished", Callable::bound(this, on_end));
    p->connect("animation_looped", Callable::bound(this, on_end));
    return p;
}

void AnimationTree::enter(const std::string& state, double xfade) {
    const State* s = find_state(state);
    if (!s) return;
    current_ = state;
    playing_ = true;
    ended_ = false;
    if (active) {
        if (AnimationPlayer* p = player()) {
            if (p->has_animation(s->animation)) {
                // Without the stop, play() would take an animation shared with the previous state
                // as already running and let it go on, ignoring the fade.
                p->stop(true);  // a state always starts its animation from the beginning
                p->play(s->animation, xfade);
            } else {
                log_error("AnimationTree '" + get_name() + "': state '" + state + "' has no animation '" +
                          s->animation + "' in its player");
            }
        }
    }
    // While a path remains, travel decides the next hop, not auto-advance. The depth limit ends a
    // ring of immediate auto-advances, such as A to B and B to A, which would otherwise recurse
    // without end.
    if (!path_.empty() || entering_ > int(states_.size())) return;
    // Immediate auto-advance: straight on to the next state.
    const Transition* best = nullptr;
    for (const Transition& t : transitions_)
        if (t.from == state && t.auto_advance && !t.disabled && t.sw == Switch::Immediate &&
            (!best || t.priority < best->priority))
            best = &t;
    if (best) {
        ++entering_;
        enter(best->to, best->xfade);
        --entering_;
    }
}

void AnimationTree::follow_path() {
    // An at-end hop returns with the path kept, and on_animation_end() calls here again. enter()
    // clears ended_, so one reported end lets through only one at-end hop.
    for (size_t guard = 0; !path_.empty() && guard <= states_.size(); ++guard) {
        const Transition* t = find_transition(current_, path_.front());
        if (!t) {  // the chain was broken (transitions changed): go straight to its end
            const std::string last = path_.back();
            path_.clear();
            enter(last, 0.0);
            return;
        }
        if (t->sw == Switch::AtEnd && !ended_) return;
        const std::string next = path_.front();
        // Removed before enter(), so that on the last hop the path is empty and the goal may
        // auto-advance. next is a copy because the pop destroys the string.
        path_.pop_front();
        enter(next, t->xfade);
    }
}

void AnimationTree::on_animation_end(const std::string& anim) {
    if (!playing_ || !active) return;
    const State* s = find_state(current_);
    if (!s || s->animation != anim) return;
    ended_ = true;
    if (!path_.empty()) {
        follow_path();
        return;
    }
    // Unlike in enter(), either kind of switch counts here, since the end that an at-end one waits
    // for has come.
    const Transition* best = nullptr;
    for (const Transition& t : transitions_)
        if (t.from == current_ && t.auto_advance && !t.disabled && (!best || t.priority < best->priority)) best = &t;
    if (best) enter(best->to, best->xfade);
}

void AnimationTree::start(const std::string& state) {
    if (!find_state(state)) {
        log_error("AnimationTree '" + get_name() + "': no state '" + state + "'");
        return;
    }
    path_.clear();
    enter(state, 0.0);
}

// Goes by way of transitions where a route exists. If the player has already stopped, ended_ is
// kept, so an at-end hop out of a finished state is taken at once instead of waiting for another
// signal.
void AnimationTree::travel(const std::string& state) {
    if (!find_state(state)) {
        log_error("AnimationTree '" + get_name() + "': no state '" + state + "'");
        return;
    }
    if (!playing_) {
        start(state);
        return;
    }
    path_.clear();
    if (state == current_) return;
    // A looping animation reports its end at every wrap: an at-end hop waits for the next one.
    if (AnimationPlayer* pl = player_.as<AnimationPlayer>(); pl && pl->is_playing()) ended_ = false;
    const std::vector<std::string> p = shortest_path(current_, state);
    // With no enabled route the state is still reached, by a direct cut without a fade.
    if (p.empty()) {
        enter(state, 0.0);
        return;
    }
    path_.assign(p.begin(), p.end());
    follow_path();
}

void AnimationTree::stop() {
    // Tested before playing_ is cleared, so stopping an idle machine does not halt something else
    // on the same player.
    if (playing_ && active)
        if (AnimationPlayer* p = player()) p->stop();
    playing_ = false;
    ended_ = false;
    path_.clear();
    current_.clear();
}

Array AnimationTree::get_travel_path() const {
    Array out;
    for (const std::string& s : path_) out.push_back(s);
    return out;
}

void AnimationTree::ready() {
    // A state entered before ready is kept and not replaced by the start state.
    if (active && !playing_ && !start_state_.empty()) start(start_state_);
}

MIR_REGISTER_ENGINE(AnimationTree, "AnimationTree") {
    c.property(
        "state_machine", &AnimationTree::get_state_machine,
        [](AnimationTree& t, const Value& v) { t.set_state_machine(v.as_dict()); }, Value::Type::Dictionary);
    c.property("anim_player", &AnimationTree::anim_player);
    // Bound as a plain field, so changing it neither starts nor stops anything by itself; it is
    // read at the next entry, reported end, stop or ready.
    c.property("active", &AnimationTree::active);
    c.method("travel", &AnimationTree::travel);
    c.method("start", &AnimationTree::start);
    c.method("stop", &AnimationTree::stop);
    c.method("is_playing", &AnimationTree::is_playing);
    c.method("get_current_node", &AnimationTree::get_current_node);
    c.method("get_travel_path", &AnimationTree::get_travel_path);
    c.method("has_state", &AnimationTree::has_state);
}

}  // namespace mir
