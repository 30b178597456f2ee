// Stand-ins of the colour test level for what the handwheels act on, each showing what it got:
// a smoke source (`FumeeTest`, group "fumee_noire") that thins with each cut, thickens when
// opened and vanishes when stopped; a tempo trap (`TrappeTest`, "tempo") with its beat shown;
// a dancing light (`DanseurTest`, "danseur") that flashes on each `_boom()`; a concrete wall
// (`BetonTest`, "beton") that counts its knocks.
#pragma once

#include <cstdint>

#include "engine/physics/area_2d.h"
#include "engine/scene/node2d.h"

namespace mir::game {

class FumeeTest : public Area2D {
    MIR_CLASS(FumeeTest, Area2D)
public:
    double opacite = 1.0;
    bool arretee = false;
    void coupe_pollution();
    void ouvre_pollution();
    void stop_pollution();
    void ready() override { show(); }

private:
    void show();
};

class TrappeTest : public Area2D {
    MIR_CLASS(TrappeTest, Area2D)
public:
    double tempo = 120.0;
    void monte_tempo();
    void baisse_tempo();
    void ready() override { show(); }

private:
    void show();
};

class DanseurTest : public Node2D {
    MIR_CLASS(DanseurTest, Node2D)
public:
    int64_t booms = 0;
    void _boom();
};

class BetonTest : public Node2D {
    MIR_CLASS(BetonTest, Node2D)
public:
    int64_t tocs = 0;
    void Toc_toc_toc();
};

}  // namespace mir::game
