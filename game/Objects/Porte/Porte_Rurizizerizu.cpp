/*
 * Turns the hero's entry and exit into two animations, without storing whether the door is open.
 */
#include "game/Objects/Porte/Porte_Rurizizerizu.h"

#include "game/Objects/common/mechanism.h"
#include "game/common/node_util.h"

namespace mir::game {

// The handlers are found by name, so a renamed one must change here and in the registration.
void Porte_Rurizizerizu::ready() {
    util::connect_method(this, "Area2D", "body_entered", "_on_Area2D_body_entered");
    util::connect_method(this, "Area2D", "body_exited", "_on_Area2D_body_exited");
}

void Porte_Rurizizerizu::_on_Area2D_body_entered(Node* body) {
    if (mech::is_player(body)) util::play_animation(this, "AnimationPlayer", "ouvre");
}

void Porte_Rurizizerizu::_on_Area2D_body_exited(Node* body) {
    // The same test as on entry, so another visitor leaving does not shut the door.
    if (mech::is_player(body)) util::play_animation(this, "AnimationPlayer", "ferme");
}

MIR_REGISTER_SCRIPT(Porte_Rurizizerizu, "Objects/Porte/Porte_Rurizizerizu") {
    c.method("_on_Area2D_body_entered", &Porte_Rurizizerizu::_on_Area2D_body_entered);
    c.method("_on_Area2D_body_exited", &Porte_Rurizizerizu::_on_Area2D_body_exited);
}

}  // namespace mir::game
