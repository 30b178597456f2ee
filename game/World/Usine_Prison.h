// Controller of the prison level (root "Usine_Prison", group "usine"): on entry it opens the wipe
// over 1.0 s after 0.25 s and puts the dialog system back to rest ("Fin", with
// "Mecanique/DialogueEnCours" at "0"), then lets one frame pass. It restores no saved entities,
// paints no switch blocks and leaves the sign text alone.
#pragma once

#include "engine/scene/node2d.h"

namespace mir::game {

class Usine_Prison : public Node2D {
    MIR_CLASS(Usine_Prison, Node2D)
public:
    void ready() override;
};

}  // namespace mir::game
