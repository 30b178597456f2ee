// SceneTree: one per run. The root, the current scene, groups, pause, deferred calls, the delete
// queue, tree timers, waits and the fixed 60 Hz tick.
//
// One tick, in order:
//   input events -> input callbacks (reverse tree order) -> ui stage -> unhandled_input
//   -> physics_process -> services' physics step -> services' after-step (area/contact signals)
//   -> deferred calls -> physics-frame waits
//   -> frame waits -> process (internal first, tree order) -> tree timers and time waits
//   -> deferred calls -> frees and scene change -> services' draw -> services' audio
//
// Services (physics world, renderer, mixer, input focus, dialog) are engine modules that hook
// into the tick; each is created on first use through `service<T>()`.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/scene/input_event.h"
#include "engine/scene/node.h"

namespace mir {

constexpr double kTickRate = 60.0;
constexpr double kTickDt = 1.0 / kTickRate;

// Timers count whole ticks of the fixed step: `seconds` lasts the tick nearest seconds x 60, and
// at least one, so a tree timer and a Timer node of the same time fire on the same tick.
int64_t ticks_for(double seconds);

class SceneTree;

class TreeService {
public:
    virtual ~TreeService() = default;
    virtual void on_physics_step(double /*dt*/) {}
    virtual void on_after_physics() {}
    // Input that reached no input callback's "handled": controls with focus get it here.
    virtual void on_ui_input(const InputEvent& /*e*/) {}
    virtual void on_draw() {}
    virtual void on_audio(double /*dt*/) {}
    // Start of a tick, before events (edge resets).
    virtual void on_tick_begin() {}
    virtual void on_node_exiting(Node* /*n*/) {}
    SceneTree* tree = nullptr;
    int order = 0;  // lower runs first within a phase
};

// One-shot tree timer: emits "timeout" once after its time, then is dropped.
class SceneTreeTimer : public Object {
    MIR_CLASS(SceneTreeTimer, Object)
public:
    double get_time_left() const { return double(ticks_left) * kTickDt; }
    void set_time_left(double seconds) { ticks_left = ticks_for(seconds); }
    int64_t ticks_left = 1;
    bool process_always = true;
};

// What the current camera shows, kept by the render module every tick and read by others (the
// positional sound listener, visibility notifiers, screen-to-world conversions).
struct ViewInfo {
    Vector2 viewport_size{640, 360};  // logical pixels
    Vector2 camera_center{320, 180};  // world position at the centre of the screen
    Vector2 zoom{1, 1};               // above 1 shows more
    // World -> screen transform of the current camera (identity when there is none).
    Transform2D canvas_transform;
};

enum class Error { Ok = 0, CantOpen, FileNotFound, ParseError, InvalidParameter, Unavailable };

class SceneTree {
public:
    SceneTree();
    ~SceneTree();
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;

    // The tree the running program uses (the last one created still alive).
    static SceneTree* current();

    Node* root() const { return root_.get(); }
    Node* current_scene() const { return current_scene_.get(); }
    // Puts `scene` under the root as the current scene now (the previous one is freed at once).
    Node* set_current_scene(std::unique_ptr<Node> scene);
    // Scene change by name at the end of the frame; an unknown name is an error now.
    Error change_scene(const std::string& name);
    Error change_scene_to(std::unique_ptr<Node> scene);
    Error reload_current_scene();

    // ---- groups ----
    std::vector<Node*> get_nodes_in_group(const std::string& g);
    Node* get_first_node_in_group(const std::string& g);
    bool has_group(const std::string& g) const;
    // Calls a method on every member (those freed or removed during the call are skipped).
    void call_group(const std::string& g, const std::string& method, const Args& args = {});
    void set_group(const std::string& g, const std::string& property, const Value& v);

    // ---- pause ----
    bool is_paused() const { return paused_; }
    void set_pause(bool p) { paused_ = p; }

    // ---- deferred, frees, timers, waits ----
    void call_deferred(std::function<void()> fn);
    void queue_delete(Node* n);
    std::shared_ptr<SceneTreeTimer> create_timer(double seconds, bool process_always = true);
    enum class WaitKind { Frames, PhysicsFrames, Seconds, SecondsWhilePaused };
    void add_wait(Node* owner, WaitKind kind, double amount, std::function<void()> fn);
    size_t pending_waits() const { return waits_.size(); }

    // ---- input ----
    // Queued and dispatched at the start of the next tick (device, test and replay events alike).
    void push_event(const InputEvent& e);
    // Dispatches one event now through input callbacks, the ui stage and unhandled_input.
    void dispatch_event(const InputEvent& e);
    // Hook run on every event before dispatch (the input map updates action states here).
    std::function<void(const InputEvent&)> event_filter;
    // Answers InputEvent::is_action* for this tree's events (set by the input module).
    std::function<ActionMatch(const InputEvent&, const std::string&)> action_matcher;

    ViewInfo& view() { return view_; }
    const ViewInfo& view() const { return view_; }

