/*
 * Closes off pollution as a wheel is turned towards 360°, and links that to the unlocking of
 * worlds. `VolantPollution` acts through its contact area, which is switched on when a step begins
 * and off when the cooldown ends, so pollution is touched only around a turn.
 * `VolantPollutionGros` acts once, from inside its step, through `coupe_pollution()`, and refuses
 * further steps afterwards. Both ask `Global` on entry whether a world is already unlocked and
 * then start from the closed or cut state.
 */
#include "game/Objects/Volant/VolantPollution.h"

#include <algorithm>
#include <cctype>

#include "engine/audio/audio_voice.h"
#include "engine/core/log.h"
#include "engine/scene/canvas_item.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Global/Global.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {
const Volant::Kind kPollution{0, true};

// The world key that follows the current level's root name (lower case) among the sorted keys of
// `world_unlocked`; "" when the name is no key or is the last one.
std::string next_world(const Node* n) {
    const Global* g = Global::of(n);
    const SceneTree* tree = n->get_tree();
    if (!g || !tree) return "";
    // The level's root: the ancestor just under the tree's root (the current scene may not be set
    // yet while the level enters the tree).
    const Node* root = n;
    while (root->get_parent() && root->get_parent() != tree->root()) root = root->get_parent();
    std::string level = root->get_name();
    // Keys are compared as stored, so only lower case keys can match. The `unsigned char`
    // parameter matters because `tolower` is undefined for negative `char` values.
    std::transform(level.begin(), level.end(), level.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    std::vector<std::string> keys;
    for (const Value& k : g->world_unlocked.keys()) keys.push_back(k.as_string());
    // This is text order: "zone10" comes right after "zone1" and before "zone2", so key names
    // decide which world counts as next.
    std::sort(keys.begin(), keys.end());
    auto it = std::find(keys.begin(), keys.end(), level);
    // The order of the two tests matters, since `std::next` on the end iterator is undefined.
    if (it == keys.end() || std::next(it) == keys.end()) return "";
    return *std::next(it);
}
}  // namespace

// ---- VolantPollution ----

const Volant::Kind& VolantPollution::kind() const { return kPollution; }

void VolantPollution::enter() {
    util::connect_method(this, "son_ferme", "finished", "_on_son_fini");
    util::connect_method(this, "son_ouvre", "finished", "_on_son_fini");
    const std::string next = next_world(this);
    // With no next world the wheel keeps the angle, needle, animation and contact state that the
    // scene gave it.
    if (next.empty()) return;
    const Global* g = Global::of(this);
    needle_to_tuning();
    // The angle is placed just under the 353° limit of `step()`, so one ordinary step closes the
    // wheel with its usual sound and light: 352 + 7 = 359°, pitch 0.1025, below `kClosedPitch`.
    // Calling `cooldown_started()` directly switches the contact area on without starting `Timer`.
    if (g && g->is_world_unlocked(next)) {
        accordage = 352;
        angle_rotation = 352;
        cooldown_started();
        step();
        return;
    }
    play("lumiere");
    set_contact(false);
    tourne = retourne = false;
    angle_rotation = double(accordage);
}

void VolantPollution::step() {
    // Taken before the turn, so the step that closes the wheel still plays `son_tourne` and only
    // steps made on a closed wheel are silent.
    const bool was_closed = ferme;
    // Past 353° this branch no longer applies. From 0°, fifty steps reach 350° and the next 357°,
    // where the angle then stays; later uses only refresh the sound and light.
    if (!reverse_rotation && angle_rotation <= 353.0) {
        tourne = true;
        retourne = false;
        angle_rotation += kStep * double(sens_rotation);
        turn_needle(-kNeedleStep);
        if (angle_rotation >= 360.0) {
            angle_rotation = 360.0;
            reverse_rotation = true;
        }
    } else if (angle_rotation <= 7.0) {
        retourne = true;
        tourne = false;
        angle_rotation -= kStep * double(sens_rotation);
        turn_needle(kNeedleStep);
        if (angle_rotation <= 0.0) {
            angle_rotation = 0.0;
            reverse_rotation = false;
        }
    }
    show_angle("son_tourne", !was_closed);
    if (was_closed) stop_sound("son_tourne");
    // Uses the unclamped pitch. At 343° it is 0.1425 and the wheel is open; at 350° it is 0.125
    // and the wheel is closed.
    ferme = pitch_for(angle_rotation) <= kClosedPitch;
    // One flag serves both sounds: it drops when either starts and returns when either finishes,
    // so quick steps do not cut a sound short.
    if (son_fini) {
        restart_sound(ferme ? "son_ferme" : "son_ouvre");
        son_fini = false;
    }
    play(ferme ? "lumiere_coupe" : "lumiere");
}

void VolantPollution::contact_area(Node* area) {
    if (!area) return;
    if (tourne && area->has_method("coupe_pollution")) {
        area->call("coupe_pollution");
        // On steps from 0° the contact at 350° only thins the pollution, although the wheel
        // already counts as closed; at 357° it also stops it.
        if (angle_rotation >= 353.0) util::call_if_has(area, "stop_pollution");
    }
    if (retourne) util::call_if_has(area, "ouvre_pollution");
}

