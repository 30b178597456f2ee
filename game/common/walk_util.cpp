/*
 * Steers a walker through its child nodes, reading and changing its animation state and testing
 * rays and walls. The free functions look the AnimationTree up on each call, while TreeState goes
 * through its ChildRef. Missing nodes give an empty or false answer.
 */
#include "game/common/walk_util.h"

#include <cmath>

#include "engine/anim/animation_tree.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/physics/ray_cast_2d.h"

namespace mir::game::walk {

std::string tree_state(const Node& owner) {
    auto* t = owner.get_node_as<AnimationTree>("AnimationTree");
    return t ? t->get_current_node() : std::string();
}

void tree_travel(const Node& owner, const std::string& state) {
    auto* t = owner.get_node_as<AnimationTree>("AnimationTree");
    if (!t || !t->has_state(state)) return;
    if (!t->is_playing()) t->start(state);
    else t->travel(state);
}

const std::string& TreeState::state(const Node& owner) {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string kNone;
    auto* t = tree_.get(owner);
    return t ? t->get_current_node() : kNone;
}

void TreeState::travel(const Node& owner, const std::string& state) {
    auto* t = tree_.get(owner);
    if (!t || !t->has_state(state)) return;
    if (!t->is_playing()) t->start(state);
    else t->travel(state);
}

bool ray_hits(const Node& owner, const char* path) {
    auto* r = owner.get_node_as<RayCast2D>(path);
    return r && r->is_colliding();
}

bool wall_ahead(const KinematicBody2D& body, int64_t direction) {
    if (!body.is_on_wall()) return false;
    // Normals point away from the wall: walking right (+1) into one gives x near -1 and a negative
    // product. The 0.5 bound leaves out floors and ceilings; direction 0 does not match.
    for (const KinematicCollision2D& c : body.slide_collisions())
        if (std::abs(c.normal.x) > 0.5 && c.normal.x * double(direction) < 0) return true;
    return false;
}

}  // namespace mir::game::walk
