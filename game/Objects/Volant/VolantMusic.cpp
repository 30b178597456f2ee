/*
 * Gives the musical and tempo wheels their own rules on top of the shared step. Their `enter()`
 * clears the direction flags and starts the angle at `accordage`; after that, contacts replay the
 * selected sound or act on what they touch according to the direction of the last step.
 * `selected_sound` ties the parts together: it names the player, and on `VolantMusic` the value
 * SON5 adds the blow of `Badaboum()`.
 */
#include "game/Objects/Volant/VolantMusic.h"

#include "engine/core/log.h"
#include "engine/physics/area_2d.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {
// The count is also the modulus of `next_sound()`, so it must match the `son1`..`sonN` players of
// the scene.
const Volant::Kind kMusic{6, true}, kMusicV2{5, false}, kTempo{5, false};

bool in_any(Node* n, std::initializer_list<const char*> groups) {
    for (const char* g : groups)
        if (n->is_in_group(g)) return true;
    return false;
}
}  // namespace

// ---- VolantMusic ----

const Volant::Kind& VolantMusic::kind() const { return kMusic; }

// The needle moves 3.5° for 7° of wheel, hence half of the tuning: with `accordage` at 90 the
// wheel starts at 90° and the needle turns back by 45°.
void VolantMusic::enter() {
    needle_to_tuning();
    destrucion_de_beton = selected_sound == SON5;
    util::connect_method(this, "son6", "finished", "_on_son6_finished");
    tourne = retourne = false;
    angle_rotation = double(accordage);
}

void VolantMusic::contact_body(Node* body) {
    if (!body || !in_any(body, {"player", "bim", "cellule"})) return;
    restart_sound(sound_name());
    if (selected_sound == SON5) Badaboum();
}

void VolantMusic::contact_area(Node* area) {
    if (area && area->is_in_group("cellule")) {
        restart_sound(sound_name());
        if (selected_sound == SON5) Badaboum();
    }
    // Runs for an area of any group, and for null, which `pollution_rule()` rejects itself.
    pollution_rule(area);
}

void VolantMusic::Badaboum() {
    // Tested again although the contact handlers already did, because the method is registered and
    // can be called by name on a wheel with another sound.
    if (selected_sound != SON5) return;
    print("badaboum");
    shake_players();
    for (const NodeRef& r : util::group_members(get_tree(), nom_beton))
        if (!util::call_if_has(r.get(), "Toc_toc_toc")) print("no mur a peter");
}

// ---- VolantMusicV2 ----

const Volant::Kind& VolantMusicV2::kind() const { return kMusicV2; }

// The players are stopped by number, since `selected_sound` may still be out of range and name
// none of them. SON6 is valid for `VolantMusic` but not here, where it falls back to SON1.
void VolantMusicV2::set_initial_sound() {
    for (int i = 0; i < kind().sounds; ++i) stop_sound("son" + std::to_string(i + 1));
    if (selected_sound < SON1 || selected_sound >= kind().sounds) selected_sound = SON1;
}

void VolantMusicV2::next_sound() {
    // Must come before the index changes, as `sound_name()` is built from it. From SON5 the next
    // line computes (4 + 1) % 5 = 0, which is SON1.
    stop_sound(sound_name());
    selected_sound = (selected_sound + 1) % kind().sounds;
}

void VolantMusicV2::enter() {
    util::connect_method(this, "Accordage", "body_entered", "_on_Accordage_body_entered");
    util::connect_method(this, "Accordage", "body_exited", "_on_Accordage_body_exited");
    util::connect_method(this, "BoutonSample", "pressed", "_on_BoutonSample_pressed");
    set_initial_sound();
    tourne = retourne = false;
    angle_rotation = double(accordage);
}

// While `Regle_sample` is set, a use changes the sound and leaves the angle and direction flags
// alone. The cooldown of `ouvre_porte()` applies to both cases.
void VolantMusicV2::step() {
    if (!Regle_sample) {
        music_step();
        return;
    }
    next_sound();
    // Flips the button's look without its signal, so that showing the change does not itself count
    // as a press.
    if (auto* b = get_node_as<Button>("BoutonSample")) b->set_pressed_no_signal(!b->is_pressed());
}