    // ---- ticking ----
    void tick();
    void step(int ticks) {
        for (int i = 0; i < ticks; ++i) tick();
    }
    uint64_t frame() const { return frame_; }
    double time() const { return time_; }
    bool quit_requested() const { return quit_; }
    int exit_code() const { return exit_code_; }
    void quit(int code = 0) {
        quit_ = true;
        exit_code_ = code;
    }

    // Loads a scene by name (the app sets this to the scene-file loader).
    std::function<std::unique_ptr<Node>(const std::string&, std::string* error)> scene_loader;

    // ---- services ----
    template <class T>
    T& service() {
        auto it = service_index_.find(typeid(T));
        if (it != service_index_.end()) return *static_cast<T*>(it->second);
        auto s = std::make_unique<T>();
        T* raw = s.get();
        add_service_impl(std::move(s), typeid(T), raw);
        return *raw;
    }
    template <class T>
    T* find_service() const {
        auto it = service_index_.find(typeid(T));
        return it == service_index_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // ---- used by Node ----
    void node_added(Node* n);
    void node_removed(Node* n);
    void group_add(Node* n, const std::string& g);
    void group_remove(Node* n, const std::string& g);
    // A node moved among its siblings: group order and tree order are stale.
    void mark_groups_dirty() {
        groups_dirty_ = true;
        order_changed();
    }
    // A node moved among its siblings (move_child): as above, and the order of every kind may
    // have changed.
    void node_moved() {
        mark_groups_dirty();
        ++control_gen_;
    }
    // Bumped whenever a node enters, leaves or moves among its siblings: lists kept in tree
    // order are stale once it differs from when they were made.
    uint64_t order_generation() const { return order_gen_; }
    // The same for controls alone: bumped when a control enters or leaves, or any node moves
    // among its siblings. Plain nodes coming and going leave the controls' order as it was.
    uint64_t control_order_generation() const { return control_gen_; }
    const InputEvent* current_event() const { return current_event_; }
    bool is_node_dead(Node* n) const { return !dead_.empty() && dead_.count(n); }
    void note_destroyed(Node* n) {
        if (iterating_ > 0) dead_.insert(n);
    }

    // Flushes deferred calls now (fixed points of the tick call it; tests may too).
    void flush_deferred();
    void flush_deletes();

private:
    void add_service_impl(std::unique_ptr<TreeService> s, std::type_index t, void* raw);
    void collect(Node* n, std::vector<Node*>& out) const;
    const std::vector<Node*>& nodes_in_order(std::vector<Node*>& spare);
    // can_process() inlined for the per-tick passes.
    static bool runs_now(const Node* n) { return n->tree_ && (!n->tree_->paused_ || n->pause_always_); }
    void run_waits(WaitKind kind, double dt);
    void run_timers(double dt);
    void apply_scene_change();
    void sort_group(const std::string& g);

    std::unique_ptr<Node> root_;
    NodeRef current_scene_;
    std::unique_ptr<Node> pending_scene_;
    bool scene_change_pending_ = false;
    std::string current_scene_name_;
    bool paused_ = false;
    ViewInfo view_;
    uint64_t frame_ = 0;
    double time_ = 0;
    bool quit_ = false;
    int exit_code_ = 0;

    std::unordered_map<std::string, std::vector<Node*>> groups_;
    bool groups_dirty_ = false;
    std::unordered_set<std::string> dirty_groups_;

    std::vector<std::function<void()>> deferred_;
    std::vector<NodeRef> delete_queue_;
    std::vector<std::shared_ptr<SceneTreeTimer>> timers_;
    struct Wait {
        NodeRef owner;
        WaitKind kind;
        double left;
        std::function<void()> fn;
        bool done = false;
    };
    std::vector<Wait> waits_;
    std::vector<InputEvent> events_;
    const InputEvent* current_event_ = nullptr;

    std::vector<std::unique_ptr<TreeService>> services_;
    std::unordered_map<std::type_index, void*> service_index_;

    int iterating_ = 0;
    // Every node in tree order, walked again only after a node entered, left or moved. Each pass
    // (physics, process, input) takes it as its snapshot, as it would a fresh walk.
    std::vector<Node*> order_;
    bool order_dirty_ = true;
    uint64_t order_gen_ = 0;
    uint64_t control_gen_ = 0;
    void order_changed() {
        order_dirty_ = true;
        ++order_gen_;
    }
    int order_users_ = 0;  // passes iterating order_ now: it must not be rebuilt under them
    // Positions in order_ of the nodes with something to do in the physics pass ([0]) and in the
    // process pass ([1]) when they were made: each pass visits those only. Stale once order_ is
    // rebuilt or a node not listed switches its processing on.
    std::vector<size_t> active_[2];
    bool active_valid_ = false;
    friend class Node;  // switching processing on marks active_ stale
    // Visits `nodes` (a pass's snapshot) as a plain walk would, skipping the nodes not in the
    // list of `pass` (Node::kPhysicsPass or Node::kProcessPass).
    template <class F>
    void each_active(const std::vector<Node*>& nodes, uint8_t pass, F visit);
    std::unordered_set<Node*> dead_;
    SceneTree* prev_current_ = nullptr;
};

}  // namespace mir
