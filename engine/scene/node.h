// Node: the unit of the scene tree. Owns its children; knows its tree while inside one.
//
// Callbacks, in the order the tree calls them: enter_tree (parents first), ready (children first,
// once per node), process / physics_process every tick while processing is on and the node is
// not paused, input / unhandled_input for events, exit_tree (children first).
//
// Processing: three switches. Per-frame (`set_process`) and fixed-rate (`set_physics_process`)
// are switched on automatically when the class overrides the callback (see class_db.h);
// internal processing (`set_process_internal`) drives engine kinds' own work: timers,
// animations, particles, sound players. An object that suspends another switches all three.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "engine/scene/input_event.h"
#include "engine/scene/class_db.h"
#include "engine/scene/object.h"

namespace mir {

class SceneTree;

enum class PauseMode { Inherit, Stop, Process };  // Stop: pausable; Process: runs while paused

class Node : public Object {
    MIR_CLASS(Node, Object)
public:
    Node();
    explicit Node(std::string name);
    ~Node() override;

    // ---- identity ----
    const std::string& get_name() const { return name_; }
    // Renames; a sibling with the same name makes the new name unique ("Name2", "Name3", ...).
    void set_name(const std::string& n);
    // Bumped whenever any node's name changes: a name read once stays right while it holds.
    static uint64_t rename_count() { return renames_; }
    const std::string& scene_file_path() const { return scene_file_path_; }
    void set_scene_file_path(std::string p) { scene_file_path_ = std::move(p); }

    // Kinds the engine's base classes mark, for per-tick paths that must not cast.
    enum Kind : uint8_t { KIND_CANVAS_ITEM = 1, KIND_CONTROL = 2 };
    bool has_kind(Kind k) const { return (kinds_ & k) != 0; }

    // ---- hierarchy ----
    Node* get_parent() const { return parent_; }
    size_t get_child_count() const { return children_.size(); }
    Node* get_child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    std::vector<Node*> get_children() const;
    int get_index() const;
    // Takes ownership. A child whose name is taken is renamed ("Name2"...). Returns the child.
    Node* add_child(std::unique_ptr<Node> child);
    template <class T>
    T* add(std::unique_ptr<T> child) {
        return static_cast<T*>(add_child(std::move(child)));
    }
    template <class T, class... A>
    T* make_child(A&&... a) {
        return add(std::make_unique<T>(std::forward<A>(a)...));
    }
    void add_child_below(Node* sibling, std::unique_ptr<Node> child);
    // Detaches and gives ownership back.
    std::unique_ptr<Node> remove_child(Node* child);
    void move_child(Node* child, size_t to_index);
    bool is_ancestor_of(const Node* n) const;
    // Depth-first tree order comparison (for group order and drawing ties).
    bool is_before(const Node* other) const;
    // Child indices from the root down to this node; is_before compares these.
    std::vector<int> index_path() const;

    // ---- paths ----
    // Relative ("A/B", "../C", "."), absolute from the root ("/root/World/Player"). Null when missing.
    Node* get_node_or_null(const std::string& path) const;
    // Same, but logs the miss (the scripts' get_node).
    Node* get_node(const std::string& path) const;
    template <class T>
    T* get_node_as(const std::string& path) const {
        return dynamic_cast<T*>(get_node_or_null(path));
    }
    bool has_node(const std::string& path) const { return get_node_or_null(path) != nullptr; }
    std::string get_path() const;  // absolute, "/root/..."
    std::string get_path_to(const Node* n) const;
    // Finds a descendant by name pattern ('*' and '?' wildcards), depth first.
    Node* find_node(const std::string& pattern, bool recursive = true) const;
    Node* find_parent(const std::string& pattern) const;

    // ---- groups ----
    void add_to_group(const std::string& g);
    void remove_from_group(const std::string& g);
    bool is_in_group(const std::string& g) const;
    const std::vector<std::string>& get_groups() const { return groups_; }

    // ---- tree ----
    SceneTree* get_tree() const { return tree_; }
    bool is_inside_tree() const { return tree_ != nullptr; }
    bool is_ready() const { return ready_done_; }
    void request_ready() { ready_done_ = false; }
    // Frees at the end of the frame; idempotent.
    void queue_free();
    bool is_queued_for_deletion() const { return queued_free_; }
    // Copies the subtree: class, exported and engine properties, groups, meta, scene path.
    std::unique_ptr<Node> duplicate() const;

    // ---- processing ----
    void set_process(bool on) {
        if (on && !process_) processing_switched_on(kProcessPass);
        process_ = on;
        process_set_ = true;
    }
    void set_physics_process(bool on) {
        if (on && !physics_) processing_switched_on(kPhysicsPass);
        physics_ = on;
        physics_set_ = true;
    }
    void set_process_internal(bool on) {
        if (on && !internal_ && !internal_idle_) processing_switched_on(internal_work_);
        internal_ = on;
    }
    void set_process_input(bool on) {
        input_ = on;
        input_set_ = true;
    }
    void set_process_unhandled_input(bool on) {
        unhandled_ = on;
        unhandled_set_ = true;
    }
    bool is_processing() const { return process_; }
    bool is_physics_processing() const { return physics_; }
    bool is_processing_internal() const { return internal_; }
    bool is_processing_input() const { return input_; }
    bool is_processing_unhandled_input() const { return unhandled_; }
    PauseMode get_pause_mode() const { return pause_mode_; }
    void set_pause_mode(PauseMode m);
    // Whether the node runs now, given the tree's pause flag and its (inherited) pause mode.
    bool can_process() const;
    bool runs_while_paused() const;

