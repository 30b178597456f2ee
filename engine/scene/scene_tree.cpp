/*
 * Owns the running tree and advances it by one fixed step per tick: input, physics, process,
 * timers, deferred calls, frees, scene change, drawing and audio. Callbacks may add, remove or
 * free nodes at any point, so passes walk a node list kept in tree order and skip nodes recorded
 * in `dead_`. Work that would disturb a pass is queued for a later point of the tick. Nodes report
 * entering and leaving, which keeps the groups, the services and the cached order up to date. A
 * tick can run inside another, which is why passes are counted.
 */
#include "engine/scene/scene_tree.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace mir {

namespace {

// Calls `f` on every service by index: a service created during a call (a callback asking for it
// the first time) grows the list without breaking the walk, and is called from then on.
template <class F>
void each_service(std::vector<std::unique_ptr<TreeService>>& services, F&& f) {
    for (size_t i = 0; i < services.size(); ++i) f(*services[i]);
}

}  // namespace

// The newest tree. Each tree remembers the one before it and puts it back when destroyed.
static SceneTree* g_current = nullptr;

SceneTree* SceneTree::current() { return g_current; }

// The tree becomes current before the root enters, so code run by the two propagate calls already
// finds it through current().
SceneTree::SceneTree() {
    prev_current_ = g_current;
    g_current = this;
    root_ = std::make_unique<Node>("root");
    root_->set_pause_mode(PauseMode::Stop);
    root_->propagate_enter(this);
    root_->propagate_ready();
}

SceneTree::~SceneTree() {
    // Tear the tree down while every node is whole, so exit callbacks run on the real classes.
    while (root_->get_child_count() > 0) {
        // Children go last to first. remove_child hands over ownership and the reset frees the
        // node at once, so the count drops on each round.
        Node* last = root_->get_child(root_->get_child_count() - 1);
        root_->remove_child(last).reset();
    }
    root_->propagate_exit();
    root_.reset();
    // Services go after the nodes, because node_removed still calls them for nodes that leave.
    services_.clear();
    // If a newer tree has taken over meanwhile, it stays current.
    if (g_current == this) g_current = prev_current_;
}

void SceneTree::add_service_impl(std::unique_ptr<TreeService> s, std::type_index t, void* raw) {
    s->tree = this;
    service_index_[t] = raw;
    services_.push_back(std::move(s));
    // Sorting moves the owning pointers, not the services, so the raw pointers in `service_index_`
    // stay valid. Equal orders keep the order of adding: 0 and 10 followed by a new 0 gives old 0,
    // new 0, 10.
    std::stable_sort(services_.begin(), services_.end(), [](auto& a, auto& b) { return a->order < b->order; });
}

// ---- scenes ---------------------------------------------------------------------------------

Node* SceneTree::set_current_scene(std::unique_ptr<Node> scene) {
    // The old scene leaves the tree and is freed before the new one enters, so the two are never
    // in it together. The reference reads as null if the scene was already freed elsewhere.
    if (Node* old = current_scene_.get()) {
        auto owned = old->get_parent() ? old->get_parent()->remove_child(old) : nullptr;
        owned.reset();
    }
    if (!scene) {
        current_scene_ = NodeRef();
        return nullptr;
    }
    Node* s = root_->add_child(std::move(scene));
    current_scene_ = NodeRef(s);
    return s;
}

// Loads at once, so a failure is returned to the caller with the running scene untouched. The swap
// itself waits for apply_scene_change.
Error SceneTree::change_scene(const std::string& name) {
    if (!scene_loader) {
        log_error("change_scene: no scene loader");
        return Error::Unavailable;
    }
    std::string err;
    auto scene = scene_loader(name, &err);
    if (!scene) {
        log_error("change_scene: cannot load '" + name + "': " + err);
        return Error::CantOpen;
    }
    current_scene_name_ = name;
    return change_scene_to(std::move(scene));
}

Error SceneTree::change_scene_to(std::unique_ptr<Node> scene) {
    if (!scene) return Error::InvalidParameter;
    // A second request before the swap replaces the first, whose tree is freed here without having
    // entered.
    pending_scene_ = std::move(scene);
    scene_change_pending_ = true;
    return Error::Ok;
}

