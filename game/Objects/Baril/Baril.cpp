/*
 * Holds two families of barrels. `Baril` integrates its own velocity, bounces by
 * `move_and_collide` and damps itself in `finish_step`. `BouncingBarrel` is driven by the physics
 * engine and is switched between bouncing and resting by changing its material's bounce, with
 * `kind.lapiwifi` choosing between two behaviours. Both limit their impact sounds by game time
 * through `last_sound_time`. `Baril_mini` only waits for a timer.
 */
#include "game/Objects/Baril/Baril.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {

// Milliseconds of game time, so replays hear the same impacts.
int64_t now_ms(const Node* n) { return n->get_tree() ? int64_t(n->get_tree()->time() * 1000) : 0; }

void dust(Node* self, bool on) {
    Node* p = self->get_node_or_null("Particules");
    if (!p) return;
    // The property test lets any kind of node stand as "Particules"; one without `emitting` is
    // just shown or hidden.
    if (p->has_property("emitting")) p->set("emitting", on);
    util::set_shown(self, "Particules", on);
}

AudioVoice* voice(Node* self, const char* name) { return dynamic_cast<AudioVoice*>(self->get_node_or_null(name)); }

}  // namespace

// Faster impacts sound lower: a `vy` of 4 gives 0.8, and from 8 upward the pitch stays at 0.6.
double Baril::impact_pitch(double vy) { return std::clamp(1.0 - std::fabs(vy / 20.0), 0.6, 1.0); }

void Baril::ready() {
    // Without this the first physics step would measure the distance from a stale position and
    // turn the barrel by it.
    previous_position = get_position();
    util::connect_method(this, "Detecteur", "body_entered", "_on_Detecteur_body_entered");
    util::connect_method(this, "Detecteur", "body_exited", "_on_Detecteur_body_exited");
    dust(this, false);
}

// Only the direction of the push counts, not its length, and repeated pushes add up.
void Baril::pousser(Vector2 direction) { velocity += direction.normalized() * pushForce; }

void Baril::physics_process(double dt) {
    // Rolling follows the distance really covered since the last step, so a blocked barrel does
    // not spin. The sign of `velocity.x` gives the sense of rotation.
    const double d = (get_position() - previous_position).length();
    const double turn = velocity.x < 0 ? -d * max_rotation_speed : d * max_rotation_speed;
    if (velocity.x != 0) set_rotation(get_rotation() + turn);
    previous_position = get_position();

    velocity.y += gravity * dt;
    if (auto hit = move_and_collide(velocity * dt)) {
        const Vector2 n = hit->normal;
        // The y axis points down, so a floor's normal is near (0, -1); -0.9 admits slopes up to
        // about 25 degrees. The flag changes only on a collision and keeps its last value in the
        // air.
        is_on_ground = n.y < -0.9;
        // The mirrored velocity is scaled as a whole, so `friction` weakens the rebound and the
        // slide alike. The sound tests below therefore see the speed after the impact.
        velocity = velocity.bounce(n) * friction;
        const double speed = velocity.length();
        if (is_on_ground && speed > min_trigger_speed && velocity.y != 0 &&
            now_ms(this) - last_sound_time > int64_t(sound_repeat_threshold * 1000) && speed > sound_trigger_velocity) {
            if (AudioVoice* s = voice(this, "Son_Impact")) {
                s->set_pitch_scale(impact_pitch(velocity.y));
                s->play();
            }
            last_sound_time = now_ms(this);
        }
    }
    AudioVoice* s = voice(this, "Son_Impact");
    // Only the damping is put off while the sound plays; movement, gravity and collisions above go
    // on every step. If the barrel speeds up meanwhile, it is damped directly as well.
    if (velocity.length() < stop_sound_threshold && s && s->is_playing()) {
        // The rest of this step waits for the sound; one wait at a time, not one per frame.
        if (waiting_) {
            ++skipped_waits_;
            return;
        }
        waiting_ = true;
        wait_signal(dynamic_cast<Node*>(s), "finished", [this](const Args&) {
            waiting_ = false;
            finish_step();
        });
        return;
    }
    finish_step();
}

void Baril::finish_step() {
    // This factor applies per step, not per second: 100 becomes 95, then 90.25.
    if (velocity.x != 0) velocity.x *= 0.95;
    // Below a speed of 1 the barrel is stopped outright, since the damping alone would only
    // approach zero.
    if (velocity.length_squared() < 1) velocity = {};
}

void Baril::_on_Detecteur_body_entered(Node* body) {
    if (body && body->is_in_group("map")) dust(this, true);
}

void Baril::_on_Detecteur_body_exited(Node* body) {
    if (body && body->is_in_group("map")) dust(this, false);
}

