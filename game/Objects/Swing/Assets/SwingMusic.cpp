/*
 * Runs a swing whose rope length, half-swing time and power the hero can change. Zone signals
 * choose what ouvre_porte() does: flip the power, or make one crank step that alters length or
 * duration. physics_process() shows both values, places the platform while powered, and treats a
 * duration of 0 or less as the cue to flip the crank's direction and restore init_duration. A
 * changed duration reaches the tween only when the next half swing starts.
 */
#include "game/Objects/Swing/Assets/SwingMusic.h"

#include <cstdio>

#include "engine/audio/audio_voice.h"
#include "engine/render/sprite.h"
#include "engine/render/text.h"
#include "engine/scene/timer.h"
#include "game/Objects/common/mechanism.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {
// %g keeps up to six significant digits and drops trailing zeros: 2.0 gives "2", 2.035 gives
// "2.035".
std::string plain(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}
}  // namespace

void SwingMusic::ready() {
    length = positive_or(length, 64, "length", *this);
    duration = positive_or(duration, 2.0, "duration", *this);
    // Taken after the check above, so the value restored later is positive.
    init_duration = duration;
    util::connect_method(this, "Tween", "tween_all_completed", "_on_Tween_tween_all_completed");
    for (const char* z : {"Power", "vitesse", "ZoneLongueur"}) {
        if (Node* n = get_node_or_null(z)) {
            // The lambdas copy the zone name, as one handler serves all three zones and needs it
            // to pick the mode.
            const std::string zone = z;
            n->connect("body_entered",
                       Callable([this, zone](const Args& a) { _on_zone(mech::node_arg(a), zone, true); }));
            n->connect("body_exited",
                       Callable([this, zone](const Args& a) { _on_zone(mech::node_arg(a), zone, false); }));
        }
    }
    util::connect_method(this, "Power", "area_entered", "_on_Power_area_entered");
    for (const char* z : {"Rembobine", "Rembobine_Vitesse"}) {
        if (Node* n = get_node_or_null(z)) {
            n->connect("body_entered", Callable([this](const Args& a) { _on_Crank_body(mech::node_arg(a), true); }));
            n->connect("body_exited", Callable([this](const Args& a) { _on_Crank_body(mech::node_arg(a), false); }));
        }
    }
    util::connect_method(this, "Platform/AnimationPlayer", "animation_finished", "_on_Platform_animation_finished");
    util::play_animation(this, "AnimationPlayer", "vitesse_stop");
    util::play_animation(this, "Platform/AnimationPlayer", "idle");
    if (auto* t = get_node_as<Timer>("TimerManivelle")) t->one_shot = true;
    balancier.start(*this, start, duration);
    // Puts platform and rope at the starting side at once, without waiting for a powered physics
    // step.
    balancier.place(*this, length);
}

void SwingMusic::physics_process(double) {
    if (auto* l = get_node_as<Label2D>("Time")) l->text = plain(duration);
    if (auto* l = get_node_as<Label2D>("Longueur")) l->text = plain(length);
    if (!regle_vitesse) util::play_animation(this, "AnimationPlayer", "vitesse_stop");
    if (power) balancier.place(*this, length);
    // Reached when the speed crank brings the duration down to 0 or when the power is cut. The
    // label was written earlier in this step, so a power-off shows "0" until the next one.
    if (duration <= 0) {
        inverse();
        duration = init_duration;
    }
}

// The picture takes the old value of button_toggled and the power the new one. From false, the
// first call shows frame 0 and cuts the power; the second shows frame 1 and restores it.
void SwingMusic::bascule_power() {
    switch_pressed = button_toggled;
    if (auto* s = get_node_as<Sprite>("CheckButton")) s->set_frame(switch_pressed ? 1 : 0);
    util::play_sound(this, "Clic");
    button_toggled = !button_toggled;
    _on_CheckButton_toggled(button_toggled);
}

// In the power zone the hand works the switch with no cooldown. Elsewhere a running cooldown
// swallows the call; without a timer every call makes a step.
void SwingMusic::ouvre_porte() {
    if (ReglePower) {
        bascule_power();
        return;
    }
    auto* cooldown = get_node_as<Timer>("TimerManivelle");
    if (cooldown && !cooldown->is_stopped()) return;
    if (cooldown) cooldown->start();
    crank_step();
}

