/*
 * Turns a wheel angle into rotation, pitch and colour, and lets a cooldown decide when the next
 * step may happen. `ready()` wires the child nodes to the handlers and then lets the member set
 * itself up in `enter()`. A use goes through `ouvre_porte()`, which asks the member, checks
 * `Timer` and calls `step()`; the step changes `angle_rotation` and shows it through
 * `show_angle()`. The flags `tourne` and `retourne` keep the last direction, which the contact
 * rules read later.
 */
#include "game/Objects/Volant/Volant.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/physics/area_2d.h"
#include "engine/scene/node2d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/common/node_util.h"

namespace mir::game {

// `pitch_for()` reaches zero at 400° and goes negative beyond it; such angles give 0.01 here.
double Volant::player_pitch(double angle) { return std::clamp(pitch_for(angle), kMinPitch, kMaxPitch); }

// Subtracting the floor wraps negative values too: -360° gives pitch 1.9, then 1.254, then hue
// 0.254. A tiny negative product can round up to exactly 1.0, which the last line turns into 0 to
// keep the range half open.
double Volant::hue_for(double angle) {
    const double h = pitch_for(angle) * 0.66;
    const double w = h - std::floor(h);
    return w >= 1.0 ? 0.0 : w;
}

// The circle has six sectors, with `f` the position inside one. At 0° the hue is 0.66, so `h` is
// 3.96: sector 3 with `f` 0.96, an almost pure blue. The modulo sends a hue of 1.0 back to red.
Color Volant::hue_colour(double hue) {
    const double h = hue * 6.0;
    const int i = int(std::floor(h)) % 6;
    const float f = float(h - std::floor(h));
    switch (i) {
        case 0: return {1, f, 0};
        case 1: return {1 - f, 1, 0};
        case 2: return {0, 1, f};
        case 3: return {0, 1 - f, 1};
        case 4: return {f, 0, 1};
        default: return {1, 0, 1 - f};
    }
}

void Volant::ready() {
    util::connect_method(this, "Timer", "timeout", "_on_Timer_timeout");
    util::connect_method(this, "Prise", "body_entered", "_on_Prise_body_entered");
    util::connect_method(this, "Prise", "body_exited", "_on_Prise_body_exited");
    util::connect_method(this, "Prise", "area_entered", "_on_Prise_area_entered");
    util::connect_method(this, "Contact", "body_entered", "_on_Contact_body_entered");
    util::connect_method(this, "Contact", "area_entered", "_on_Contact_area_entered");
    // Wheels with `sounds` at 0 use fixed sound names, so `sound_name()` says nothing about them.
    // For the others a missing player costs only the noise, since users of `voice()` test for
    // null.
    if (kind().sounds > 0 && !voice(sound_name()))
        print("volant ", get_name(), " : pas de son ", sound_name(), ", le volant tourne sans bruit");
    enter();
}

// A refused step leaves the cooldown untouched. `cooldown_started()` runs before `step()`, so a
// member can switch on its contact area before the angle moves. Without a `Timer` node nothing
// limits the rate and each accepted call turns the wheel.
void Volant::ouvre_porte() {
    if (!accepts_step()) return;
    auto* t = get_node_as<Timer>("Timer");
    if (t && !t->is_stopped()) return;
    cooldown_started();
    if (t) t->start();
    step();
}

// The sign flips before the cooldown is checked, so it stays flipped even when `ouvre_porte()`
// refuses the step.
void Volant::inverse() {
    print("inverse le volant");
    sens_rotation *= -1;
    ouvre_porte();
}

void Volant::_on_Timer_timeout() {
    // Stopping it explicitly makes the `is_stopped()` test in `ouvre_porte()` pass again, even for
    // a timer set to repeat.
    if (auto* t = get_node_as<Timer>("Timer")) t->stop();
    cooldown_ended();
}

void Volant::_on_Prise_body_entered(Node* body) {
    if (util::call_if_has(body, "Volant")) held(body);
}

void Volant::_on_Prise_body_exited(Node* body) {
    if (util::call_if_has(body, "deVolant")) released(body);
}

// Rising follows `sens_rotation`, falling does not. From 0°, 51 steps reach 357° and the next
// gives 364°, held at 360° with the direction reversed. The needle, starting at 90°, would have
// turned 182° by then and stand at -92°; setting it to -90° at the end stop keeps that drift from
// adding up over the turns.
void Volant::music_step() {
    const bool needle = kind().needle_in_step;
    if (!reverse_rotation) {
        tourne = true;
        retourne = false;
        angle_rotation += kStep * double(sens_rotation);
        if (needle) turn_needle(-kNeedleStep);
        if (angle_rotation >= 360.0) {
            angle_rotation = 360.0;
            reverse_rotation = true;
            if (auto* n = get_node_as<Node2D>("VueMetreVolant_aiguille"); n && needle) n->set_rotation_degrees(-90);
        }
    } else {
        retourne = true;
        tourne = false;
        angle_rotation -= kStep;
        if (needle) turn_needle(kNeedleStep);
        if (angle_rotation <= 0.0) {
            angle_rotation = 0.0;
            reverse_rotation = false;
            if (auto* n = get_node_as<Node2D>("VueMetreVolant_aiguille"); n && needle) n->set_rotation_degrees(90);
        }
    }
    show_angle(sound_name());
}

// The pitch is set before `play()` so that the restarted sound begins at the new one. With no
// sprite the cast gives null and the tint is skipped, while the sound still follows the angle.
void Volant::show_angle(const std::string& sound, bool restart) {
    auto* sprite = get_node_as<Node2D>("Sprite");
    if (sprite) sprite->set_rotation_degrees(angle_rotation);
    if (AudioVoice* v = voice(sound)) {
        v->set_pitch_scale(player_pitch(angle_rotation));
        if (restart) v->play();
    }
    if (auto* c = dynamic_cast<CanvasItem*>(sprite)) c->modulate = hue_colour(hue_for(angle_rotation));
}

AudioVoice* Volant::voice(const std::string& name) { return dynamic_cast<AudioVoice*>(get_node_or_null(name)); }

void Volant::restart_sound(const std::string& name) {
    if (AudioVoice* v = voice(name)) v->play();
}

void Volant::stop_sound(const std::string& name) {
    if (AudioVoice* v = voice(name)) v->stop();
}

void Volant::turn_needle(double degrees) {
    if (auto* n = get_node_as<Node2D>("VueMetreVolant_aiguille"))
        n->set_rotation_degrees(n->get_rotation_degrees() + degrees);
}

// Half of `accordage`, rounded toward zero.
void Volant::needle_to_tuning() { turn_needle(-double(accordage / 2)); }  // NOLINT(bugprone-integer-division)

bool Volant::play(const std::string& anim) { return util::play_animation(this, "AnimationPlayer", anim); }

void Volant::set_contact(bool on) {
    if (auto* a = get_node_as<Area2D>("Contact")) a->set_monitoring(on);
}

// After `enter()` has cleared both flags a touching area gets neither call until a step has set a
// direction.
void Volant::pollution_rule(Node* area) {
    if (!area || !area->has_method("coupe_pollution")) return;
    if (tourne) area->call("coupe_pollution");
    if (retourne) util::call_if_has(area, "ouvre_pollution");
}

void Volant::shake_players() {
    for (const NodeRef& r : util::group_members(get_tree(), "player")) {
        Node* p = r.get();
        // `apply_shake` only marks who can be shaken and is not called here. An empty reference
        // also ends in the "no boom" branch.
        if (p && p->has_method("apply_shake")) {
            util::call_if_has(p, "apply_mini_shake");
            util::call_if_has(p, "mirdolan_danse_boom");
        } else {
            print("no boom");
        }
    }
}

// `ready()` connects its signals by these method names, so a handler renamed here must be renamed
// there as well.
MIR_REGISTER_SCRIPT(Volant, "Objects/Volant/Volant") {
    c.property("angle_rotation", &Volant::angle_rotation);
    c.property("accordage", &Volant::accordage);
    c.property("sens_rotation", &Volant::sens_rotation);
    c.property("reverse_rotation", &Volant::reverse_rotation);
    c.property("tourne", &Volant::tourne);
    c.property("retourne", &Volant::retourne);
    c.property("selected_sound", &Volant::selected_sound);
    c.method("ouvre_porte", &Volant::ouvre_porte);
    c.method("inverse", &Volant::inverse);
    c.method("_on_Timer_timeout", &Volant::_on_Timer_timeout);
    c.method("_on_Prise_body_entered", &Volant::_on_Prise_body_entered);
    c.method("_on_Prise_body_exited", &Volant::_on_Prise_body_exited);
    c.method("_on_Prise_area_entered", &Volant::_on_Prise_area_entered);
    c.method("_on_Contact_body_entered", &Volant::_on_Contact_body_entered);
    c.method("_on_Contact_area_entered", &Volant::_on_Contact_area_entered);
}

}  // namespace mir::game
