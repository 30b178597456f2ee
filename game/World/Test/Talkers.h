// The controller of the talkers' test level (scene "World/Test/Talkers"): the hero comes in with
// his mouth selected, a cassette, two flower seeds and his notebook, and nothing else: the
// handyman gives the radio-cassette and Basscal the umbrella. "left_item" / "right_item" step
// through the mouth, the cassette, the umbrella and the hand.
#pragma once

#include "game/World/Test/Cassette.h"

namespace mir::game {

class TalkersLevel : public CassetteLevel {
    MIR_CLASS(TalkersLevel, CassetteLevel)
protected:
    void hand_out(Global& g) override;
    const std::vector<std::string>& stepped_tools() const override;
};

}  // namespace mir::game
