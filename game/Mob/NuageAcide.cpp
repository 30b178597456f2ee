/*
 * Moves one cloud along a line about its starting point and keeps another on a looping animation.
 * For the first, direction is the shared state: physics_process() moves by it and reverses it at
 * the reach, while the detection signals change it between steps. The second has no movement code
 * and restarts its animation from its signals.
 */
#include "game/Mob/NuageAcide.h"

#include <cmath>

#include "game/common/node_util.h"

namespace mir::game {

void NuageAcide::ready() {
    initialPosition = get_global_position();
    util::play_animation(this, "AnimationPlayer", "idle");
    util::connect_method(this, "Detection", "body_entered", "_on_Detection_body_entered");
    util::connect_method(this, "Detection", "body_exited", "_on_Detection_body_exited");
}

void NuageAcide::turn() {
    const bool to_right = direction.x < 0;
    direction = {to_right ? 1.0 : -1.0, 0};
    if (Node* face = get_node_or_null("NuageAcidevisage")) face->set("flip_h", Value(!to_right));
}

void NuageAcide::physics_process(double) {
    move_and_slide(direction * SPEED);
    // It turns back at its reach; past it on its way home it goes on home rather than turning again.
    const double off = get_global_position().x - initialPosition.x;
    // maxDistance is the full width, hence the half. At off = 351 heading right it turns; on the
    // next step it is still past 350 but heading left, so the second test fails. Without that test
    // it would reverse on each step and hang at the edge.
    if (std::fabs(off) > maxDistance / 2 && (off > 0) == (direction.x > 0)) turn();
}

void NuageAcide::_on_Detection_body_entered(Node* body) {
    auto* hero = dynamic_cast<Node2D*>(body);
    if (!hero || !hero->is_in_group("player")) return;
    // A hero at exactly the same x counts as being on the right.
    direction = {hero->get_global_position().x < get_global_position().x ? -1.0 : 1.0, 0};
}

void NuageAcide::_on_Detection_body_exited(Node* body) {
    if (body && body->is_in_group("player")) turn();
}

void NuageAcide2::ready() {
    util::connect_method(this, "AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
    util::connect_method(this, "VisibilityNotifier2D", "screen_entered", "idle");
    idle();
}

void NuageAcide2::idle() { util::play_animation(this, "AnimationPlayer", "idle"); }

void NuageAcide2::_on_AnimationPlayer_animation_finished(const std::string& anim) {
    if (anim == "idle") idle();
}

MIR_REGISTER_SCRIPT(NuageAcide, "Mob/NuageAcide") {
    c.property("direction", &NuageAcide::direction);
    c.property("maxDistance", &NuageAcide::maxDistance);
    c.method("turn", &NuageAcide::turn);
    c.method("_on_Detection_body_entered", &NuageAcide::_on_Detection_body_entered);
    c.method("_on_Detection_body_exited", &NuageAcide::_on_Detection_body_exited);
}

MIR_REGISTER_SCRIPT(NuageAcide2, "Mob/NuageAcide2") {
    c.method("idle", &NuageAcide2::idle);
    c.method("_on_AnimationPlayer_animation_finished", &NuageAcide2::_on_AnimationPlayer_animation_finished);
}

}  // namespace mir::game
