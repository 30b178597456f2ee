/*
 * Turns a pressed touch into `cell_clicked`, mapping the screen position through the inverse of
 * the node's screen transform, so listeners receive local coordinates.
 */
#include "game/Objects/Conway_Game_Of_Life/JeuDeLaVie.h"

#include "engine/scene/input_event.h"
#include "engine/render/view.h"

namespace mir::game {

void JeuDeLaVie::input(const InputEvent& e) {
    if (e.kind != InputEvent::Kind::Touch || !e.pressed) return;
    const Vector2 at = item_to_screen(this).affine_inverse().xform(e.position);
    emit_signal("cell_clicked", {Value(at)});
}

MIR_REGISTER_SCRIPT(JeuDeLaVie, "Objects/Conway_Game_Of_Life/JeuDeLaVie") { c.signal("cell_clicked"); }

}  // namespace mir::game
