/*
 * Counts hits on a target with a short red flash, and tells bodies when they enter or leave a pump
 * zone. Both public hit methods of Cible_Tir lead to hit(), which starts the countdown that
 * physics_process() runs down.
 */
#include "game/World/Test/Cible_Tir.h"

#include <string>

#include "engine/render/text.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

void Cible_Tir::MasqueObligatoire(Vector2 /*impact_force*/) { hit(); }
void Cible_Tir::craquage() { hit(); }

void Cible_Tir::hit() {
    ++coups;
    // Set rather than added to, so a hit during the flash restarts it at 0.3 s.
    rougeur = FLASH;
    util::set_caption(this, "Compte", std::to_string(coups));
    util::play_sound(this, "Son");
    if (auto* d = get_node_as<CanvasItem>("Dessin")) d->modulate = Color{1, 0.3, 0.3, 1};
}

void Cible_Tir::physics_process(double dt) {
    // At 0 or below no flash is running, so the normal colour is put back once, on the step that
    // ends the countdown.
    if (rougeur <= 0) return;
    rougeur -= dt;
    if (rougeur <= 0)
        if (auto* d = get_node_as<CanvasItem>("Dessin")) d->modulate = Color{1, 1, 1, 1};
}

MIR_REGISTER_SCRIPT(Cible_Tir, "World/Test/Cible_Tir") {
    c.property("coups", &Cible_Tir::coups);
    c.method("MasqueObligatoire", &Cible_Tir::MasqueObligatoire);
    c.method("craquage", &Cible_Tir::craquage);
}

void Zone_Pompe::ready() {
    // These names must match the methods registered below.
    connect("body_entered", Callable(this, "_on_body_entered"));
    connect("body_exited", Callable(this, "_on_body_exited"));
}

void Zone_Pompe::_on_body_entered(Node* body) {
    if (body && (body->is_in_group(names::kPlayer) || body->is_in_group(names::kEnemies)))
        util::call_if_has(body, "stop");
}

// Unlike entry, leaving has no group test.
void Zone_Pompe::_on_body_exited(Node* body) { util::call_if_has(body, "fin_controle_de_q"); }

MIR_REGISTER_SCRIPT(Zone_Pompe, "World/Test/Zone_Pompe") {
    c.method("_on_body_entered", &Zone_Pompe::_on_body_entered);
    c.method("_on_body_exited", &Zone_Pompe::_on_body_exited);
}

}  // namespace mir::game
