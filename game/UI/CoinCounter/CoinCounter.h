// The lives-and-health counter of the HUD: a label showing the number of lives, with the health
// picture `Vie` playing by the coins ("vie-3" at 1 coin up to "vie+1" at 5 or more; at 0 it keeps
// the last one). The first time the lives reach 0 it bursts its particles `Particles` and plays
// its sound `Son`, once for the life of the counter.
#pragma once

#include <string>

#include "engine/ui/label.h"

namespace mir::game {

class CoinCounter : public Label {
    MIR_CLASS(CoinCounter, Label)
public:
    bool burst_done = false;

    // The picture for a coin count ("" at 0 or less: keep the last one).
    static std::string health_animation(int64_t coins);

    void refresh();
    void ready() override { refresh(); }
    void process(double) override { refresh(); }
};

}  // namespace mir::game
