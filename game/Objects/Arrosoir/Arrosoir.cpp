/*
 * Adds one "arrosoir" to the inventory held by Global; without a Global, nothing is added.
 */
#include "game/Objects/Arrosoir/Arrosoir.h"

#include "game/Global/Global.h"
#include "game/common/names.h"

namespace mir::game {

void Arrosoir::give(Node*) {
    if (Global* g = Global::of(this)) g->add_item("arrosoir");
}

MIR_REGISTER_SCRIPT(Arrosoir, names::kWateringCan) {}

}  // namespace mir::game
