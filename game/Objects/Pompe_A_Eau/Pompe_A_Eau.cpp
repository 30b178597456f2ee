/*
 * Turns repeated use of the hand into a filled can. ouvre_porte() starts strokes and keeps the
 * pump timer alive; the water sound's end checks that timer and plays "coule", whose end calls
 * leave_can() and resets the cycle. `pompage_en_cours` blocks overlapping strokes, and
 * `arrosoir_pose` remembers that the can picture is in place.
 */
#include "game/Objects/Pompe_A_Eau/Pompe_A_Eau.h"

#include "engine/anim/animation_player.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/timer.h"
#include "game/Global/Global.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {
// A missing timer counts as stopped: without the cool-down timer there is no cool-down, and
// without the pump timer "coule" is never reached.
bool running(const Node* self, const char* path) {
    auto* t = self->get_node_as<Timer>(path);
    return t && !t->is_stopped();
}
}  // namespace

void Pompe_A_Eau::ready() {
    util::connect_method(this, "AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
    util::connect_method(this, "Timer_Pompe", "timeout", "_on_Timer_Pompe_timeout");
    util::connect_method(this, "Son_Eau", "finished", "_on_Son_Eau_finished");
    util::connect_method(this, "Zone", "body_entered", "_on_Zone_body_entered");
    util::set_shown(this, "Arrosoir", false);
    play("vide");
}

bool Pompe_A_Eau::cooling_down() const { return running(this, "Timer_faut_pas_abuser"); }
bool Pompe_A_Eau::pump_timer_running() const { return running(this, "Timer_Pompe"); }

void Pompe_A_Eau::play(const char* anim) { util::play_animation(this, "AnimationPlayer", anim); }

void Pompe_A_Eau::ouvre_porte() {
    Global* g = Global::of(this);
    // Without a Global the held can is not checked and the pump still works.
    if (cooling_down() || (g && g->get_item_count("arrosoir") != 0)) return;
    if (!arrosoir_pose) {
        util::set_shown(this, "Arrosoir", true);
        util::play_sound(this, "Son_Pose");
        arrosoir_pose = true;
    }
    if (pompage_en_cours) return;
    play("pompe");
    // Tested before the start below, which would make the timer look running and keep the water
    // silent.
    if (!pump_timer_running()) util::play_sound(this, "Son_Eau");
    if (auto* t = get_node_as<Timer>("Timer_Pompe")) t->start();
    pompage_en_cours = true;
}

void Pompe_A_Eau::_on_Timer_Pompe_timeout() {
    if (auto* son = dynamic_cast<AudioVoice*>(get_node_or_null("Son_Eau"))) son->stop();
    // Leaves the timer stopped, so the next stroke starts the water from the beginning.
    if (auto* t = get_node_as<Timer>("Timer_Pompe")) t->stop();
}

void Pompe_A_Eau::_on_Son_Eau_finished() {
    if (pump_timer_running()) play("coule");
}

void Pompe_A_Eau::_on_AnimationPlayer_animation_finished(const std::string& anim) {
    if (anim == "pompe") {
        pompage_en_cours = false;
    } else if (anim == "coule") {
        // "coule" may have cut a stroke short before its own end could clear the flag.
        pompage_en_cours = false;
        leave_can();
    }
}

void Pompe_A_Eau::leave_can() {
    util::set_shown(this, "Arrosoir", false);
    std::string err;
    if (std::unique_ptr<Node> can = instance_scene(names::kWateringCan, &err)) {
        if (auto* c = dynamic_cast<Node2D*>(can.get())) {
            c->set_position(kCanOffset);
            c->set_scale({-1, 1});
        }
        // The pump owns the can from here, and its offset is relative to the pump. If loading
        // fails, the steps below still run, so the pump is ready for another cycle.
        add_child(std::move(can));
    } else {
        print("the pump's can \"", names::kWateringCan, "\" does not load (", err, ")");
    }
    util::play_sound(this, "Son_Pose");
    if (auto* t = get_node_as<Timer>("Timer_faut_pas_abuser")) t->start();
    play("vide");
    arrosoir_pose = false;
}

void Pompe_A_Eau::_on_Zone_body_entered(Node* body) {
    // Other bodies leave the cool-down running.
    if (!body || !body->is_in_group("player")) return;
    if (auto* t = get_node_as<Timer>("Timer_faut_pas_abuser")) t->stop();
}

MIR_REGISTER_SCRIPT(Pompe_A_Eau, names::kPump) {
    c.property("pompage_en_cours", &Pompe_A_Eau::pompage_en_cours);
    c.property("arrosoir_pose", &Pompe_A_Eau::arrosoir_pose);
    c.method("ouvre_porte", &Pompe_A_Eau::ouvre_porte);
    c.method("_on_AnimationPlayer_animation_finished", &Pompe_A_Eau::_on_AnimationPlayer_animation_finished);
    c.method("_on_Timer_Pompe_timeout", &Pompe_A_Eau::_on_Timer_Pompe_timeout);
    c.method("_on_Son_Eau_finished", &Pompe_A_Eau::_on_Son_Eau_finished);
    c.method("_on_Zone_body_entered", &Pompe_A_Eau::_on_Zone_body_entered);
}

}  // namespace mir::game
