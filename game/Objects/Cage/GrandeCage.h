// The big cage: whatever enters or leaves its zone `zonecage` gets `libre()`.
#pragma once

#include "game/Objects/Cage/Cage.h"

namespace mir::game {

class GrandeCage : public Cage {
    MIR_CLASS(GrandeCage, Cage)
public:
    void ready() override;
    void _on_zonecage_body(Node* body);
};

}  // namespace mir::game
