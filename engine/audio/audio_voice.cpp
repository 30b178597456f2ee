/*
 * Runs one voice from play() to its end and renders it for the mixer. For each block the server
 * calls prepare_block(), which settles whether the voice is active, its bus and its target gains,
 * and then mix_voice(), which relies on those results. A voice is registered with at most one
 * server at a time, and play() and stop() report to it.
 */
#include "engine/audio/audio_voice.h"

#include <cmath>

#include "engine/audio/audio_files.h"
#include "engine/audio/audio_server.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_tree.h"

namespace mir {

AudioVoice::~AudioVoice() {
    if (server_) server_->remove_voice(this);
}

void AudioVoice::attach(AudioServer* s) {
    if (server_ == s) return;
    if (server_) server_->remove_voice(this);
    server_ = s;
    if (s) s->add_voice(this);
    // Bus indices belong to one server's layout, so the next block must look the name up again.
    bus_generation_ = ~uint64_t(0);
}

void AudioVoice::voice_enter_tree(SceneTree* tree) {
    if (!tree) return;
    // Attached before autoplay, so that play() already has a server to notify.
    attach(&tree->service<AudioServer>());
    if (autoplay) play();
}

void AudioVoice::set_stream(std::shared_ptr<AudioStream> s) {
    stop();
    stream_ = std::move(s);
}

void AudioVoice::set_stream_name(const std::string& name) {
    set_stream(name.empty() ? nullptr : load_audio_stream(name));
}

void AudioVoice::play(double from_seconds) {
    if (!stream_) return;
    // Covers a voice that is in the tree but was not attached on entering it.
    if (!server_) {
        Node* n = voice_node();
        if (n && n->is_inside_tree()) attach(&n->get_tree()->service<AudioServer>());
    }
    playback_ = stream_->instance_playback();
    playback_->start(from_seconds);
    playing_ = true;
    // A new playback starts at its target gain instead of gliding from the gains of the previous
    // one.
    ramp_from_last_ = false;
    if (server_) server_->voice_playing_changed(this);
}

void AudioVoice::stop() {
    playing_ = false;
    playback_.reset();
    ramp_from_last_ = false;
    if (server_) server_->voice_playing_changed(this);
}

void AudioVoice::set_playing(bool on) {
    if (on) play();
    else stop();
}

double AudioVoice::get_playback_position() const { return playing_ && playback_ ? playback_->get_position() : 0.0; }

void AudioVoice::seek(double seconds) {
    if (playing_ && playback_) playback_->seek(seconds);
}

void AudioVoice::set_pitch_scale(double p) {
    // The negated test catches NaN as well.
    if (!(p > 0.0)) {
        print_line("pitch_scale must be above 0 (got " + format_float(p) + "), using " + format_float(kMinPitch));
        p = kMinPitch;
    }
    pitch_scale_ = p;
}

void AudioVoice::set_bus(const std::string& name) {
    bus_ = name;
    bus_generation_ = ~uint64_t(0);  // resolved by the next mixed block
}

bool AudioVoice::audible_now() {
    if (stream_paused_) return false;
    Node* n = voice_node();
    return n && n->can_process() && n->is_processing_internal();
}

float AudioVoice::prepare_block(AudioServer& s) {
    active_ = playing_ && playback_ && audible_now();
    if (!active_) return 0.0f;
    // The name is looked up only when the layout or the voice's bus has changed.
    if (bus_generation_ != s.layout_generation()) {
        bus_index_ = s.get_bus_index(bus_);
        bus_generation_ = s.layout_generation();
    }
    float gl, gr;
    voice_gains(s, gl, gr);
    if (!(volume_db_ == vol_db_)) {  // the gain of a volume only changes with it
        vol_db_ = volume_db_;
        // Decibels to a linear factor: -20 dB gives 0.1, 0 dB gives 1.
        vol_ = float(std::pow(10.0, volume_db_ / 20.0));
    }
    const float vol = vol_;
    gain_l_ = gl * vol;
    gain_r_ = gr * vol;
    return gain_l_ + gain_r_;
}

bool AudioVoice::mix_voice(AudioServer& s, int frames, bool culled) {
    // True, because a held voice has not ended and must keep its playback.
    if (!active_) return true;  // as prepare_block found it: nothing runs between the two
    // A voice culled at gain 0.5 glides from 0.5 to 0 in this block; in the next both ends are 0
    // and it is only skipped.
    const float gl = culled ? 0.0f : gain_l_, gr = culled ? 0.0f : gain_r_;
    // Gains glide over the block from the last block's, so moves and fades never click.
    const float sl = ramp_from_last_ ? last_l_ : gl, sr = ramp_from_last_ ? last_r_ : gr;
    // Out of hearing for the whole block: every frame would add zero, only the playhead moves.
    const bool inaudible = sl == 0.0f && sr == 0.0f && gl == 0.0f && gr == 0.0f;
    int got;
    if (inaudible) {
        // Skipping keeps time, so the sound returns at the right place and still ends when it
        // should.
        got = playback_->skip(frames, pitch_scale_);
    } else {
        AudioServer::Bus& bus = s.buses_[size_t(bus_index_)];
        // Start and change for each side: a glide from 0.2 to 0.5 is passed as 0.2 and 0.3.
        const AudioGains gains{sl, gl - sl, sr, gr - sr, s.ramp_t2_.data()};
        got = playback_->mix_add(bus.buf.data(), s.scratch_.data(), frames, pitch_scale_, gains);
        if (got > 0) bus.fed = true;
    }
    last_l_ = gl;
    last_r_ = gr;
    ramp_from_last_ = true;
    // Fewer frames than asked for means the stream ran out; those already mixed stay in the bus.
    if (got < frames) {
        stop();
        return false;
    }
    return true;
}

}  // namespace mir
