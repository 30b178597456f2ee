/*
 * Names who may take a seed and passes its kind to the run state; Graine_Ronce runs the same code
 * with another kind.
 */
#include "game/Objects/Graine/Graine.h"

#include <algorithm>
#include <iterator>

#include "engine/core/log.h"
#include "game/Global/Global.h"
#include "game/common/names.h"

namespace mir::game {

bool Graine::takes(Node* body) const {
    return body && (body->is_in_group("player") || body->is_in_group("velo_player"));
}

void Graine::give(Node*) {
    const auto& kinds = Global::kSeedKinds;
    // The kind is plain text set from outside, so a misspelt one stops here and never reaches the
    // run state.
    if (std::find(std::begin(kinds), std::end(kinds), graine_de) == std::end(kinds)) {
        print("seed pickup \"", get_name(), "\": unknown seed kind \"", graine_de, "\", nothing given");
        return;
    }
    if (Global* g = Global::of(this)) g->add_item_graine(graine_de);
}

MIR_REGISTER_SCRIPT(Graine, names::kSeedPickup) { c.property("graine_de", &Graine::graine_de).exported(); }
MIR_REGISTER_SCRIPT(Graine_Ronce, names::kBrambleSeedPickup) {}

}  // namespace mir::game
