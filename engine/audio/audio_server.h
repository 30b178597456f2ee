// AudioServer: the mixer. One per scene tree, as a TreeService (`tree.service<AudioServer>()`),
// so every test tree mixes on its own and a run is deterministic; it mixes on the main thread
// in the tree's audio phase, the last of each tick.
//
// Each tick mixes exactly 735 stereo float frames (44100 / 60): every playing voice renders into
// its bus, then the buses run from the last to "Master": effect slots in order (switched-off
// slots skipped), bus volume and mute, and the result is added into the bus it sends to (always
// a bus with a lower index, so the graph has no cycle). "Master" is bus 0 and its result is the
// output block. Players whose playback ended are told after the whole block is mixed; their
// "finished" signal is emitted then, outside the mixing loop.
//
// At most kMaxMixedVoices voices are rendered in a block: beyond that the quietest glide to
// silence over one block and then only move their playheads (gliding back in when they are
// among the loudest again), so a level full of buzzing creatures costs a bounded mix.
//
// The bus layout is data (content "audio/bus_layout.json", loaded when the server is made):
// a bad or missing file prints one line and the built-in layout is used instead.
//
// The listener of positional players is the current camera's centre (the render module keeps
// it in `SceneTree::view()`); `set_listener_position` overrides it until
// `clear_listener_position`.
//
// The desktop front end calls `open_device()` once: the mixed blocks are then queued to the SDL
// audio device, kept about three ticks ahead. Without a device (none found, headless, tests)
// the mixer runs the same and the blocks are only kept for `last_block()`.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_effects.h"
#include "engine/audio/audio_stream.h"
#include "engine/scene/scene_tree.h"

namespace mir {

class AudioVoice;

constexpr int kAudioFramesPerTick = kAudioMixRate / 60;  // 735

struct AudioBusEffectSlot {
    std::shared_ptr<AudioEffect> effect;
    bool enabled = true;
};

struct AudioBusDesc {
    std::string name;
    float volume_db = 0;
    bool mute = false;
    std::string send;  // empty for "Master"
    std::vector<AudioBusEffectSlot> effects;
};

using AudioBusLayout = std::vector<AudioBusDesc>;

// Parses a layout file's text. On failure returns false and says why in `error`.
// Format: {"buses": [{"name": "Master", "volume_db": 0, "mute": false, "send": "Master",
//          "effects": [{"type": "reverb", "enabled": true, "room_size": 0.6, ...}]}]}
// The first bus must be "Master"; names are unique; a send names an earlier bus.
bool parse_audio_bus_layout(const std::string& text, AudioBusLayout& out, std::string* error);
// The game's layout, built in: the fallback when the layout file cannot be used.
AudioBusLayout default_audio_bus_layout();

class AudioServer : public TreeService {
public:
    AudioServer();
    ~AudioServer() override;

    // The server of the running tree (SceneTree::current()); null without a tree.
    static AudioServer* current();

    // ---- buses ----
    int get_bus_count() const { return int(buses_.size()); }
    bool has_bus(const std::string& name) const { return find_bus(name) >= 0; }
    // Index by name; an unknown name gives 0 ("Master") and prints one line (once per name).
    int get_bus_index(const std::string& name);
    std::string get_bus_name(int bus) const;
    void set_bus_volume_db(int bus, float db);
    float get_bus_volume_db(int bus) const;
    void set_bus_mute(int bus, bool mute);
    bool is_bus_mute(int bus) const;
    // The send target must be an earlier bus; anything else sends to "Master" (one line).
    void set_bus_send(int bus, const std::string& target);
    std::string get_bus_send(int bus) const;

    int get_bus_effect_count(int bus) const;
    AudioEffect* get_bus_effect(int bus, int slot) const;
    template <class T>
    T* get_bus_effect_as(int bus, int slot) const {
        return dynamic_cast<T*>(get_bus_effect(bus, slot));
    }
    // The effect doubles as its own instance (one per slot): kept for callers that ask for it.
    AudioEffect* get_bus_effect_instance(int bus, int slot) const { return get_bus_effect(bus, slot); }
    void set_bus_effect_enabled(int bus, int slot, bool on);
    bool is_bus_effect_enabled(int bus, int slot) const;
    // Inserts at `at` (end when out of range).
    void add_bus_effect(int bus, std::shared_ptr<AudioEffect> effect, int at = -1);
    void remove_bus_effect(int bus, int slot);

