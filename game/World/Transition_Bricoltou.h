// The handyman's interlude (`World/Transition_Bricoltou`): a level-like scene with switch blocks
// (repainted as in worlds 1 to 5, on every switch) and a pause key. Its button `Play` closes the
// wipe and after 1 s opens the test world. It neither resets the dialog system nor restores saved
// entities.
#pragma once

#include "engine/scene/node2d.h"

namespace mir::game {

class Transition_Bricoltou : public Node2D {
    MIR_CLASS(Transition_Bricoltou, Node2D)
public:
    void calculate_switch_blocks();
    void _on_Play_button_down();
    void _on_Load_timeout();

    void ready() override;
    void process(double dt) override;
};

}  // namespace mir::game
