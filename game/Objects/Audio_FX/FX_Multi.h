// A zone that only carries a bus name, `FX`; nothing reads it.
#pragma once

#include <string>
#include <vector>

#include "game/Objects/Audio_FX/FxZone.h"
#include "game/Objects/Audio_FX/audio_fx_common.h"

namespace mir::game {

class FX_Multi : public FxZone {
    MIR_CLASS(FX_Multi, FxZone)
public:
    std::string FX = "Reverb";
};

}  // namespace mir::game
