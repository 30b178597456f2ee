// The hanging light chains: once in the level, `nombre_maillons` links hang 8 px apart under the
// fixed top link `chaine_maillon_fixe`, each a new `maillon_scene` but the last, which is the end
// piece `chaine_maillon_fixe2` (a lamp); each is given damping 5 and mass 10 and pinned to the
// one above at that one's place + (4, 0). `Chaine_Lumiere` then lowers its end piece 8 px more.
// Fewer than one link builds nothing; a link scene that does not load prints one line and the
// chain is only its end piece.
#pragma once

#include "engine/scene/node2d.h"
#include "game/common/names.h"

namespace mir::game {

class Chaine : public Node2D {
    MIR_CLASS(Chaine, Node2D)
public:
    static constexpr double kSpacing = 8;
    int64_t nombre_maillons = 5;
    std::string maillon_scene = names::kChainLink;
    // Builds the chain; the number of links made (the end piece included).
    int build();
    void ready() override { build(); }

protected:
    virtual double end_drop() const { return 0; }
};

class Chaine_Lumiere : public Chaine {
    MIR_CLASS(Chaine_Lumiere, Chaine)

protected:
    double end_drop() const override { return kSpacing; }
};

}  // namespace mir::game
