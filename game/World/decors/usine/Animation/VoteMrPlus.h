// The plus vote figure.
#pragma once

#include "game/World/decors/usine/Animation/VoteFigure.h"

namespace mir::game {

class VoteMrPlus : public VoteFigure {
    MIR_CLASS(VoteMrPlus, VoteFigure)
protected:
    const char* english_caption() const override { return "VOTE +"; }
};

}  // namespace mir::game
