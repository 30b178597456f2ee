// The minus side's vote counter.
#pragma once

#include "game/World/decors/usine/Animation/compteur_vote.h"

namespace mir::game {

class compteur_vote_moins : public compteur_vote {
    MIR_CLASS(compteur_vote_moins, compteur_vote)
protected:
    int64_t own() const override { return vote_moins; }
};

}  // namespace mir::game
