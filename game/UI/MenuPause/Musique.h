// The pause menu's music player (node `Musique`): a plain sound player. The menu starts and
// stops it, restarts it when it ends and sets its pitch and volume from the pointer while open.
#pragma once

#include "engine/audio/audio_stream_player.h"

namespace mir::game {

class Musique : public AudioStreamPlayer {
    MIR_CLASS(Musique, AudioStreamPlayer)
};

}  // namespace mir::game
