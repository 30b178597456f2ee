#include "game/UI/MenuPause/BoutonPause.h"

#include "engine/input/input.h"
#include "engine/os/os.h"
#include "engine/scene/timer.h"

namespace mir::game {

void BoutonPause::_on_Timer_timeout() {
    // Shown on phones only: on a computer the menu's own timer hides it, and the two would
    // otherwise make it blink.
    const std::string& os = OS::get().get_name();
    if (os == "Android" || os == "iOS") show();
}

void BoutonPause::ready() {
    if (auto* t = get_node_as<Timer>("Timer")) t->connect("timeout", Callable(this, "_on_Timer_timeout"));
}

void BoutonPause::process(double) {
    if (!get_tree()) return;
    Input& in = Input::of(*get_tree());
    for (const char* a : {"left", "right", "action", "up", "jump", "down"})
        if (in.is_action_pressed(a)) {
            hide();
            return;
        }
    if (auto* t = get_node_as<Timer>("Timer"); t && t->is_stopped()) t->start();
}

MIR_REGISTER_SCRIPT(BoutonPause, "UI/MenuPause/BoutonPause") {
    c.method("_on_Timer_timeout", &BoutonPause::_on_Timer_timeout);
}

}  // namespace mir::game
