// The watering can pickup ("Objects/Arrosoir/Arrosoir", also the can the pump fills): the hero
// takes one can into his inventory ("arrosoir"), once.
#pragma once

#include "game/Objects/common/pickup.h"

namespace mir::game {

class Arrosoir : public Pickup {
    MIR_CLASS(Arrosoir, Pickup)
protected:
    void give(Node* body) override;
};

}  // namespace mir::game
