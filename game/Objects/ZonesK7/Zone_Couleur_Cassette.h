// The colour zones. `Objects/RadioCassette/Zone_Couleur_Cassette` flickers faintly among orange,
// yellow and white until a wave fixes its colour; `Objects/ZonesK7/Zone_Couleur_Cassette` adds
// `randomizator()` (one of five blob animations, for its level's animations to call).
// `Zone_Couleur_Cassette2` blinks only while on screen (its `VisibilityNotifier2D`) and turns
// solid (collision mask 1) with red, unless a body stands in its touch area `Touche`.
//
// Nodes: `ColorRect`, the blink timer `Timer`, `AnimationPlayer`, `Touche` (solid zone).
#pragma once

#include "engine/physics/physics_body_2d.h"
#include "game/Objects/ZonesK7/colour_table.h"

namespace mir::game {

class Zone_Couleur_Cassette : public StaticBody2D, public colours::Table {
    MIR_CLASS(Zone_Couleur_Cassette, StaticBody2D)
public:
    bool coloree = false;

    virtual void colour(colours::Couleur c);
    void _on_Timer_timeout();

    void ready() override;

protected:
    // Sets the colour for good: opaque, `coloree`, the blink timer stopped.
    void fix(colours::Couleur c);
    void stop_blink();
    virtual bool blinks_from_start() const { return true; }
    colours::Blink blink_;
};

class Zone_Couleur_Cassette_Blob : public Zone_Couleur_Cassette {
    MIR_CLASS(Zone_Couleur_Cassette_Blob, Zone_Couleur_Cassette)
public:
    void randomizator();
};

class Zone_Couleur_Cassette2 : public Zone_Couleur_Cassette {
    MIR_CLASS(Zone_Couleur_Cassette2, Zone_Couleur_Cassette)
public:
    bool touche_player = false;

    void colour(colours::Couleur c) override;
    void est_il_solide();
    void _on_Touche_body_entered(Node*) { touche_player = true; }
    void _on_Touche_body_exited(Node*) { touche_player = false; }
    void _on_VisibilityNotifier2D_screen_entered();
    void _on_VisibilityNotifier2D_screen_exited() { stop_blink(); }

    void ready() override;

protected:
    bool blinks_from_start() const override { return false; }
};

}  // namespace mir::game
