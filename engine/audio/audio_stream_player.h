// Sound player nodes. AudioStreamPlayer plays as is; AudioStreamPlayer2D is attenuated and
// panned by its distance to the listener (the current camera): silent from `max_distance` on,
// gain (1 - distance / max_distance) ^ attenuation inside, and panned by its horizontal offset
// against half the visible width.
//
// Registered properties: stream (content name), volume_db, pitch_scale, playing, autoplay,
// stream_paused, bus (and max_distance, attenuation for the 2D kind); methods play(from),
// stop, is_playing, get_playback_position, seek; signal "finished", emitted after the tick's
// audio is mixed when a stream without a loop reaches its end.
//
// Subclasses that override enter_tree call the base's.
#pragma once

#include "engine/audio/audio_voice.h"
#include "engine/scene/node.h"
#include "engine/scene/node2d.h"

namespace mir {

class AudioStreamPlayer : public Node, public AudioVoice {
    MIR_CLASS(AudioStreamPlayer, Node)
public:
    AudioStreamPlayer() { set_process_internal(true); }
    void enter_tree() override { voice_enter_tree(get_tree()); }

protected:
    Node* voice_node() override { return this; }
};

class AudioStreamPlayer2D : public Node2D, public AudioVoice {
    MIR_CLASS(AudioStreamPlayer2D, Node2D)
public:
    AudioStreamPlayer2D() { set_process_internal(true); }
    void enter_tree() override { voice_enter_tree(get_tree()); }

    double max_distance = 2000.0;
    double attenuation = 1.0;
    // Gains the player would get now for a listener at `listener` (half_width: full-pan offset).
    void gains_for(Vector2 listener, double half_width, float& l, float& r) const;

protected:
    Node* voice_node() override { return this; }
    void voice_gains(AudioServer& server, float& l, float& r) override;
};

}  // namespace mir
