/*
 * Bounces a hero who has sunk below the height at which he entered the area. Entry stores that
 * height in `initial_positions_`, `process()` compares it with the current one, and exit drops it.
 * Only bodies recorded on entry can bounce.
 */
#include "game/Objects/Trampoline/Assets/BounceArea.h"

#include <algorithm>

namespace mir::game {

void BounceArea::ready() {
    connect("body_entered", Callable::bound(this, [this](const Args& a) {
                if (!a.empty()) _on_body_entered(a[0].as_noderef().get());
            }));
    connect("body_exited", Callable::bound(this, [this](const Args& a) {
                if (!a.empty()) _on_body_exited(a[0].as_noderef().get());
            }));
}

const double* BounceArea::initial_y(const Node* body) const {
    for (const auto& [ref, y] : initial_positions_)
        if (ref.get() == body) return &y;
    return nullptr;
}

void BounceArea::_on_body_entered(Node* body) {
    auto* b = dynamic_cast<Node2D*>(body);
    if (!b || !b->is_in_group("player") || !b->has_method("force_jump")) return;
    // Removing any older record first keeps one height per body.
    _on_body_exited(body);
    initial_positions_.emplace_back(NodeRef(b), b->get_global_position().y);
}

void BounceArea::_on_body_exited(Node* body) {
    std::erase_if(initial_positions_, [body](const auto& e) { return !e.first || e.first.get() == body; });
}

void BounceArea::process(double) {
    for (Node* n : get_overlapping_bodies()) {
        auto* b = dynamic_cast<Node2D*>(n);
        if (!b || !b->has_method("force_jump")) continue;
        const double* y0 = initial_y(b);
        // Y grows downwards: for an entry at 100, a body at 104 is asked to jump, while one at 98
        // or exactly 100 is not.
        if (!y0 || b->get_global_position().y <= *y0) continue;
        if (b->call("force_jump").as_bool()) emit_signal("on_body_bounced");
    }
}

MIR_REGISTER_SCRIPT(BounceArea, "Objects/Trampoline/Assets/BounceArea") {
    c.signal("on_body_bounced");
    c.method("_on_body_entered", &BounceArea::_on_body_entered);
    c.method("_on_body_exited", &BounceArea::_on_body_exited);
}

}  // namespace mir::game
