/*
 * Starts a separate chain of birds for each hero, in which every step creates one bird and books
 * the next through a timer on `owner`. The remaining count travels as an argument, so the chains
 * share no state except the size of the group "mouche_mort".
 */
#include "game/World/common/titmice.h"

#include <cmath>
#include <memory>

#include "engine/core/log.h"
#include "engine/os/random.h"
#include "engine/scene/node2d.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game::titmice {

namespace {

constexpr double kTau = 6.283185307179586;

// Bird `left` of the hero's run, then the next one 10 s later.
void next(Node* owner, const NodeRef& hero, int left) {
    SceneTree* tree = owner->get_tree();
    if (!tree || left <= 0) return;
    // With six members one more bird is sent; with seven this hero's chain ends for good, because
    // the return skips the timer below.
    if (tree->get_nodes_in_group("mouche_mort").size() >= size_t(kMaxFollowers)) {
        print("Nombre maximum de mouches atteint. Arrêt du chargement.");
        return;
    }
    std::string error;
    std::unique_ptr<Node> bird = instance_scene(names::kTitmouse, &error);
    if (!bird) {
        log_warning("titmice: " + error);
        return;
    }
    auto* body = dynamic_cast<Node2D*>(bird.get());
    auto* h = dynamic_cast<Node2D*>(hero.get());
    // If the hero is gone the bird is still added, at the position its scene gives it.
    if (body && h && util::is_kept(h)) {
        const double angle = shared_rng().randf_range(0.0, kTau);
        const double length = shared_rng().randf_range(kMinDistance, kMaxDistance);
        body->set_position(h->get_global_position() + Vector2{std::cos(angle), std::sin(angle)} * length);
    }
    // A lambda owning a `unique_ptr` cannot be copied. The shared holder makes it copyable and
    // still frees the bird if it is never added.
    auto held = std::make_shared<std::unique_ptr<Node>>(std::move(bird));
    tree->call_deferred([tree, held] {
        if (*held && tree->root()) tree->root()->add_child(std::move(*held));
    });
    // Starting from 7, birds come at about 0, 10 and so on up to 60 s; the call at 70 s gets 0 and
    // returns.
    owner->wait_seconds(kInterval, [owner, hero, left] { next(owner, hero, left - 1); });
}

}  // namespace

void send(Node* owner) {
    if (!owner || !owner->get_tree()) return;
    for (const NodeRef& hero : util::group_members(owner->get_tree(), "player")) next(owner, hero, kPerHero);
}

}  // namespace mir::game::titmice
