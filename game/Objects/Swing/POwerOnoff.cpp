/*
 * Forwards ouvre_porte() to the parent's bascule_power(), and does nothing when the parent is not
 * a SwingMusic.
 */
#include "game/Objects/Swing/POwerOnoff.h"

#include "game/Objects/Swing/Assets/SwingMusic.h"

namespace mir::game {

void POwerOnoff::ouvre_porte() {
    if (auto* swing = dynamic_cast<SwingMusic*>(get_parent())) swing->bascule_power();
}

MIR_REGISTER_SCRIPT(POwerOnoff, "Objects/Swing/POwerOnoff") { c.method("ouvre_porte", &POwerOnoff::ouvre_porte); }

}  // namespace mir::game
