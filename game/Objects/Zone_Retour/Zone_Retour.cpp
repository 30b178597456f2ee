/*
 * Listens to its own body_entered signal and, when a body of "player" or "velo" comes in, takes
 * the group "zone_retour" over from the other zones.
 */
#include "game/Objects/Zone_Retour/Zone_Retour.h"

#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"

namespace mir::game {

void Zone_Retour::ready() {
    connect("body_entered", Callable::bound(this, [this](const Args& a) {
                if (!a.empty()) _on_body_entered(a[0].as_noderef().get());
            }));
}

void Zone_Retour::_on_body_entered(Node* body) {
    if (!body || !(body->is_in_group("player") || body->is_in_group("velo"))) return;
    // The others leave before this one joins; a zone touched again simply keeps its place.
    for (Node* other : get_tree()->get_nodes_in_group("zone_retour"))
        if (other != this) other->remove_from_group("zone_retour");
    if (!is_in_group("zone_retour")) add_to_group("zone_retour");
    print("zone_retour_activee");
}

MIR_REGISTER_SCRIPT(Zone_Retour, "Objects/Zone_Retour/Zone_Retour") {
    c.method("_on_body_entered", &Zone_Retour::_on_body_entered);
}

}  // namespace mir::game
