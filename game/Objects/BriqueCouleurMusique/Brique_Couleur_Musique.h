// The colour brick: invisible until a wave colours it; the collision shape of its child area
// `Area2D` is on only while it is red.
#pragma once

#include "engine/physics/physics_body_2d.h"
#include "game/Objects/ZonesK7/colour_table.h"

namespace mir::game {

class Brique_Couleur_Musique : public KinematicBody2D, public colours::Table {
    MIR_CLASS(Brique_Couleur_Musique, KinematicBody2D)
public:
    void colour(colours::Couleur c);
    void ready() override;
};

}  // namespace mir::game