// With sens_rotation at 1 and the wheel at 0, the 52nd step reaches 364, is held at 360 and turns
// the wheel back; 52 more steps return it to 0. A rope of 64 px cranked all that way grows to 428
// px and comes back to 64.
void SwingMusic::crank_step() {
    if (!reverse_rotation) {
        angle_rotation += 7 * sens_rotation;
        if (angle_rotation >= 360) {
            angle_rotation = 360;
            reverse_rotation = true;
        }
        if (Regle_Longueur && !regle_vitesse) length += 7 * sens_rotation;
        if (regle_vitesse && power) {
            duration += 0.035 * sens_rotation;
            util::play_animation(this, "AnimationPlayer", "vitesse_monte");
        }
    } else {
        angle_rotation -= 7;
        if (angle_rotation <= 0) {
            angle_rotation = 0;
            reverse_rotation = false;
        }
        if (Regle_Longueur && !regle_vitesse) length -= 7 * sens_rotation;
        if (regle_vitesse) duration -= 0.035 * sens_rotation;
    }
    // In speed mode the angle still advances and sets the pitch, but the wheel picture stays
    // still.
    if (!regle_vitesse)
        if (auto* wheel = get_node_as<Node2D>("VolantRembobine")) wheel->set_rotation_degrees(angle_rotation);
    if (auto* v = dynamic_cast<AudioVoice*>(get_node_or_null("son1"))) {
        // The pitch is 1 at 0 degrees, 0.55 at 180 and 0.1 at 360.
        v->set_pitch_scale(crank_pitch(angle_rotation));
        v->play();
    }
}

void SwingMusic::_on_CheckButton_toggled(bool pressed) {
    if (pressed) {
        util::set_shown(this, "Lumiere", false);
        // The zero makes the next physics step call inverse() and restore init_duration. Either
        // way of switching discards a speed set with the crank.
        duration = 0;
        power = false;
    } else {
        duration = init_duration;
        power = true;
        util::set_shown(this, "Lumiere", true);
    }
}

void SwingMusic::_on_zone(Node* body, const std::string& zone, bool entered) {
    if (!mech::is_player(body)) return;
    bool& mode = zone == "Power" ? ReglePower : zone == "vitesse" ? regle_vitesse : Regle_Longueur;
    // Entering clears all three modes before setting its own, so at most one is on. Leaving clears
    // only its own: going from `Power` into an overlapping `vitesse`, the later exit from `Power`
    // leaves speed mode on.
    if (entered) ReglePower = regle_vitesse = Regle_Longueur = false;
    mode = entered;
}

void SwingMusic::_on_Power_area_entered(Node*) { util::play_animation(this, "Platform/AnimationPlayer", "cligne"); }

void SwingMusic::_on_Crank_body(Node* body, bool entered) {
    if (mech::is_player(body)) util::call_if_has(body, entered ? "Volant" : "deVolant");
}

void SwingMusic::_on_Platform_animation_finished() { util::play_animation(this, "Platform/AnimationPlayer", "idle"); }

MIR_REGISTER_SCRIPT(SwingMusic, "Objects/Swing/Assets/SwingMusic") {
    c.property("length", &SwingMusic::length).exported();
    c.property("duration", &SwingMusic::duration).exported();
    c.property("start", &SwingMusic::start).exported();
    c.property("init_duration", &SwingMusic::init_duration);
    register_rot(c);
    c.property("angle_rotation", &SwingMusic::angle_rotation);
    c.property("sens_rotation", &SwingMusic::sens_rotation);
    c.property("power", &SwingMusic::power);
    c.property("button_toggled", &SwingMusic::button_toggled);
    c.method("ouvre_porte", &SwingMusic::ouvre_porte);
    c.method("inverse", &SwingMusic::inverse);
    c.method("_on_CheckButton_toggled", &SwingMusic::_on_CheckButton_toggled);
    c.method("_on_Tween_tween_all_completed", &SwingMusic::_on_Tween_tween_all_completed);
    c.method("_on_Power_area_entered", &SwingMusic::_on_Power_area_entered);
    c.method("_on_Platform_animation_finished", &SwingMusic::_on_Platform_animation_finished);
}

}  // namespace mir::game
