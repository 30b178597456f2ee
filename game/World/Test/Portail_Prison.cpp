/*
 * Toggles a player's membership of "fugitif" on each entry. Leaving changes nothing, so a second
 * entry restores the first state.
 */
#include "game/World/Test/Portail_Prison.h"

namespace mir::game {

void Portail_Prison::ready() { connect("body_entered", Callable(this, "_on_body_entered")); }

void Portail_Prison::_on_body_entered(Node* body) {
    if (!body || !body->is_in_group("player")) return;
    if (body->is_in_group("fugitif")) body->remove_from_group("fugitif");
    else body->add_to_group("fugitif");
}

MIR_REGISTER_SCRIPT(Portail_Prison, "World/Test/Portail_Prison") {
    c.method("_on_body_entered", &Portail_Prison::_on_body_entered);
}

}  // namespace mir::game
