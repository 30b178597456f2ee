/*
 * Hands the gear's torque to its body once, then lets contacts with other gears trigger the sound.
 */
#include "game/Objects/Engrenage/Engrenage.h"

#include "engine/physics/physics_body_2d.h"
#include "game/Objects/common/mechanism.h"
#include "game/common/node_util.h"

namespace mir::game {

void Engrenage::ready() {
    // Read only here: a later change of `vitesse_de_rotation` does not reach the body by itself.
    if (auto* body = get_node_as<RigidBody2D>("Corps")) body->applied_torque = vitesse_de_rotation;
    // A silent gear simply never connects its signals, so `clicks_` has to be set before `ready`,
    // as a constructor can do.
    if (!clicks_) return;
    util::connect_method(this, "Dents", "area_entered", "_on_Dents_area_entered");
    util::connect_method(this, "Corps", "body_entered", "_on_Corps_body_entered");
}

void Engrenage::clique() { util::play_sound(this, "Son"); }

void Engrenage::_on_Dents_area_entered(Node* area) {
    if (area && area->is_in_group("engrenage")) clique();
}

void Engrenage::_on_Corps_body_entered(Node* body) {
    if (body && body->is_in_group("engrenage")) clique();
}

MIR_REGISTER_SCRIPT(Engrenage, "Objects/Engrenage/Engrenage") {
    c.property("vitesse_de_rotation", &Engrenage::vitesse_de_rotation).exported();
    c.method("_on_Dents_area_entered", &Engrenage::_on_Dents_area_entered);
    c.method("_on_Corps_body_entered", &Engrenage::_on_Corps_body_entered);
}

}  // namespace mir::game
