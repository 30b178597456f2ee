// A positional sound player whose sample loops slowed down: on entering the tree its sample loops
// forward over the whole recording at a mix rate of 100 samples per second, so an ordinary
// 44,100 Hz recording plays 441 times slower, a drone made of its slow swells.
//
// The player works on its own copy of the sample: the loaded one is shared with every other
// player of the same file, which keeps its own rate and loop.
#pragma once

#include "engine/audio/audio_stream_player.h"

namespace mir::game {

class Sample_en_boucle : public AudioStreamPlayer2D {
    MIR_CLASS(Sample_en_boucle, AudioStreamPlayer2D)
public:
    static constexpr int kMixRate = 100;

    // Sets the player's sample looping slowed; a stream that is not an in-memory sample (a long
    // file streamed from disk) is left as it is, with one printed line.
    void slow_down();

    void enter_tree() override;

private:
    bool slowed_ = false;
};

}  // namespace mir::game
