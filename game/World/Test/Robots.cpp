/*
 * Selects the cassette after the base class's own setup, so that this choice stands, and rewrites
 * the tool label to match it.
 */
#include "game/World/Test/Robots.h"

#include "engine/render/text.h"
#include "game/Global/Global.h"
#include "game/common/names.h"

namespace mir::game {

void RobotsLevel::ready() {
    CassetteLevel::ready();
    if (Global* g = Global::of(this)) {
        g->selected_item = "Cassette";
        if (auto* l = get_node_as<Label2D>("UI/Outil")) l->text = g->selected_item;
    }
}

MIR_REGISTER_SCRIPT(RobotsLevel, names::kRobotsTestLevel) {}

}  // namespace mir::game
