/*
 * Handles three petrol hazards that act on what touches them by calling methods by name. The still
 * pool waits on a timer before petrocontact, then passes augmente_temps on to pools at its own
 * height. The flammable pool calls petrocontact until a flame lights it, then spreads fire
 * instead. The drip splashes and contacts the hero at once, and tells him when he leaves.
 */
#include "game/World/decors/elements/Eau_noire_anim.h"

#include "engine/render/particles.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/World/decors/elements/hazard.h"
#include "game/common/names.h"
#include "game/common/node_util.h"
#include "game/common/replacement.h"

namespace mir::game {

namespace {
// Null counts as being in no group, so callers need no check of their own.
bool in(const Node* n, const char* group) { return n && n->is_in_group(group); }
}  // namespace

// ---- the still pool --------------------------------------------------------------------------

void Eau_noire_anim::ready() {
    util::connect_method(this, ".", "body_entered", "_on_body_entered");
    util::connect_method(this, ".", "body_exited", "_on_body_exited");
    util::connect_method(this, "Timer", "timeout", "_on_Timer_timeout");
    hazard::loop_sound(this, "Son");
}

void Eau_noire_anim::_on_body_entered(Node* body) {
    // Only a node that has petrocontact is remembered, because the timeout calls it without asking
    // again.
    if (!body || !body->has_method("petrocontact")) return;
    toucher = NodeRef(body);
    // A running timer is not restarted: coming back before it ends does not postpone the contact,
    // and a second body takes over the countdown already under way.
    if (auto* t = get_node_as<Timer>("Timer"); t && t->is_stopped()) {
        t->set_wait_time(temps_de_contact);
        t->start();
    }
}

// The timer is left running; with no toucher its timeout does nothing.
void Eau_noire_anim::_on_body_exited(Node*) { toucher = NodeRef(); }

void Eau_noire_anim::_on_Timer_timeout() {
    Node* body = toucher.get();
    if (!util::is_kept(body)) return;
    body->call("petrocontact");
    augmente_temps();
    const double y = get_global_position().y;
    for (const NodeRef& ref : util::group_members(get_tree(), "eau_noire")) {
        auto* pool = dynamic_cast<Node2D*>(ref.get());
        // The heights must match exactly, so pools laid in one row react together and one half a
        // pixel lower is left out.
        if (pool && pool->get_global_position().y == y) util::call_if_has(pool, "augmente_temps");
    }
}

// ---- the flammable pool ----------------------------------------------------------------------

void Eau_noire_anim_inflamable::ready() {
    util::connect_method(this, ".", "body_entered", "_on_body_entered");
    util::connect_method(this, ".", "area_entered", "_on_area_entered");
    util::connect_method(this, "AreaFeu", "body_entered", "_on_AreaFeu_entered");
    util::connect_method(this, "AreaFeu", "area_entered", "_on_AreaFeu_entered");
    util::connect_method(this, "VisibilityNotifier2D", "screen_entered", "_on_VisibilityNotifier2D_screen_entered");
    // Starts unlit whatever the scene shows: no smoke, and both fire sprites hidden.
    if (auto* smoke = get_node_as<CPUParticles2D>("fumee_blanche")) smoke->set_emitting(false);
    util::set_shown(this, "Surface_feu", false);
    util::set_shown(this, "CouleurFeu", false);
    hazard::loop_sound(this, "Son");
}

void Eau_noire_anim_inflamable::feu() {
    // Lighting happens once; a second flame neither restarts the animation nor repeats the switch
    // of sprites.
    if (en_feu) return;
    // In this group the pool is itself a flame, so another flammable pool it touches can catch
    // fire from it.
    add_to_group("flamme");
    for (const char* still : {"Surface", "Surface2", "Surface4", "Couleur"}) util::set_shown(this, still, false);
    util::set_shown(this, "Surface_feu", true);
    util::set_shown(this, "CouleurFeu", true);
    en_feu = true;
    util::play_animation(this, "AnimationPlayer", "bouge_zone_feu");
    if (auto* smoke = get_node_as<CPUParticles2D>("fumee_blanche")) smoke->set_emitting(true);
}

// The pool's state decides first, then the kind of node; the flag tells bodies from areas, which
// fire reaches by different calls.
void Eau_noire_anim_inflamable::touched(Node* n, bool body) {
    if (!n) return;
    if (en_feu) {
        if (body) {
            hazard::burn(n);
        } else {
            util::call_if_has(n, "feu");
            // The parent is asked as well, since feu may sit on the node that owns the area.
            util::call_if_has(n->get_parent(), "feu");
        }
        return;
    }
    // Tested before petrocontact, so a flaming node lights the pool and gets no petrocontact.
    if (in(n, "flamme")) {
        feu();
        return;
    }
    util::call_if_has(n, "petrocontact");
}

void Eau_noire_anim_inflamable::_on_body_entered(Node* body) { touched(body, true); }
void Eau_noire_anim_inflamable::_on_area_entered(Node* area) { touched(area, false); }

// This zone only lights the pool; petrocontact and burning stay with the pool's own signals.
void Eau_noire_anim_inflamable::_on_AreaFeu_entered(Node* n) {
    if (!en_feu && in(n, "flamme")) feu();
}

void Eau_noire_anim_inflamable::_on_VisibilityNotifier2D_screen_entered() {
    if (en_feu) return;
    // Looks at what already overlaps, since a body that entered earlier raises no new signal when
    // it joins the group. The first flame found is enough.
    for (Node* b : get_overlapping_bodies())
        if (in(b, "flamme")) return feu();
}

// ---- the drip --------------------------------------------------------------------------------

void Petrocoule::ready() {
    util::connect_method(this, ".", "body_entered", "_on_body_entered");
    util::connect_method(this, ".", "body_exited", "_on_body_exited");
}

void Petrocoule::_on_body_entered(Node* body) {
    if (!in(body, "player")) return;
    // The splash goes where the hero is, not where the drip is; a player node that is no Node2D
    // gets petrocontact without it.
    if (auto* b = dynamic_cast<Node2D*>(body))
        replacement::drop_in_root(*this, names::kSplash, b->get_global_position());
    util::call_if_has(body, "petrocontact");
}

void Petrocoule::_on_body_exited(Node* body) {
    // Closes the contact begun on entry, for the hero only.
    if (in(body, "player")) util::call_if_has(body, "petrocontact_stop");
}

// ready() connects the handlers by these names, so both must change together.
MIR_REGISTER_SCRIPT(Eau_noire_anim, names::kPetrolPool) {
    c.property("temps_de_contact", &Eau_noire_anim::temps_de_contact).exported();
    c.method("augmente_temps", &Eau_noire_anim::augmente_temps);
    c.method("_on_body_entered", &Eau_noire_anim::_on_body_entered);
    c.method("_on_body_exited", &Eau_noire_anim::_on_body_exited);
    c.method("_on_Timer_timeout", &Eau_noire_anim::_on_Timer_timeout);
}

MIR_REGISTER_SCRIPT(Eau_noire_anim_inflamable, names::kFlammablePetrol) {
    c.property("en_feu", &Eau_noire_anim_inflamable::en_feu);
    c.method("feu", &Eau_noire_anim_inflamable::feu);
    c.method("_on_body_entered", &Eau_noire_anim_inflamable::_on_body_entered);
    c.method("_on_area_entered", &Eau_noire_anim_inflamable::_on_area_entered);
    c.method("_on_AreaFeu_entered", &Eau_noire_anim_inflamable::_on_AreaFeu_entered);
    c.method("_on_VisibilityNotifier2D_screen_entered",
             &Eau_noire_anim_inflamable::_on_VisibilityNotifier2D_screen_entered);
}

MIR_REGISTER_SCRIPT(Petrocoule, names::kPetrolDrip) {
    c.method("_on_body_entered", &Petrocoule::_on_body_entered);
    c.method("_on_body_exited", &Petrocoule::_on_body_exited);
}

}  // namespace mir::game
