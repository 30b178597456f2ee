// A zone that only carries a bus name, `FX`; nothing reads it.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/area_2d.h"

namespace mir::game {

class FX_Multi : public Area2D {
    MIR_CLASS(FX_Multi, Area2D)
public:
    std::string FX = "Reverb";
    void ready() override;
    void _on_body_entered(Node* body);
    void _on_body_exited(Node* body);
    void _on_area_entered(Node* area);
    void _on_area_exited(Node* area);
};

}  // namespace mir::game
