/*
 * Adds one umbrella to the hero's items, then calls `cado_parapluie` on the item pads that have
 * it, even when no Global is found.
 */
#include "game/Objects/Parapluie/Parapluie.h"

#include "game/Global/Global.h"
#include "game/common/item_pad.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

void Parapluie::give(Node*) {
    if (Global* g = Global::of(this)) g->add_item("parapluie");
    for (const NodeRef& pad : util::group_members(get_tree(), item_pad::kGroup))
        util::call_if_has(pad.get(), "cado_parapluie");
}

MIR_REGISTER_SCRIPT(Parapluie, names::kUmbrella) {}

}  // namespace mir::game
