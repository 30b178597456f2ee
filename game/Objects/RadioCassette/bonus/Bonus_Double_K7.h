// The double-cassette pickup (scene "Objects/RadioCassette/bonus/Bonus_Double_K7"): a slowly
// turning area; a body of the group "player" entering it plays its sound from the beginning and
// gets `Bonus_double_K7()` (two more double throws). It frees itself when the sound ends, and
// until then it can be collected again. Its own glow is on only while it is on screen.
//
// Scene layout (every node optional): the sprites `Cassette` and `Cassette2` (their `Emission`
// children, additive, take `run_emission_texture1`), `AnimationPlayer` with "bouge", `Son`,
// `VisibilityNotifier2D` and `WorldEnvironment`.
#pragma once

#include <string>

#include "engine/physics/area_2d.h"

namespace mir::game {

class Bonus_Double_K7 : public Area2D {
    MIR_CLASS(Bonus_Double_K7, Area2D)
public:
    static constexpr double kSpinDegrees = 0.1;  // a physics frame

    std::string run_emission_texture1;
    bool collected = false;

    void _on_body_entered(Node* body);
    void _on_Son_finished();
    void _on_screen_entered() { set_glow(true); }
    void _on_screen_exited() { set_glow(false); }
    bool glow() const;

    void ready() override;
    void physics_process(double dt) override;

private:
    void set_glow(bool on);
};

}  // namespace mir::game
