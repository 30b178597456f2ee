/*
 * Runs the wheels, named scene children and hero hand-over that a vehicle script calls on.
 * take_wheels fills two parallel lists, the wheel references and their starting positions; the
 * speed measure, drive, tether and wake loop over them, so they find nothing to act on until it
 * has run. Timers, sounds and the camera are looked up by name at each call, and a lookup that
 * gives null is passed over. On getting off, make_hero builds a new hero beside the vehicle under
 * the same parent.
 */
#include "game/Objects/Vehicules/VehicleCore.h"

#include <cmath>

#include "engine/anim/animation_player.h"
#include "engine/audio/audio_voice.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera_2d.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Global/Global.h"
#include "game/common/item_pad.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {

// Gives null when the node is gone, fails util::is_kept or is no rigid body, and each caller skips
// it. The reference keeps its slot in roues, so indices still match initial_positions.
RigidBody2D* wheel_body(const NodeRef& r) {
    Node* n = r.get();
    return n && util::is_kept(n) ? dynamic_cast<RigidBody2D*>(n) : nullptr;
}

}  // namespace

// Null outside a scene tree, which makes held, pressed and released answer false there.
Input* VehicleCore::in() const { return get_tree() ? &Input::of(*get_tree()) : nullptr; }
bool VehicleCore::held(const char* a) const {
    Input* i = in();
    return i && i->is_action_pressed(a);
}
bool VehicleCore::pressed(const char* a) const {
    Input* i = in();
    return i && i->is_action_just_pressed(a);
}
bool VehicleCore::released(const char* a) const {
    Input* i = in();
    return i && i->is_action_just_released(a);
}

Timer* VehicleCore::timer(const char* name) const { return get_node_as<Timer>(name); }
// A missing timer counts as not running.
bool VehicleCore::running(const char* name) const {
    Timer* t = timer(name);
    return t && !t->is_stopped();
}
void VehicleCore::start_timer(const char* name) {
    if (Timer* t = timer(name)) t->start();
}

void VehicleCore::take_wheels(const char* group, bool own_children, bool damp) {
    // Both lists are emptied first, so taking the wheels again leaves no duplicates or stale
    // starting positions.
    roues.clear();
    initial_positions.clear();
    std::vector<Node*> found;
    if (own_children) {
        for (Node* c : get_children())
            if (c->is_in_group(group)) found.push_back(c);
    } else if (SceneTree* t = get_tree()) {
        found = t->get_nodes_in_group(group);
    }
    for (Node* n : found) {
        auto* w = dynamic_cast<RigidBody2D*>(n);
        // A group member that is no rigid body enters neither list, which keeps the two the same
        // length.
        if (!w) continue;
        roues.emplace_back(w);
        initial_positions.push_back(w->get_position());
        if (damp) {
            w->set_linear_damp(1.0);
            w->set_angular_damp(1.0);
        }
    }
}

double VehicleCore::calculate_vehicle_speed() const {
    double sum = 0;
    int n = 0;
    for (const NodeRef& r : roues)
        if (RigidBody2D* w = wheel_body(r)) {
            // The absolute value keeps opposite spins from cancelling: wheels at 10 and -10 give
            // 10, not 0. Skipped wheels are left out of the divisor too.
            sum += std::fabs(w->get_angular_velocity());
            ++n;
        }
    return n ? sum / n : 0.0;
}

bool VehicleCore::drive(double limit, double impulse) {
    bool any = false;
    for (const NodeRef& r : roues) {
        RigidBody2D* w = wheel_body(r);
        if (!w) continue;
        const double av = w->get_angular_velocity();
        // The sign of the limit picks the direction: with 20, a wheel at 15 is pushed and one at
        // 25 is not; with -20, -15 is pushed and -25 is not. The impulse is applied as given, so
        // its sign has to match the limit's.
        if (limit > 0 ? av < limit : av > limit) {
            w->apply_torque_impulse(impulse);
            any = true;
        }
    }
    return any;
}

void VehicleCore::tether(double max) {
    for (size_t i = 0; i < roues.size() && i < initial_positions.size(); ++i) {
        RigidBody2D* w = wheel_body(roues[i]);
        if (!w) continue;
        const Vector2 off = w->get_position() - initial_positions[i];
        // With max 10 and a drift of (30, 40), the length is 50 and the direction (0.6, 0.8), so
        // the wheel lands at its start plus (6, 8). Only the position is set here, not the
        // velocity.
        if (off.length() > max) w->set_position(initial_positions[i] + off.normalized() * max);
    }
}

void VehicleCore::wake() {
    set_sleeping(false);
    for (const NodeRef& r : roues)
        if (RigidBody2D* w = wheel_body(r)) w->set_sleeping(false);
}

