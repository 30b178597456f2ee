/*
 * Takes a one-time pickup from the hero's arrival to its removal: the area stores who came, the
 * hand feeds that hero, and the end of `Son` starts the departure.
 */
#include "game/Objects/Produit/Gelule.h"

#include "game/Global/Global.h"
#include "game/Objects/common/pickup.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

void Gelule::ready() {
    util::connect_method(this, "Zone", "body_entered", "_on_Zone_body_entered");
    util::connect_method(this, "Son", "finished", "_on_Son_finished");
    util::play_animation(this, "AnimationPlayer", "gelule_item");
}

void Gelule::_on_Zone_body_entered(Node* body) {
    if (body && body->is_in_group("player")) hero = NodeRef(body);
}

void Gelule::ouvre_porte() {
    Node* h = hero.get();
    if (!h || deja_mange || !h->has_method("Mange_gelule")) return;
    // Set before the call, so a second use made from within `Mange_gelule` stops at the guard.
    deja_mange = true;
    h->call("Mange_gelule");
    util::play_sound(this, "Son");
    if (Global* g = Global::of(this)) g->gelule();
    hide();
    // Without `Son` no "finished" signal can come, so the handler is called directly.
    if (!get_node_or_null("Son")) _on_Son_finished();
}

void Gelule::_on_Son_finished() {
    if (deja_mange) pickup::leave_after_sound(*this, "Son2", true);
}

MIR_REGISTER_SCRIPT(Gelule, names::kCapsule) {
    c.property("deja_mange", &Gelule::deja_mange);
    c.method("ouvre_porte", &Gelule::ouvre_porte);
    c.method("_on_Zone_body_entered", &Gelule::_on_Zone_body_entered);
    c.method("_on_Son_finished", &Gelule::_on_Son_finished);
}

}  // namespace mir::game
