// The factory cupboard: gives its gift the first time it opens.
#pragma once

#include "game/Objects/placard/Placard.h"

namespace mir::game {

class placard_usine : public Placard {
    MIR_CLASS(placard_usine, Placard)

protected:
    void on_opened() override { un_beau_cadeau(); }
};

}  // namespace mir::game
