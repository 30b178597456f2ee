/*
 * Starts a dialog on the player's entry if a counter among the dialog variables allows it, and
 * closes it on exit or on "quit". Both endings go through end(), which mirrors Dialogue(): one
 * hides the four HUD elements, the other shows them.
 */
#include "game/Dialog/DialogArea1fois.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/dialog/dialog_system.h"
#include "engine/scene/scene_tree.h"
#include "game/common/hud.h"

namespace mir::game {

void DialogArea1fois::ready() {
    connect("body_entered", Callable(this, "_on_body_entered"));
    connect("body_exited", Callable(this, "_on_body_exited"));
}

void DialogArea1fois::process(double) { Talker::write_clock(get_tree()); }

void DialogArea1fois::Dialogue() {
    if (!talker.start(talker.timeline)) return;
    hud::set_visible_by_path(get_tree(), talker.usine_choice, hud::four_elements(), false);
}

void DialogArea1fois::end() {
    Talker::end_to_idle(get_tree());
    hud::set_visible_by_path(get_tree(), talker.usine_choice, hud::four_elements(), true);
}

void DialogArea1fois::_on_body_entered(Node* body) {
    if (!body || !body->is_in_group("player") || !get_tree()) return;
    const DialogVariables& vars = get_tree()->service<DialogSystem>().variables();
    print("lipiwififoi (String):", vars.text("Lapiwifi/Compteur"));
    std::optional<double> n = vars.number("Lapiwifi/Compteur");
    // The fraction is cut, so 0.9 counts as 0 and still starts the dialog, while 1.0 does not. The
    // finite test comes first because converting NaN or infinity to an integer is undefined in
    // C++.
    int64_t count = n && std::isfinite(*n) ? int64_t(std::trunc(*n)) : 0;
    print("lipiwififoi (int):", count);
    if (count < 1) {
        Dialogue();
        print("lipifoi dialog");
    }
}

void DialogArea1fois::_on_body_exited(Node* body) {
    // end() also runs when the counter kept the dialog from starting, so leaving sets the idle
    // timeline and shows the HUD in that case too.
    if (body && body->is_in_group("player")) end();
}

void DialogArea1fois::dialog_listener(const std::string& s) {
    if (s == "donne_nom") Donne_Nom();
    else if (s == "quit") end();
    else if (!Talker::take_puce(get_tree(), s)) talker.take_letter(s);
    envoie_lettre();
}

MIR_REGISTER_SCRIPT(DialogArea1fois, "Dialog/DialogArea1fois") {
    register_talker_properties(c);
    c.method("Dialogue", &DialogArea1fois::Dialogue);
    c.method("dialog_listener", &DialogArea1fois::dialog_listener);
    c.method("envoie_lettre", &DialogArea1fois::envoie_lettre);
    c.method("Donne_Nom", &DialogArea1fois::Donne_Nom);
    c.method("_on_body_entered", &DialogArea1fois::_on_body_entered);
    c.method("_on_body_exited", &DialogArea1fois::_on_body_exited);
}

}  // namespace mir::game
