// The older energy chain: builds its links (rigid bodies pinned 8 px apart) from a link scene,
// follows nothing until a body touches its glue zone, keeps its final link within reach of the
// fixed one and powers its side with a sound of its own.
#pragma once

#include "game/Objects/Cordes/EnergyChain.h"

namespace mir::game {

class Chaine_Aspire_Energie : public EnergyChain {
    MIR_CLASS(Chaine_Aspire_Energie, EnergyChain)
public:
    int64_t nombre_maillons = 5;
    std::string maillon_scene = names::kChainLink;
    double distance_maximale = 50.0;

protected:
    const ChainKind& kind() const override;
    void setup() override;
    void pump_start(Node* body) override;
    void pump_end() override;
    void after_move(Node2D* link, Vector2 dir) override;
    void zone_left(Node* body) override;
    void build_links();
    bool draws_links() const override { return false; }  // its links are bodies
};

}  // namespace mir::game
