/*
 * Ties the area's body signals to a talker: entry starts a dialog, exit ends it, and the strings
 * of the running dialog arrive through dialog_listener. The HUD is hidden only when start returns
 * true, and both ways out show it again.
 */
#include "game/Dialog/DialogArea.h"

#include "engine/scene/scene_tree.h"
#include "game/common/hud.h"

namespace mir::game {

void DialogArea::ready() {
    // These strings must match the method names registered at the end, or the signals find nothing
    // to call.
    connect("body_entered", Callable(this, "_on_body_entered"));
    connect("body_exited", Callable(this, "_on_body_exited"));
}

void DialogArea::process(double) { Talker::write_clock(get_tree()); }

void DialogArea::_on_body_entered(Node* body) {
    if (!body || !body->is_in_group("player")) return;
    if (!talker.start(talker.dialog_start)) return;
    hud::set_visible_by_path(get_tree(), talker.usine_choice, hud::three_elements(), false);
}

void DialogArea::_on_body_exited(Node* body) {
    SceneTree* tree = get_tree();
    if (!tree) return;
    tree->set_pause(false);
    if (!body || !body->is_in_group("player")) return;
    Talker::end_to_idle(tree);
    hud::set_visible_by_path(tree, talker.usine_choice, hud::three_elements(), true);
}

void DialogArea::dialog_listener(const std::string& s) {
    if (s == "quit") {
        Talker::end_to_idle(get_tree());
        hud::set_visible_by_path(get_tree(), talker.usine_choice, hud::three_elements(), true);
    } else if (!Talker::take_puce(get_tree(), s)) {
        talker.take_letter(s);
    }
    // Runs for every string received, "quit" included, and not only when a new letter was taken.
    talker.envoie_lettre();
}

MIR_REGISTER_SCRIPT(DialogArea, "Dialog/DialogArea") {
    register_talker_properties(c);
    c.method("dialog_listener", &DialogArea::dialog_listener);
    c.method("envoie_lettre", &DialogArea::envoie_lettre);
    c.method("_on_body_entered", &DialogArea::_on_body_entered);
    c.method("_on_body_exited", &DialogArea::_on_body_exited);
}

}  // namespace mir::game
