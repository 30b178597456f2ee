// The controller of the garden's test level (scene "World/Test/Garden"): the hero enters with two
// health coins, one watering can and the hand; "left_item" / "right_item" step through the hand,
// the mouth, the seed list (the tomato seed chosen, gardening on, so "action" plants), the
// watering can and the umbrella.
#pragma once

#include "engine/physics/physics_body_2d.h"
#include "game/World/Test/Cassette.h"

namespace mir::game {

class GardenLevel : public CassetteLevel {
    MIR_CLASS(GardenLevel, CassetteLevel)
public:
    static constexpr int64_t kStartCoins = 2;
    void process(double dt) override;

protected:
    void hand_out(Global& g) override;
    const std::vector<std::string>& stepped_tools() const override;
};

// A stand-in for what the flowers act on in the test level ("World/Test/Figurant_Jardin"): a
// flower lover (group "aime_fleur") taking a dahlia (`cueille`) and a war drone's brain blowing up
// on a flower (`BOUM`); it prints and counts both.
class Figurant_Jardin : public KinematicBody2D {
    MIR_CLASS(Figurant_Jardin, KinematicBody2D)
public:
    int64_t cueillis = 0, booms = 0;
    void cueille();
    void BOUM();
};

}  // namespace mir::game
