#include "game/Objects/Engrenage/Engrenage.h"

#include "game/Objects/common/mechanism.h"
#include "game/common/node_util.h"

namespace mir::game {

void CorpsEngrenage::ready() {
    home_ = get_global_position();
    set_linear_damp(10);
    set_angular_damp(0.1);
}

void CorpsEngrenage::physics_process(double) {
    set_global_position(home_);
    set_linear_velocity({0, 0});
}

void Engrenage::ready() {
    if (auto* body = get_node_as<RigidBody2D>("Corps")) body->applied_torque = vitesse_de_rotation;
    if (!clicks_) return;
    mech::hook(this, "Dents", "area_entered", "_on_Dents_area_entered");
    mech::hook(this, "Corps", "body_entered", "_on_Corps_body_entered");
}

void Engrenage::clique() { util::play_sound(this, "Son"); }

void Engrenage::_on_Dents_area_entered(Node* area) {
    if (area && area->is_in_group("engrenage")) clique();
}

void Engrenage::_on_Corps_body_entered(Node* body) {
    if (body && body->is_in_group("engrenage")) clique();
}

MIR_REGISTER_SCRIPT(CorpsEngrenage, "Objects/Engrenage/CorpsEngrenage") {}

MIR_REGISTER_SCRIPT(Engrenage, "Objects/Engrenage/Engrenage") {
    c.property("vitesse_de_rotation", &Engrenage::vitesse_de_rotation).exported();
    c.method("_on_Dents_area_entered", &Engrenage::_on_Dents_area_entered);
    c.method("_on_Corps_body_entered", &Engrenage::_on_Corps_body_entered);
}

MIR_REGISTER_SCRIPT(Engrenage_moyen_fou, "Objects/Engrenage/Engrenage_moyen_fou") {}

}  // namespace mir::game
