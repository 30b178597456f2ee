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

#include "game/Objects/RadioCassette/ThrownBody.h"

namespace mir::game {

class Boule_feu : public ThrownBody {
    MIR_CLASS(Boule_feu, ThrownBody)
public:
    static constexpr double kSpinDegrees = 3;  // a physics frame
    static constexpr double kVolumeDb = 10;

    static constexpr const char* kLoading = "Chargement de la cassette :";

    void range_cassette();
    void _on_Zone_body_entered(Node* body);

    void ready() override;
    void physics_process(double dt) override;
    void process(double dt) override;
};

}  // namespace mir::game