Error SceneTree::reload_current_scene() {
    Node* cur = current_scene_.get();
    // The live scene's own path comes first; the last name given to change_scene is used when that
    // scene is gone.
    std::string name = cur ? cur->scene_file_path() : current_scene_name_;
    if (name.empty()) return Error::Unavailable;
    return change_scene(name);
}

void SceneTree::apply_scene_change() {
    if (!scene_change_pending_) return;
    // Cleared before the swap: a callback of the new scene may ask for another change, and that
    // request has to survive until the next time this runs.
    scene_change_pending_ = false;
    set_current_scene(std::move(pending_scene_));
}

// ---- groups ---------------------------------------------------------------------------------

void SceneTree::node_added(Node* n) {
    order_changed();
    if (n->has_kind(Node::KIND_CONTROL)) ++control_gen_;
    // A node can join groups while detached, as scene building does, and is listed in the tree's
    // groups only now.
    for (auto& g : n->get_groups()) group_add(n, g);
}

void SceneTree::node_removed(Node* n) {
    order_changed();
    if (n->has_kind(Node::KIND_CONTROL)) ++control_gen_;
    // Services hear of the exit while the node is still listed in its groups.
    each_service(services_, [&](TreeService& s) { s.on_node_exiting(n); });
    for (auto& g : n->get_groups()) group_remove(n, g);
    // The pass under way holds raw pointers and the node may be freed right after this, so its
    // address is recorded for is_node_dead to find.
    if (iterating_ > 0) dead_.insert(n);
}

void SceneTree::group_add(Node* n, const std::string& g) {
    auto& v = groups_[g];
    if (std::find(v.begin(), v.end(), n) == v.end()) v.push_back(n);
    // The node was put at the end, which need not be its place in tree order. Sorting waits until
    // the group is asked for.
    dirty_groups_.insert(g);
}

void SceneTree::group_remove(Node* n, const std::string& g) {
    auto it = groups_.find(g);
    if (it == groups_.end()) return;
    auto& v = it->second;
    // Erasing keeps the others in order, so the group needs no new sort.
    v.erase(std::remove(v.begin(), v.end(), n), v.end());
}

void SceneTree::sort_group(const std::string& g) {
    auto it = groups_.find(g);
    if (it == groups_.end()) return;
    // Tree order, as Node::is_before gives it, but with each member's path of child indices
    // worked out once rather than twice per comparison.
    std::vector<std::pair<std::vector<int>, Node*>> keyed;
    keyed.reserve(it->second.size());
    for (Node* n : it->second) keyed.emplace_back(n->index_path(), n);
    // Paths compare index by index and a prefix sorts first, so a parent precedes its children:
    // [0, 2], then [0, 2, 1], then [1].
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) it->second[i] = keyed[i].second;
}

std::vector<Node*> SceneTree::get_nodes_in_group(const std::string& g) {
    // One flag marks every group stale. It is spread into per-group marks here, so each group pays
    // for its sort only when it is next asked for.
    if (groups_dirty_) {
        for (auto& [name, v] : groups_) dirty_groups_.insert(name);
        groups_dirty_ = false;
    }
    if (dirty_groups_.count(g)) {
        sort_group(g);
        dirty_groups_.erase(g);
    }
    auto it = groups_.find(g);
    // Returns a copy, so the caller's list does not shift when the group changes.
    return it == groups_.end() ? std::vector<Node*>{} : it->second;
}

Node* SceneTree::get_first_node_in_group(const std::string& g) {
    auto v = get_nodes_in_group(g);
    return v.empty() ? nullptr : v.front();
}

bool SceneTree::has_group(const std::string& g) const {
    auto it = groups_.find(g);
    // group_remove leaves emptied groups in the map, so being found is not enough.
    return it != groups_.end() && !it->second.empty();
}

// A called method may free other members or take them out of the group or the tree. The members
// are therefore held as references and checked again just before each call. Nodes that join
// meanwhile are not called.
void SceneTree::call_group(const std::string& g, const std::string& method, const Args& args) {
    std::vector<NodeRef> refs;
    for (Node* n : get_nodes_in_group(g)) refs.emplace_back(n);
    for (auto& r : refs) {
        Node* n = r.get();
        if (!n || !n->is_inside_tree() || !n->is_in_group(g)) continue;
        if (n->has_method(method)) n->call(method, args);
    }
}

