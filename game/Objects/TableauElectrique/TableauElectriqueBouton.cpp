/*
 * Starts a Life grid that enters the button's area and pauses one that leaves, while ouvre_porte
 * separately toggles the door animation. Both area handlers share the cooldown kept by the Timer
 * child.
 */
#include "game/Objects/TableauElectrique/TableauElectriqueBouton.h"

#include "engine/scene/timer.h"
#include "game/common/node_util.h"

namespace mir::game {

void TableauElectriqueBouton::ready() {
    if (Node* a = get_node_or_null("Area2D")) {
        a->connect("body_entered", Callable(this, "_on_Area2D_body_entered"));
        a->connect("body_exited", Callable(this, "_on_Area2D_body_exited"));
    }
    util::play_animation(this, "AnimationPlayer", "ferme");
}

void TableauElectriqueBouton::ouvre_porte() {
    // The animation is chosen from the old state, so the flag flips only afterwards.
    util::play_animation(this, "AnimationPlayer", isDoorOpen ? "ferme" : "ouvert");
    isDoorOpen = !isDoorOpen;
}

bool TableauElectriqueBouton::cooling() const {
    // Without a Timer child this reports false, so the button still works but has no cooldown.
    auto* t = get_node_as<Timer>("Timer");
    return t && !t->is_stopped();
}

void TableauElectriqueBouton::cool_down() {
    if (auto* t = get_node_as<Timer>("Timer")) t->start();
}

void TableauElectriqueBouton::_on_Area2D_body_entered(Node* body) {
    // A body lacking the method returns before cool_down, so unrelated bodies never use up the
    // cooldown.
    if (cooling() || !body || !body->has_method("CestPartiLeJeuDeLaVie")) return;
    body->call("CestPartiLeJeuDeLaVie");
    cool_down();
}

void TableauElectriqueBouton::_on_Area2D_body_exited(Node* body) {
    // A grid leaving the button is paused by the method the test looks for.
    if (cooling() || !body || !body->has_method("PauseLeJeuDeLaVie")) return;
    // The cooldown begins only after a call was made, and it blocks entries as well as exits.
    body->call("PauseLeJeuDeLaVie");
    cool_down();
}

MIR_REGISTER_SCRIPT(TableauElectriqueBouton, "Objects/TableauElectrique/TableauElectriqueBouton") {
    c.property("isDoorOpen", &TableauElectriqueBouton::isDoorOpen);
    c.method("ouvre_porte", &TableauElectriqueBouton::ouvre_porte);
    c.method("_on_Area2D_body_entered", &TableauElectriqueBouton::_on_Area2D_body_entered);
    c.method("_on_Area2D_body_exited", &TableauElectriqueBouton::_on_Area2D_body_exited);
}

}  // namespace mir::game
