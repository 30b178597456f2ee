/*
 * Gives the pets their body tests, property scaling, delayed stomp measure and replacement by
 * another scene. Both replacements build the new scene first, so a failed load changes nothing,
 * then queue the old node for freeing and add the new one in a deferred call on the parent.
 * CurrentEnemy also remembers what to replace next, moving from the pet to a waiting copy and then
 * to the added copy.
 */
#include "game/Mob/Lapiwifi/pet_common.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/collision_object_2d.h"
#include "engine/scene/node2d.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"

namespace mir::game::pets {

bool is_player(const Node* body) { return body && body->is_in_group("player"); }

void report_missing(const Node& pet, std::initializer_list<const char*> parts) {
    std::string missing;
    for (const char* part : parts)
        if (!pet.get_node_or_null(part)) missing += std::string(missing.empty() ? "" : ", ") + part;
    if (!missing.empty()) print(pet.get_name(), ": no ", missing, " in its scene; it does without");
}

// The y axis points down, so a positive y is a fall; a body at rest, with y 0, does not count.
bool is_falling(const Node* body) {
    if (!body) return false;
    const Value v = body->get("velocity");
    return v.is_vector2() && v.as_vector2().y > 0;
}

void set_shape_off(Node* owner, const std::string& path) {
    if (auto* s = owner ? owner->get_node_as<CollisionShapeBase>(path) : nullptr) s->call_deferred("set_disabled", {true});
}

namespace {

// A wait asked for inside a tick's physics phase runs in that same tick: it waits on until the
// hero has taken the next frame's step.
void wait_step(Node* owner, const NodeRef& body, double y, const std::function<void(double)>& then, uint64_t frame) {
    owner->wait_physics_frames(1, [owner, body, y, then, frame] {
        SceneTree* t = owner->get_tree();
        // frame stays the one in which the wait was asked for. Asked in frame 10, a callback still
        // in frame 10 waits again, and one in frame 11 measures.
        if (t && t->frame() == frame) {
            wait_step(owner, body, y, then, frame);
            return;
        }
        auto* b = body.as<Node2D>();
        if (b && !b->is_queued_for_deletion()) then(b->get_global_position().y - y);
    });
}

}  // namespace

void after_next_frame(Node* owner, const NodeRef& body, double y, const std::function<void(double)>& then) {
    SceneTree* tree = owner ? owner->get_tree() : nullptr;
    if (tree) wait_step(owner, body, y, then, tree->frame());
}

bool scale_property(Node* body, const std::string& name, double factor, bool divide) {
    if (!body) return false;
    const Value v = body->get(name);
    if (v.type() == Value::Type::Int) {
        // The factor loses its fraction here, so 2.5 acts as 2 on a whole number. A division
        // therefore needs a factor of at least 1, since 0.5 would become 0.
        const auto f = int64_t(factor);
        body->set(name, Value(divide ? v.as_int() / f : v.as_int() * f));
        return true;
    }
    if (v.type() == Value::Type::Float) {
        const double x = v.as_float();
        // The hero's walking speed is a whole number of pixels per second.
        const bool whole = name == "speed";
        // Truncation makes "speed" lossy: 150.0 divided by 4 is stored as 37.0, and multiplying by
        // 4 again gives 148.0.
        const double out = divide ? x / factor : x * factor;
        body->set(name, Value(whole ? std::trunc(out) : out));
        return true;
    }
    return false;
}

namespace {

std::unique_ptr<Node> make(const Node& self, const std::string& scene) {
    std::string err;
    std::unique_ptr<Node> n = instance_scene(scene, &err);
    if (!n) print(self.get_name(), ": the scene \"", scene, "\" does not load (", err, "); nothing replaced");
    return n;
}

}  // namespace

bool replace_by(Node2D& self, const std::string& scene) {
    Node* parent = self.get_parent();
    if (!parent) return false;
    std::unique_ptr<Node> n = make(self, scene);
    if (!n) return false;
    if (auto* n2 = dynamic_cast<Node2D*>(n.get())) n2->set_position(self.get_position());
    // The shared slot lets copies of the deferred callable refer to one node, which a captured
    // unique_ptr would forbid. If the parent is gone by then, the node is destroyed with the slot.
    auto slot = std::make_shared<std::unique_ptr<Node>>(std::move(n));
    NodeRef p(parent);
    parent->defer([slot, p] {
        if (Node* to = p.get(); to && *slot) to->add_child(std::move(*slot));
    });
    self.queue_free();
    return true;
}

// Once the deferred call has moved the copy out, the shared slot is empty and the lookup falls
// through to added_. The result is null when that copy is gone too.
Node* CurrentEnemy::get(Node& self) const {
    if (self_) return &self;
    if (pending_ && *pending_) return pending_->get();
    return added_.get();
}

void CurrentEnemy::replace(Node2D& self, const std::string& scene) {
    Node* parent = self.get_parent();
    if (!parent) return;
    Node* current = get(self);
    Vector2 at = self.get_position();
    if (auto* c = dynamic_cast<Node2D*>(current)) at = c->get_position();
    std::unique_ptr<Node> n = make(self, scene);
    if (!n) return;
    // Free the current one: the pet or a copy in the level at the end of the frame, a copy not
    // added yet at once.
    if (self_) self.queue_free();
    else if (pending_ && *pending_) pending_->reset();
    else if (Node* a = added_.get()) a->queue_free();
    self_ = false;
    if (auto* n2 = dynamic_cast<Node2D*>(n.get())) n2->set_position(at);
    // Each call gets a slot of its own. On two calls in one frame the second empties the first
    // slot, so the first deferred call finds nothing and the second adds its copy.
    pending_ = std::make_shared<std::unique_ptr<Node>>(std::move(n));
    NodeRef p(parent);
    NodeRef me(&self);
    auto slot = pending_;
    parent->defer([this, slot, p, me] {
        Node* to = p.get();
        if (!to || !*slot) return;
        Node* added = to->add_child(std::move(*slot));
        // This object lives inside the pet, so added_ may be written only while the pet still
        // exists; the copy joins the parent either way.
        if (me.get()) added_ = NodeRef(added);
    });
}

}  // namespace mir::game::pets
