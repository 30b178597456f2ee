// The brain drone (scene "Mob/Drone_Guerre_cerveau"): the war drone's bursts, disco pause and
// short circuit, but instead of patrolling and chasing it flies at 40 px/s to the first exit of
// the group "sortie" (after its first teleport, of "sortie2"), switching that exit on. A flower
// (group "fleur") in `zone_crash` blows it up; one in `zone_crash_fleur` also stops it dead.
//
// Scene parts beyond the war drone's: the area `zone_crash_fleur` and the
// `VisibilityEnabler2D`.
#pragma once

#include "game/Mob/Drone_Guerre.h"

namespace mir::game {

class Drone_Guerre_cerveau : public DroneBase {
    MIR_CLASS(Drone_Guerre_cerveau, DroneBase)
public:
    static constexpr double kFlight = 40;
    NodeRef target;
    bool teleporte = false;
    bool dead = false;
    double reorientation_timer = 0;
    double max_reorientation_time = 1.0;

    Drone_Guerre_cerveau() : DroneBase(DroneVariant{40, 15, false}) {}
    void _on_Zone_Follow_body_entered(Node* body);
    void _on_Zone_Follow_body_exited(Node* body);
    void _on_zone_crash_entered(Node* what);
    void _on_zone_crash_fleur_entered(Node* what);
    void BOUM();
    void teleport(Vector2 to);

    void ready() override;
    void process(double dt) override;

private:
    void seek();
    Vector2 detour_;
    double detour_left_ = 0;
};

}  // namespace mir::game
