// The limbo between lives (`World/Limbes`), played with the limbo body. On entry it gives a life
// and a coin of health (which sends the death flies away), opens the wipe over 1.0 s after
// 0.25 s, empties the shared sign text, puts the dialog system to rest and shows the HUD again;
// its two ambiences loop. Its timer `Load`, which nothing starts, leads to the test world. Its
// exit, which loads the hidden save, is the scene's own exit object.
#pragma once

#include "engine/scene/node2d.h"

namespace mir::game {

class Limbes : public Node2D {
    MIR_CLASS(Limbes, Node2D)
public:
    void _on_Load_timeout();
    void ready() override;
};

}  // namespace mir::game
