/*
 * Opens and closes the label by tweening its scale, with `ouvert` as the guard that makes a
 * repeated call do nothing. Each move first stops the previous one, so a close can cut an opening
 * short.
 */
#include "game/UI/DialogBox/DialogBox.h"

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "game/Global/Global.h"
#include "game/common/node_util.h"

namespace mir::game {

Tween* DialogBox::tween() {
    if (auto* t = get_node_as<Tween>("Tween")) return t;
    auto* t = make_child<Tween>();
    t->set_name("Tween");
    return t;
}

void DialogBox::ready() {
    set_pivot_offset(get_size() * 0.5);
    set_scale({0, 0});
}

void DialogBox::Ouvre_le_texte() {
    if (ouvert) return;
    ouvert = true;
    Tween* t = tween();
    t->stop_all();
    t->interpolate_property(this, "rect_scale", Value(), Vector2{1, 1}, 0.4, Trans::Back, Ease::Out);
    t->start();
    util::play_sound(this, "On");
    // Read once per opening: a later change of text_box shows only after a close and a new
    // opening.
    if (Global* g = Global::of(this)) set_text(g->text_box);
}

void DialogBox::Arrete_le_texte() {
    if (!ouvert) return;
    Tween* t = tween();
    t->stop_all();
    t->interpolate_property(this, "rect_scale", Value(), Vector2{0, 0}, 0.4, Trans::Sine, Ease::Out);
    t->start();
    util::play_sound(this, "Off");
    print("oiseau tuto ferme texte");
    // Cleared as the shrink starts, not when it ends, so the label can reopen while still closing.
    ouvert = false;
}

MIR_REGISTER_SCRIPT(DialogBox, "UI/DialogBox/DialogBox") {
    c.property("ouvert", &DialogBox::ouvert);
    c.method("Ouvre_le_texte", &DialogBox::Ouvre_le_texte);
    c.method("Arrete_le_texte", &DialogBox::Arrete_le_texte);
}

}  // namespace mir::game
