// The minus vote figure.
#pragma once

#include "game/World/decors/usine/Animation/VoteFigure.h"

namespace mir::game {

class VoteMrMoins : public VoteFigure {
    MIR_CLASS(VoteMrMoins, VoteFigure)
protected:
    const char* english_caption() const override { return "VOTE -"; }
};

}  // namespace mir::game
