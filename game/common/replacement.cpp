/*
 * Turns an object into another scene's object at the same place. schedule() records the spot and
 * defers run(), which adds the new object beside the old one through instance_at(), throws the
 * chip if asked, then hides and frees the old one. pending_ turns further requests away until a
 * run fails to make its object. drop_in_root() and boom() keep no state between calls.
 */
#include "game/common/replacement.h"

#include "engine/core/log.h"
#include "engine/render/visibility_notifier.h"
#include "engine/scene/canvas_item.h"
#include "engine/scene/node2d.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game::replacement {

namespace {

// The walk starts at the parent, so an object that is itself an enabler does not count.
bool under_enabler(const Node& self) {
    for (const Node* n = self.get_parent(); n; n = n->get_parent())
        if (dynamic_cast<const VisibilityEnabler2D*>(n)) return true;
    return false;
}

void vanish(Node2D& self) {
    self.hide();
    self.queue_free();
}

}  // namespace

Vector2 spot(const Node2D& self) { return under_enabler(self) ? self.get_position() : self.get_global_position(); }

void drop_in_root(Node& from, const std::string& scene, Vector2 at) {
    SceneTree* tree = from.get_tree();
    if (!tree) return;
    NodeRef root(tree->current_scene());
    from.defer([root, scene, at] {
        // The scene root may have been freed between the call and the end of the frame.
        Node* r = root.get();
        if (!r) return;
        std::string err;
        std::unique_ptr<Node> n = instance_scene(scene, &err);
        if (!n) {
            print("the scene \"", scene, "\" does not load (", err, ")");
            return;
        }
        if (auto* n2 = dynamic_cast<Node2D*>(n.get())) n2->set_position(at);
        r->add_child(std::move(n));
    });
}

void boom(SceneTree* tree) {
    for (const NodeRef& ref : util::group_members(tree, "player")) {
        Node* p = ref.get();
        if (!p || !util::call_if_has(p, "apply_shake")) continue;
        util::call_if_has(p, "_on_TimerRetourCassette_timeout");
    }
}

Node* Replacer::instance_at(Node2D& self, const std::string& scene, Vector2 at,
                            const std::function<void(Node&)>& hand_on) {
    Node* parent = self.get_parent();
    if (!parent) return nullptr;
    std::string err;
    std::unique_ptr<Node> n = instance_scene(scene, &err);
    if (!n) {
        print(self.get_name(), ": the scene \"", scene, "\" does not load (", err, "); nothing replaced");
        return nullptr;
    }
    if (auto* n2 = dynamic_cast<Node2D*>(n.get())) n2->set_position(at);
    if (hand_on) hand_on(*n);
    return parent->add_child(std::move(n));
}

bool Replacer::schedule(Node2D& self, Request r) {
    // Set before the pending check, so a queued run() uses the spot of the latest call.
    initial_position = spot(self);
    if (pending_) {
        // A second wave or chip in the same frame: the first replacement stands alone.
        return false;
    }
    pending_ = true;
    NodeRef me(&self);
    self.defer([this, me, r = std::move(r)] {
        // Relies on the Replacer being a member of this node: while the node resolves, `this` is
        // alive too.
        if (auto* s = dynamic_cast<Node2D*>(me.get())) run(*s, r);
    });
    return true;
}

void Replacer::run(Node2D& self, const Request& r) {
    if (r.spot_at_end) initial_position = spot(self);
    if (!instance_at(self, r.scene, initial_position, r.hand_on)) {
        pending_ = false;  // the object stays as it was; a later call may try again
        return;
    }
    // The flag is set before the attempt, so a chip scene that does not load is not tried again.
    // From a spot of (300, 200) the default offset puts the chip at (400, 100).
    if (r.chip && !puce_envoie) {
        puce_envoie = true;
        instance_at(self, names::kChip, initial_position + r.chip_offset, {});
    }
    vanish(self);
}

}  // namespace mir::game::replacement