void SceneTree::set_group(const std::string& g, const std::string& property, const Value& v) {
    std::vector<NodeRef> refs;
    for (Node* n : get_nodes_in_group(g)) refs.emplace_back(n);
    for (auto& r : refs)
        if (Node* n = r.get()) n->set(property, v);
}

// ---- deferred, frees, timers, waits ---------------------------------------------------------

void SceneTree::call_deferred(std::function<void()> fn) { deferred_.push_back(std::move(fn)); }

void SceneTree::flush_deferred() {
    // Calls queued while flushing run in the same flush, after those already queued.
    for (size_t i = 0; i < deferred_.size(); ++i) {
        // Moved out before the call, because the function may queue more and make the vector
        // reallocate under it.
        auto fn = std::move(deferred_[i]);
        fn();
        if (i > 100000) {
            log_error("deferred calls keep queueing themselves; dropping the rest");
            break;
        }
    }
    deferred_.clear();
}

// Kept as a reference, so a node queued twice, or freed by other means first, reads as null at the
// flush.
void SceneTree::queue_delete(Node* n) {
    if (n) delete_queue_.emplace_back(n);
}

void SceneTree::flush_deletes() {
    while (!delete_queue_.empty()) {
        // Works on a batch taken from the queue, since exit callbacks may queue more nodes. The
        // outer loop goes on until none are left.
        auto q = std::move(delete_queue_);
        delete_queue_.clear();
        for (auto& r : q) {
            Node* n = r.get();
            if (!n) continue;
            if (n == root_.get()) continue;
            if (Node* p = n->get_parent()) {
                auto owned = p->remove_child(n);
                owned.reset();
            } else {
                delete n;  // a detached node queued for freeing: nothing else owns it
            }
        }
    }
}

int64_t ticks_for(double seconds) {
    constexpr double kLongest = 1e15;  // ticks: far past any run, and exact in a double
    const double t = std::round(seconds * kTickRate);
    if (!(t >= 1)) return 1;  // NaN, zero and negative times fire on the next tick
    // Clamped before the cast: converting infinity or a too large double to int64_t is undefined.
    return int64_t(std::min(t, kLongest));
}

std::shared_ptr<SceneTreeTimer> SceneTree::create_timer(double seconds, bool process_always) {
    auto t = std::make_shared<SceneTreeTimer>();
    t->set_time_left(seconds);
    t->process_always = process_always;
    // The list shares ownership, so the timer still fires if the caller drops its handle.
    timers_.push_back(t);
    return t;
}

void SceneTree::run_timers(double dt) {
    // Walks a copy: timers created by a handler start counting on the next call, and the copy
    // keeps `t` alive after it is erased from `timers_`.
    auto list = timers_;
    for (auto& t : list) {
        if (paused_ && !t->process_always) continue;
        // Counts whole ticks, so no rounding error builds up. A timer with 3 ticks left fires on
        // the third call.
        if (--t->ticks_left <= 0) {
            timers_.erase(std::remove(timers_.begin(), timers_.end(), t), timers_.end());
            t->emit_signal("timeout");
        }
    }
}

// `amount` is in seconds for the two timed kinds and a number of rounds for the others.
void SceneTree::add_wait(Node* owner, WaitKind kind, double amount, std::function<void()> fn) {
    waits_.push_back({NodeRef(owner), kind, amount, std::move(fn)});
}

