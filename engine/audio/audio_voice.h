// AudioVoice: what a sound player node plays and how: its stream and playback, volume, pitch,
// bus and pause flag. AudioStreamPlayer and AudioStreamPlayer2D are nodes that are also voices;
// the mixer renders every registered voice once per tick.
//
// A voice is held (silent, playhead kept) while its node cannot process: paused by the tree's
// pause under a pausable mode, or with its internal processing switched off (the switch that
// suspends timers, animations and particles too). It stops when its node leaves the tree.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_stream.h"

namespace mir {

class AudioServer;
class Node;
class SceneTree;

class AudioVoice {
public:
    AudioVoice() = default;
    virtual ~AudioVoice();
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    // Setting a stream stops the current playback.
    void set_stream(std::shared_ptr<AudioStream> s);
    const std::shared_ptr<AudioStream>& get_stream() const { return stream_; }
    // By content name ("sounds/jump.wav"), through the stream cache; "" clears.
    void set_stream_name(const std::string& name);
    std::string get_stream_name() const { return stream_ ? stream_->resource_name : std::string(); }

    // Starts from `from_seconds` (again from there when already playing). No stream: nothing.
    void play(double from_seconds = 0.0);
    void stop();
    bool is_playing() const { return playing_; }
    void set_playing(bool on);
    // Seconds into the stream while playing, 0 otherwise.
    double get_playback_position() const;
    void seek(double seconds);

    void set_stream_paused(bool p) { stream_paused_ = p; }
    bool get_stream_paused() const { return stream_paused_; }
    // Any positive value; zero or below is raised to kMinPitch with one printed line.
    static constexpr double kMinPitch = 0.01;
    void set_pitch_scale(double p);
    double get_pitch_scale() const { return pitch_scale_; }
    void set_volume_db(double db) { volume_db_ = db; }
    double get_volume_db() const { return volume_db_; }
    // A bus name; may change while playing. An unknown name plays on "Master" (one line).
    void set_bus(const std::string& name);
    const std::string& get_bus() const { return bus_; }

    bool autoplay = false;

protected:
    virtual Node* voice_node() = 0;
    // Per-channel gains of a positional voice (1, 1 for a plain one).
    virtual void voice_gains(AudioServer& server, float& l, float& r) { l = r = 1.0f; }
    // Players call this from enter_tree: registers with the tree's mixer and autoplays.
    void voice_enter_tree(SceneTree* tree);

private:
    friend class AudioServer;
    void attach(AudioServer* s);
    // Called by the mixer before a block: resolves the bus and this block's gains; returns how
    // loud the voice will be (0 when it adds nothing: stopped, held or out of hearing).
    float prepare_block(AudioServer& server);
    // Renders the prepared block into the voice's bus; a culled voice glides to silence and then
    // only moves its playhead. Returns false once the stream ended.
    bool mix_voice(AudioServer& server, int frames, bool culled);
    bool audible_now();

    std::shared_ptr<AudioStream> stream_;
    std::unique_ptr<AudioPlayback> playback_;
    bool playing_ = false;
    bool stream_paused_ = false;
    double pitch_scale_ = 1.0;
    double volume_db_ = 0.0;
    std::string bus_ = "Master";

    AudioServer* server_ = nullptr;
    size_t slot_ = 0;  // index in the server's voices while registered
    int bus_index_ = 0;
    uint64_t bus_generation_ = ~uint64_t(0);
    float last_l_ = 0, last_r_ = 0;
    float gain_l_ = 0, gain_r_ = 0;  // this block's target gains (prepare_block)
    double vol_db_ = 0.0;            // the volume `vol_` was worked out for
    float vol_ = 1.0f;
    bool active_ = false;            // playing and audible this block (prepare_block)
    bool ramp_from_last_ = false;
};

}  // namespace mir
