/*
 * Controls the nodes of the group "moteur" from two speed pads, an activation zone and an on/off
 * button. `ready` collects the motors into one list that everything else goes through, so a motor
 * joining the group later is not reached. The pads only set flags, which `physics_process` turns
 * into speed steps paced by `AdjustmentTimer`. Switching goes through `all_motors`, called by the
 * button with the flipped `en_route`, by `ouvre_porte` with the flipped `bouton_presse`, and by
 * `stop`.
 */
#include "game/Objects/Engrenage/Interrupteur_Engrenage.h"

#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/render/text.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Objects/common/mechanism.h"
#include "game/common/node_util.h"

namespace mir::game {

void Interrupteur_Engrenage::ready() {
    util::connect_method(this, "Plus", "body_entered", "_on_Plus_body_entered");
    // Both pads share one exit handler, because leaving either one restores the same state.
    util::connect_method(this, "Plus", "body_exited", "_on_Pad_body_exited");
    util::connect_method(this, "Moins", "body_entered", "_on_Moins_body_entered");
    util::connect_method(this, "Moins", "body_exited", "_on_Pad_body_exited");
    util::connect_method(this, "Activation", "body_entered", "_on_Activation_body_entered");
    util::connect_method(this, "Activation", "body_exited", "_on_Activation_body_exited");
    util::connect_method(this, "BoutonOnOff", "pressed", "_on_BoutonOnOff_pressed");
    // Emptied first, so that running `ready` again would not list a motor twice.
    nodes_moteur.clear();
    if (get_tree())
        for (Node* m : get_tree()->get_nodes_in_group("moteur")) {
            nodes_moteur.emplace_back(m);
            print("moteur : ", m->get_path());
        }
    affiche_vitesse();
    // Comes after the list is filled, as it switches off the motors found there.
    stop();
}

void Interrupteur_Engrenage::affiche_vitesse() {
    auto* label = get_node_as<Label2D>("Vitesse");
    if (!label) return;
    // Searched from the back, skipping references that are gone: with motors at 8, 8 and 12 the
    // label shows 12. With no live motor the text stays as it was.
    for (auto it = nodes_moteur.rbegin(); it != nodes_moteur.rend(); ++it)
        if (Node* m = it->get()) {
            label->text = std::to_string(m->get("bpm").as_int());
            return;
        }
}

// Changes the flag and the picture only; callers pass the state on to the motors themselves.
void Interrupteur_Engrenage::set_button(bool pressed) {
    bouton_presse = pressed;
    if (auto* s = get_node_as<Sprite>("Bouton")) s->set_frame(pressed ? 1 : 0);
}

// The rest picture is 0 and 1. Frame 2 goes to the second sprite on the plus pad and to the first
// on the minus pad.
void Interrupteur_Engrenage::pads(int plus_frame, int minus_frame) {
    if (auto* s = get_node_as<Sprite>("BoutonTEmpo")) s->set_frame(plus_frame);
    if (auto* s = get_node_as<Sprite>("BoutonTEmpo2")) s->set_frame(minus_frame);
}

void Interrupteur_Engrenage::all_motors(bool on) {
    const char* method = on ? "Allume_moteur" : "Eteint_moteur";
    for (const NodeRef& r : nodes_moteur) {
        Node* m = r.get();
        // A call that fails is logged, with "null" for a reference that is gone, and the loop goes
        // on to the next motor.
        if (!util::call_if_has(m, method)) {
            print("Méthode ", method, " non trouvée ou noeud non valide:", m ? m->get_path() : std::string("null"));
            continue;
        }
        // Reached once per motor that took the call, for switching off as well as on.
        util::play_sound(this, "Son");
    }
}

void Interrupteur_Engrenage::physics_process(double) {
    auto* timer = get_node_as<Timer>("AdjustmentTimer");
    // While the timer runs no step is taken, so standing on a pad gives one step per wait time.
    // Without a timer node there is a step every physics frame.
    if (timer && !timer->is_stopped()) return;
    auto adjust = [&](const char* method) {
        for (const NodeRef& r : nodes_moteur) {
            Node* m = r.get();
            // `Allume_moteur` serves as the mark of a real motor, whichever method is about to be
            // called.
            if (!m || !m->has_method("Allume_moteur")) continue;
            m->call(method);
            affiche_vitesse();
            // Starting the timer inside the loop does not hold back the remaining motors, since it
            // is only checked at the top of the frame.
            if (timer) timer->start();
            util::play_sound(this, "Son_Bouton");
        }
    };
    // `pad_entered` never leaves both flags set, but they are also open as properties; with both
    // on, a `bpm` of 8 goes to 7 and back to 8.
    if (Regle_Vitesse_Moins) adjust("Ralenti");
    if (Regle_Vitesse_Plus) adjust("Accelere");
}

void Interrupteur_Engrenage::ouvre_porte() {
    // Does nothing unless the player stands in the activation zone.
    if (!Regle_Activation) return;
    print("Interrupteur engrenage activé");
    set_button(!bouton_presse);
    // `set_button` has already flipped `bouton_presse`, so this reads the new state: from
    // released, the motors go on.
    all_motors(bouton_presse);
}

void Interrupteur_Engrenage::_on_BoutonOnOff_pressed() {
    en_route = !en_route;
    set_button(en_route);  // the button is a toggle: a press from off leaves it down
    all_motors(en_route);
}

// The motors go off with the button released; the switch's own `en_route` goes with them, so
// the next press on the button switches them on again.
void Interrupteur_Engrenage::stop() {
    set_button(false);
    en_route = false;
    all_motors(false);
}

void Interrupteur_Engrenage::pad_entered(Node* body, bool plus) {
    // Runs before the player check, so any body entering a pad refreshes the label.
    affiche_vitesse();
    if (!mech::is_player(body)) return;
    if (plus) pads(0, 2);
    else pads(2, 1);
    util::play_sound(this, "Son_Bouton");
    // One flag is set and the other cleared together, so the last pad entered decides the
    // direction.
    Regle_Vitesse_Plus = plus;
    Regle_Vitesse_Moins = !plus;
}

void Interrupteur_Engrenage::_on_Pad_body_exited(Node* body) {
    if (!mech::is_player(body)) return;
    pads(0, 1);
    // Leaving a pad also ends the activation, so `ouvre_porte` needs the zone to be entered again.
    Regle_Vitesse_Plus = Regle_Vitesse_Moins = Regle_Activation = false;
}

void Interrupteur_Engrenage::_on_Activation_body_entered(Node* body) {
    if (mech::is_player(body)) Regle_Activation = true;
}

void Interrupteur_Engrenage::_on_Activation_body_exited(Node* body) {
    // The speed flags go too, which stops further steps from the next frame on.
    if (mech::is_player(body)) Regle_Vitesse_Plus = Regle_Vitesse_Moins = Regle_Activation = false;
}

MIR_REGISTER_SCRIPT(Interrupteur_Engrenage, "Objects/Engrenage/Interrupteur_Engrenage") {
    c.property("Regle_Vitesse_Plus", &Interrupteur_Engrenage::Regle_Vitesse_Plus);
    c.property("Regle_Vitesse_Moins", &Interrupteur_Engrenage::Regle_Vitesse_Moins);
    c.property("Regle_Activation", &Interrupteur_Engrenage::Regle_Activation);
    c.property("en_route", &Interrupteur_Engrenage::en_route);
    c.property("bouton_presse", &Interrupteur_Engrenage::bouton_presse);
    c.method("ouvre_porte", &Interrupteur_Engrenage::ouvre_porte);
    c.method("start", &Interrupteur_Engrenage::start);
    c.method("stop", &Interrupteur_Engrenage::stop);
    c.method("affiche_vitesse", &Interrupteur_Engrenage::affiche_vitesse);
    c.method("_on_Plus_body_entered", &Interrupteur_Engrenage::_on_Plus_body_entered);
    c.method("_on_Moins_body_entered", &Interrupteur_Engrenage::_on_Moins_body_entered);
    c.method("_on_Pad_body_exited", &Interrupteur_Engrenage::_on_Pad_body_exited);
    c.method("_on_Activation_body_entered", &Interrupteur_Engrenage::_on_Activation_body_entered);
    c.method("_on_Activation_body_exited", &Interrupteur_Engrenage::_on_Activation_body_exited);
    c.method("_on_BoutonOnOff_pressed", &Interrupteur_Engrenage::_on_BoutonOnOff_pressed);
}

}  // namespace mir::game
