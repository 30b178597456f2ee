// The vote counters: both count every vote; the plus counter shows the plus side's count and
// share (`Nombre_de_vote`, `Pourcentage`, and the bar `Barre` scaled to the share), the minus
// counter (`compteur_vote_moins`) the minus side's.
#pragma once

#include "engine/scene/node2d.h"

namespace mir::game {

class compteur_vote : public Node2D {
    MIR_CLASS(compteur_vote, Node2D)
public:
    int64_t vote_plus = 0, vote_moins = 0, total_votes = 0;

    void ready() override { mettre_a_jour_votes(); }
    void nouveau_vote_plus() {
        ++vote_plus;
        mettre_a_jour_votes();
    }
    void nouveau_vote_moins() {
        ++vote_moins;
        mettre_a_jour_votes();
    }
    void mettre_a_jour_votes();

protected:
    virtual int64_t own() const { return vote_plus; }
};

}  // namespace mir::game
