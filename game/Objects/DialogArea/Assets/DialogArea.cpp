/*
 * Shows a sign's text while the hero stands in its area, by writing to the text_box of the shared
 * Global state and clearing it on exit.
 */
#include "game/Objects/DialogArea/Assets/DialogArea.h"

#include "game/Global/Global.h"

namespace mir::game::objects {

namespace {
// Having the method is not enough: it must also return true.
bool answers_is_player(Node* body) {
    return body && body->has_method("is_player") && body->call("is_player").as_bool();
}
}  // namespace

void DialogArea::ready() {
    connect("body_entered", Callable(this, "_on_body_entered"));
    connect("body_exited", Callable(this, "_on_body_exited"));
}

void DialogArea::_on_body_entered(Node* body) {
    if (!answers_is_player(body)) return;
    if (Global* g = Global::of(this)) g->text_box = text;
}

void DialogArea::_on_body_exited(Node* body) {
    if (!answers_is_player(body)) return;
    // Compares contents so as not to wipe another sign's text. Going from A into an overlapping B,
    // B's text replaces A's, and leaving A then changes nothing.
    if (Global* g = Global::of(this); g && g->text_box == text) g->text_box.clear();
}

MIR_REGISTER_SCRIPT(DialogArea, "Objects/DialogArea/Assets/DialogArea") {
    c.property("text", &DialogArea::text).exported();
    c.method("_on_body_entered", &DialogArea::_on_body_entered);
    c.method("_on_body_exited", &DialogArea::_on_body_exited);
}

}  // namespace mir::game::objects
