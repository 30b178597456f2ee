/*
 * Opens and closes a landing as the lift's platform enters and leaves its area, telling the lift
 * each time. Bodies outside the group "ascenseur", the hero for example, change nothing.
 */
#include "game/Objects/Ascenseur/Accueil_Ascenseur_voiture.h"

#include "game/Objects/common/mechanism.h"
#include "game/common/node_util.h"

namespace mir::game {

void Accueil_Ascenseur_voiture::ready() {
    util::connect_method(this, ".", "body_entered", "_on_body_entered");
    util::connect_method(this, ".", "body_exited", "_on_body_exited");
    util::play_animation(this, "AnimationPlayer", "ferme");
}

void Accueil_Ascenseur_voiture::_on_body_entered(Node* body) {
    if (!body || !body->is_in_group("ascenseur")) return;
    // The body is only the platform; the message goes to its parent, and is skipped if that has no
    // such method.
    util::call_if_has(body->get_parent(), "ascenseur_bas");
    util::play_animation(this, "AnimationPlayer", "ouvre");
}

void Accueil_Ascenseur_voiture::_on_body_exited(Node* body) {
    if (!body || !body->is_in_group("ascenseur")) return;
    util::call_if_has(body->get_parent(), "ascenseur_monte");
    util::play_animation(this, "AnimationPlayer", "ferme");
}

MIR_REGISTER_SCRIPT(Accueil_Ascenseur_voiture, "Objects/Ascenseur/Accueil_Ascenseur_voiture") {
    c.method("_on_body_entered", &Accueil_Ascenseur_voiture::_on_body_entered);
    c.method("_on_body_exited", &Accueil_Ascenseur_voiture::_on_body_exited);
}

}  // namespace mir::game
