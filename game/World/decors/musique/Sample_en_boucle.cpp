/*
 * Swaps the player's stream for a private, looping, slowed copy before the player joins the tree.
 */
#include "game/World/decors/musique/Sample_en_boucle.h"

#include "engine/core/log.h"

namespace mir::game {

void Sample_en_boucle::slow_down() {
    auto sample = std::dynamic_pointer_cast<AudioSample>(get_stream());
    if (!sample) {
        if (get_stream()) log_warning("Sample_en_boucle: " + get_stream_name() + " is not a sample, it plays as it is");
        return;
    }
    auto own = std::make_shared<AudioSample>(*sample);
    own->set_loop_mode(AudioSample::LOOP_FORWARD);
    own->set_loop_begin(0);
    // The end is the frame count, so a recording of 44,100 frames takes 441 seconds a pass at
    // `kMixRate`.
    own->set_loop_end(own->frame_count());
    own->set_mix_rate(kMixRate);
    set_stream(own);
    // Set only after a swap: a slowed player is not copied again when it re-enters the tree, while
    // one without a sample tries anew.
    slowed_ = true;
}

void Sample_en_boucle::enter_tree() {
    // Before the base registers the voice, so an autoplaying player starts slowed.
    if (!slowed_) slow_down();
    AudioStreamPlayer2D::enter_tree();
}

MIR_REGISTER_SCRIPT(Sample_en_boucle, "World/decors/musique/Sample_en_boucle") {}

}  // namespace mir::game
