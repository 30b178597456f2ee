// The load variant of the intro (scene "World/intro/Animation_intro_save"): the same screen, but
// its closing step opens the saved game when "save.dat" holds a hero position, and otherwise runs
// the new-game reset.
#pragma once

#include "game/World/intro/Animation_intro.h"

namespace mir::game {

class Animation_intro_save : public Animation_intro {
    MIR_CLASS(Animation_intro_save, Animation_intro)
public:
    void transition() override;

private:
    bool loading_ = false;
};

}  // namespace mir::game
