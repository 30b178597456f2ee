// FxZone: the base of every effect zone of Objects/Audio_FX.
#pragma once

#include "engine/physics/area_2d.h"

namespace mir::game {

// The base of every effect zone: its four notifications reach the handlers below, which each
// zone overrides as it needs (a scene that connects them too is fine: a second identical
// connection is refused).
class FxZone : public Area2D {
    MIR_CLASS(FxZone, Area2D)
public:
    void ready() override;
    virtual void _on_body_entered(Node* body) {}
    virtual void _on_body_exited(Node* body) {}
    virtual void _on_area_entered(Node* area) {}
    virtual void _on_area_exited(Node* area) {}
};

}  // namespace mir::game
