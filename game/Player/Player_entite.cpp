/*
 * Supplies the parts that HeroCore leaves open for this body: a form table without action, death
 * or item looks, the sounds and dust, the speed effects and the choice of animation. The movement
 * stays in the core, which reaches this code through the overrides. state and last_state drive the
 * animation, and squash_step() closes animation_choice(), so both work from the same pair. ready()
 * has to run before a speed effect or a scale tween, because it connects SpeedTimer and adds a
 * missing Tween.
 */
#include "game/Player/Player_entite.h"

#include <cmath>

#include "engine/anim/animated_sprite.h"
#include "engine/anim/animation_player.h"
#include "engine/anim/tween.h"
#include "engine/audio/audio_voice.h"
#include "engine/input/input.h"
#include "engine/render/particles.h"
#include "engine/scene/timer.h"
#include "game/Player/camera_shake.h"
#include "game/Player/squash.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {

using E = Player_entite;

constexpr double kDeg = M_PI / 180.0;

// -1 marks a state or look this body does not have; its own states count from 0, so none of them
// matches.
constexpr HeroForm kForm{
    .states = {.Idle = E::Idle,
               .Walk = E::Walk,
               .Jump = E::Jump,
               .Fall = E::Fall,
               .Climb = E::Climb,
               .Glide = E::Glide,
               .Action = -1,
               .Mort = -1},
    .looks = {.Normal = 0, .Arroseur = -1, .Implante = -1, .Ecrase = -1},
    .descent_with_one_jump_is_jump = false,
    .glides_with_up = false,
    .jump_press_levels_body = false,
    .wall_step_pitch = 1.0,
    .wall_step_db = -20,
    .uses_action = false,
};

}  // namespace

Player_entite::Player_entite() : HeroCore(kForm) {
    initial_speed = speed = original_speed = 250;
    climb_speed = 150;
}

void Player_entite::ready() {
    HeroCore::ready();
    // Read again because speed may have been set since the constructor; at 250 the boost is 1000.
    original_speed = speed;
    boost_strength = 4.0 * speed;
    util::on_signal(this, "SpeedTimer", "timeout", [this] { _on_SpeedTimer_timeout(); });
    util::on_signal(this, "timer_audio_marche", "timeout", [this] {
        if (auto* v = dynamic_cast<AudioVoice*>(get_node_or_null("Son_Pas"))) v->stop();
    });
    if (!get_node_as<Tween>("Tween")) {
        auto t = std::make_unique<Tween>();
        // squash_step() finds the tween by this name.
        t->set_name("Tween");
        add(std::move(t));
    }
}

// ---- speed effects ---------------------------------------------------------------------------

void Player_entite::speed_effect(double factor) {
    auto* t = get_node_as<Timer>("SpeedTimer");
    // Saved only while no effect runs, otherwise a slowed speed would become the one restored: 250
    // halved is 125, a factor of 1.5 on top gives 187.5, and the end still returns to 250.
    if (!t || t->is_stopped()) original_speed = speed;
    speed *= factor;
    if (t) t->start(kSpeedEffectTime);
}

// ---- input -----------------------------------------------------------------------------------

bool Player_entite::input_step_start(Input&) {
    // The bounds test keeps a state outside the six names from reading past the array.
    if (state >= 0 && state < int64_t(std::size(kStateNames))) util::set_caption(this, "Label", kStateNames[state]);
    return true;
}

bool Player_entite::other_take_off_press(Input& i) const {
    return (i.is_action_just_pressed("up") && on_ground && is_on_wall()) ||
           (i.is_action_just_pressed("down") && gravity_normal.y < 0);
}

// ---- the physics frame -----------------------------------------------------------------------

void Player_entite::frame_start_steps(double dt) { shake_step(this, shake_strength, shakeFade, dt, rng_); }

void Player_entite::dust() {
    if (auto* p = get_node_as<CPUParticles2D>("Poussiere")) p->set_emitting(true);
}

void Player_entite::landed() {
    play_sound("Son_Reception");
    apply_shake();
    dust();
}

void Player_entite::footsteps() {
    auto* v = dynamic_cast<AudioVoice*>(get_node_or_null("Son_Pas"));
    if (!is_on_floor() || std::fabs(velocity.x) <= 0.5) return;
    dust();
    // The step sound is not started over itself; timer_audio_marche cuts it short, after which the
    // next walking frame can start it again.
    if (!v || v->is_playing()) return;
    v->set_pitch_scale(1.0);
    v->set_volume_db(-20);
    v->play();
    if (auto* t = get_node_as<Timer>("timer_audio_marche")) t->start();
}

void Player_entite::play(const char* anim) {
    auto* ap = anim_player();
    // A repeat of the running animation is skipped, as restarting it each frame would hold it at
    // its beginning.
    if (ap && !(ap->is_playing() && ap->get_current_animation() == anim)) ap->play(anim);
}

void Player_entite::animation_choice() {
    // Gravity (0, 1) has the angle 90, which gives 0 and an upright body; gravity (1, 0) gives
    // -90.
    set_rotation_degrees(gravity_normal.angle() / kDeg - 90.0);
    auto* sprite = get_node_as<AnimatedSprite>("mird_entite");
    if (sprite && movement_dir != 0) sprite->flip_h = movement_dir < 0;
    switch (state) {
        case Idle: play("idle"); break;
        case Walk:
        case Glide: play("walk"); break;
        case Climb:
            play("climb");
            if (sprite && climb_dir == 0) sprite->stop();
            else if (sprite) sprite->play();
            break;
        case Jump:
        case Fall: play("jump"); break;
        default: break;
    }
    squash_step();
}

// The sprite squashes on the way up and stretches into a fall (not after climbing or under a
// ceiling), and springs back to (1, 1) in every other state.
void Player_entite::squash_step() {
    auto* s = get_node_as<Node2D>("mird_entite");
    auto* tw = get_node_as<Tween>("Tween");
    if (!s) return;
    if (state == Jump) {
        springing_back_ = false;
        squash::squash_up(*s);
    } else if (state == Fall) {
        springing_back_ = false;
        if (last_state != Fall && last_state != Climb && !is_on_ceiling() && tw) squash::stretch_down(*tw, *s);
    } else if (s->get_scale() != Vector2{1, 1}) {
        if (last_state == Jump || last_state == Fall) {
            // On landing the fall's tween may still be writing the scale, so it is removed before
            // the spring starts. Later frames leave a running spring alone through
            // springing_back_, rather than starting it anew until the scale is (1, 1).
            if (tw) tw->remove(s, "scale");
            springing_back_ = false;
        }
        if (!springing_back_) {
            springing_back_ = true;
            squash::spring_back(tw, *s, false);
        }
    } else {
        springing_back_ = false;
    }
}

MIR_REGISTER_SCRIPT(Player_entite, "Player/Player_entite") {
    using P = Player_entite;
    c.property("randomStrength", &P::randomStrength).exported();
    c.property("shakeFade", &P::shakeFade).exported();
    c.property("shake_strength", &P::shake_strength);
    c.property("original_speed", &P::original_speed);
    c.method("slow_down_player", &P::slow_down_player);
    c.method("Speed_player", &P::Speed_player);
    c.method("apply_shake", &P::apply_shake);
    c.method("apply_mini_shake", &P::apply_mini_shake);
    c.method("_on_SpeedTimer_timeout", &P::_on_SpeedTimer_timeout);
}

}  // namespace mir::game
