/*
 * Turns a gear at a speed derived from `bpm`, while a separate flag decides whether it moves.
 * `Accelere` and `Ralenti` change `bpm` and recompute the speed at once, even with the motor off;
 * `physics_process` only reads the result. Code that writes `bpm` directly has to call
 * `calculate_rotation_speed` itself.
 */
#include "game/Objects/Engrenage/Engrenage_lourd.h"

#include "engine/core/log.h"
#include "game/Objects/common/mechanism.h"
#include "game/common/node_util.h"

namespace mir::game {

void Engrenage_lourd::ready() {
    util::connect_method(this, "Dents", "area_entered", "_on_Dents_area_entered");
    // Brings the speed in line with a `bpm` set before `ready`.
    calculate_rotation_speed();
}

void Engrenage_lourd::physics_process(double dt) {
    if (!en_route) return;
    // Scaled by the frame time: a `bpm` of 8 gives 6 degrees a second, one turn a minute.
    if (auto* body = get_node_as<Node2D>("Corps"))
        body->set_rotation_degrees(body->get_rotation_degrees() + double(vitesse_de_rotation) * dt);
}

void Engrenage_lourd::Allume_moteur() {
    print("Allume le moteur");
    en_route = true;
}

// A step may leave the speed unchanged because of the whole-number division: 8 gives 48 / 8 = 6,
// and 9 gives 54 / 8, also 6.
void Engrenage_lourd::Accelere() {
    ++bpm;
    calculate_rotation_speed();
}

// There is no lower limit: at 1 the speed is 6 / 8, cut to 0, and at -2 it is -1, which turns the
// gear the other way.
void Engrenage_lourd::Ralenti() {
    --bpm;
    calculate_rotation_speed();
}

void Engrenage_lourd::_on_Dents_area_entered(Node* area) {
    if (area && area->is_in_group("engrenage")) util::play_sound(this, "Son");
}

MIR_REGISTER_SCRIPT(Engrenage_lourd, "Objects/Engrenage/Engrenage_lourd") {
    c.property("bpm", &Engrenage_lourd::bpm).exported();
    c.property("vitesse_de_rotation", &Engrenage_lourd::vitesse_de_rotation);
    c.property("en_route", &Engrenage_lourd::en_route);
    c.method("calculate_rotation_speed", &Engrenage_lourd::calculate_rotation_speed);
    c.method("Allume_moteur", &Engrenage_lourd::Allume_moteur);
    c.method("Eteint_moteur", &Engrenage_lourd::Eteint_moteur);
    c.method("Accelere", &Engrenage_lourd::Accelere);
    c.method("Ralenti", &Engrenage_lourd::Ralenti);
    c.method("_on_Dents_area_entered", &Engrenage_lourd::_on_Dents_area_entered);
}

}  // namespace mir::game
