/*
 * Keeps the tree that scenes are built from: each node owns its children, while parent and tree
 * pointers are plain back links. Adding a child to a node inside a tree runs two passes over the
 * new subtree: enter goes from parent to children, then ready goes from children to parent.
 * Removal and destruction run the exit pass while the links are still whole. Sibling names are
 * kept unique on adding and renaming, which is what lets paths and lookups stop at the first
 * match. Callbacks may change the tree midway, so the passes walk snapshots and recheck each node.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <string_view>

#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"

namespace mir {

Node::Node() : Node(std::string()) {}
Node::Node(std::string name) : name_(std::move(name)) { slot_->node = this; }

// The exit pass runs over the whole subtree before any child is destroyed. It clears tree_ in each
// node it visits, so the children popped afterwards, last to first, do not exit a second time.
Node::~Node() {
    // Children go first (they may still look up to us in exit callbacks).
    if (tree_) propagate_exit();
    while (!children_.empty()) children_.pop_back();
    if (tree_) tree_->note_destroyed(this);
    slot_->node = nullptr;
}

// Passing this node as the exception lets it keep its own name without gaining a number. Without a
// parent the name is stored as given, even when empty or a duplicate; add_child settles it later.
void Node::set_name(const std::string& n) { assign_name(parent_ ? parent_->unique_child_name(n, this) : n); }

void Node::assign_name(std::string n) {
    if (n == name_) return;
    name_ = std::move(n);
    // Counts real changes only: assigning the same name returns earlier and leaves the counter
    // alone.
    ++renames_;
}

// Returns the base itself when it is free, otherwise the stem with the first free number from 2
// up. With "Enemy" and "Enemy2" present, adding "Enemy2" gives "Enemy3"; with only "Enemy7"
// present, adding "Enemy7" gives "Enemy2", since counting does not start at the old number.
std::string Node::unique_child_name(const std::string& base_in, const Node* except) const {
    std::string base = base_in.empty() ? std::string("Node") : base_in;
    auto taken = [&](const std::string& nm) {
        for (auto& c : children_)
            if (c.get() != except && c->name_ == nm) return true;
        return false;
    };
    if (!taken(base)) return base;
    // Strip a trailing number so "Name2" duplicates continue as "Name3".
    size_t end = base.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(base[end - 1]))) --end;
    std::string stem = base.substr(0, end);
    // A name made only of digits would leave nothing to number, so it is kept whole: a second "42"
    // becomes "422".
    if (stem.empty()) stem = base;
    for (int i = 2;; ++i) {
        std::string nm = stem + std::to_string(i);
        if (!taken(nm)) return nm;
    }
}

std::vector<Node*> Node::get_children() const {
    std::vector<Node*> out;
    out.reserve(children_.size());
    for (auto& c : children_) out.push_back(c.get());
    return out;
}

// Linear search among the siblings; -1 means there is no parent.
int Node::get_index() const {
    if (!parent_) return -1;
    for (size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i].get() == this) return int(i);
    return -1;
}

// Takes ownership and returns a plain pointer to the child, or null when it is refused. When this
// node is outside a tree, the child is only linked; its enter and ready wait until an ancestor
// joins one.
Node* Node::add_child(std::unique_ptr<Node> child) {
    if (!child) return nullptr;
    if (child->parent_) {
        log_error("add_child: node '" + child->name_ + "' already has a parent");
        return nullptr;
    }
    Node* c = child.get();
    // The name is settled before the child is linked, so enter and ready callbacks already see the
    // final one.
    c->assign_name(unique_child_name(c->name_, c));
    c->parent_ = this;
    children_.push_back(std::move(child));
    c->on_parent_changed();
    if (tree_) {
        tree_->mark_groups_dirty();
        // The whole subtree enters before any of it becomes ready, so a ready callback can reach
        // nodes anywhere in the added branch.
        c->propagate_enter(tree_);
        c->propagate_ready();
    }
    return c;
}

// The child is added last and moved afterwards, so its enter and ready callbacks run while it is
// still at the end. If the sibling is null or belongs to another parent, the child simply stays
// last.
void Node::add_child_below(Node* sibling, std::unique_ptr<Node> child) {
    Node* c = add_child(std::move(child));
    if (c && sibling && sibling->parent_ == this) move_child(c, size_t(sibling->get_index()) + 1);
}

// Hands ownership to the caller; dropping the result destroys the subtree.
std::unique_ptr<Node> Node::remove_child(Node* child) {
    for (size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() != child) continue;
        // Exit runs while the child is still linked, so its callbacks can look up to the parent
        // and siblings.
        if (tree_) child->propagate_exit();
        std::unique_ptr<Node> out = std::move(children_[i]);
        children_.erase(children_.begin() + long(i));
        out->parent_ = nullptr;
        out->on_parent_changed();
        if (tree_) tree_->mark_groups_dirty();
        return out;
    }
    log_error("remove_child: '" + (child ? child->name_ : std::string("null")) + "' is not a child of '" + name_ + "'");
    return nullptr;
}

// The index `to` counts in the list after the child has been taken out: moving A to 2 in A B C D
// gives B C A D. Parent and tree membership do not change, so no enter or exit callbacks run.
void Node::move_child(Node* child, size_t to) {
    int from = child ? child->get_index() : -1;
    if (from < 0 || child->parent_ != this) return;
    // The list holds at least this child, so the subtraction cannot wrap; larger indices mean the
    // end.
    to = std::min(to, children_.size() - 1);
    auto tmp = std::move(children_[size_t(from)]);
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + long(to), std::move(tmp));
    if (tree_) tree_->node_moved();
}

bool Node::is_ancestor_of(const Node* n) const {
    for (const Node* p = n ? n->parent_ : nullptr; p; p = p->parent_)
        if (p == this) return true;
    return false;
}

std::vector<int> Node::index_path() const {
    std::vector<int> p;
    // The root adds no index, so its own path is empty.
    for (const Node* n = this; n->parent_; n = n->parent_) p.push_back(n->get_index());
    std::reverse(p.begin(), p.end());
    return p;
}

bool Node::is_before(const Node* other) const {
    if (this == other) return false;
    // Paths of indices from the root; compare lexicographically (an ancestor comes first).
    auto a = index_path(), b = other->index_path();
    // Depth-first order with parents first: {0, 2} comes before {0, 2, 1}, which comes before {1}.
    // The answer means something only for nodes under the same root.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
}

// ---- paths ----------------------------------------------------------------------------------

Node* Node::get_node_or_null(const std::string& path) const {
    if (path.empty()) return nullptr;
    // Read by scripts many times a tick: the parts are views into `path`, never copies.
    const std::string_view whole(path);
    const Node* cur = this;
    size_t i = 0;
    if (whole[0] == '/') {
        while (cur->parent_) cur = cur->parent_;
        i = 1;
        // "/root/..." names the root itself first.
        size_t e = whole.find('/', i);
        // In an absolute path the first part must equal the topmost node's name: "/root/A" fails
        // under a root named otherwise, and "/root" alone returns the root.
        std::string_view first = whole.substr(i, e == std::string_view::npos ? std::string_view::npos : e - i);
        if (first != cur->name_) return nullptr;
        if (e == std::string_view::npos) return const_cast<Node*>(cur);
        i = e + 1;
    }
    // The bound includes size() so that a trailing slash gives one last empty part, which is
    // skipped: "A/" finds the same node as "A", and "A//B" the same as "A/B".
    while (i <= whole.size()) {
        size_t e = whole.find('/', i);
        std::string_view part = whole.substr(i, e == std::string_view::npos ? std::string_view::npos : e - i);
        if (part == "..") {
            cur = cur->parent_;
            // Climbing above the root gives null rather than stopping at the root.
            if (!cur) return nullptr;
        } else if (!part.empty() && part != ".") {
            const Node* next = nullptr;
            for (auto& c : cur->children_)
                if (c->name_ == part) {
                    next = c.get();
                    break;
                }
            if (!next) return nullptr;
            cur = next;
        }
        if (e == std::string_view::npos) break;
        i = e + 1;
    }
    return const_cast<Node*>(cur);
}

Node* Node::get_node(const std::string& path) const {
    Node* n = get_node_or_null(path);
    if (!n) log_error("node not found: '" + path + "' (from '" + get_path() + "')");
    return n;
}

std::string Node::get_path() const {
    std::vector<const Node*> chain;
    for (const Node* n = this; n; n = n->parent_) chain.push_back(n);
    std::string s;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) s += "/" + (*it)->name_;
    return s;
}

// Climbs from `n` until it meets one of this node's ancestors, collecting names on the way. From
// /root/A/B to /root/C/D the meeting point is root: two steps up, then down, giving "../../C/D".
std::string Node::get_path_to(const Node* n) const {
    if (!n) return "";
    if (n == this) return ".";
    // Common ancestor.
    std::vector<const Node*> mine;
    for (const Node* p = this; p; p = p->parent_) mine.push_back(p);
    std::vector<std::string> down;
    const Node* q = n;
    while (q && std::find(mine.begin(), mine.end(), q) == mine.end()) {
        down.push_back(q->name_);
        q = q->parent_;
    }
    // Without a common ancestor no relative path exists, so the absolute path within the other
    // tree is returned.
    if (!q) return n->get_path();
    std::string s;
    for (const Node* p = this; p != q; p = p->parent_) s += s.empty() ? ".." : "/..";
    for (auto it = down.rbegin(); it != down.rend(); ++it) s += (s.empty() ? "" : "/") + *it;
    return s.empty() ? "." : s;
}

// Matches the whole name, case-sensitively: '*' takes any run of characters, even an empty one,
// and '?' exactly one. "En*?" matches "Enemy" but not "En".
static bool wildcard_match(const char* pat, const char* s) {
    if (!*pat) return !*s;
    if (*pat == '*') return wildcard_match(pat + 1, s) || (*s && wildcard_match(pat, s + 1));
    if (*s && (*pat == '?' || *pat == *s)) return wildcard_match(pat + 1, s + 1);
    return false;
}

// Checks all direct children before descending, then searches each child's subtree in turn. A deep
// match under the first child therefore wins over a shallower one under the second. The starting
// node itself is not tested.
Node* Node::find_node(const std::string& pattern, bool recursive) const {
    for (auto& c : children_)
        if (wildcard_match(pattern.c_str(), c->name_.c_str())) return c.get();
    if (recursive)
        for (auto& c : children_)
            if (Node* f = c->find_node(pattern, true)) return f;
    return nullptr;
}

Node* Node::find_parent(const std::string& pattern) const {
    for (Node* p = parent_; p; p = p->parent_)
        if (wildcard_match(pattern.c_str(), p->name_.c_str())) return p;
    return nullptr;
}

// ---- groups ---------------------------------------------------------------------------------

void Node::add_to_group(const std::string& g) {
    if (is_in_group(g)) return;
    // The check above keeps each group name at most once in the list, so remove_from_group needs
    // to erase only one entry.
    groups_.push_back(g);
    if (tree_) tree_->group_add(this, g);
}

void Node::remove_from_group(const std::string& g) {
    auto it = std::find(groups_.begin(), groups_.end(), g);
    if (it == groups_.end()) return;
    groups_.erase(it);
    if (tree_) tree_->group_remove(this, g);
}

bool Node::is_in_group(const std::string& g) const {
    return std::find(groups_.begin(), groups_.end(), g) != groups_.end();
}

// ---- tree membership ------------------------------------------------------------------------

void Node::processing_switched_on(uint8_t passes) {
    // A node already in a pass's list is met in its place anyway.
    if (tree_ && (listed_ & passes) != passes) tree_->active_valid_ = false;
}

// Runs on the first entry into a tree only. Class defaults fill just the switches not set
// explicitly, so a choice made before adding the node survives.
void Node::apply_class_processing_defaults() {
    if (defaults_applied_) return;
    defaults_applied_ = true;
    const ClassInfo* ci = class_info();
    if (!ci) return;
    internal_work_ = uint8_t((ci->internal_physics_work ? kPhysicsPass : 0) | (ci->internal_process_work ? kProcessPass : 0));
    if (!process_set_) process_ = ci->auto_process;
    if (!physics_set_) physics_ = ci->auto_physics;
    if (!input_set_) input_ = ci->auto_input;
    if (!unhandled_set_) unhandled_ = ci->auto_unhandled;
}

// The inheriting case copies the parent's cached answer, so parents must be refreshed before their
// children; both the enter pass and set_pause_mode go in that order. A root that inherits stops
// while paused.
void Node::update_pause_cache() {
    if (pause_mode_ == PauseMode::Process) pause_always_ = true;
    else if (pause_mode_ == PauseMode::Stop) pause_always_ = false;
    else pause_always_ = parent_ ? parent_->pause_always_ : false;
}

void Node::set_pause_mode(PauseMode m) {
    pause_mode_ = m;
    // Refresh the cached mode down the subtree.
    std::function<void(Node*)> rec = [&](Node* n) {
        n->update_pause_cache();
        for (auto& c : n->children_) rec(c.get());
    };
    rec(this);
}

bool Node::runs_while_paused() const { return pause_always_; }

bool Node::can_process() const {
    if (!tree_) return false;
    return !tree_->is_paused() || pause_always_;
}

// Tree pointer, processing defaults and pause state are all set before enter_tree() runs, so the
// callback can rely on them.
void Node::propagate_enter(SceneTree* t) {
    tree_ = t;
    apply_class_processing_defaults();
    update_pause_cache();
    t->node_added(this);
    enter_tree();
    // enter_tree() may have taken the node out again, in which case the signal is skipped.
    if (tree_) emit_signal("tree_entered");
    // Children may be added or removed by enter callbacks: iterate by index on a snapshot.
    auto snapshot = get_children();
    NodeRef self(this);
    for (Node* c : snapshot) {
        if (!self) return;
        // A child added during enter_tree() has already entered through add_child, and one moved
        // elsewhere is no longer ours; both are passed over.
        if (c->parent_ == this && !c->tree_) c->propagate_enter(t);
    }
}

// Children become ready first, so a node's ready() finds its subtree prepared.
void Node::propagate_ready() {
    NodeRef self(this);
    auto snapshot = get_children();
    for (Node* c : snapshot) {
        if (!self) return;
        if (c->parent_ == this && c->tree_) c->propagate_ready();
    }
    if (!self || !tree_) return;
    if (!ready_done_) {
        // Set before the call so that a nested pass cannot run ready() twice. While it stays set,
        // a node removed and added again gets enter callbacks but no second ready.
        ready_done_ = true;
        ready();
        if (self) emit_signal("ready");
    }
}

// Mirrors entering: children leave first, last to first. The tree pointer remains set through
// "tree_exiting" and exit_tree(), and is null by the time "tree_exited" is emitted.
void Node::propagate_exit() {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it)
        if ((*it)->tree_) (*it)->propagate_exit();
    SceneTree* t = tree_;
    emit_signal("tree_exiting");
    exit_tree();
    t->node_removed(this);
    tree_ = nullptr;
    emit_signal("tree_exited");
}

void Node::queue_free() {
    // Repeated calls queue the node only once.
    if (queued_free_) return;
    queued_free_ = true;
    if (tree_) tree_->queue_delete(this);
    else if (SceneTree* t = SceneTree::current()) t->queue_delete(this);
}

// Builds a detached copy of the subtree; no enter or ready runs until the caller adds it to a
// tree. Without a usable class factory the copy is a plain Node.
std::unique_ptr<Node> Node::duplicate() const {
    const ClassInfo* ci = class_info();
    std::unique_ptr<Node> copy(ci && ci->factory ? dynamic_cast<Node*>(ci->factory()) : new Node());
    if (!copy) copy = std::make_unique<Node>();
    copy->name_ = name_;
    copy->scene_file_path_ = scene_file_path_;
    if (ci)
        for (auto* p : ci->all_properties())
            if (p->stored && p->getter && p->setter) p->setter(*copy, p->getter(*this));
    for (auto& g : groups_) copy->groups_.push_back(g);
    copy->pause_mode_ = pause_mode_;
    duplicate_extra(*copy);
    for (auto& c : children_) copy->add_child(c->duplicate());
    return copy;
}

// ---- deferred and waits ---------------------------------------------------------------------

void Node::queue_deferred(std::function<void()> fn) {
    // A node outside a tree uses the current one; with no tree at all the function runs at once,
    // before this call returns.
    SceneTree* t = tree_ ? tree_ : SceneTree::current();
    if (t) t->call_deferred(std::move(fn));
    else fn();
}

void Node::call_deferred(const std::string& method, Args args) {
    // The reference is checked when the deferred call runs, so a node destroyed in the meantime
    // drops the call.
    NodeRef self(this);
    queue_deferred([self, method, args = std::move(args)] {
        if (Node* n = self.get()) n->call(method, args);
    });
}

void Node::defer(std::function<void()> fn) {
    NodeRef self(this);
    queue_deferred([self, fn = std::move(fn)] {
        if (self) fn();
    });
}

// Lets a node that has not entered a tree still wait on the current one. With neither available,
// the wait functions drop the callback without running it.
static SceneTree* tree_for(const Node* n) { return n->get_tree() ? n->get_tree() : SceneTree::current(); }

void Node::wait_frames(int frames, std::function<void()> fn) {
    if (auto* t = tree_for(this)) t->add_wait(this, SceneTree::WaitKind::Frames, frames, std::move(fn));
}
void Node::wait_physics_frames(int frames, std::function<void()> fn) {
    if (auto* t = tree_for(this)) t->add_wait(this, SceneTree::WaitKind::PhysicsFrames, frames, std::move(fn));
}
void Node::wait_seconds(double seconds, std::function<void()> fn, bool while_paused) {
    if (auto* t = tree_for(this))
        t->add_wait(this, while_paused ? SceneTree::WaitKind::SecondsWhilePaused : SceneTree::WaitKind::Seconds,
                    seconds, std::move(fn));
}
// One-shot: the callback serves a single emission, so waiting again needs another call. A null
// source is ignored.
void Node::wait_signal(Object* source, const std::string& signal, std::function<void(const Args&)> fn) {
    if (!source) return;
    source->connect(signal, Callable::bound(this, std::move(fn)), CONNECT_ONESHOT);
}

void Node::set_input_as_handled() {
    // Has an effect only while the tree has a current event.
    if (tree_ && tree_->current_event()) tree_->current_event()->handled = true;
}

MIR_REGISTER_ENGINE(Node, "Node") {
    // Goes through set_name, so a name set as a property is also made unique among siblings.
    c.property(
        "name", &Node::get_name, [](Node& n, const Value& v) { n.set_name(v.as_string()); }, Value::Type::String);
    // Exposed as an integer; values are clamped to 0..2 before the cast, so 7 becomes 2 and no
    // invalid mode is stored.
    c.property(
        "pause_mode", [](const Node& n) { return int64_t(n.get_pause_mode()); },
        [](Node& n, const Value& v) { n.set_pause_mode(PauseMode(std::clamp<int64_t>(v.as_int(), 0, 2))); },
        Value::Type::Int);
    c.method("queue_free", &Node::queue_free);
    c.method("get_name", &Node::get_name);
    c.method("is_inside_tree", &Node::is_inside_tree);
    c.method("set_process", &Node::set_process);
    c.method("set_physics_process", &Node::set_physics_process);
    c.method("set_process_internal", &Node::set_process_internal);
    c.method("is_processing", &Node::is_processing);
    c.method("is_physics_processing", &Node::is_physics_processing);
    c.method("add_to_group", &Node::add_to_group);
    c.method("remove_from_group", &Node::remove_from_group);
    c.method("is_in_group", &Node::is_in_group);
    c.signal("ready").signal("tree_entered").signal("tree_exiting").signal("tree_exited");
}

}  // namespace mir
