/*
 * Adds a one-time trigger to the cage: the first enemy in the zone sets up the dialog and starts
 * the talk through `talker`. `zone_faite` guards against a second run.
 */
#include "game/Objects/Cage/CageIntro.h"

#include "engine/dialog/dialog_system.h"
#include "engine/scene/scene_tree.h"
#include "game/Objects/common/mechanism.h"
#include "game/common/node_util.h"

namespace mir::game {

void CageIntro::ready() {
    // The base step must stay, as this override replaces it.
    Cage::ready();
    util::connect_method(this, "ZOneLibereLapin", "body_entered", "_on_ZOneLibereLapin_body_entered");
}

void CageIntro::_on_ZOneLibereLapin_body_entered(Node* body) {
    // The flag is set only after all these tests pass, so a hero walking in, or an entry outside
    // the tree, does not use up the single firing.
    if (zone_faite || !body || !body->is_in_group("ennemis") || !get_tree()) return;
    zone_faite = true;
    util::call_if_has(body, "Content");
    auto& dialog = get_tree()->service<DialogSystem>();
    dialog.change_timeline(names::kLapiwifiTimeline);
    // The timeline and this variable are set before `start_talk()`, so the talk begins with both
    // in place.
    dialog.set_variable("Lapiwifi/Compteur", 2);
    mech::set_shapes_enabled(get_node_or_null("ZOneLibereLapin"), false, true);
    start_talk(talker, this);
}

MIR_REGISTER_SCRIPT(CageIntro, "Objects/Cage/CageIntro") {
    register_talker_properties(c);
    c.property("zone_faite", &CageIntro::zone_faite);
    c.method("dialog_listener", &CageIntro::dialog_listener);
    c.method("_on_ZOneLibereLapin_body_entered", &CageIntro::_on_ZOneLibereLapin_body_entered);
}

}  // namespace mir::game
