// The pads' test level (scene "World/Test/Pads"): its controller fills the inventory with one of
// every item and the seed bag with a few seeds, so every stop of the item pad's rings can be met.
// The level also holds a zone that switches vehicle mode as a ridden vehicle does
// (`Zone_Vehicule`), stand-ins in "ennemis" and "amis" for the target marker, and a sign whose
// dialog emits "puce".
#pragma once

#include "engine/physics/area_2d.h"
#include "engine/scene/node2d.h"

namespace mir::game {

class Pads : public Node2D {
    MIR_CLASS(Pads, Node2D)
public:
    void ready() override;
};

// While the hero is inside, vehicle mode is on: entering tells the first item pad as boarding
// does (`update_display`, `check_manette_style`), leaving tells every pad as a vehicle's rider
// leaving does (`check_manette_style`, `update_display`).
class Zone_Vehicule : public Area2D {
    MIR_CLASS(Zone_Vehicule, Area2D)
public:
    void ready() override;
    void _on_body_entered(Node* body);
    void _on_body_exited(Node* body);
};

}  // namespace mir::game
