/*
 * Helpers that level objects use to read signal arguments, switch collision shapes, and load and
 * attach scenes. A spawn takes two steps: instance returns an owned node or null, then
 * add_deferred takes over that ownership and attaches the node later. A null from the first step
 * passes through the second without effect.
 */
#include "game/Objects/common/mechanism.h"

#include "engine/core/log.h"
#include "engine/physics/collision_object_2d.h"
#include "engine/render/renderer.h"
#include "engine/scene/node2d.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"

namespace mir::game::mech {

Node* node_arg(const Args& a) { return a.empty() ? nullptr : a[0].as_noderef().get(); }

bool is_player(const Node* body) { return body && body->is_in_group("player"); }

void set_shapes_enabled(Node* owner, bool on, bool deferred) {
    if (!owner) return;
    for (Node* c : owner->get_children()) {
        auto* shape = dynamic_cast<CollisionShapeBase*>(c);
        if (!shape) continue;
        if (deferred) shape->call_deferred("set_disabled", {Value(!on)});
        else shape->set_disabled(!on);
    }
}

std::unique_ptr<Node> instance(const std::string& scene) {
    auto& lib = SceneLibrary::get();
    if (!lib.exists(scene)) {
        print("Scène introuvable : ", scene);
        return nullptr;
    }
    auto n = lib.instance(scene);
    if (!n) print("Scène illisible : ", scene);
    return n;
}

void add_deferred(Node* parent, std::unique_ptr<Node> n, const Vector2* at) {
    if (!parent || !n) return;
    // A unique_ptr capture would make the lambda move-only; the shared holder keeps it copyable.
    // If the parent is gone, the node is freed with the last copy.
    auto holder = std::make_shared<std::unique_ptr<Node>>(std::move(n));
    const bool place = at != nullptr;
    // Copied now because `at` may point to a caller's local, as in Placard, which is gone when the
    // lambda runs.
    const Vector2 pos = at ? *at : Vector2{};
    NodeRef ref(parent);
    parent->defer([ref, holder, place, pos] {
        Node* p = ref.get();
        if (!p || !*holder) return;
        Node* added = p->add_child(std::move(*holder));
        if (auto* n2 = dynamic_cast<Node2D*>(added); n2 && place) n2->set_global_position(pos);
    });
}

Node* environment(SceneTree* tree) { return tree ? WorldEnvironment::find(*tree) : nullptr; }

}  // namespace mir::game::mech