MIR_REGISTER_SCRIPT(Baril, "Objects/Baril/Baril") {
    c.property("velocity", &Baril::velocity);
    c.property("is_on_ground", &Baril::is_on_ground);
    c.property("last_sound_time", &Baril::last_sound_time);
    c.method("pousser", &Baril::pousser);
    c.method("_on_Detecteur_body_entered", &Baril::_on_Detecteur_body_entered);
    c.method("_on_Detecteur_body_exited", &Baril::_on_Detecteur_body_exited);
}

// ---- the bouncing barrels ----------------------------------------------------------------------

void BouncingBarrel::ready() {
    // Must be read before any `set_bounce(0)`, since this saved value is what `set_bouncing`
    // restores later.
    bounciness = get_bounce();
    contact_monitor = true;
    // `contacts()` has entries to read in `physics_process` only with monitoring on and room to
    // report them; a larger value from the scene is kept.
    contacts_reported = std::max(contacts_reported, 4);
    util::connect_method(this, "Detecteur", "body_entered", "_on_Detecteur_body_entered");
    util::connect_method(this, "Detecteur", "body_exited", "_on_Detecteur_body_exited");
    util::connect_method(this, "Detecteur", "area_entered", "_on_Detecteur_area_entered");
    util::connect_method(this, "Detecteur2", "area_entered", "_on_Detecteur2_area_entered");
    util::connect_method(this, "Detecteur2", "area_exited", "_on_Detecteur2_exited");
    util::connect_method(this, "Detecteur2", "body_exited", "_on_Detecteur2_exited");
    util::connect_method(this, "TimerCooldown", "timeout", "_on_TimerCooldown_timeout");
    if (kind.lapiwifi) {
        // Its own material, so that its bounce leaves the other barrels alone.
        Dictionary m;
        m.set("bounce", bounciness);
        set_physics_material_override(m);
        // This kind starts at rest whatever `bounce_active` the scene gave; the other kind honours
        // the scene's value and starts with an impulse.
        bounce_active = false;
        update_bounce_state();
        return;
    }
    if (bounce_active) {
        set_bounce(bounciness);
        apply_central_impulse(impulse_force2);
    } else {
        set_bounce(0);
    }
}

void BouncingBarrel::set_bouncing(bool on) {
    if (kind.lapiwifi) {
        Dictionary m;
        m.set("bounce", on ? bounciness : 0.0);
        set_physics_material_override(m);
    } else {
        set_bounce(on ? bounciness : 0.0);
    }
}

// A barrel without the timer never counts as cooling, so each use gets through.
bool BouncingBarrel::cooling() const {
    auto* t = get_node_as<Timer>("TimerCooldown");
    return t && !t->is_stopped();
}

void BouncingBarrel::anim(const char* name) {
    if (kind.lapiwifi) util::play_animation(this, "AnimationPlayer", name);
}

void BouncingBarrel::update_bounce_state() {
    set_bouncing(bounce_active);
    anim(bounce_active ? "saute" : "pause");
}

// Toggles the bouncing. The lapiwifi kind gets `impulse_force` twice when starting and once when
// stopping; the other gets it once when starting and none when stopping. Uses during the lapiwifi
// cooldown are ignored.
void BouncingBarrel::ouvre_porte() {
    if (kind.lapiwifi && cooling()) return;
    bounce_active = !bounce_active;
    if (bounce_active) {
        anim("saute");
        set_bouncing(true);
        apply_central_impulse(impulse_force);
        if (kind.lapiwifi) apply_central_impulse(impulse_force);
    } else {
        if (kind.lapiwifi) apply_central_impulse(impulse_force);
        set_bouncing(false);
        anim("pause");
    }
    if (kind.lapiwifi) {
        if (auto* t = get_node_as<Timer>("TimerCooldown")) t->start();
        update_bounce_state();
    }
}

// Toggles under the same cooldown as `ouvre_porte`, but starts with a single `impulse_force2` and
// stops without an impulse.
void BouncingBarrel::coup_parapluie() {
    if (kind.lapiwifi && cooling()) return;
    bounce_active = !bounce_active;
    if (bounce_active) {
        anim("saute");
        set_bouncing(true);
        apply_central_impulse(impulse_force2);
    } else {
        set_bouncing(false);
        anim("pause");
    }
    if (kind.lapiwifi) {
        update_bounce_state();
        if (auto* t = get_node_as<Timer>("TimerCooldown")) t->start();
    }
}

// Ends the bouncing from either state, without testing the cooldown or starting one.
void BouncingBarrel::Stop() {
    bounce_active = false;
    apply_central_impulse(impulse_force);
    set_bouncing(false);
    anim("pause");
    update_bounce_state();
}

void BouncingBarrel::_on_TimerCooldown_timeout() {
    // Stopping the timer ends the cooldown even if it is set to repeat. The refresh then brings
    // the material back in line with `bounce_active`, which the detector handlers bypass.
    if (auto* t = get_node_as<Timer>("TimerCooldown")) t->stop();
    update_bounce_state();
}

