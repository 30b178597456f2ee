// The silent bee of the enemy worlds: the decor bee's flight without its sound chooser.
#pragma once

#include "game/World/decors/animaux/Abeille.h"

namespace mir::game::mob {

class Abeille : public game::Abeille {
    MIR_CLASS(Abeille, game::Abeille)
public:
    Abeille() { chooser = Chooser::None; }
};

}  // namespace mir::game::mob
