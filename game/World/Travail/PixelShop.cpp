/*
 * Pays and charges the hero's pieces and hands out the speed pill. The truck adds a piece for a
 * delivery and the machine removes one for a finished sale, both through `Global`; the total is
 * changed first and `refresh_heroes` called after it, so the heroes update from the new value.
 * Finished signals time the rest: they end the truck's blinking, charge the sale and delete the
 * used pill.
 */
#include "game/World/Travail/PixelShop.h"

#include <cmath>

#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Global/Global.h"
#include "game/Objects/Vide_Grenier/LineProduct.h"
#include "game/World/Travail/pixel_common.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {
void refresh_heroes(SceneTree* tree) {
    for (const NodeRef& p : util::group_members(tree, "player")) util::call_if_has(p.get(), "update_nombre_piece");
}
}  // namespace

// ---- truck ----

void Camion::ready() {
    util::connect_method(this, "Son", "finished", "_on_Son_finished");
    util::set_caption(this, "Label", "x0");
    util::play_animation(this, "AnimationPlayer", "idle");
}

void Camion::process(double /*dt*/) { pixel::sort_by_height(*this); }

void Camion::Carton_puce() {
    ++compte_puce;
    // Without a `Global` the truck's own count still goes up, but no piece is paid.
    if (Global* g = Global::of(this)) g->collect_piece();
    util::set_caption(this, "Label", "x" + std::to_string(compte_puce));
    refresh_heroes(get_tree());
    util::play_sound(this, "Son");
    util::play_animation(this, "AnimationPlayer", "clignote");
}

// The end of the sound is what brings back "idle", so the blinking lasts as long as the sound.
void Camion::_on_Son_finished() { util::play_animation(this, "AnimationPlayer", "idle"); }

// ---- pill machine ----

void Machine_a_cachet::ready() {
    util::connect_method(this, "AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
    util::play_animation(this, "AnimationPlayer", "veille");
}

void Machine_a_cachet::process(double /*dt*/) { pixel::sort_by_height(*this); }

void Machine_a_cachet::distribution() { util::play_animation(this, "AnimationPlayer", "achat"); }

void Machine_a_cachet::prend_ton_cachet() { products::make(*this, names::kPixelPill, kPillAt); }

// Runs for every animation that ends, "veille" included, which is simply started again; only
// "achat" goes on to the charge.
void Machine_a_cachet::_on_AnimationPlayer_animation_finished(const std::string& anim) {
    util::play_animation(this, "AnimationPlayer", "veille");
    if (anim != "achat") return;
    if (Global* g = Global::of(this)) g->remove_piece();
    refresh_heroes(get_tree());
}

// ---- pill ----

void cachet_pixel::ready() {
    connect("body_entered", Callable(this, "_on_body_entered"));
    util::connect_method(this, "Timer", "timeout", "_on_Timer_timeout");
    util::connect_method(this, "Son", "finished", "_on_Son_finished");
    // Bodies that enter before the timeout get nothing. With no `Timer` the timeout would never
    // come, so the pill is active at once.
    if (auto* t = get_node_as<Timer>("Timer")) t->start();
    else cachet_actif = true;
}

void cachet_pixel::process(double /*dt*/) { pixel::sort_by_height(*this); }

void cachet_pixel::_on_body_entered(Node* body) {
    if (!body || !cachet_actif || cachet_pris || !body->has_property("speed")) return;
    const Value v = body->get("speed");
    if (!v.is_number()) return;
    // A whole-number speed keeps its type and loses the fraction: 10 becomes 13, and a second pill
    // turns 13 into 16 (from 16.9). The 1e-9 keeps a product that rounding leaves just under a
    // whole number from losing a unit.
    if (v.is_int()) body->set("speed", int64_t(std::trunc(double(v.as_int()) * kFactor + 1e-9)));
    else body->set("speed", v.as_float() * kFactor);
    // The hidden pill stays in the tree until its sound ends; this flag keeps a second body from
    // being sped up meanwhile.
    cachet_pris = true;
    hide();
    util::play_sound(this, "Son");
    util::call_if_has(body, "Cachet");
    // With no `Son` there is no finished signal to delete the pill later.
    if (!get_node_or_null("Son")) queue_free();
}

// ---- registration ----

MIR_REGISTER_SCRIPT(Camion, "World/Travail/Camion") {
    c.property("compte_puce", &Camion::compte_puce);
    c.method("Carton_puce", &Camion::Carton_puce);
    c.method("_on_Son_finished", &Camion::_on_Son_finished);
}

MIR_REGISTER_SCRIPT(Machine_a_cachet, "World/Travail/Machine_a_cachet") {
    c.method("distribution", &Machine_a_cachet::distribution);
    c.method("prend_ton_cachet", &Machine_a_cachet::prend_ton_cachet);
    c.method("_on_AnimationPlayer_animation_finished", &Machine_a_cachet::_on_AnimationPlayer_animation_finished);
}

MIR_REGISTER_SCRIPT(cachet_pixel, "World/Travail/cachet_pixel") {
    c.property("cachet_actif", &cachet_pixel::cachet_actif);
    c.property("cachet_pris", &cachet_pixel::cachet_pris);
    c.method("_on_body_entered", &cachet_pixel::_on_body_entered);
    c.method("_on_Timer_timeout", &cachet_pixel::_on_Timer_timeout);
    c.method("_on_Son_finished", &cachet_pixel::_on_Son_finished);
}

}  // namespace mir::game