void SceneTree::run_waits(WaitKind kind, double dt) {
    // Waits added while running wait for the next round.
    size_t n = waits_.size();
    for (size_t i = 0; i < n; ++i) {
        Wait& w = waits_[i];
        if (w.done) continue;
        Node* owner = w.owner.get();
        // An owner on its way out takes its waits with it.
        if (!owner || owner->is_queued_for_deletion()) {
            w.done = true;
            continue;
        }
        bool timed = kind == WaitKind::Seconds;
        // Both timed kinds are served by the Seconds round; SecondsWhilePaused has no round of its
        // own.
        if (timed && !(w.kind == WaitKind::Seconds || w.kind == WaitKind::SecondsWhilePaused)) continue;
        if (!timed && w.kind != kind) continue;
        // Waits of a detached owner run as well; can_process is asked only inside the tree.
        bool runs = w.kind == WaitKind::SecondsWhilePaused || !owner->is_inside_tree() ? true : owner->can_process();
        if (!runs) continue;
        w.left -= timed ? dt : 1.0;
        // The margin absorbs rounding: taking 0.1 ten times from 1.0 leaves about 1.4e-16, which
        // must count as finished.
        if (w.left > 1e-9) continue;
        w.done = true;
        auto fn = std::move(w.fn);
        fn();  // may push new waits: `waits_` may reallocate, so no reference is kept past here
    }
    // Finished waits are only marked during the loop and removed here, so the indices hold while
    // it runs. Waits whose owner was freed go too.
    waits_.erase(std::remove_if(waits_.begin(), waits_.end(), [](const Wait& w) { return w.done || !w.owner; }),
                 waits_.end());
}

// ---- input ----------------------------------------------------------------------------------

void SceneTree::push_event(const InputEvent& e) { events_.push_back(e); }

void SceneTree::dispatch_event(const InputEvent& e) {
    if (event_filter) event_filter(e);
    // Reset after the filter, so a mark left by it or by an earlier dispatch does not stop the
    // event here.
    e.handled = false;
    const InputEvent* prev = current_event_;
    current_event_ = &e;
    std::vector<Node*> spare;
    const std::vector<Node*>& nodes = nodes_in_order(spare);
    // Two counters with two jobs: `iterating_` makes node_removed record dead nodes, and
    // `order_users_` stops nodes_in_order from rebuilding the list being walked.
    iterating_++;
    order_users_++;
    // Input callbacks in reverse tree order (the last drawn, topmost, first).
    for (auto it = nodes.rbegin(); it != nodes.rend() && !e.handled; ++it) {
        Node* n = *it;
        // The dead check has to come first, as the others read the node.
        if (is_node_dead(n) || !n->is_processing_input() || !runs_now(n)) continue;
        n->input(e);
    }
    // Services get the event after the input callbacks and before unhandled_input, and the first
    // to handle it ends the round.
    if (!e.handled)
        each_service(services_, [&](TreeService& s) {
            if (!e.handled) s.on_ui_input(e);
        });
    for (auto it = nodes.rbegin(); it != nodes.rend() && !e.handled; ++it) {
        Node* n = *it;
        if (is_node_dead(n) || !n->is_processing_unhandled_input() || !runs_now(n)) continue;
        n->unhandled_input(e);
    }
    order_users_--;
    iterating_--;
    // Only the outermost pass may clear this: an outer list can still hold nodes that were removed
    // during an inner pass.
    if (iterating_ == 0) dead_.clear();
    current_event_ = prev;
}

// ---- the tick -------------------------------------------------------------------------------

void SceneTree::collect(Node* n, std::vector<Node*>& out) const {
    // A parent comes before its children, and children follow in their list order.
    out.push_back(n);
    for (auto& c : n->children_) collect(c.get(), out);
}

// The tree in order for one pass: the cached list, walked again if the tree changed. While an
// outer pass is still iterating the cached list, a changed tree is walked into `spare` instead.
const std::vector<Node*>& SceneTree::nodes_in_order(std::vector<Node*>& spare) {
    if (!order_dirty_) return order_;
    if (order_users_ > 0) {
        spare.clear();
        collect(root_.get(), spare);
        return spare;
    }
    order_.clear();
    collect(root_.get(), order_);
    order_dirty_ = false;
    // The active lists hold positions in `order_`, so they are stale once it is rebuilt.
    active_valid_ = false;
    return order_;
}

