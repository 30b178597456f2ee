// The gear of the pet passage: a turning gear whose script does not turn the picture (the level
// does); it wraps the angle at 360 degrees and sounds once a turn, twice at the start.
#pragma once

#include "game/Objects/Engrenage/EngrenageSlider.h"

namespace mir::game {

class Engrenage_passage_lapiwifi : public EngrenageSlider {
    MIR_CLASS(Engrenage_passage_lapiwifi, EngrenageSlider)
public:
    Engrenage_passage_lapiwifi() { turns_ = false; }
};

}  // namespace mir::game
