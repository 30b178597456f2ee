// The wooden wardrobe: opens and closes; its gift step exists (`un_beau_cadeau`) but opening
// does not run it.
#pragma once

#include "game/Objects/placard/Placard.h"

namespace mir::game {

class armoire_bois : public Placard {
    MIR_CLASS(armoire_bois, Placard)
};

}  // namespace mir::game
