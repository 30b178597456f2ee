// A cupboard with a gift: `cado` (the scene to create; may be empty), `decalage_x` and
// `decalage_y`. `un_beau_cadeau()` gives it once (`cado_donne`), at the cupboard's position plus
// (9 + decalage_x, decalage_y), under the scene tree's root.
#pragma once

#include <cstdint>
#include <string>

#include "game/Objects/Porte/Ouvrable.h"

namespace mir::game {

class Placard : public Ouvrable {
    MIR_CLASS(Placard, Ouvrable)
public:
    std::string cado;
    int64_t decalage_x = 0, decalage_y = 0;
    bool cado_donne = false;

    virtual void un_beau_cadeau();
    Vector2 gift_position() const;
};

}  // namespace mir::game
