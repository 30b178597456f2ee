// A drum for the chip line's test level (scene "World/Test/Tambour", an area), standing in for the
// musical handwheels until a level needs one: each use by the hero's hand (`ouvre_porte()`) is
// one beat, a knock (`Toc_toc_toc()`) on every wall of the group `nom_beton` and a kick
// (`_boom()`) for every member of "danseur". `coups` counts the beats.
#pragma once

#include "engine/physics/area_2d.h"

namespace mir::game {

class Tambour : public Area2D {
    MIR_CLASS(Tambour, Area2D)
public:
    std::string nom_beton = "beton";
    int64_t coups = 0;

    void ouvre_porte();
};

}  // namespace mir::game
