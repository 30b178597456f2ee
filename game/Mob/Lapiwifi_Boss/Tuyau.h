// A wriggling pipe of the factory-6 boss ("Mob/Lapiwifi_Boss/Tuyau"): a chain of eight paper
// segments on pin joints that wriggles ("gigote") and squeaks one of its four wriggles after
// another. Every wave the boss takes strikes it (`boom()`); three strikes in four count, and the
// strike after seven counted ones breaks it: the eighth joint lets its last segment fall, "fin"
// plays and the boss is told (`fragilise()`). A broken pipe ignores strikes and goes quiet.
//
// Scene parts: the AnimationPlayer `AnimationPlayer` ("gigote", "fin"), the joints `PinJoint1`
// to `PinJoint8` (the eighth holds `Bonome_Papier8`), and the sounds `Bonome_Papier8/Son1` to
// `Bonome_Papier8/Son5`.
#pragma once

#include "engine/os/random.h"
#include "engine/scene/node2d.h"

namespace mir::game {

class Tuyau : public Node2D {
    MIR_CLASS(Tuyau, Node2D)
public:
    static constexpr int64_t BREAKING_COUNT = 7;

    bool casse = false;
    int64_t compte = 0;

    void ready() override;
    void boom();
    void Randomizator();

    RandomNumberGenerator& rng() { return rng_; }

private:
    RandomNumberGenerator rng_;
};

}  // namespace mir::game
