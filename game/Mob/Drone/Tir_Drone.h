// The drone bullet (scene "Mob/Drone/Tir_Drone"): placed straight along `direction` at 500 px/s
// through everything; its hit zone `Zone` meets the hero (one hit in four pushes him with a
// force of length 4000), bodies of "blob" (red wave) and the ground of "sol". It stops at the
// hero or the ground and frees itself when its burst or hit sound ends.
//
// Shots are left at the tree's root: a bullet that meets nothing frees itself a few seconds
// after leaving the screen, and a bullet whose level has gone frees itself at once.
//
// Scene parts: the area `Zone`, the particles `Particules`, the sounds `Son_Eclat` (burst),
// `Son_Impact` (hit) and `Son_Vol` (flight, restarted whenever it ends), and the
// `VisibilityNotifier2D`.
#pragma once

#include "engine/os/random.h"
#include "engine/physics/physics_body_2d.h"
#include "game/common/child_ref.h"

namespace mir {
class VisibilityNotifier2D;
}

namespace mir::game {

class Tir_Drone : public KinematicBody2D {
    MIR_CLASS(Tir_Drone, KinematicBody2D)
public:
    static constexpr double kOffScreenLife = 3.0;  // s off screen before a lost bullet goes

    double speed = 500;
    Vector2 direction;
    Vector2 impact_force{4000, 0};
    bool impact = false;
    // The level that fired it; the bullet goes with it.
    NodeRef level;

    void _on_Zone_body_entered(Node* body);
    void _on_Zone_area_entered(Node* area);
    void _on_sound_finished() { queue_free(); }
    void _on_Son_Vol_finished();

    static RandomNumberGenerator& rng();
    void ready() override;
    void process(double dt) override;

private:
    void stop_with(const char* sound, bool particles);
    double off_screen_ = 0;  // s spent off screen in a row
    bool had_level_ = false;
    ChildRef<VisibilityNotifier2D> seen_{"VisibilityNotifier2D"};  // read every tick
};

}  // namespace mir::game
