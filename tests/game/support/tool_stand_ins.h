// Stand-ins for what the hero's tools meet: a projectile the shield reflects, a vehicle he
// boards, a barrel the hand pushes and an item pad that counts what it is asked. Registered under
// "Test/..." names.
#pragma once

#include <map>
#include <string>

#include "engine/physics/physics_body_2d.h"
#include "engine/scene/node.h"

namespace mir::test {

class StandInProjectile : public StaticBody2D {
    MIR_CLASS(StandInProjectile, StaticBody2D)
public:
    int reflects = 0;
    Vector2 target;
    void reflect(Vector2 t) {
        ++reflects;
        target = t;
    }
};

class StandInVehicle : public StaticBody2D {
    MIR_CLASS(StandInVehicle, StaticBody2D)
public:
    int pilotages = 0;
    void Pilotage() { ++pilotages; }
};

class StandInBarrel : public StaticBody2D {
    MIR_CLASS(StandInBarrel, StaticBody2D)
public:
    Vector2 velocity;
};

// Group "manette_action"; counts each call by name.
class StandInPad : public Node {
    MIR_CLASS(StandInPad, Node)
public:
    StandInPad() { add_to_group("manette_action"); }
    std::map<std::string, int> calls;
};

}  // namespace mir::test