    // ---- deferred and waits ----
    // Calls a method by name at the end of the frame, if the node still exists.
    void call_deferred(const std::string& method, Args args = {});
    void defer(std::function<void()> fn);  // runs at the end of the frame if the node still exists
    // Waits owned by this node: dropped when it is freed, never run twice.
    void wait_frames(int frames, std::function<void()> fn);
    void wait_physics_frames(int frames, std::function<void()> fn);
    void wait_seconds(double seconds, std::function<void()> fn, bool while_paused = false);
    void wait_signal(Object* source, const std::string& signal, std::function<void(const Args&)> fn);

    // ---- callbacks ----
    virtual void enter_tree() {}
    virtual void ready() {}
    virtual void exit_tree() {}
    virtual void process(double /*dt*/) {}
    virtual void physics_process(double /*dt*/) {}
    virtual void input(const InputEvent& /*e*/) {}
    virtual void unhandled_input(const InputEvent& /*e*/) {}
    // Engine kinds' own per-tick work (timers, animations, particles, players).
    virtual void internal_process(double /*dt*/) {}
    virtual void internal_physics_process(double /*dt*/) {}
    // Marks the current input event handled (stops it reaching later nodes and stages).
    void set_input_as_handled();

protected:
    void queue_deferred(std::function<void()> fn) override;
    // Called on the node itself after its parent changed: added to a parent or removed from it.
    virtual void on_parent_changed() {}
    void add_kind(Kind k) { kinds_ = uint8_t(kinds_ | k); }
    // An engine kind whose internal callbacks have nothing to do for now (a stopped timer) says
    // so, and the tree's passes skip it until it has work again.
    void set_internal_idle(bool idle) {
        if (!idle && internal_idle_ && internal_) processing_switched_on(internal_work_);
        internal_idle_ = idle;
    }
    // Copies engine state not covered by properties (used by duplicate()).
    virtual void duplicate_extra(Node& /*into*/) const {}

private:
    friend class SceneTree;
    void propagate_enter(SceneTree* t);
    void propagate_ready();
    void propagate_exit();
    void apply_class_processing_defaults();
    std::string unique_child_name(const std::string& base, const Node* except) const;
    void update_pause_cache();
    void assign_name(std::string n);  // counts the rename when the name changes
    static inline uint64_t renames_ = 0;
    // The tree's passes, as bits: the physics pass and the process pass.
    static constexpr uint8_t kPhysicsPass = 1, kProcessPass = 2;
    void processing_switched_on(uint8_t passes);  // those passes must see this node again

    // What the tree's per-tick passes read of every node comes first, next to the object's own
    // fields, so that a visit touches few cache lines.
    SceneTree* tree_ = nullptr;
    Node* parent_ = nullptr;
    bool pause_always_ = false;  // effective mode is Process
    bool process_ = false, physics_ = false, internal_ = false, input_ = false, unhandled_ = false;
    uint8_t internal_work_ = kPhysicsPass | kProcessPass;  // passes with an internal callback of the class's own
    bool internal_idle_ = false;                           // set_internal_idle
    uint8_t listed_ = 0;                                   // passes whose list of nodes holds this one
    uint8_t kinds_ = 0;
    PauseMode pause_mode_ = PauseMode::Inherit;
    bool ready_done_ = false;
    bool queued_free_ = false;
    bool process_set_ = false, physics_set_ = false, input_set_ = false, unhandled_set_ = false;
    bool defaults_applied_ = false;
    std::string name_;
    std::string scene_file_path_;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::string> groups_;
};

// Override detection for ClassRegistrar (needs Node complete).
template <class T>
void ClassRegistrar<T>::detect_overrides(ClassInfo& info) {
    if constexpr (std::is_base_of_v<Node, T>) {
        info.auto_process = !std::is_same_v<decltype(&T::process), decltype(&Node::process)>;
        info.auto_physics = !std::is_same_v<decltype(&T::physics_process), decltype(&Node::physics_process)>;
        info.auto_input = !std::is_same_v<decltype(&T::input), decltype(&Node::input)>;
        info.auto_unhandled = !std::is_same_v<decltype(&T::unhandled_input), decltype(&Node::unhandled_input)>;
        info.internal_physics_work =
            !std::is_same_v<decltype(&T::internal_physics_process), decltype(&Node::internal_physics_process)>;
        info.internal_process_work = !std::is_same_v<decltype(&T::internal_process), decltype(&Node::internal_process)>;
    }
}

}  // namespace mir
