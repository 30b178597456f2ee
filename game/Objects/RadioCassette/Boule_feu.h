// The fireball the burning hero throws instead of a cassette (scene
// "Objects/RadioCassette/Boule_feu", group "k7"): a rigid body that plays a random recording
// loudly, spins its flames and sets on fire the first body with `feu()` that enters its hit
// area `Zone`, which ends the throw. No colour circle, no analysis.
//
// Scene layout (every node optional): `Son` (positional player), `Flamme` (the spinning
// flames), `Zone` (hit area), `BufferDetect` (timer).
#pragma once

#include <string>
#include <vector>

#include "engine/physics/physics_body_2d.h"

namespace mir {
class AudioStreamPlayer2D;
}

namespace mir::game {

class Boule_feu : public RigidBody2D {
    MIR_CLASS(Boule_feu, RigidBody2D)
public:
    static constexpr double kSpinDegrees = 3;  // a physics frame
    static constexpr double kVolumeDb = 10;
    static constexpr double kDebounce = 0.2;

    Boule_feu();

    Vector2 direction;                         // written by the hero; nothing depends on it
    std::vector<std::string> available_files;  // listed once on entering the tree
    int64_t cassette_index = 0;

    void range_cassette();
    void _on_Zone_body_entered(Node* body);
    void _on_BufferDetect_timeout();
    void _on_Son_finished();
    AudioStreamPlayer2D* player() const;

    void enter_tree() override;
    void ready() override;
    void physics_process(double dt) override;
    void process(double dt) override;

private:
    void load(int64_t index);
};

}  // namespace mir::game