template <class F>
void SceneTree::each_active(const std::vector<Node*>& nodes, uint8_t pass, F visit) {
    // A nested pass (a test stepping from a callback) does not remake the list under the outer one.
    if (&nodes != &order_ || (!active_valid_ && order_users_ > 1)) {
        for (Node* n : nodes) visit(n);
        return;
    }
    if (!active_valid_) {
        active_[0].clear();
        active_[1].clear();
        for (size_t i = 0; i < order_.size(); ++i) {
            Node* n = order_[i];
            const uint8_t internal = n->internal_ && !n->internal_idle_ ? n->internal_work_ : 0;
            // Remembers which passes the node was listed for.
            n->listed_ = uint8_t(internal | (n->physics_ ? Node::kPhysicsPass : 0) | (n->process_ ? Node::kProcessPass : 0));
            // Positions are added in rising order, which keeps tree order within each pass. They
            // are stored instead of pointers so that the fallback below can go on from the same
            // place.
            if (n->listed_ & Node::kPhysicsPass) active_[0].push_back(i);
            if (n->listed_ & Node::kProcessPass) active_[1].push_back(i);
        }
        active_valid_ = true;
    }
    const std::vector<size_t>& active = active_[pass == Node::kPhysicsPass ? 0 : 1];
    for (size_t k = 0; k < active.size(); ++k) {
        size_t i = active[k];
        visit(nodes[i]);
        if (!active_valid_) {
            // A node switched its processing on: the rest of the pass walks every node, as it
            // would have met that one in its place.
            for (++i; i < nodes.size(); ++i) visit(nodes[i]);
            return;
        }
    }
}

void SceneTree::tick() {
    const double dt = kTickDt;
    each_service(services_, [&](TreeService& s) { s.on_tick_begin(); });

    // Taken out first: events pushed by a callback wait for the next tick.
    auto events = std::move(events_);
    events_.clear();
    for (auto& e : events) dispatch_event(e);

    // Only used when a nested tick (a test stepping from a callback) finds the tree changed.
    std::vector<Node*> spare;
    const std::vector<Node*>* nodes = &nodes_in_order(spare);
    iterating_++;
    order_users_++;
    each_active(*nodes, Node::kPhysicsPass, [&](Node* n) {
        if (is_node_dead(n) || !runs_now(n)) return;
        if (n->is_processing_internal()) n->internal_physics_process(dt);
        // The internal step may have removed the node, so it is checked again before its own
        // callback.
        if (is_node_dead(n)) return;
        if (n->is_physics_processing()) n->physics_process(dt);
    });
    order_users_--;
    iterating_--;
    if (iterating_ == 0) dead_.clear();

    each_service(services_, [&](TreeService& s) { s.on_physics_step(dt); });
    each_service(services_, [&](TreeService& s) { s.on_after_physics(); });
    // Deferred calls made during input and physics run before the process pass.
    flush_deferred();
    run_waits(WaitKind::PhysicsFrames, dt);

    run_waits(WaitKind::Frames, dt);
    // Fetched again because physics callbacks, deferred calls and waits may have changed the tree.
    nodes = &nodes_in_order(spare);
    iterating_++;
    order_users_++;
    each_active(*nodes, Node::kProcessPass, [&](Node* n) {
        if (is_node_dead(n) || !runs_now(n)) return;
        if (n->is_processing_internal()) n->internal_process(dt);
        if (is_node_dead(n)) return;
        if (n->is_processing()) n->process(dt);
    });
    order_users_--;
    iterating_--;
    if (iterating_ == 0) dead_.clear();

    run_timers(dt);
    run_waits(WaitKind::Seconds, dt);
    flush_deferred();
    // Queued nodes are freed before the swap. The second flush takes those queued by the callbacks
    // of the swap, so they are gone before drawing.
    flush_deletes();
    apply_scene_change();
    flush_deletes();

    // Comes after the scene change, so a new scene is drawn in the tick that brought it in.
    each_service(services_, [&](TreeService& s) { s.on_draw(); });
    each_service(services_, [&](TreeService& s) { s.on_audio(dt); });

    // Time stands still while paused, but the frame counter goes on.
    if (!paused_) time_ += dt;
    frame_++;
}

// Makes `time_left` and "timeout" available by name; run_timers emits the signal.
MIR_REGISTER_ENGINE(SceneTreeTimer, "SceneTreeTimer") {
    c.property(
        "time_left", &SceneTreeTimer::get_time_left,
        [](SceneTreeTimer& t, const Value& v) { t.set_time_left(v.as_float()); }, Value::Type::Float);
    c.signal("timeout");
}

}  // namespace mir