void VolantMusicV2::contact_area(Node* area) {
    play("boum");
    restart_sound(sound_name());
    pollution_rule(area);
}

void VolantMusicV2::hold_area_entered(Node*) { restart_sound(sound_name()); }

// ---- VolantMusicV2_Kick ----

void VolantMusicV2_Kick::read_dancers() { danseurs_ = util::group_members(get_tree(), "danseur"); }

// The base `enter()` has to run first, because `music_step()` builds on the angle it sets. This
// wheel therefore starts one step past its tuning, with its sound playing and a direction set:
// `accordage` 0 gives 7° and `tourne` true.
void VolantMusicV2_Kick::enter() {
    VolantMusicV2::enter();
    read_dancers();
    if (auto* s = get_node_as<Node2D>("Sprite")) s->set_rotation_degrees(double(accordage));
    music_step();
}

void VolantMusicV2_Kick::contact_area(Node* area) {
    restart_sound(sound_name());
    // The list is read again at each kick, so dancers that joined or left the group since the last
    // one are taken into account.
    read_dancers();
    if (kick_shake) shake_players();
    for (const NodeRef& d : danseurs_)
        if (!util::call_if_has(d.get(), "_boom")) print("no boom");
    play("boum");
    restart_sound(sound_name());
    pollution_rule(area);
}

// Only the sound and the dancers react here: no shake, no animation, no pollution. Empty
// references are passed over silently, as the message needs the node's name.
void VolantMusicV2_Kick::hold_area_entered(Node*) {
    restart_sound(sound_name());
    read_dancers();
    for (const NodeRef& d : danseurs_)
        if (Node* n = d.get(); n && !util::call_if_has(n, "_boom"))
            print("Node does not have _boom method: ", n->get_name());
}

// ---- VolantTempoTrappe ----

const Volant::Kind& VolantTempoTrappe::kind() const { return kTempo; }

// The contact area is switched on for good, as this wheel does nothing at either end of the
// cooldown. With both flags cleared, `contact()` changes no tempo before the first step.
void VolantTempoTrappe::enter() {
    tourne = retourne = false;
    angle_rotation = double(accordage);
    set_contact(true);
}

void VolantTempoTrappe::contact(Node* n) {
    if (!n) return;
    // The group only decides the trace line; a node outside "tempo" that has the methods is sped
    // up or slowed down too.
    if (n->is_in_group("tempo")) print("trappe tempo en collision");
    if (tourne) util::call_if_has(n, "monte_tempo");
    if (retourne) util::call_if_has(n, "baisse_tempo");
}

MIR_REGISTER_SCRIPT(VolantMusic, "Objects/Volant/VolantMusic") {
    c.property("destrucion_de_beton", &VolantMusic::destrucion_de_beton);
    c.property("nom_beton", &VolantMusic::nom_beton);
    c.method("Badaboum", &VolantMusic::Badaboum);
    c.method("_on_son6_finished", &VolantMusic::_on_son6_finished);
}

MIR_REGISTER_SCRIPT(VolantMusicV2, "Objects/Volant/VolantMusicV2") {
    c.property("Regle_sample", &VolantMusicV2::Regle_sample);
    c.method("set_initial_sound", &VolantMusicV2::set_initial_sound);
    c.method("_on_Accordage_body_entered", &VolantMusicV2::_on_Accordage_body_entered);
    c.method("_on_Accordage_body_exited", &VolantMusicV2::_on_Accordage_body_exited);
    c.method("_on_BoutonSample_pressed", &VolantMusicV2::_on_BoutonSample_pressed);
}

MIR_REGISTER_SCRIPT(VolantMusicV2_Kick, "Objects/Volant/VolantMusicV2_Kick") {
    c.property("kick_shake", &VolantMusicV2_Kick::kick_shake);
}

MIR_REGISTER_SCRIPT(VolantTempoTrappe, "Objects/Volant/VolantTempoTrappe") {}

}  // namespace mir::game
