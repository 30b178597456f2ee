/*
 * Replaces Flyer's physics step with its own. While swarming, it blends its heading toward the
 * hero or a random way; once Escaping, it flies straight away from him until it frees itself.
 */
#include "game/World/decors/animaux/Mouche_suiveuse.h"

#include "engine/anim/animated_sprite.h"
#include "engine/scene/scene_tree.h"

namespace mir::game {

Mouche_suiveuse::Mouche_suiveuse() {
    max_speed = 150;
    max_agitated_speed = 400;
    max_evasive_speed = 300;
    contact_chance = 0.2;
    random_range = 800;
    facing = Facing::None;
    chooser = Chooser::B;
}

void Mouche_suiveuse::enter_tree() {
    Flyer::enter_tree();
    player = NodeRef(get_tree()->get_first_node_in_group("player"));
}

Node* Mouche_suiveuse::get_player() const {
    Node* p = player.get();
    // A hero out of the tree or queued for deletion counts as gone, even if the reference still
    // resolves.
    return p && p->is_inside_tree() && !p->is_queued_for_deletion() ? p : nullptr;
}

Node2D* Mouche_suiveuse::hero2d() {
    Node* p = get_player();
    if (!p) return nullptr;
    // The cast is redone only when the node changes; a missing hero has already returned null
    // above.
    if (cast_of_.get() != p) {
        cast_of_ = NodeRef(p);
        hero2d_ = dynamic_cast<Node2D*>(p);
    }
    return hero2d_;
}

void Mouche_suiveuse::physics_process(double dt) {
    auto* hero = hero2d();
    if (state == Escaping) {
        if (!hero || hero->get_global_position().distance_to(get_global_position()) >= MAX_ESCAPE_DISTANCE) {
            queue_free();
            return;
        }
        velocity = (get_global_position() - hero->get_global_position()).normalized() * escape_speed;
        move_and_slide(velocity);
        return;
    }
    if (hero) {
        Vector2 to = hero->get_global_position() - get_global_position();
        if (to.length() > MIN_DISTANCE_TO_PLAYER) {
            // Beyond 32 px, one step in five aims nine parts at the hero and one at random;
            // nearer, the same odds give a wholly random heading.
            if (rng_.randf() < 0.2) new_direction = to.normalized() * 0.9 + pick_random_direction() * 0.1;
        } else if (rng_.randf() < 0.2) {
            new_direction = pick_random_direction();
        }
        // Closes a fifth of the gap: (1, 0) turning toward (0, 1) becomes (0.8, 0.2), so the speed
        // dips in mid-turn.
        direction = direction + (new_direction - direction) * 0.2;
        ++frames_since_change;
        // With a frequency of 30, the fresh heading comes on the 31st step.
        if (frames_since_change > speed_change_freq) {
            direction = pick_random_direction();
            frames_since_change = 0;
        }
    }
    velocity = direction * max_speed;
    if (move_and_collide(velocity * dt) && rng_.randf() < contact_chance) direction = pick_random_direction();
    play_anim(velocity.length_squared() > 0 ? "vol" : "idle");
}

MIR_REGISTER_SCRIPT(Mouche_suiveuse, "World/decors/animaux/Mouche_suiveuse") {
    c.property("escape_speed", &Mouche_suiveuse::escape_speed).exported();
    c.property("player", &Mouche_suiveuse::player);
    c.method("start_escape", &Mouche_suiveuse::start_escape);
}

}  // namespace mir::game
