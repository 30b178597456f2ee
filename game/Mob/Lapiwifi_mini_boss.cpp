/*
 * Runs a turret whose attacks are paced by the ends of its animations instead of a timer: a
 * finished animation leads to randomatak(), which starts the next one and fires. The pitch of
 * `Kick` doubles as the damage counter; boom() raises it and the end of "impact" compares it with
 * BREAK_PITCH to choose between another attack and breakdown(). The two zones fill `player`, and
 * nothing here clears it, so the hero stays the target after leaving them. Once `lapiwifi_casse`
 * is set, the beat, the zones and the shots all stop responding.
 */
#include "game/Mob/Lapiwifi_mini_boss.h"

#include "engine/anim/animation_player.h"
#include "engine/audio/audio_voice.h"
#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/Objects/common/mechanism.h"
#include "game/common/names.h"
#include "game/common/node_util.h"
#include "game/common/scene_parts.h"

namespace mir::game {

namespace {

AudioVoice* voice(Node* n, const char* path) { return dynamic_cast<AudioVoice*>(n->get_node_or_null(path)); }

}  // namespace

void Lapiwifi_mini_boss::ready() {
    util::report_missing(this, {"AnimationPlayer", "Kick", "Zone_proche", "Zone_vue"});
    util::connect_method(this, "Zone_proche", "body_entered", "_on_Zone_proche_body_entered");
    util::connect_method(this, "Zone_vue", "body_entered", "_on_Zone_vue_body_entered");
    util::connect_method(this, "AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
    util::connect_method(this, "Kick", "finished", "_on_Kick_finished");
    if (lapiwifi_casse) {
        // A broken turret met again: its last hit and breakdown once more.
        if (AudioVoice* kick = voice(this, "Kick")) kick->set_pitch_scale(BREAK_PITCH + PITCH_STEP);
        // The pitch now stands at 2.1, so the end of this animation finds it above 2.0 and goes to
        // breakdown() instead of randomatak().
        play("impact");
        return;
    }
    play("idle");
    util::play_sound(this, "Kick");
}

void Lapiwifi_mini_boss::play(const char* anim) { util::play_animation(this, "AnimationPlayer", anim); }

void Lapiwifi_mini_boss::set_speed(double s) {
    if (auto* p = get_node_as<AnimationPlayer>("AnimationPlayer")) p->speed_scale = s;
}

// Without the sound the result is 1.0, which stays below BREAK_PITCH, so such a turret would go on
// attacking however often it is hit.
double Lapiwifi_mini_boss::kick_pitch() const {
    auto* kick = dynamic_cast<AudioVoice*>(get_node_or_null("Kick"));
    return kick ? kick->get_pitch_scale() : 1.0;
}

// Null until a zone has seen the hero, or when the reference yields no Node2D; both shooting
// methods then do nothing.
Node2D* Lapiwifi_mini_boss::target() const { return dynamic_cast<Node2D*>(player.get()); }

// The beat loops by being restarted here, and the flag lets it end with the breakdown.
void Lapiwifi_mini_boss::_on_Kick_finished() {
    if (!lapiwifi_casse) util::play_sound(this, "Kick");
}

// The pitch goes up at once, but its effect waits for the end of "impact", so several hits during
// one animation add up before they are judged.
void Lapiwifi_mini_boss::hit() {
    boom();
    play("impact");
}

void Lapiwifi_mini_boss::boom() {
    if (AudioVoice* kick = voice(this, "Kick")) kick->set_pitch_scale(kick->get_pitch_scale() + PITCH_STEP);
    if (!get_tree()) return;
    for (const NodeRef& ref : util::group_members(get_tree(), names::kPlayer)) {
        Node* hero = ref.get();
        if (!hero || !hero->has_method("apply_shake")) continue;
        hero->call("apply_shake");
        util::call_if_has(hero, "_on_TimerRetourCassette_timeout");
    }
}

// The outer zone merely records the target. No attack starts until the inner zone plays "mange",
// whose end calls randomatak().
void Lapiwifi_mini_boss::_on_Zone_vue_body_entered(Node* body) {
    if (!lapiwifi_casse && mech::is_player(body)) player = NodeRef(body);
}

void Lapiwifi_mini_boss::_on_Zone_proche_body_entered(Node* body) {
    if (lapiwifi_casse || !mech::is_player(body)) return;
    player = NodeRef(body);
    if (util::current_animation(this, "AnimationPlayer") != "mange") play("mange");
}

// `comptatak` runs from 0 to 5: five calls fire a wave each, the sixth fires the lasers and sets
// it back to 0. A call counts even when the shooting method finds no target. `vitesse_anim`
// quickens "idle_mechant" and with it the rhythm of the waves, while the laser animation keeps
// speed 1.
void Lapiwifi_mini_boss::randomatak() {
    if (comptatak < WAVES_PER_LASER) {
        set_speed(vitesse_anim);
        ++comptatak;
        play("idle_mechant");
        shoot_projectile();
        return;
    }
    set_speed(1);
    play("laser_tir");
    shoot_laser();
    comptatak = 0;
}

void Lapiwifi_mini_boss::shoot_projectile() {
    FOLLOW_HEIGHT = rng_.randf_range(32.0, 128.0);
    Node2D* hero = target();
    if (lapiwifi_casse || !hero || !get_tree()) return;
    const Vector2 me = get_global_position();
    Vector2 aim = hero->get_global_position();
    // One shot in two aims at the hero's position as it is. The other leads by one second of his
    // velocity, scatters by up to 50 on each axis and aims higher, since negative y is up. A hero
    // at (400, 300) moving at (100, 0), with scatter (10, -20) and height 64, gives the aim (510,
    // 216).
    if (rng_.randi() % 2 == 1) {
        const Value v = hero->get("velocity");
        if (v.is_vector2()) aim += v.as_vector2() * 1.0;
        aim += Vector2{rng_.randf_range(-50.0, 50.0), rng_.randf_range(-50.0, 50.0)};
        aim += Vector2{0, -FOLLOW_HEIGHT};
    }
    auto wave = mech::instance(names::kWifiWave);
    if (!wave) return;
    // Measured from the turret's origin while the wave starts 32 to the right and 60 below it, so
    // the flight runs parallel to the line of aim.
    wave->set("direction", Value((aim - me).normalized()));
    const Vector2 at = me + Vector2{32, 60};
    // The root becomes the parent, so the wave does not move or disappear with the turret.
    mech::add_deferred(get_tree()->root(), std::move(wave), &at);
    util::play_sound(this, "Son_Tir");
}

void Lapiwifi_mini_boss::shoot_laser() {
    // The target is just a condition for firing here; the beams take their places from the turret
    // alone.
    if (lapiwifi_casse || !target() || !get_tree()) return;
    const Vector2 me = get_global_position();
    if (auto beam = mech::instance(names::kTurretLaser)) {
        const Vector2 at = me + Vector2{8, 59};
        mech::add_deferred(get_tree()->root(), std::move(beam), &at);
    }
    if (auto beam = mech::instance(names::kTurretLaserMirrored)) {
        // A negative y scale turns the second beam upside down and keeps the size its scene gave
        // it.
        if (auto* b = dynamic_cast<Node2D*>(beam.get())) b->set_scale({b->get_scale().x, -b->get_scale().y});
        const Vector2 at = me + Vector2{45, 62};
        mech::add_deferred(get_tree()->root(), std::move(beam), &at);
    }
    util::play_sound(this, "Son_Tir");
}

// The speed returns to 1 so that "dead" does not run at the pace of the last attacks. The flag is
// set before the beat is stopped, so that a "finished" signal arriving afterwards cannot start it
// again.
void Lapiwifi_mini_boss::breakdown() {
    set_speed(1);
    lapiwifi_casse = true;
    util::stop_sound(this, "Kick");
    Global* g = Global::of(this);
    // French is also the choice when there is no Global to ask.
    const bool french = !g || g->detect_language() == "FR";
    util::play_sound(this, french ? "lapiwifi_gen_fr" : "lapiwifi_gen_eng");
    play("dead");
}

void Lapiwifi_mini_boss::_on_AnimationPlayer_animation_finished(const std::string& anim) {
    if (anim == "idle") {
        play("idle");
    } else if (anim == "mange" || anim == "idle_mechant" || anim == "laser_tir") {
        randomatak();
    } else if (anim == "impact") {
        // The comparison is strict and leans on rounding: added up as doubles from 1.0, ten steps
        // of 0.1 come to slightly more than 2.0, so the tenth hit passes. Another step or number
        // type could move the break to a different hit.
        if (kick_pitch() > BREAK_PITCH) {
            breakdown();
            return;
        }
        // Reached after an "impact" that did not break the turret; three of them bring the wave
        // animation to speed 1.3.
        vitesse_anim += PITCH_STEP;
        randomatak();
    } else if (anim == "dead") {
        play("idle_dead");
    }
}

MIR_REGISTER_SCRIPT(Lapiwifi_mini_boss, "Mob/Lapiwifi_mini_boss") {
    c.property("lapiwifi_casse", &Lapiwifi_mini_boss::lapiwifi_casse).exported();
    c.property("comptatak", &Lapiwifi_mini_boss::comptatak);
    c.property("vitesse_anim", &Lapiwifi_mini_boss::vitesse_anim);
    c.property("FOLLOW_HEIGHT", &Lapiwifi_mini_boss::FOLLOW_HEIGHT);
    c.method("desimplantation_jaune", &Lapiwifi_mini_boss::desimplantation_jaune);
    c.method("desimplantation_rouge", &Lapiwifi_mini_boss::desimplantation_rouge);
    c.method("desimplantation_bleue", &Lapiwifi_mini_boss::desimplantation_bleue);
    c.method("desimplantation_blanche", &Lapiwifi_mini_boss::desimplantation_blanche);
    c.method("desimplantation_verte", &Lapiwifi_mini_boss::desimplantation_verte);
    c.method("desimplantation_orange", &Lapiwifi_mini_boss::desimplantation_orange);
    c.method("boom", &Lapiwifi_mini_boss::boom);
    c.method("randomatak", &Lapiwifi_mini_boss::randomatak);
    c.method("shoot_projectile", &Lapiwifi_mini_boss::shoot_projectile);
    c.method("shoot_laser", &Lapiwifi_mini_boss::shoot_laser);
    c.method("_on_Zone_proche_body_entered", &Lapiwifi_mini_boss::_on_Zone_proche_body_entered);
    c.method("_on_Zone_vue_body_entered", &Lapiwifi_mini_boss::_on_Zone_vue_body_entered);
    c.method("_on_AnimationPlayer_animation_finished", &Lapiwifi_mini_boss::_on_AnimationPlayer_animation_finished);
    c.method("_on_Kick_finished", &Lapiwifi_mini_boss::_on_Kick_finished);
}

}  // namespace mir::game
