/*
 * Compares the label's own text with Global's text_box each frame and starts a scale move only
 * when they differ.
 */
#include "game/UI/DialogBox/Label_carte.h"

#include "engine/anim/tween.h"
#include "game/Global/Global.h"
#include "game/common/node_util.h"

namespace mir::game {

Tween* Label_carte::tween() {
    if (auto* t = get_node_as<Tween>("Tween")) return t;
    auto* t = make_child<Tween>();
    t->set_name("Tween");
    return t;
}

void Label_carte::ready() {
    show();
    set_pivot_offset(get_size() * 0.5);
    set_scale({0, 0});
}

void Label_carte::process(double) {
    Global* g = Global::of(this);
    if (!g || get_text() == g->text_box) return;
    Tween* t = tween();
    t->stop_all();
    // Going straight from one caption to another also takes the opening branch, sound included.
    if (g->text_box.empty()) {
        t->interpolate_property(this, "rect_scale", Value(), Vector2{0, 0}, 0.4, Trans::Sine, Ease::Out);
        util::play_sound(this, "Off");
    } else {
        t->interpolate_property(this, "rect_scale", Value(), Vector2{1, 1}, 0.4, Trans::Back, Ease::Out);
        util::play_sound(this, "On");
    }
    // Makes the two texts equal; without it the next frame would restart the move and the sound.
    set_text(g->text_box);
    t->start();
}

MIR_REGISTER_SCRIPT(Label_carte, "UI/DialogBox/Label_carte") {}

}  // namespace mir::game
