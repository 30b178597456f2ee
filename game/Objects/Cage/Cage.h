// The plain cage: opened and closed by hand, closed on entering the level.
#pragma once

#include "game/Objects/Porte/Ouvrable.h"

namespace mir::game {

class Cage : public Ouvrable {
    MIR_CLASS(Cage, Ouvrable)
public:
    Cage() { closed_at_start_ = true; }
};

}  // namespace mir::game