void VehicleCore::clamp_gear() { boite_vitesse = std::clamp(boite_vitesse, 0.1, 10.0); }

void VehicleCore::play_anim(const std::string& anim) { util::play_animation(this, "AnimationPlayer", anim); }

void VehicleCore::set_anim_speed(double s) {
    if (auto* ap = get_node_as<AnimationPlayer>("AnimationPlayer")) ap->speed_scale = s;
}

void VehicleCore::sound_play(const char* name) {
    if (auto* v = get_node_as<AudioVoice>(name)) v->play();
}
void VehicleCore::sound_stop(const char* name) {
    if (auto* v = get_node_as<AudioVoice>(name)) v->stop();
}
bool VehicleCore::sound_playing(const char* name) const {
    auto* v = get_node_as<AudioVoice>(name);
    return v && v->is_playing();
}
void VehicleCore::sound_pitch(const char* name, double pitch) {
    // The floor of 0.01 keeps a zero or negative pitch from reaching the voice.
    if (auto* v = get_node_as<AudioVoice>(name)) v->set_pitch_scale(std::max(pitch, 0.01));
}

void VehicleCore::loop_sounds(std::initializer_list<const char*> names) { util::loop_sounds(this, names); }

void VehicleCore::show_child(const char* name, bool shown) { util::set_shown(this, name, shown); }

void VehicleCore::take_camera() {
    if (auto* c = get_node_as<Camera2D>("Camera2D"); c && !c->is_current()) c->make_current();
}
void VehicleCore::release_camera() {
    // Cleared only while this camera is the current one, so a camera that has taken over since is
    // left alone.
    if (auto* c = get_node_as<Camera2D>("Camera2D"); c && c->is_current()) c->clear_current();
}

void VehicleCore::set_vehicle_mode(bool on) {
    if (Global* g = Global::of(this)) g->set_vehicule_mode(on);
}

// Null does not always mean failure: with at_once false the hero is added later and the caller
// gets null even when all goes well.
Node* VehicleCore::make_hero(Vector2 offset, bool at_once, bool crashed, bool ignore_me) {
    auto& lib = SceneLibrary::get();
    Node* parent = get_parent();
    if (!parent || !lib.exists(names::kHero)) {
        print("Scène introuvable : ", names::kHero);
        return nullptr;
    }
    std::unique_ptr<Node> hero = lib.instance(names::kHero);
    if (!hero) return nullptr;
    // The hero becomes the vehicle's sibling, so both positions are in the parent's space. The
    // offset does not turn with the vehicle: from (300, 200), an offset of (20, -60) gives (320,
    // 140). Position, ignore_vehicle and the crash are all settled before he enters the tree.
    if (auto* h2 = dynamic_cast<Node2D*>(hero.get())) h2->set_position(get_position() + offset);
    if (ignore_me) util::call_if_has(hero.get(), "ignore_vehicle", {Value(NodeRef(this))});
    if (crashed) util::call_if_has(hero.get(), "accident_de_velo");
    if (at_once) return parent->add_child(std::move(hero));
    // A unique_ptr cannot be copied, so a shared holder lets the deferred lambda be copied while
    // the hero keeps one owner. If the parent is gone by then, the hero is freed with the holder.
    auto held_hero = std::make_shared<std::unique_ptr<Node>>(std::move(hero));
    NodeRef p(parent);
    if (SceneTree* t = get_tree())
        t->call_deferred([held_hero, p] {
            if (Node* par = p.get(); par && *held_hero) par->add_child(std::move(*held_hero));
        });
    return nullptr;
}

void VehicleCore::refresh_pads() {
    for (const NodeRef& r : util::group_members(get_tree(), item_pad::kGroup))
        if (Node* pad = r.get()) {
            util::call_if_has(pad, "check_manette_style");
            util::call_if_has(pad, "update_display");
        }
}

void VehicleCore::eject_timer_and_pads() {
    // Repeated calls during the countdown neither start the timer again nor refresh the pads
    // again.
    if (running("TimerEjecte")) return;
    start_timer("TimerEjecte");
    refresh_pads();
}

MIR_REGISTER_SCRIPT(VehicleCore, "Objects/Vehicules/VehicleCore") {
    c.property("boite_vitesse", &VehicleCore::boite_vitesse);
    c.property("vitesse", &VehicleCore::vitesse).exported();
    c.property("vitesse_max", &VehicleCore::vitesse_max).exported();
    c.property("ya_ti_un_pilote", &VehicleCore::ya_ti_un_pilote);
    c.property("demi_tour", &VehicleCore::demi_tour);
    c.method("calculate_vehicle_speed", &VehicleCore::calculate_vehicle_speed);
    c.method("_on_TimerDerape_timeout", &VehicleCore::_on_TimerDerape_timeout);
}

}  // namespace mir::game
