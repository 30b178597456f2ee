/*
 * Makes shots from scenes and puts them under the scene root, so they do not move with the
 * shooter. launch() does the shared work of adding, placing and aiming for all but the flying
 * mask, which gets no target; the public functions choose the scene, the start and the point. A
 * null shooter, a missing tree or a missing scene yields no shot.
 */
#include "game/Mob/projectile_shots.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "engine/scene/node2d.h"
#include "engine/scene/scene_tree.h"
#include "game/Objects/common/mechanism.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game::shots {

namespace {

constexpr double kRingRadius = 300;

std::optional<Vector2> hero_position(SceneTree* tree) {
    auto* hero = tree ? dynamic_cast<Node2D*>(tree->get_first_node_in_group(names::kPlayer)) : nullptr;
    if (!hero) return std::nullopt;
    return hero->get_global_position();
}

void aim(Node2D* shot, std::optional<Vector2> point) {
    if (!shot || !point) return;
    shot->look_at(*point);
    util::call_if_has(shot, "set_target", {*point});
}

// One shot of `scene` added to the root at `at` and aimed at `point` (the hero when unset).
Node2D* launch(Node2D* shooter, const char* scene, Vector2 at, std::optional<Vector2> point, bool deferred) {
    SceneTree* tree = shooter ? shooter->get_tree() : nullptr;
    if (!tree) return nullptr;
    std::unique_ptr<Node> made = mech::instance(scene);
    if (!made) return nullptr;
    if (!deferred) {
        auto* shot = dynamic_cast<Node2D*>(tree->root()->add_child(std::move(made)));
        if (!shot) return nullptr;
        // Placed before aiming, since look_at() turns the shot from where it stands.
        shot->set_global_position(at);
        aim(shot, point ? point : hero_position(tree));
        return shot;
    }
    // Ownership moves into the deferred add, so the shot is followed through a NodeRef. Aiming is
    // queued after that add, and an unset point is looked up only then: the hero's position at
    // that moment counts.
    const NodeRef ref(made.get());
    mech::add_deferred(tree->root(), std::move(made), &at);
    tree->root()->defer(
        [ref, point, tree] { aim(dynamic_cast<Node2D*>(ref.get()), point ? point : hero_position(tree)); });
    return nullptr;
}

}  // namespace

Node2D* mask_at_hero(Node2D* shooter, int facing) {
    if (!shooter) return nullptr;
    Node2D* mask = launch(shooter, names::kMask, shooter->get_global_position(), std::nullopt, false);
    // Moved after aiming, so the mask keeps the angle taken from the shooter's own position.
    if (mask) mask->set_global_position(mask->get_global_position() + Vector2{facing > 0 ? 35.0 : -50.0, 0});
    return mask;
}

std::vector<Node2D*> ring(Node2D* shooter, const char* scene, Vector2 offset, bool deferred) {
    std::vector<Node2D*> out;
    if (!shooter) return out;
    const Vector2 centre = shooter->get_global_position(), from = centre + offset;
    for (int i = 0; i < 8; ++i) {
        std::optional<Vector2> point;
        if (i > 0) {
            const double a = i * std::numbers::pi / 4;
            // The points lie round the shooter, not round `from`: with offset (0, -80), i = 2 aims
            // at (0, 300) from the centre, 380 px below the shot's start.
            point = centre + Vector2{std::cos(a), std::sin(a)} * kRingRadius;
        }
        if (Node2D* shot = launch(shooter, scene, from, point, deferred)) out.push_back(shot);
    }
    return out;
}

Node2D* flying_mask(Node2D* shooter) {
    SceneTree* tree = shooter ? shooter->get_tree() : nullptr;
    std::unique_ptr<Node> made = tree ? mech::instance(names::kFlyingMask) : nullptr;
    if (!made) return nullptr;
    auto* shot = dynamic_cast<Node2D*>(tree->root()->add_child(std::move(made)));
    if (shot) shot->set_global_position(shooter->get_global_position());
    return shot;
}

Node2D* smiley_at_hero(Node2D* shooter) {
    return shooter ? launch(shooter, names::kSmiley, shooter->get_global_position(), std::nullopt, false) : nullptr;
}

Node2D* chip_projectile(Node2D* shooter, int facing) {
    if (!shooter) return nullptr;
    // Unlike the mask's, this offset is applied before aiming, so the chip turns from its real
    // start.
    const Vector2 at = shooter->get_global_position() + Vector2{facing > 0 ? 100.0 : -100.0, 32};
    return launch(shooter, names::kChipProjectile, at, std::nullopt, false);
}

}  // namespace mir::game::shots
