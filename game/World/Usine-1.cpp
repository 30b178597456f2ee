/*
 * Adds a play button to the shared level controller and lists the birds named in the language
 * steps of its row.
 */
#include "game/World/Usine-1.h"

#include "engine/scene/timer.h"
#include "game/UI/Transition/Transition.h"

namespace mir::game {

std::vector<std::string> Usine_1::all_birds() {
    std::vector<std::string> out;
    for (const level::LanguageStep& s : level::world_row("World/Usine-1").language) out.emplace_back(s.node);
    return out;
}

void Usine_1::_on_Play_pressed() {
    if (Transition* t = level::transition_of(this)) t->close(1.0);
    // The timer's 1.0 s matches the wipe's.
    if (auto* load = get_node_as<Timer>("Load")) load->start(1.0);
}

MIR_REGISTER_SCRIPT(Usine_1, "World/Usine-1") { c.method("_on_Play_pressed", &Usine_1::_on_Play_pressed); }

}  // namespace mir::game
