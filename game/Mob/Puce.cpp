/*
 * Moves a hopping chip that implants bodies, and a variant that is first shot at a point. `roam()`
 * is the common frame: it moves with the velocity left by the frame before, then chases, reacts to
 * walls and draws random changes for the next move. Area signals end the chip's life, through
 * `chip()` when a body accepts the implant or through `burst()` when it is crushed. The flags
 * `implantation` and `desimplantation_en_cours` hold the chip still while its removal is pending.
 */
#include "game/Mob/Puce.h"

#include "engine/anim/animation_player.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/common/names.h"
#include "game/common/node_util.h"
#include "game/common/replacement.h"

namespace mir::game {

namespace {
bool in(const Node* body, const char* group) { return body && body->is_in_group(group); }
}  // namespace

void ChipBody::ready() {
    auto hook = [this](const char* child, const char* signal, const char* method) {
        // A scene without one of these children simply goes without that reaction.
        if (Node* n = get_node_or_null(child)) n->connect(signal, Callable(this, method));
    };
    next_jump_time = rng_.randf_range(JUMP_INTERVAL_MIN, JUMP_INTERVAL_MAX);
    hook("Antenne", "body_entered", "_on_Antenne_body_entered");
    hook("Antenne", "body_exited", "_on_Antenne_body_exited");
    hook("Implantation", "body_entered", "_on_Implantation_body_entered");
    hook("Tete", "body_entered", "_on_Tete_body_entered");
    hook("Timer", "timeout", "_on_Timer_timeout");
    hook("VisibilityNotifier2D", "screen_entered", "_on_VisibilityNotifier2D_screen_entered");
    hook("AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
}

void ChipBody::play(const char* anim) { anim_.play(*this, anim); }

void ChipBody::hop() {
    // The floor state is that of the last move. In the air only the animation changes, so a hop
    // cannot be stacked on another.
    if (is_on_floor()) {
        play("saute");
        velocity.y = JUMP_HEIGHT;
        velocity.x = rng_.randf() < 0.5 ? MOVE_SPEED : -MOVE_SPEED;
        util::play_sound(this, "Son_Saut");
    } else {
        play("marche");
    }
}

void ChipBody::roam(double dt) {
    // Counts before the early return, so time also passes while the chip is held still.
    jump_timer += dt;
    if (implantation || desimplantation_en_cours) {
        velocity = {};
        return;
    }
    if (jump_timer > next_jump_time) {
        hop();
        next_jump_time = rng_.randf_range(JUMP_INTERVAL_MIN, JUMP_INTERVAL_MAX);
        // The interval is used up even if the chip was in the air and `hop()` did not jump.
        jump_timer = 0;
    }
    velocity.y += GRAVITY * dt;
    velocity = move_and_slide(velocity, Vector2{0, -1});
    // The chase sets `velocity.x` after the move, so it acts on the next frame, and the draws
    // below may still replace it. It aims at the first node of the group, whichever body entered
    // the antenna.
    if (is_pursuing && get_tree())
        if (auto* hero = dynamic_cast<Node2D*>(get_tree()->get_first_node_in_group("player"))) {
            direction = (hero->get_global_position() - get_global_position()).normalized();
            velocity.x = speed * direction.x;
        }
    if (is_on_wall()) {
        // From the floor the chip tries to jump the wall. In the air its vertical speed is cleared
        // on each frame of contact, so it slides down at no more than one frame of gravity, about
        // 17 px/s at 60 frames a second.
        if (is_on_floor()) {
            play("saute");
            velocity.y = JUMP_HEIGHT;
        } else {
            play("marche");
            velocity.y = 0;
        }
    }
    if (rng_.randf() < ERRATIC_JUMP_PROBABILITY) hop();
    // These odds apply per frame, not per second. A pause comes up in 10% of frames, and on the
    // floor a new walk in 30% of the other 90%, so 27%.
    if (rng_.randf() < PAUSE_PROBABILITY) velocity.x = 0;
    else if (is_on_floor() && rng_.randf() < WALK_PROBABILITY)
        velocity.x = rng_.randf() < 0.5 ? MOVE_SPEED : -MOVE_SPEED;
}

void ChipBody::physics_process(double dt) { roam(dt); }

void ChipBody::_on_Antenne_body_entered(Node* body) {
    if (in(body, "player")) is_pursuing = true;
}

void ChipBody::_on_Antenne_body_exited(Node* body) {
    if (in(body, "player")) is_pursuing = false;
}

bool ChipBody::chip(Node* body) {
    if (!body || !body->has_method("implantation")) return false;
    // Set before the call so that `roam()` holds the chip still; `queue_free()` removes it only
    // later, which is why it is hidden as well.
    implantation = true;
    body->call("implantation");
    hide();
    queue_free();
    return true;
}

void ChipBody::_on_Implantation_body_entered(Node* body) {
    // A chip that is already bursting implants nobody. Otherwise the implant is tried first, so a
    // vehicle that answers `implantation` would be chipped rather than crush it.
    if (desimplantation_en_cours) return;
    if (chip(body)) return;
    if (in(body, "voiture")) burst(false, false);
    else if (in(body, "velo_player")) burst(true, false);
}

void ChipBody::_on_Tete_body_entered(Node* body) {
    if (!desimplantation_en_cours && (in(body, "voiture") || in(body, "velo_player"))) burst(true, false);
}

void ChipBody::burst(bool shake, bool recall) {
    // Two areas can report the same vehicle; the flag makes the burst and its sounds happen once.
    if (desimplantation_en_cours) return;
    desimplantation_en_cours = true;
    velocity = {};
    util::play_sound(this, "Son_Eclate");
    util::play_sound(this, "Son_Eclate2");
    // The recall is tested first: with both arguments true, `replacement::boom()` runs and the
    // loop over the players does not.
    if (recall) replacement::boom(get_tree());
    else if (shake)
        for (const NodeRef& p : util::group_members(get_tree(), "player")) util::call_if_has(p.get(), "apply_shake");
    // Removal normally waits for the end of "eclate". If the animation cannot be played, no end
    // signal would come, so the chip is removed at once.
    if (!util::play_animation(this, "AnimationPlayer", "eclate")) queue_free();
}

void ChipBody::_on_VisibilityNotifier2D_screen_entered() {
    if (auto* t = get_node_as<Timer>("Timer")) t->start();
}

void ChipBody::_on_AnimationPlayer_animation_finished(const std::string& anim) {
    if (anim == "eclate") queue_free();
}

void Puce_Projectile::ready() {
    ChipBody::ready();
    if (Node* n = get_node_or_null("TimerProjectile"))
        n->connect("timeout", Callable(this, "_on_TimerProjectile_timeout"));
    // The life timer starts at birth here, so a shot that never comes onto the screen is removed
    // too.
    if (auto* t = get_node_as<Timer>("Timer")) t->start();
}

void Puce_Projectile::physics_process(double dt) {
    if (!tir_en_cours || !has_target) {
        roam(dt);
        return;
    }
    // Starts on the first frame with a target; its timeout clears `tir_en_cours` and hands the
    // frames over to `roam()`.
    if (auto* t = get_node_as<Timer>("TimerProjectile"); t && t->is_stopped()) t->start();
    velocity = (target_position - get_global_position()).normalized() * double(speedtir);
    // The point does not end the flight. At 460 px/s and 60 frames a second a step is about 7.7
    // px, so a shot that arrives early passes the point and turns back until the timer runs out.
    set_global_position(get_global_position() + velocity * dt);
}

void Puce_Projectile::_on_Implantation_body_entered(Node* body) {
    if (chip(body)) return;
    // Absorbed without the burst, its sounds or its animation.
    if (in(body, "robopork")) {
        hide();
        queue_free();
    }
}

namespace {
template <class T>
void register_chip_base(ClassBuilder<T>& c) {
    c.property("velocity", &T::velocity);
    c.property("is_pursuing", &T::is_pursuing);
    c.property("implantation", &T::implantation);
    c.method("_on_Antenne_body_entered", &T::_on_Antenne_body_entered);
    c.method("_on_Antenne_body_exited", &T::_on_Antenne_body_exited);
    // `_on_Implantation_body_entered` is virtual, so the signal reaches the projectile's own
    // version through this pointer.
    c.method("_on_Implantation_body_entered", &T::_on_Implantation_body_entered);
    c.method("_on_Tete_body_entered", &T::_on_Tete_body_entered);
    c.method("_on_Timer_timeout", &T::_on_Timer_timeout);
    c.method("_on_VisibilityNotifier2D_screen_entered", &T::_on_VisibilityNotifier2D_screen_entered);
    c.method("_on_AnimationPlayer_animation_finished", &T::_on_AnimationPlayer_animation_finished);
}
}  // namespace

MIR_REGISTER_SCRIPT(ChipBody, "Mob/ChipBody") {
    register_chip_base(c);
    c.property("desimplantation_en_cours", &ChipBody::desimplantation_en_cours);
}

// The chip alone answers the waves.
MIR_REGISTER_SCRIPT(Puce, names::kChip) {
    for (const char* e : {"desimplantation", "desimplantation_jaune", "desimplantation_blanche",
                          "desimplantation_bleue", "desimplantation_verte"})
        c.method_raw(e, [](Puce& p, const Args&) {
            p.desimplantation();
            return Value();
        });
}

MIR_REGISTER_SCRIPT(Puce_Projectile, names::kChipProjectile) {
    c.property("tir_en_cours", &Puce_Projectile::tir_en_cours);
    c.property("speedtir", &Puce_Projectile::speedtir).exported();
    c.method("set_target", &Puce_Projectile::set_target);
    c.method("_on_TimerProjectile_timeout", &Puce_Projectile::_on_TimerProjectile_timeout);
}

}  // namespace mir::game
