/*
 * Runs the car lift on top of the base lift's rope travel. Each physics step first reads the
 * present length to choose the fade and the landing animations, then lets `travel` move the rope.
 * A vehicle entering the detector starts the way up, and the end of "stopbas" uses the lift again.
 * Two flags steer the rest: `voiture_chargee` picks the loaded animations and blocks further
 * vehicles, `player_dans_la_place` lets the sounds through.
 */
#include "game/Objects/Ascenseur/Ascenseur_Voiture.h"

#include <cmath>

#include "engine/audio/audio_voice.h"
#include "engine/scene/scene_tree.h"
#include "game/Objects/common/mechanism.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

void Ascenseur_Voiture::ready() {
    Ascenseur::ready();
    util::connect_method(this, "Platform/zone_passager", "body_entered", "_on_zone_passager_body_entered");
    util::connect_method(this, "Detect_Voiture", "body_entered", "_on_Detect_Voiture_body_entered");
    util::connect_method(this, "AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
    util::play_animation(this, "AnimationPlayer", "bas");
}

void Ascenseur_Voiture::physics_process(double dt) {
    if (player_dans_la_place && std::fabs(length - target_length) < 50) fade(dt);
    if (length <= 30 && target_length == kUp)
        util::play_animation(this, "AnimationPlayer", voiture_chargee ? "stopbas_chargee" : "stopbas");
    // The comparison is exact, so a rope merely close to `init_length` does not yet show the low
    // pose.
    if (length == init_length && !monte) util::play_animation(this, "AnimationPlayer", "bas");
    travel(dt, 0.2);
}

void Ascenseur_Voiture::use_sounds(bool up) {
    if (!player_dans_la_place) {
        fade(0);
        return;
    }
    if (up) util::play_sound(this, "Platform/Son2");
    if (AudioVoice* m = voice("Platform/SonMoteur")) {
        m->set_volume_db(init_volume);
        m->set_pitch_scale(up ? 0.4 : 0.2);
    }
}

void Ascenseur_Voiture::fade(double dt) {
    if (!player_dans_la_place) return;
    AudioVoice* m = voice("Platform/SonMoteur");
    if (!m) return;
    // The motor loses volume here and again in `step`, so above -40 dB it drops 1.9 dB per second.
    // Its pitch falls by 0.2 per second down to about 0.1, which takes 1.5 s from 0.4.
    m->set_volume_db(m->get_volume_db() - 0.95 * dt);
    auto step = [dt](AudioVoice* v) {
        if (v->get_volume_db() > -40) v->set_volume_db(v->get_volume_db() - 0.95 * dt);
        if (v->get_pitch_scale() > 0.1) v->set_pitch_scale(v->get_pitch_scale() - 0.2 * dt);
    };
    if (AudioVoice* s2 = voice("Platform/Son2"); s2 && length < 200) step(s2);
    step(m);
}

void Ascenseur_Voiture::ascenseur_bas() { util::play_animation(this, "AnimationPlayer", "bas"); }

void Ascenseur_Voiture::ascenseur_monte() {
    util::play_animation(this, "AnimationPlayer", voiture_chargee ? "monte_chargee" : "monte");
}

void Ascenseur_Voiture::charge_voiture() {
    if (!voiture_chargee || !get_tree()) return;
    if (auto car = mech::instance(names::kEnemyCar)) {
        const double sx = get_scale().x;
        // Only an unscaled or mirrored lift places and turns the car. At (1000, 500) with scale 1
        // the car appears at (825, 532) with sens -1; with scale -1 it appears at (1175, 532) with
        // sens 1.
        const bool turned = sx == 1 || sx == -1;
        const Vector2 at = get_global_position() + Vector2{sx == 1 ? -175.0 : 175.0, 32.0};
        if (turned) util::call_if_has(car.get(), "set_sens", {Value(sx == 1 ? -1 : 1)});
        mech::add_deferred(get_tree()->root(), std::move(car), turned ? &at : nullptr);
    }
    voiture_chargee = false;
}

void Ascenseur_Voiture::_on_zone_passager_body_entered(Node* body) {
    if (mech::is_player(body)) player_dans_la_place = true;
}

void Ascenseur_Voiture::passenger_left() {
    // The base runs first, so whatever it does on the way down still finds the hero counted as
    // aboard.
    Ascenseur::passenger_left();
    player_dans_la_place = false;
}

void Ascenseur_Voiture::_on_Detect_Voiture_body_entered(Node* body) {
    if (!body || voiture_chargee) return;
    if (body->is_in_group("voiture")) {
        body->queue_free();
        util::set_shown(this, "Platform/Voiture", true);
        voiture_chargee = true;
        // `ouvre_porte` goes up only when `monte` is false, so clearing it makes this use a way
        // up.
        monte = false;
        ouvre_porte();
        util::play_animation(this, "AnimationPlayer", "monte_chargee");
    } else if (body->is_in_group("velo_player")) {
        monte = false;
        ouvre_porte();
        util::play_animation(this, "AnimationPlayer", "monte");
    }
}

void Ascenseur_Voiture::_on_AnimationPlayer_animation_finished(const std::string& name) {
    // "stopbas_chargee" does not come through here, so the automatic second use belongs to the
    // unloaded landing.
    if (name != "stopbas") return;
    util::play_animation(this, "AnimationPlayer", "bas");
    ouvre_porte();
}

MIR_REGISTER_SCRIPT(Ascenseur_Voiture, "Objects/Ascenseur/Ascenseur_Voiture") {
    c.property("voiture_chargee", &Ascenseur_Voiture::voiture_chargee);
    c.property("player_dans_la_place", &Ascenseur_Voiture::player_dans_la_place);
    c.method("ascenseur_bas", &Ascenseur_Voiture::ascenseur_bas);
    c.method("ascenseur_monte", &Ascenseur_Voiture::ascenseur_monte);
    c.method("charge_voiture", &Ascenseur_Voiture::charge_voiture);
    c.method("_on_zone_passager_body_entered", &Ascenseur_Voiture::_on_zone_passager_body_entered);
    c.method("_on_Detect_Voiture_body_entered", &Ascenseur_Voiture::_on_Detect_Voiture_body_entered);
    c.method("_on_AnimationPlayer_animation_finished", &Ascenseur_Voiture::_on_AnimationPlayer_animation_finished);
}

}  // namespace mir::game
