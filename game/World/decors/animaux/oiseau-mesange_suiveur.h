// The titmouse that trails a hero ("World/decors/animaux/oiseau-mesange_suiveur", sent by the
// nature world and the test cage; its scene puts it in "mouche_mort", so the spawner stops at
// seven). It waits for a hero: one entering `Zone_Follow` is followed from a fresh height and
// side, one entering `ZOneRetourne` turns it round. Then each frame it steers at `speed` toward
// the hero + (-FOLLOW_WEIGHT, -FOLLOW_HEIGHT ± 64) (the ±64 drawn again every period), keeps its
// velocity within 40 px of that point (so it overshoots and comes back), halves any climb, and
// slides twice a frame by one physics step. Once its hero is gone it drifts on at its last
// velocity. It faces a new way only when it flies past 2 px/s against the way it last turned to.
#pragma once

#include "engine/scene/node.h"
#include "game/World/decors/animaux/Critter.h"

namespace mir::game {

class oiseau_mesange_suiveur : public Critter {
    MIR_CLASS(oiseau_mesange_suiveur, Critter)
public:
    static constexpr double kAmplitude = 64;
    static constexpr double STABILIZE_THRESHOLD = 40;
    static constexpr double DEADZONE = 2;

    oiseau_mesange_suiveur();
    double speed = 20;
    double FOLLOW_HEIGHT = 0;
    double FOLLOW_WEIGHT = 0;
    double period = 2;
    double offset = 0;
    double countdown = 0;
    bool latch_left = true;  // the way it last turned to face
    NodeRef hero;
    int64_t nombre_de_tir = 9;
    int64_t Temps_recharge = 15;

    bool facing_left() const { return mirrored(); }
    // From now on it steers toward `body` (the zones' common step).
    void follow(Node* body);
    void _on_Zone_Follow_body_entered(Node* body);
    void _on_ZOneRetourne_body_entered(Node* body);

    void ready() override;
    void process(double dt) override;

private:
    bool had_hero_ = false;
};

}  // namespace mir::game
