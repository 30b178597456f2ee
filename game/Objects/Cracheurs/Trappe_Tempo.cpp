/*
 * Opens and closes a hatch on a beat that the player can change. The beat timer plays "ouvre",
 * whose end leads to "ferme" and then "RESET"; the pads set a flag and run a second timer whose
 * ticks step the tempo. Both sides meet in current_wait_time, which is kept at 60 / tempo_bpm and
 * read whenever the beat or close timer is started. ready() must bring the tempo into range before
 * it starts the beat.
 */
#include "game/Objects/Cracheurs/Trappe_Tempo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/scene/timer.h"
#include "game/Objects/Vide_Grenier/LineProduct.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {
constexpr const char* kSounds[] = {"Son", "Son2", "Son3"};
}

std::string Trappe_Tempo::tempo_text(double bpm) {
    char buf[32];
    // A whole tempo drops the decimals. One decimal is enough otherwise, since apply_tempo() and
    // the steps keep to halves.
    if (bpm == std::floor(bpm)) std::snprintf(buf, sizeof buf, "%d", int(bpm));
    else std::snprintf(buf, sizeof buf, "%.1f", bpm);
    return buf;
}

Timer* Trappe_Tempo::beat() { return get_node_as<Timer>("Timer"); }

void Trappe_Tempo::ready() {
    util::connect_method(this, "Timer", "timeout", "_on_Timer_timeout");
    util::connect_method(this, "Timer_ferme", "timeout", "_on_Timer_ferme_timeout");
    util::connect_method(this, "AdjustmentTimer", "timeout", "_on_AdjustmentTimer_timeout");
    util::connect_method(this, "AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
    util::connect_method(this, "BoutonPlus", "body_entered", "_on_BoutonPlus_body_entered");
    util::connect_method(this, "BoutonMoins", "body_entered", "_on_BoutonMoins_body_entered");
    util::connect_method(this, "BoutonPlus", "body_exited", "_on_Bouton_body_exited");
    util::connect_method(this, "BoutonMoins", "body_exited", "_on_Bouton_body_exited");
    // Comes before the beat is started and the label written, because both use the values it
    // corrects.
    apply_tempo();
    if (Timer* t = beat()) {
        t->one_shot = false;
        t->start(current_wait_time);
    }
    // This timer is just prepared here; stepping on a pad starts it and leaving stops it.
    if (auto* t = get_node_as<Timer>("AdjustmentTimer")) {
        t->one_shot = false;
        t->set_wait_time(0.5);
    }
    refresh_label();
    pads(0, 1);
}

void Trappe_Tempo::apply_tempo() {
    // Written as a negated range test so that NaN is caught too: any comparison with NaN is false.
    // clamp() could not repair a NaN, hence the separate 60.
    if (!(tempo_bpm >= kMin && tempo_bpm <= kMax)) {
        const double was = tempo_bpm;
        tempo_bpm = std::isnan(tempo_bpm) ? 60.0 : std::clamp(tempo_bpm, kMin, kMax);
        print(get_name(), ": tempo_bpm ", was, " is outside 1 .. 300; ", tempo_bpm, " is used");
    }
    // Rounds to the nearest half: 60.3 / 0.5 = 120.6, rounded to 121, gives 60.5. Both limits are
    // multiples of the step, so rounding cannot leave the range, and the division below never
    // meets zero.
    tempo_bpm = std::round(tempo_bpm / kStep) * kStep;
    current_wait_time = 60.0 / tempo_bpm;
}

void Trappe_Tempo::refresh_label() { util::set_caption(this, "Label", tempo_text(tempo_bpm)); }

void Trappe_Tempo::_on_Timer_timeout() {
    // Restarting with the current period is how a tempo change takes hold. Raised from 60 to 120
    // during a wait, the running second is finished and the following wait is 0.5 s.
    if (Timer* t = beat()) t->start(current_wait_time);
    util::play_animation(this, "AnimationPlayer", "ouvre");
}

void Trappe_Tempo::_on_AnimationPlayer_animation_finished(const std::string& anim) {
    if (anim == "ouvre") {
        // active holds from the end of "ouvre" to the end of "ferme".
        active = true;
        util::play_animation(this, "AnimationPlayer", "ferme");
        if (auto* s = dynamic_cast<AudioVoice*>(get_node_or_null("Son")))
            s->set_pitch_scale(rng_.randf_range(0.89, 1.2));
    } else if (anim == "ferme") {
        active = false;
        // Drops a close still pending, which would otherwise play "ferme" again on a hatch already
        // shut.
        if (auto* t = get_node_as<Timer>("Timer_ferme")) t->stop();
        util::play_animation(this, "AnimationPlayer", "RESET");
    }
}

void Trappe_Tempo::_on_Timer_ferme_timeout() { util::play_animation(this, "AnimationPlayer", "ferme"); }

void Trappe_Tempo::_create_carton() { products::make(*this, names::kClosedCarton, {16, 16}); }

void Trappe_Tempo::_anime_ferme() {
    if (auto* t = get_node_as<Timer>("Timer_ferme")) {
        // One shot, so each call asks for a single closing, one beat period later.
        t->one_shot = true;
        t->start(current_wait_time);
    }
}

void Trappe_Tempo::restart_stopped_beat() {
    // A running beat is left alone; restarting it would lengthen the wait under way.
    if (Timer* t = beat(); t && t->is_stopped()) t->start(current_wait_time);
}

void Trappe_Tempo::monte_tempo() {
    restart_stopped_beat();  // with the period it last had: the new one counts from the next beat
    // From a standstill at 1, the beat restarts with 60 s, then the tempo becomes 1.5 and the
    // period 40 s, used from the next beat on. At 300 the value simply stays.
    tempo_bpm = std::min(tempo_bpm + kStep, kMax);
    current_wait_time = 60.0 / tempo_bpm;
    refresh_label();
}

void Trappe_Tempo::baisse_tempo() {
    if (tempo_bpm <= kMin) return;
    tempo_bpm = std::max(tempo_bpm - kStep, kMin);
    current_wait_time = 60.0 / tempo_bpm;
    refresh_label();
    // The exact comparison holds because max() returns kMin itself at the limit: 1.5 - 0.5 gives 1
    // and the beat stops. This happens on the step down to 1; a hatch whose tempo is 1 in ready()
    // does beat, every 60 s.
    if (tempo_bpm == kMin)
        if (Timer* t = beat()) t->stop();
}

void Trappe_Tempo::adjust() {
    // Plus wins if both flags are set; with neither set nothing changes. The timer tick and
    // ouvre_porte() both come through here, so the hand has an effect just while a pad is held.
    if (Bouton_Plus_Actif) monte_tempo();
    else if (Bouton_Moins_Actif) baisse_tempo();
}

// Frame 2 is the lit state of either pad; at rest the plus pad shows 0 and the minus pad 1. A
// missing sprite, or one without "frame", is skipped.
void Trappe_Tempo::pads(int64_t plus_frame, int64_t minus_frame) {
    if (Node* p = get_node_or_null("BoutonTEmpo"); p && p->has_property("frame")) p->set("frame", plus_frame);
    if (Node* m = get_node_or_null("BoutonTEmpo2"); m && m->has_property("frame")) m->set("frame", minus_frame);
}

void Trappe_Tempo::_on_BoutonPlus_body_entered(Node* body) {
    // The sound and the restart of a stopped beat answer to any body; the tempo steps below need
    // the player.
    restart_stopped_beat();
    util::play_sound(this, "Son_Bouton");
    if (!body || !body->is_in_group("player")) return;
    Bouton_Plus_Actif = true;
    pads(2, 1);
    // The first step comes with the first tick, half a second after stepping on, not on contact.
    if (auto* t = get_node_as<Timer>("AdjustmentTimer")) t->start();
}

void Trappe_Tempo::_on_BoutonMoins_body_entered(Node* body) {
    util::play_sound(this, "Son_Bouton");
    if (!body || !body->is_in_group("player")) return;
    Bouton_Moins_Actif = true;
    pads(0, 2);
    if (auto* t = get_node_as<Timer>("AdjustmentTimer")) t->start();
}

void Trappe_Tempo::_on_Bouton_body_exited(Node* body) {
    if (!body || !body->is_in_group("player")) return;
    // Both pads share this handler and it is not told which one was left, so it clears both flags.
    Bouton_Plus_Actif = Bouton_Moins_Actif = false;
    pads(0, 1);
    if (auto* t = get_node_as<Timer>("AdjustmentTimer")) t->stop();
}

void Trappe_Tempo::start() {
    util::play_animation(this, "AnimationPlayer", "ouvre");
    // Set at once, unlike on a beat, where active waits for the end of "ouvre". The beat timer is
    // not touched by start() or stop().
    active = true;
}

void Trappe_Tempo::stop() {
    if (!active) return;
    active = false;
    for (const char* s : kSounds)
        if (auto* v = dynamic_cast<AudioVoice*>(get_node_or_null(s))) v->stop();
    util::play_animation(this, "AnimationPlayer", "RESET");
}

// ready() connects the signals to these methods by name, so a renamed handler must change in both
// places.
MIR_REGISTER_SCRIPT(Trappe_Tempo, "Objects/Cracheurs/Trappe_Tempo") {
    c.property("tempo_bpm", &Trappe_Tempo::tempo_bpm).exported();
    c.property("current_wait_time", &Trappe_Tempo::current_wait_time);
    c.property("Bouton_Plus_Actif", &Trappe_Tempo::Bouton_Plus_Actif);
    c.property("Bouton_Moins_Actif", &Trappe_Tempo::Bouton_Moins_Actif);
    c.property("active", &Trappe_Tempo::active);
    c.method("start", &Trappe_Tempo::start);
    c.method("stop", &Trappe_Tempo::stop);
    c.method("monte_tempo", &Trappe_Tempo::monte_tempo);
    c.method("baisse_tempo", &Trappe_Tempo::baisse_tempo);
    c.method("ouvre_porte", &Trappe_Tempo::ouvre_porte);
    c.method("_create_carton", &Trappe_Tempo::_create_carton);
    c.method("_anime_ferme", &Trappe_Tempo::_anime_ferme);
    c.method("_on_Timer_timeout", &Trappe_Tempo::_on_Timer_timeout);
    c.method("_on_Timer_ferme_timeout", &Trappe_Tempo::_on_Timer_ferme_timeout);
    c.method("_on_AdjustmentTimer_timeout", &Trappe_Tempo::_on_AdjustmentTimer_timeout);
    c.method("_on_AnimationPlayer_animation_finished", &Trappe_Tempo::_on_AnimationPlayer_animation_finished);
    c.method("_on_BoutonPlus_body_entered", &Trappe_Tempo::_on_BoutonPlus_body_entered);
    c.method("_on_BoutonMoins_body_entered", &Trappe_Tempo::_on_BoutonMoins_body_entered);
    c.method("_on_Bouton_body_exited", &Trappe_Tempo::_on_Bouton_body_exited);
}

}  // namespace mir::game
