// The drum of the chip line's test level (scene "World/Test/Tambour", an area the hero's hand
// reaches): each use (`ouvre_porte()`) is one beat, as a musical handwheel's blow and kick would
// be, without the wheel: a knock (`Toc_toc_toc()`) on every wall of the group `nom_beton` and a
// kick (`_boom()`) for every member of "danseur". `coups` counts the beats.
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
