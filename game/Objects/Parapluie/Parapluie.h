// The umbrella pickup ("Objects/Parapluie/Parapluie"): the hero takes one umbrella ("parapluie"),
// once, and every item pad (group "manette_action") selects it (`cado_parapluie`).
#pragma once

#include "game/Objects/common/pickup.h"

namespace mir::game {

class Parapluie : public Pickup {
    MIR_CLASS(Parapluie, Pickup)
protected:
    void give(Node* body) override;
};

}  // namespace mir::game
