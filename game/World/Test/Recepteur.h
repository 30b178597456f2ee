// A stand-in receiver for test levels (scene "World/Test/Recepteur"): a static body that answers
// every colour entry point, `desimplantation`, `feu` and the hero's use verbs (`coup_parapluie`,
// `ouvre_porte`, `inverse`, `arrose`, `electricite`, `bug`, `Dialogue`), counts each call on its
// label `Compte` and lights its lamp `Lampe` in the colour it received. With `rappel` set a
// colour or a plain hit shakes the hero and calls his recall handler, as a robot does.
#pragma once

#include <string>

#include "engine/physics/physics_body_2d.h"

namespace mir::game {

class Recepteur : public StaticBody2D {
    MIR_CLASS(Recepteur, StaticBody2D)
public:
    bool rappel = false;  // a hit ends the throw
    Dictionary appels;    // method name -> calls

    int64_t count(const std::string& method) const;
    int64_t total() const;
    // The colour name of the last wave ("verte", ...), "feu", or "".
    std::string last_colour;

    void receive(const std::string& method);
    void ready() override;

private:
    void show_counts();
};

}  // namespace mir::game
