#include "game/Objects/Audio_FX/FX_Multi.h"

namespace mir::game {

void FX_Multi::ready() {}
void FX_Multi::_on_body_entered(Node*) {}
void FX_Multi::_on_body_exited(Node*) {}
void FX_Multi::_on_area_entered(Node*) {}
void FX_Multi::_on_area_exited(Node*) {}

MIR_REGISTER_SCRIPT(FX_Multi, "Objects/Audio_FX/FX_Multi") {
    c.property("FX", &FX_Multi::FX).exported();
}

}  // namespace mir::game