// ---- VolantPollutionGros ----

const Volant::Kind& VolantPollutionGros::kind() const { return kPollution; }

// When the world is already unlocked the cut is made at once, and `pollution_coupee` then blocks
// every step through `accepts_step()`. The needle timer starts in both cases.
void VolantPollutionGros::enter() {
    util::connect_method(this, "son_coupe", "finished", "_on_son_coupe_finished");
    util::connect_method(this, "Timer_vibre_aiguile", "timeout", "_on_Timer_vibre_aiguile_timeout");
    const Global* g = Global::of(this);
    if (g && !Monde_a_debloquer.empty() && g->is_world_unlocked(Monde_a_debloquer)) coupe_pollution();
    if (auto* t = get_node_as<Timer>("Timer_vibre_aiguile")) t->start();
    play("lumiere");
    tourne = retourne = false;
    angle_rotation = double(accordage);
}

// The needle swings by -4° and then +4°, so each pair cancels out and the turns made by `step()`
// are kept. Restarting the timer by hand keeps the trembling going even with a one-shot timer.
void VolantPollutionGros::_on_Timer_vibre_aiguile_timeout() {
    turn_needle(vibre_moins_ ? -4.0 : 4.0);
    vibre_moins_ = !vibre_moins_;
    if (auto* t = get_node_as<Timer>("Timer_vibre_aiguile")) t->start();
}

void VolantPollutionGros::step() {
    const double s = double(sens_rotation);
    if (!reverse_rotation) {
        tourne = true;
        retourne = false;
        angle_rotation += kStep * s;
        turn_needle(-kNeedleStep * s);
        if (angle_rotation >= 360.0) {
            angle_rotation = 360.0;
            // A step that reaches 360° reverses the wheel without cutting: 343° leads to 350° and
            // the cut, but 353° leads to 360° and back down.
            reverse_rotation = true;
        } else if (angle_rotation >= kCutFrom) {
            coupe_pollution();
        }
    } else {
        retourne = true;
        tourne = false;
        angle_rotation -= kStep * s;
        turn_needle(kNeedleStep * s);
        if (angle_rotation <= 0.0) {
            angle_rotation = 0.0;
            reverse_rotation = false;
        }
    }
    show_angle("son_tourne");
}

void VolantPollutionGros::coupe_pollution() {
    // The mist is looked up as a child of the wheel's grandparent, so moving the wheel to another
    // depth of the scene loses it; the rest of the cut still happens.
    Node* grand = get_parent() ? get_parent()->get_parent() : nullptr;
    Node* brume = grand ? grand->get_node_or_null("BRUME_Noire") : nullptr;
    util::set_shown(this, "Lampe", false);
    play("stop");
    stop_sound("son_tourne");
    stop_sound("son2");
    // When this sound finishes, `_on_son_coupe_finished()` starts `son2`, which is why `son2` is
    // stopped just before and gets its normal pitch further down.
    restart_sound("son_coupe");
    print("Pollution coupée");
    if (brume) {
        util::play_animation(brume, "AnimationPlayer", "ferme");
        print("BRUME NOIRE coupée");
    }
    if (!Monde_a_debloquer.empty()) {
        // Also reached from `enter()` for a world that is unlocked already, so `unlock_world()`
        // has to accept a repeated call.
        if (Global* g = Global::of(this)) g->unlock_world(Monde_a_debloquer);
        print(Monde_a_debloquer, " a été débloquée");
        if (AudioVoice* v = voice("son2")) v->set_pitch_scale(1.0);
        stop_sound("son_tourne");
    }
    const auto sources = util::group_members(get_tree(), Source_pollution);
    if (!sources.empty()) {
        print("il y a un node dans le groupe fumee_noire");
        for (const NodeRef& r : sources) util::call_if_has(r.get(), "stop_pollution");
    }
    pollution_coupee = true;
}

MIR_REGISTER_SCRIPT(VolantPollution, "Objects/Volant/VolantPollution") {
    c.property("ferme", &VolantPollution::ferme);
    c.property("son_fini", &VolantPollution::son_fini);
    c.method("_on_son_fini", &VolantPollution::_on_son_fini);
}

MIR_REGISTER_SCRIPT(VolantPollutionGros, "Objects/Volant/VolantPollutionGros") {
    c.property("Monde_a_debloquer", &VolantPollutionGros::Monde_a_debloquer);
    c.property("Source_pollution", &VolantPollutionGros::Source_pollution);
    c.property("pollution_coupee", &VolantPollutionGros::pollution_coupee);
    c.method("coupe_pollution", &VolantPollutionGros::coupe_pollution);
    c.method("_on_son_coupe_finished", &VolantPollutionGros::_on_son_coupe_finished);
    c.method("_on_Timer_vibre_aiguile_timeout", &VolantPollutionGros::_on_Timer_vibre_aiguile_timeout);
}

}  // namespace mir::game
