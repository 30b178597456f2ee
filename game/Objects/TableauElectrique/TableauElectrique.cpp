/*
 * Runs the electric panel: entering the open panel's area can electrocute a hero once and shut it,
 * while ouvre_porte toggles it. Both paths share isDoorOpen, which must follow the animation last
 * played.
 */
#include "game/Objects/TableauElectrique/TableauElectrique.h"

#include "game/common/node_util.h"
#include "game/common/names.h"

namespace mir::game {

void TableauElectrique::ready() {
    if (Node* a = get_node_or_null("Area2D")) a->connect("body_entered", Callable(this, "_on_Area2D_body_entered"));
    util::play_animation(this, "AnimationPlayer", decale ? "ouvert2" : "ouvert");
    // Resets the state to match the animation just started, whatever value the property held
    // before.
    isDoorOpen = true;
}

void TableauElectrique::ouvre_porte() {
    util::play_animation(this, "AnimationPlayer", isDoorOpen ? "ferme" : "ouvert");
    isDoorOpen = !isDoorOpen;
}

void TableauElectrique::_on_Area2D_body_entered(Node* body) {
    // Closing below makes this guard reject later entries until ouvre_porte opens the panel again.
    if (!isDoorOpen || !body || !body->is_in_group(names::kPlayer) || !body->has_method("electrocute")) return;
    body->call("electrocute");
    util::play_animation(this, "AnimationPlayer", "ferme");
    isDoorOpen = false;
}

MIR_REGISTER_SCRIPT(TableauElectrique, "Objects/TableauElectrique/TableauElectrique") {
    c.property("isDoorOpen", &TableauElectrique::isDoorOpen);
    c.property("decale", &TableauElectrique::decale).exported();
    c.method("ouvre_porte", &TableauElectrique::ouvre_porte);
    c.method("_on_Area2D_body_entered", &TableauElectrique::_on_Area2D_body_entered);
}

}  // namespace mir::game