    // ---- layout ----
    // Loads a layout file; a missing or bad file prints one line and sets the built-in layout.
    bool load_bus_layout(const std::string& path);
    void set_bus_layout(AudioBusLayout layout);
    // Bumped whenever the buses change (players re-resolve their bus names then).
    uint64_t layout_generation() const { return layout_gen_; }

    // ---- mixing ----
    // Mixes `frames` frames through the buses (the tick mixes kAudioFramesPerTick).
    void mix(int frames);
    // The last mixed output block, interleaved stereo.
    const std::vector<float>& last_block() const { return out_; }
    uint64_t mixed_frames() const { return mixed_frames_; }

    // ---- listener ----
    void set_listener_position(Vector2 p) {
        listener_override_ = true;
        listener_ = p;
    }
    void clear_listener_position() { listener_override_ = false; }
    Vector2 get_listener_position() const;
    // Half the visible width in world pixels: a positional sound this far to a side pans fully.
    double get_listener_half_width() const;

    // ---- device (desktop front end only) ----
    // Opens the default output device and starts queueing each tick's block to it (the tick's
    // audio phase pumps it; nothing else to call). False when there is none: one printed line,
    // later calls return false silently and the mixer goes on exactly as headless.
    bool open_device();
    void close_device();
    bool has_device() const { return device_ != 0; }
    uint32_t device_id() const { return device_; }  // the SDL audio device, 0 without one
    static constexpr int kDeviceTicksAhead = 3;

    // ---- voices (players) ----
    void add_voice(AudioVoice* v);
    void remove_voice(AudioVoice* v);
    size_t voice_count() const { return voices_.size(); }
    // Registered voices that are playing (held ones included).
    size_t playing_voice_count() const;
    static constexpr size_t kMaxMixedVoices = 32;

    // TreeService
    void on_audio(double dt) override;
    void on_node_exiting(Node* n) override;

private:
    struct Bus {
        AudioBusDesc desc;
        int send = 0;
        std::vector<float> buf;
        float gain = 1;    // linear gain of the last block, ramped from to the next
        float linear_of = 0, linear = 1;  // the volume's gain and the volume in dB it is for
        bool fed = false;    // something was added into this block (else it is silent)
        bool dirty = false;  // the buffer was written this block (cleared before the next)
    };
    static bool effects_quiet(Bus& b);
    int find_bus(const std::string& name) const;
    bool valid_bus(int bus) const { return bus >= 0 && bus < int(buses_.size()); }
    void resolve_sends();
    void queue_to_device();
    void emit_finished();
    void cull_voices();

    std::vector<Bus> buses_;
    uint64_t layout_gen_ = 0;
    std::set<std::string> warned_buses_;
    bool has_voice(const AudioVoice* v) const;
    // A voice started or stopped: only playing voices are looked at by a block.
    void voice_playing_changed(const AudioVoice* v);

    std::vector<AudioVoice*> voices_;  // in registration order, the order they are mixed in
    std::vector<uint8_t> playing_;     // per voice: is_playing(), kept by the voices
    std::vector<size_t> live_;         // the playing voices' indices, this block (scratch)
    std::vector<float> loudness_;      // per live voice, this block (scratch)
    std::vector<uint8_t> culled_;      // per live voice, this block (scratch)
    std::vector<NodeRef> finished_;
    std::vector<float> scratch_;
    std::vector<float> ramp_t2_;  // each frame's place in the block, twice (see AudioGains)
    std::vector<float> out_;
    uint64_t mixed_frames_ = 0;
    bool mixing_ = false;

    bool listener_override_ = false;
    Vector2 listener_{};

    uint32_t device_ = 0;
    bool device_failed_ = false;
    bool sdl_audio_inited_ = false;

    friend class AudioVoice;
};

}  // namespace mir
