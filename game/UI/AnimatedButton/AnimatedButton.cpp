/*
 * Turns pointer signals into scale moves: both handlers, reached through their registered names,
 * go to scale_to, which plays a sound and starts a new move on the button's tween.
 */
#include "game/UI/AnimatedButton/AnimatedButton.h"

#include "engine/anim/tween.h"
#include "engine/audio/audio_stream_player.h"

namespace mir::game {

Tween* AnimatedButton::tween() {
    if (auto* t = get_node_as<Tween>("Tween")) return t;
    // Named so that the lookup above finds it next time instead of adding a second tween.
    auto* t = make_child<Tween>();
    t->set_name("Tween");
    return t;
}

void AnimatedButton::ready() {
    set_pivot_offset(get_size() * 0.5);
    // The pivot is a fixed offset, so a resize would leave it off centre.
    connect("resized", Callable([this](const Args&) { set_pivot_offset(get_size() * 0.5); }));
    connect("mouse_entered", Callable(this, "_on_mouse_entered"));
    connect("mouse_exited", Callable(this, "_on_mouse_exited"));
}

void AnimatedButton::scale_to(Vector2 target, const char* sound) {
    if (auto* p = get_node_as<AudioStreamPlayer>(sound)) p->play();
    Tween* t = tween();
    // Drops a half-finished grow before the shrink starts, so the two do not fight over
    // rect_scale.
    t->stop_all();
    t->interpolate_property(this, "rect_scale", Value(), target, kSeconds, Trans::Elastic, Ease::Out);
    t->start();
}

void AnimatedButton::_on_mouse_entered() { scale_to({1.0, kHoverScaleY}, "AudioSelect"); }
void AnimatedButton::_on_mouse_exited() { scale_to({1.0, 1.0}, "AudioUnselect"); }

MIR_REGISTER_SCRIPT(AnimatedButton, "UI/AnimatedButton/AnimatedButton") {
    c.method("_on_mouse_entered", &AnimatedButton::_on_mouse_entered);
    c.method("_on_mouse_exited", &AnimatedButton::_on_mouse_exited);
}

}  // namespace mir::game
