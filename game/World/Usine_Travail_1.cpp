/*
 * Starts and loops the level's sounds, opens the wipe and connects two drop zones to handlers that
 * pass the request on to whatever entered.
 */
#include "game/World/Usine_Travail_1.h"

#include "game/UI/Transition/Transition.h"
#include "game/World/common/level.h"
#include "game/common/node_util.h"

namespace mir::game {

void Usine_Travail_1::ready() {
    for (const char* s : kAmbience) util::play_sound(this, s);
    util::loop_sounds(this, {kAmbience[0], kAmbience[1], kAmbience[2]});
    if (Transition* t = level::transition_of(this)) t->open(1.0, 0.25);
    // Both signals share one handler, so it takes a plain Node: a body and an area are treated
    // alike.
    util::connect_method(this, "Zone_Carton_vide", "body_entered", "_on_Zone_Carton_vide_entered");
    util::connect_method(this, "Zone_Carton_vide", "area_entered", "_on_Zone_Carton_vide_entered");
    // Only bodies are connected here; an area entering this zone triggers nothing.
    util::connect_method(this, "Zone_Stock_composant", "body_entered", "_on_Zone_Stock_composant_body_entered");
}

// The entering node does the dropping; one without the method is left alone.
void Usine_Travail_1::_on_Zone_Carton_vide_entered(Node* n) { util::call_if_has(n, "_create_carton"); }

void Usine_Travail_1::_on_Zone_Stock_composant_body_entered(Node* body) { util::call_if_has(body, "_create_puce"); }

MIR_REGISTER_SCRIPT(Usine_Travail_1, "World/Usine_Travail_1") {
    c.method("_on_Zone_Carton_vide_entered", &Usine_Travail_1::_on_Zone_Carton_vide_entered);
    c.method("_on_Zone_Stock_composant_body_entered", &Usine_Travail_1::_on_Zone_Stock_composant_body_entered);
}

}  // namespace mir::game
