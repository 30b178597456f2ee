/*
 * Moves a lift platform by changing `length`. ouvre_porte() picks the other end as target_length
 * and starts a timer; physics_process() eases `length` toward it and hands it to `balancier`,
 * while the timer's end updates `monte` and switches the buttons for the way back. The motor sound
 * restarts with each ride and fades near the target. ready() must come first, since it records the
 * rest length and the motor's volume.
 */
#include "game/Objects/Ascenseur/Ascenseur.h"

#include <cmath>

#include "engine/audio/audio_voice.h"
#include "engine/scene/timer.h"
#include "game/Objects/common/mechanism.h"
#include "game/common/node_util.h"

namespace mir::game {

void Ascenseur::ready() {
    length = positive_or(length, 10, "length", *this);
    duration = positive_or(duration, 2.0, "duration", *this);
    util::connect_method(this, "TimerMonte", "timeout", "_on_TimerMonte_timeout");
    util::connect_method(this, "TimerDescend", "timeout", "_on_TimerDescend_timeout");
    util::connect_method(this, "Platform/zone_passager", "body_exited", "_on_zone_passager_body_exited");
    util::connect_method(this, "Tween", "tween_all_completed", "_on_Tween_tween_all_completed");
    // Copied after positive_or() has checked `length`; a value given to init_length or
    // target_length before this point is overwritten.
    init_length = target_length = length;
    if (AudioVoice* m = voice("Platform/SonMoteur")) init_volume = m->get_volume_db();
    util::play_sound(this, "Platform/Son2");
    // Set before the call below, which does nothing while it is false.
    started_ = true;
    buttons("on", "off");
    balancier.start(*this, start, duration);
}

AudioVoice* Ascenseur::voice(const char* path) { return dynamic_cast<AudioVoice*>(get_node_or_null(path)); }

void Ascenseur::buttons(const char* up, const char* down) {
    if (!started_) return;  // the platform's first use comes before the buttons are known
    util::play_animation(this, "Platform/BoutonMonte", up);
    util::play_animation(this, "Platform/BoutonDescend", down);
}

void Ascenseur::travel(double dt, double speed_after) {
    // Covers a share of the distance left, so the lift slows as it nears: 200 px to go at speed
    // 0.1 and 60 steps a second gives 0.33 px. This step uses the speed left by the previous one;
    // speed_after counts from the next.
    length += (target_length - length) * length_speed * dt;
    length_speed = speed_after;
    balancier.place(*this, length);
}

void Ascenseur::physics_process(double dt) {
    // True at rest as well, so the fade goes on after arrival until use_sounds() restores the
    // motor's volume for the next ride.
    if (std::fabs(length - target_length) < 50) fade(dt);
    travel(dt, 0.1);
}

void Ascenseur::ouvre_porte() {
    buttons("off", "off");
    // `monte` changes when a ride's timer ends, so a second call before that keeps the same
    // direction.
    const bool up = !monte;
    target_length = up ? kUp : init_length;
    if (auto* t = get_node_as<Timer>(up ? "TimerMonte" : "TimerDescend")) t->start();
    use_sounds(up);
}

void Ascenseur::use_sounds(bool up) {
    if (!up) util::play_sound(this, "Platform/Son2");
    if (AudioVoice* m = voice("Platform/SonMoteur")) {
        m->stop();
        m->set_volume_db(init_volume);
        m->set_pitch_scale(up ? 0.4 : 0.2);
        m->play();
    }
}

void Ascenseur::fade(double dt) {
    AudioVoice* m = voice("Platform/SonMoteur");
    AudioVoice* s2 = voice("Platform/Son2");
    if (!m) return;
    m->set_volume_db(m->get_volume_db() - 0.95 * dt);
    // From the upward pitch of 0.4, a fall of 0.2 a second reaches the 0.1 limit after about 1.5
    // seconds.
    if (m->get_pitch_scale() > 0.1) m->set_pitch_scale(m->get_pitch_scale() - 0.2 * dt);
    const bool high = length < 200;
    if (high && s2) {
        s2->set_volume_db(s2->get_volume_db() - 0.95 * dt);
        if (s2->get_pitch_scale() > 0.1) s2->set_pitch_scale(s2->get_pitch_scale() - 0.2 * dt);
    }
    if (m->get_volume_db() < -40) {
        m->set_pitch_scale(1);
        if (high && s2) s2->set_pitch_scale(1);
    }
}

void Ascenseur::_on_TimerMonte_timeout() {
    buttons("off", "on");
    monte = true;
    if (auto* t = get_node_as<Timer>("TimerMonte")) t->stop();
}

void Ascenseur::_on_TimerDescend_timeout() {
    buttons("on", "off");
    monte = false;
    if (auto* t = get_node_as<Timer>("TimerDescend")) t->stop();
}

void Ascenseur::_on_zone_passager_body_exited(Node* body) {
    if (mech::is_player(body)) passenger_left();
}

void Ascenseur::passenger_left() {
    // Forces the way down: ouvre_porte() goes up when `monte` is false, so true makes it choose
    // init_length wherever the lift is.
    monte = true;
    ouvre_porte();
}

MIR_REGISTER_SCRIPT(Ascenseur, "Objects/Ascenseur/Ascenseur") {
    c.property("length", &Ascenseur::length).exported();
    c.property("duration", &Ascenseur::duration).exported();
    c.property("start", &Ascenseur::start).exported();
    c.property("init_length", &Ascenseur::init_length);
    c.property("target_length", &Ascenseur::target_length);
    c.property("monte", &Ascenseur::monte);
    c.property("init_volume", &Ascenseur::init_volume);
    register_rot(c);
    c.method("ouvre_porte", &Ascenseur::ouvre_porte);
    c.method("set_init_length", &Ascenseur::set_init_length);
    c.method("set_target_length", &Ascenseur::set_target_length);
    c.method("_on_TimerMonte_timeout", &Ascenseur::_on_TimerMonte_timeout);
    c.method("_on_TimerDescend_timeout", &Ascenseur::_on_TimerDescend_timeout);
    c.method("_on_zone_passager_body_exited", &Ascenseur::_on_zone_passager_body_exited);
    c.method("_on_Tween_tween_all_completed", &Ascenseur::_on_Tween_tween_all_completed);
}

}  // namespace mir::game
