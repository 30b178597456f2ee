// The pollution smokes. Their strength is the alpha of their particles `Particules`, stepped by
// 7/255 by the handwheels (`coupe_pollution` down, `ouvre_pollution` up).
//
// The level smoke ("World/decors/elements/Fumee_Noire") makes the hero faint (`evanoui`) in its
// zone `Zone_Pollution` and blocks the way with `bloquage`. Cut down to 0.1 or less, both go off
// and the smoke is cut (`coupe`) for the rest of the visit; raised to 0.2 or more, they come back.
// `stop_pollution()` cuts it at once. On entering the level it stops for good when the level's
// root is "UsineN" (N from 1 to 6) and world "usine" N+1 is unlocked; otherwise it is uncut.
//
// The map smoke ("World/decors/elements/Fumee_Noire_carte") stands before a locked world: its
// `destination` ("usine1" by default) locked at entry sets `bloquee`, which every physics frame
// makes it smoke and enables the shape of its block `Bloc`, or not; a body entering its zone
// `Zone` while the shape is on faints. An unknown destination stays blocked.
#pragma once

#include <string>

#include "engine/physics/physics_body_2d.h"
#include "engine/scene/node2d.h"

namespace mir::game {

class SmokeBase : public Node2D {
    MIR_CLASS(SmokeBase, Node2D)
public:
    static constexpr double kStep = 7.0 / 255.0;

    double strength() const;
    void set_strength(double a);
    void set_emitting(bool on);
    // The faint verb for a body entering a zone that is on.
    static void faint(Node* body);
};

class Fumee_Noire : public SmokeBase {
    MIR_CLASS(Fumee_Noire, SmokeBase)
public:
    static constexpr double kOffAt = 0.1;
    static constexpr double kOnAt = 0.2;

    bool coupe = false;

    void coupe_pollution();
    void ouvre_pollution();
    void stop_pollution();
    void Verifie_Monde_debloque();
    void _on_Zone_Pollution_body_entered(Node* body);
    void ready() override;

    bool zones_on() const;

private:
    void set_zones(bool on);
};

class Fumee_Noire_carte : public SmokeBase {
    MIR_CLASS(Fumee_Noire_carte, SmokeBase)
public:
    std::string destination = "usine1";
    bool bloquee = true;

    void check_destination_locked();
    void coupe_pollution();
    void ouvre_pollution();
    void _on_Zone_body_entered(Node* body);
    void ready() override;
    void physics_process(double dt) override;

private:
    void set_shape(bool on);
};

}  // namespace mir::game
