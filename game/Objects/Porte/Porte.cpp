/*
 * Ties the talk zone to the dialog: the zone's two signals maintain `hero_in_zone`, and the
 * physics step polls "up" while that flag is set. The signals name their handlers by string, so
 * those names must match the ones registered at the bottom.
 */
#include "game/Objects/Porte/Porte.h"

#include "engine/input/input.h"
#include "engine/scene/scene_tree.h"
#include "game/Objects/common/mechanism.h"
#include "game/common/node_util.h"

namespace mir::game {

void Porte::ready() {
    Ouvrable::ready();
    util::connect_method(this, "ZoneDialogue", "body_entered", "_on_ZoneDialogue_body_entered");
    util::connect_method(this, "ZoneDialogue", "body_exited", "_on_ZoneDialogue_body_exited");
}

void Porte::physics_process(double) {
    SceneTree* tree = get_tree();
    // The running-dialog test keeps a press of "up" during letter entry from starting the talk
    // again.
    if (!hero_in_zone || !tree || tree->is_paused() || Talker::dialog_running(tree)) return;
    if (Input::of(*tree).is_action_just_pressed("up")) Dialogue();
}

void Porte::_on_ZoneDialogue_body_entered(Node* body) {
    if (mech::is_player(body)) hero_in_zone = true;
}

void Porte::_on_ZoneDialogue_body_exited(Node* body) {
    // Other bodies leave the flag alone, so one leaving does not cut off a hero still inside.
    if (mech::is_player(body)) hero_in_zone = false;
}

MIR_REGISTER_SCRIPT(Porte, "Objects/Porte/Porte") {
    register_talker_properties(c);
    c.property("hero_in_zone", &Porte::hero_in_zone);
    c.method("Dialogue", &Porte::Dialogue);
    c.method("dialog_listener", &Porte::dialog_listener);
    c.method("_on_ZoneDialogue_body_entered", &Porte::_on_ZoneDialogue_body_entered);
    c.method("_on_ZoneDialogue_body_exited", &Porte::_on_ZoneDialogue_body_exited);
}

}  // namespace mir::game
