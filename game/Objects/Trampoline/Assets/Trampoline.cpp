/*
 * Listens for the child `BounceArea`'s signal and answers it with a one-second elastic tween of
 * the sprite's scale from half height.
 */
#include "game/Objects/Trampoline/Assets/Trampoline.h"

#include "engine/anim/tween.h"

namespace mir::game {

void Trampoline::ready() {
    if (Node* area = get_node_or_null("BounceArea"))
        area->connect("on_body_bounced",
                      Callable::bound(this, [this](const Args&) { _on_BounceArea_on_body_bounced(); }));
}

void Trampoline::_on_BounceArea_on_body_bounced() {
    auto* tween = get_node_as<Tween>("Tween");
    Node* sprite = get_node_or_null("Sprite");
    if (!tween || !sprite) return;
    // A new bounce may come while the last spring-back still runs; dropping that one first leaves
    // a single tween writing `scale`.
    tween->stop_all();
    tween->remove_all();
    tween->interpolate_property(sprite, "scale", Vector2{1, 0.5}, Vector2{1, 1}, 1.0, Trans::Elastic, Ease::Out);
    tween->start();
}

MIR_REGISTER_SCRIPT(Trampoline, "Objects/Trampoline/Assets/Trampoline") {
    c.method("_on_BounceArea_on_body_bounced", &Trampoline::_on_BounceArea_on_body_bounced);
}

}  // namespace mir::game
