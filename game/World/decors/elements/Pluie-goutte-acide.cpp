/*
 * Runs a falling drop that burns what it touches and returns to its start, plus the short-lived
 * splash. `physics_process()` advances a private clock and moves the drop while it is not landed;
 * the signals of `Detection` land it, and the end of "sol" puts it back and draws a new wait. The
 * wait sets the speed again but does not hold the drop still.
 */
#include "game/World/decors/elements/Pluie-goutte-acide.h"

#include "engine/anim/animated_sprite.h"
#include "engine/scene/scene_tree.h"
#include "game/common/names.h"
#include "game/common/node_util.h"
#include "game/common/replacement.h"

namespace mir::game {

void Pluie_goutte_acide::ready() {
    start_position = get_position();
    if (Node* a = get_node_or_null("Detection")) {
        a->connect("body_entered", Callable(this, "_on_Detection_body_entered"));
        a->connect("area_entered", Callable(this, "_on_Detection_area_entered"));
    }
    if (Node* s = get_node_or_null("AnimatedSprite"))
        s->connect("animation_finished", Callable(this, "_on_AnimatedSprite_animation_finished"));
    play("goutte");
    draw_wait();
    // Set at once, so the first fall begins on the next physics frame, without waiting for the
    // draw above.
    goutte_prete = true;
}

// Stores the start rather than counting down: with the clock at 12 and a draw of 3.5, the wait
// ends on the first frame at 15.5 or later.
void Pluie_goutte_acide::draw_wait() {
    wait = rng_.randf_range(0.0, 7.0);
    wait_begun = clock_;
}

void Pluie_goutte_acide::play(const char* anim) {
    auto* s = get_node_as<AnimatedSprite>("AnimatedSprite");
    if (!s) return;
    s->play(anim);
    // Only the landing is heard. The `std::string` makes this compare the text, not the pointers.
    if (std::string(anim) != "sol") return;
    if (Node* son = get_node_or_null("Son")) {
        son->set("pitch_scale", rng_.randi_range(0, 7) != 0 ? rng_.randf_range(0.9, 1.5) : 1.0);
        util::play_sound(this, "Son");
    }
}

void Pluie_goutte_acide::physics_process(double dt) {
    clock_ += dt;
    if (!landed && goutte_prete) {
        velocity.y += kGravity * dt;
        velocity = move_and_slide(velocity);
    }
    // Tested after the move, so the new speed counts from the next frame. It also runs while the
    // drop lies landed; -1 marks it done, as 0 is a valid draw.
    if (wait >= 0 && clock_ - wait_begun >= wait) {
        velocity = {0, kGravity};
        wait = -1;
    }
}

void Pluie_goutte_acide::land(bool splash) {
    if (!landed) {
        landed = true;
        play("sol");
    }
    if (splash) replacement::drop_in_root(*this, names::kAcidSplash, get_global_position());
}

void Pluie_goutte_acide::_on_Detection_body_entered(Node* body) {
    if (!body || body == this) return;
    const bool ground = body->is_in_group("sol");
    if (ground || body->is_in_group("player") || body->is_in_group("ennemis")) land(ground);
    // Outside the group test: a body that does not stop the drop still gets the acid.
    util::call_if_has(body, "acide");
}

void Pluie_goutte_acide::_on_Detection_area_entered(Node* area) {
    if (area && (area->is_in_group("sol") || area->is_in_group("player"))) land(false);
}

void Pluie_goutte_acide::_on_AnimatedSprite_animation_finished() {
    auto* s = get_node_as<AnimatedSprite>("AnimatedSprite");
    // The end of "goutte" is ignored, otherwise a drop in mid-air would jump back to its start.
    if (!s || s->get_animation() != "sol") return;
    landed = false;
    set_position(start_position);
    play("goutte");
    draw_wait();
}

void Pluie_goutte_acide_sol::ready() {
    if (auto* s = get_node_as<AnimatedSprite>("AnimatedSprite")) {
        s->connect("animation_finished", Callable(this, "queue_free"));
        s->play("sol");
    } else {
        // Without a sprite no animation end would ever free the splash, so it goes at once.
        queue_free();
    }
}

MIR_REGISTER_SCRIPT(Pluie_goutte_acide, names::kAcidDrop) {
    c.property("landed", &Pluie_goutte_acide::landed);
    c.property("velocity", &Pluie_goutte_acide::velocity);
    c.method("_on_Detection_body_entered", &Pluie_goutte_acide::_on_Detection_body_entered);
    c.method("_on_Detection_area_entered", &Pluie_goutte_acide::_on_Detection_area_entered);
    c.method("_on_AnimatedSprite_animation_finished", &Pluie_goutte_acide::_on_AnimatedSprite_animation_finished);
}

MIR_REGISTER_SCRIPT(Pluie_goutte_acide_sol, names::kAcidSplash) {}

}  // namespace mir::game
