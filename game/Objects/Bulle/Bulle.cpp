/*
 * Blinks a child picture by flipping its visibility at each time-out.
 */
#include "game/Objects/Bulle/Bulle.h"

#include "engine/scene/timer.h"

namespace mir::game {

void Bulle::ready() {
    set_visible(true);
    if (auto* t = get_node_as<Timer>("Timer")) {
        t->connect("timeout", Callable(this, "_on_Timer_timeout"));
        t->start();
    }
}

void Bulle::_on_Timer_timeout() {
    // Only the child is flipped; the bubble node itself stays visible, so other children do not
    // blink.
    if (auto* picture = get_node_as<CanvasItem>("Sprite")) picture->set_visible(!picture->is_visible());
    if (auto* t = get_node_as<Timer>("Timer")) t->start();
}

MIR_REGISTER_SCRIPT(Bulle, "Objects/Bulle/Bulle") { c.method("_on_Timer_timeout", &Bulle::_on_Timer_timeout); }

}  // namespace mir::game
