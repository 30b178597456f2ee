/*
 * Adds the text box to the plain bird's reactions, with one farewell() shared by the ways a
 * greeting can end.
 */
#include "game/World/decors/animaux/OIseau_Pancarte_Texte.h"

#include "game/common/node_util.h"

namespace mir::game {

void OIseau_Pancarte_Texte::ready() {
    // The base connects the zone and animation signals that lead to greet() and farewell().
    OIseau_Pancarte::ready();
    util::connect_method(this, "VisibilityNotifier2D", "screen_exited", "_on_VisibilityNotifier2D_screen_exited");
}

void OIseau_Pancarte_Texte::greet() {
    play("coucou");
    // A hidden bird still plays its animation but leaves text_box alone.
    if (is_visible_in_tree()) show_text();
}

void OIseau_Pancarte_Texte::farewell() {
    play("idle");
    clear_own_text();
}

MIR_REGISTER_SCRIPT(OIseau_Pancarte_Texte, "World/decors/animaux/OIseau_Pancarte_Texte") {
    c.property("text", &OIseau_Pancarte_Texte::text).exported();
    c.property("text_eng", &OIseau_Pancarte_Texte::text_eng).exported();
    c.method("_on_VisibilityNotifier2D_screen_exited", &OIseau_Pancarte_Texte::_on_VisibilityNotifier2D_screen_exited);
}

}  // namespace mir::game
