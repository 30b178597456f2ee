// The protester robot `Zeruzudod_Manifestant`: a robot walker that never moves, holding a placard
// with its sign `ProPlus` ("plus" or "moins"). It talks once, through the timeline of its sign and
// language, and the colourless, yellow, blue and green waves free it into a sheep human with its
// sign handed on and one chip thrown. Its placard is the AnimationPlayer `AnimationPlayer`.
#pragma once

#include "game/Mob/Zeruzudod/RobotWalker.h"

namespace mir::game {

class Zeruzudod_Manifestant : public RobotWalker {
    MIR_CLASS(Zeruzudod_Manifestant, RobotWalker)
public:
    static const WalkerKind kKind;
    Zeruzudod_Manifestant() : RobotWalker(kKind) { talker.usine_choice = "Usine4"; }

    // The French timeline of a sign.
    static const char* timeline_of(bool plus) { return plus ? names::kProtestPlus : names::kProtestMinus; }

    void enter_tree() override;
    void ready() override;
    void Fin_Dialogue() { talker.fin_dialogue(); }
};

}  // namespace mir::game
