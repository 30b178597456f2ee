// The retirement ending (`World/Fin/Fin_Retraite`): the apartment picture `Appartement` (8
// frames) flickers through random frames while the credits block `Generique_fin_usine` rolls;
// when the scene's animation ends the money is saved, the wipe closes and 1.25 s later the game
// returns to the logo screen.
#pragma once

#include "engine/os/random.h"
#include "engine/scene/node2d.h"

namespace mir::game {

class Fin_Retraite : public Node2D {
    MIR_CLASS(Fin_Retraite, Node2D)
public:
    static constexpr double kLeaveAfter = 1.25;

    // Shows a random frame and waits a random time (0.5 to 5 s one time in three, else 0.3 to
    // 0.5 s) before the next.
    void play_random_frame();
    void _on_animation_finished(const std::string& anim);

    void ready() override;

private:
    RandomNumberGenerator rng_;
};

}  // namespace mir::game
