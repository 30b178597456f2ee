/*
 * Drives a walker that takes its decisions between animations. When none is running,
 * physics_process() picks the next one; play() sets animation_en_cours from the result of starting
 * it, and the finished signal clears it. Gravity and movement go on in each physics step, whatever
 * the animation.
 */
#include "game/Mob/Mr-Round-Up-clone.h"

#include "game/common/node_util.h"

namespace mir::game {

void MrRoundUpClone::ready() {
    util::connect_method(this, "AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
}

void MrRoundUpClone::play(const char* anim) {
    animation_en_cours = util::play_animation(this, "AnimationPlayer", anim);
}

void MrRoundUpClone::turn() {
    direction = -direction;
    if (Node* s = get_node_or_null("Sprite")) s->set("flip_h", Value(direction < 0));
    velocity.x = SPEED * double(direction);
}

void MrRoundUpClone::physics_process(double dt) {
    velocity.y += GRAVITY * dt;
    const bool wall = move_and_collide(Vector2{double(direction), 0}).has_value();  // the probe moves it too
    if (!animation_en_cours) {
        if (wall) {
            play("rotation");
        } else {
            if (rng_.randf() < DIRECTION_CHANGE_PROBABILITY) turn();
            // Sliding against a wall can leave velocity.x at zero, so each new walk sets it again
            // from the direction, which turn() may just have reversed.
            velocity.x = SPEED * double(direction);
            play("marche");
        }
    }
    velocity = move_and_slide(velocity, Vector2{0, -1});
}

void MrRoundUpClone::_on_AnimationPlayer_animation_finished(const std::string& anim) {
    animation_en_cours = false;
    if (anim == "rotation") turn();
}

MIR_REGISTER_SCRIPT(MrRoundUpClone, "Mob/Mr-Round-Up-clone") {
    c.property("velocity", &MrRoundUpClone::velocity);
    c.property("direction", &MrRoundUpClone::direction);
    c.method("_on_AnimationPlayer_animation_finished", &MrRoundUpClone::_on_AnimationPlayer_animation_finished);
}

}  // namespace mir::game