void BouncingBarrel::impact_sound() { util::play_sound(this, "Son_Impact"); }

void BouncingBarrel::_on_Detecteur_body_entered(Node* body) {
    // The detector can report the barrel it belongs to, which must not count as an impact.
    if (!body || body == this) return;
    impact_sound();
    anim("saute");
    if (!body->is_in_group("rebond_activator")) return;
    print(get_name(), ": rebond_activator");
    apply_central_impulse(impulse_force);
    // Bounces only while the activator touches; `bounce_active` is left as it was.
    set_bouncing(true);
}

void BouncingBarrel::_on_Detecteur_body_exited(Node* body) {
    if (!body || !body->is_in_group("rebond_activator")) return;
    set_bouncing(false);
    anim("pause");
}

// The kinds split the detectors between them: here other barrels answer areas with sound and dust,
// while lapiwifi answers those of `Detecteur2` with sound and animation.
void BouncingBarrel::_on_Detecteur_area_entered(Node* /*area*/) {
    if (kind.lapiwifi) return;
    impact_sound();
    dust(this, true);
}

void BouncingBarrel::_on_Detecteur2_area_entered(Node* /*area*/) {
    if (!kind.lapiwifi) return;
    impact_sound();
    anim("saute");
}

// Serves both bodies and areas leaving, so the first departure already hides the dust.
void BouncingBarrel::_on_Detecteur2_exited(Node* /*n*/) {
    if (!kind.lapiwifi) dust(this, false);
}

void BouncingBarrel::physics_process(double /*dt*/) {
    // Turns the sprite against the body: at 30 degrees it gets -30, so the picture stays upright
    // while the barrel rolls.
    if (kind.lapiwifi)
        if (auto* s = get_node_as<Node2D>("Sprite")) s->set_rotation(-get_rotation());
    for (const Contact& c : contacts()) {
        const double f = get_linear_velocity().dot(c.normal);
        // The time is shared by all contacts, so several hard ones in the same step give one
        // sound, and the next comes more than 200 ms later.
        if (f > 10 && now_ms(this) - last_sound_time > 200) {
            if (AudioVoice* s = voice(this, "Son_Impact")) {
                s->set_pitch_scale(0.6);
                s->play();
            }
            print(get_name(), ": impact");
            last_sound_time = now_ms(this);
        }
    }
}

namespace {

// Holds what both kinds answer by name; `Baril_Lapiwifi` adds its own methods below.
template <class T>
void register_bouncing(ClassBuilder<T>& c) {
    c.property("bounce_active", &T::bounce_active).exported();
    c.method("ouvre_porte", &T::ouvre_porte);
    c.method("coup_parapluie", &T::coup_parapluie);
    c.method("_on_Detecteur_body_entered", &T::_on_Detecteur_body_entered);
    c.method("_on_Detecteur_body_exited", &T::_on_Detecteur_body_exited);
    c.method("_on_Detecteur_area_entered", &T::_on_Detecteur_area_entered);
    c.method("_on_Detecteur2_area_entered", &T::_on_Detecteur2_area_entered);
    c.method("_on_Detecteur2_exited", &T::_on_Detecteur2_exited);
}

constexpr BouncingKind kV2{};
constexpr BouncingKind kLapiwifi{true};

}  // namespace

MIR_REGISTER_SCRIPT(BouncingBarrel, "Objects/Baril/BouncingBarrel") { register_bouncing(c); }

class Baril_V2 : public BouncingBarrel {
    MIR_CLASS(Baril_V2, BouncingBarrel)
public:
    Baril_V2() : BouncingBarrel(kV2) {}
};
MIR_REGISTER_SCRIPT(Baril_V2, "Objects/Baril/Baril_V2") {}

class Baril_Lapiwifi : public BouncingBarrel {
    MIR_CLASS(Baril_Lapiwifi, BouncingBarrel)
public:
    // The kind is set at construction because `ready` already branches on it.
    Baril_Lapiwifi() : BouncingBarrel(kLapiwifi) {}
};
MIR_REGISTER_SCRIPT(Baril_Lapiwifi, names::kLapiwifiBarrel) {
    c.method("Stop", &Baril_Lapiwifi::Stop);
    c.method("update_bounce_state", &Baril_Lapiwifi::update_bounce_state);
    c.method("_on_TimerCooldown_timeout", &Baril_Lapiwifi::_on_TimerCooldown_timeout);
}

void Baril_mini::ready() {
    // Without a "Timer" child, `in_water` is never called from here.
    if (auto* t = get_node_as<Timer>("Timer")) {
        t->connect("timeout", Callable(this, "in_water"));
        t->start();
    }
}

MIR_REGISTER_SCRIPT(Baril_mini, "Objects/Baril/Baril_mini") { c.method("in_water", &Baril_mini::in_water); }

}  // namespace mir::game
