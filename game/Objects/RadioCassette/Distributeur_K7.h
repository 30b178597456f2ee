// A cassette dispenser (scene "Objects/RadioCassette/Distributeur_K7"): the hand used on it
// tosses one thrown-cassette form of its `cassette` scene (with its `proprietes`) into the level, away from the hero,
// where it plays and sends its waves like a thrown one (group "k7": the hero's recall brings it
// back). One out at a time: using the dispenser again puts the previous one away first.
//
// Scene layout: `Corps` (static body the hand meets), `Sprite`, `Bande` (polygon in the form's
// colour), `SonLance` (the toss).
#pragma once

#include <string>

#include "engine/scene/node2d.h"

namespace mir::game {

class Distributeur_K7 : public Node2D {
    MIR_CLASS(Distributeur_K7, Node2D)
public:
    std::string cassette;     // the scene tossed
    Vector2 lancer{60, -50};  // the toss's impulse, toward the side away from the hero
    Vector2 sortie{0, -34};   // where the cassette appears
    Dictionary proprietes;    // set on each cassette before it enters the level

    void ouvre_porte();
    // The cassette it tossed last, while it is out.
    Node* tossed() const { return tossed_.get(); }

private:
    NodeRef tossed_;
    bool reported_ = false;  // a scene that does not load is reported once
};

}  // namespace mir::game
