/*
 * Subscribes to its own body_entered signal and shifts a "player" body sideways in one jump as it
 * enters.
 */
#include "game/Objects/Zone_Retour/Zone_Retour_Arriere.h"

#include "engine/core/log.h"

namespace mir::game {

void Zone_Retour_Arriere::ready() {
    connect("body_entered", Callable::bound(this, [this](const Args& a) {
                if (!a.empty()) _on_body_entered(a[0].as_noderef().get());
            }));
}

void Zone_Retour_Arriere::_on_body_entered(Node* body) {
    auto* b = dynamic_cast<Node2D*>(body);
    if (!b || !b->is_in_group("player")) return;
    // Only x changes: with the default 900, a body at (1000, 300) lands at (100, 300). A negative
    // distance_retour would move it right.
    Vector2 p = b->get_global_position();
    b->set_global_position({p.x - distance_retour, p.y});
    print("player retour arriere de :", distance_retour);
}

MIR_REGISTER_SCRIPT(Zone_Retour_Arriere, "Objects/Zone_Retour/Zone_Retour_Arriere") {
    c.property("distance_retour", &Zone_Retour_Arriere::distance_retour).exported();
    c.method("_on_body_entered", &Zone_Retour_Arriere::_on_body_entered);
}

}  // namespace mir::game
