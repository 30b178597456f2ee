// The coin ("Objects/Coin/Assets/Coin"): entering the level it raises the run state's coin
// maximum by 5 (`init_coin`, kept and saved: it grows with every coin ever placed). A body that
// has `is_player` takes it once: one life more (`donne_vie`; health and the death flies are left
// as they are), its sound pitched by the hero's health, current / (max − 1) + 1 (unchanged when
// the maximum is 1); it vanishes at once and goes when the sound ends.
#pragma once

#include "game/Objects/common/pickup.h"

namespace mir::game {

class Coin : public Pickup {
    MIR_CLASS(Coin, Pickup)
public:
    Coin() { hide_when_taken_ = true; }
    void ready() override;
    void collect(Node* body) { _on_body_entered(body); }

protected:
    bool takes(Node* body) const override;
    void give(Node* body) override;
};

}  // namespace mir::game
