// Sound streams and their playbacks.
//
// An AudioStream is shared content (a sample in memory, a music file on disk); each player that
// plays it gets its own AudioPlayback, which keeps the playhead. Playbacks render 44100 Hz
// stereo float frames for the mixer, stepping through their source at
// (source rate / 44100) x pitch frames per output frame, with linear interpolation.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mir {

constexpr int kAudioMixRate = 44100;

// A float sample as 16 bits: the inverse of reading 16-bit data as v / 32768 (so a 16-bit
// sample mixed at unit gain converts back to itself), clipped at full scale.
inline int16_t float_to_i16(float v) {
    double x = double(v) * 32768.0;
    if (!(x > -32768.0)) return -32768;  // also NaN
    if (x > 32767.0) return 32767;
    return int16_t(std::lrint(x));
}

// A voice's gains over a block: (l0, r0) on its first frame, gliding by (dl, dr) over the
// block; frame i is scaled by l0 + dl * t on the left, r0 + dr * t on the right, where t is
// float(i) * (1.0f / block frames), found twice in a row at t2[2 * i] (the same for every voice
// of a block: the mixer works it out once).
struct AudioGains {
    float l0 = 1, dl = 0, r0 = 1, dr = 0;
    const float* t2 = nullptr;
    // Gains that hold and are not -0: l0 + 0 * t is l0 itself, so each frame is only scaled.
    bool steady() const { return dl == 0.0f && dr == 0.0f && !std::signbit(l0) && !std::signbit(r0); }
    // Adds frames [from, from + count) of `src`, scaled, into the same frames of `dst`.
    void add(float* dst, const float* src, int from, int count) const;
};

class AudioPlayback {
public:
    virtual ~AudioPlayback() = default;
    // Puts the playhead at `from_seconds` (clamped into the stream) and resets its direction.
    virtual void start(double from_seconds) = 0;
    virtual void seek(double seconds) = 0;
    // Playhead in seconds of the source.
    virtual double get_position() const = 0;
    // Writes up to `frames` interleaved stereo frames into `out`. Returns how many were written;
    // fewer than asked means the stream reached its end (the rest of `out` is left untouched).
    virtual int mix(float* out, int frames, double pitch_scale) = 0;
    // Moves the playhead exactly as mix() would, writing nothing (an inaudible voice); returns
    // the same count. By default it mixes into a scratch block.
    virtual int skip(int frames, double pitch_scale);
    // Adds what mix() would write, scaled by `gains`, into `dst`, returning the same count:
    // by default mixed into `scratch` (room for `frames` frames) and then added.
    virtual int mix_add(float* dst, float* scratch, int frames, double pitch_scale, const AudioGains& gains);

private:
    std::vector<float> skipped_;
};

class AudioStream : public std::enable_shared_from_this<AudioStream> {
public:
    // Streams are always owned by shared_ptr (players share them).
    virtual ~AudioStream() = default;
    virtual std::unique_ptr<AudioPlayback> instance_playback() = 0;
    // Length in seconds (0 when unknown or empty).
    virtual double get_length() const = 0;
    // Content name it was loaded by ("sounds/jump.wav"), empty for streams made in code.
    std::string resource_name;
};

// Frames a sample decodes in order, a piece at a time, as its playbacks reach them (a sound
// file read while it plays rather than when its scene loads).
class SampleSource {
public:
    virtual ~SampleSource() = default;
    // Appends whole frames to `data` (the sample's format) until it holds at least `frames`
    // frames or the source has no more; false once it has none left (it is then dropped).
    virtual bool fill(std::vector<uint8_t>& data, int64_t frames) = 0;
    // A source of the same frames from the first one, for a copy of the sample.
    virtual std::unique_ptr<SampleSource> restart() const = 0;
};

// Raw frames in memory: signed 8- or 16-bit, mono or stereo (interleaved), any mix rate from
// 100 Hz up, with loop points in frames. Players share a sample: it may be changed while it
// plays; each playback reads it afresh on every mixed block and brings its playhead back
// into the new bounds.
class AudioSample : public AudioStream {
public:
    enum Format { FORMAT_8_BITS, FORMAT_16_BITS };
    // Backward plays the loop in reverse (from the end back to the start, wrapping);
    // ping-pong bounces between the loop points.
    enum LoopMode { LOOP_DISABLED, LOOP_FORWARD, LOOP_BACKWARD, LOOP_PING_PONG };
    static constexpr int kMinMixRate = 100;

    AudioSample() = default;
    // A copy of a sample still being decoded decodes on its own from the first frame.
    AudioSample(const AudioSample& o);
    AudioSample& operator=(const AudioSample&) = delete;
    // 16-bit frames, interleaved when stereo.
    static std::shared_ptr<AudioSample> from_frames(const std::vector<int16_t>& samples, int mix_rate = kAudioMixRate,
                                                    bool stereo = true);

    // Little-endian sample bytes in `format`, interleaved when stereo.
    const std::vector<uint8_t>& get_data() const {
        decode_to(INT64_MAX);
        return data_;
    }
    void set_data(std::vector<uint8_t> bytes) {
        source_.reset();
        data_ = std::move(bytes);
    }
    // The bytes come from `source` as they are first read: `frames` is the count it announces
    // (frame_count() until it ends; shorter if it ends early, never longer). Format, channels
    // and rate are set beforehand. Setting data drops a source not finished.
    void set_data_in_pieces(int64_t frames, std::unique_ptr<SampleSource> source);
    void set_frames16(const std::vector<int16_t>& samples);
    Format get_format() const { return format_; }
    void set_format(Format f) { format_ = f; }
    bool is_stereo() const { return stereo_; }
    void set_stereo(bool s) { stereo_ = s; }
    int get_mix_rate() const { return mix_rate_; }
    // Below 100 Hz is raised to 100 Hz with one printed line.
    void set_mix_rate(int hz);
    LoopMode get_loop_mode() const { return loop_mode_; }
    void set_loop_mode(LoopMode m) { loop_mode_ = m; }
    int64_t get_loop_begin() const { return loop_begin_; }
    void set_loop_begin(int64_t frame) { loop_begin_ = frame; }
    int64_t get_loop_end() const { return loop_end_; }
    void set_loop_end(int64_t frame) { loop_end_ = frame; }

    int64_t frame_count() const;
    // Frame `i` (0 <= i < frame_count) as floats in -1..1; mono gives the same value twice.
    void frame_at(int64_t i, float& l, float& r) const {
        decode_to(i + 1);
        read_frame(i, l, r);
    }
    // Loop bounds as a playback uses them: clamped into the data; `valid` is false when the
    // loop is disabled or shorter than one frame (such a sample plays to its end and stops).
    struct LoopBounds {
        double begin = 0, end = 0;
        bool valid = false;
    };
    LoopBounds effective_loop() const;

    std::unique_ptr<AudioPlayback> instance_playback() override;
    double get_length() const override;

private:
    friend class AudioSamplePlayback;
    // frame_at once the data is there (the playback's loop asks frame_count first).
    void read_frame(int64_t i, float& l, float& r) const {
        if (format_ == FORMAT_16_BITS) {
            const uint8_t* p = data_.data() + i * (stereo_ ? 4 : 2);
            l = float(int16_t(uint16_t(p[0] | (p[1] << 8)))) * (1.0f / 32768.0f);
            r = stereo_ ? float(int16_t(uint16_t(p[2] | (p[3] << 8)))) * (1.0f / 32768.0f) : l;
        } else {
            const uint8_t* p = data_.data() + i * (stereo_ ? 2 : 1);
            l = float(int8_t(p[0])) * (1.0f / 128.0f);
            r = stereo_ ? float(int8_t(p[1])) * (1.0f / 128.0f) : l;
        }
    }
    int bytes_per_frame() const { return (format_ == FORMAT_16_BITS ? 2 : 1) * (stereo_ ? 2 : 1); }
    // Decodes from the source until `frames` frames are there (or it ends).
    void decode_to(int64_t frames) const {
        if (source_ && int64_t(data_.size()) / bytes_per_frame() < frames) decode_more(frames);
    }
    void decode_more(int64_t frames) const;

    mutable std::vector<uint8_t> data_;
    mutable std::unique_ptr<SampleSource> source_;
    int64_t source_frames_ = 0;  // the count announced while a source is there
    Format format_ = FORMAT_16_BITS;
    bool stereo_ = true;
    int mix_rate_ = kAudioMixRate;
    LoopMode loop_mode_ = LOOP_DISABLED;
    int64_t loop_begin_ = 0;
    int64_t loop_end_ = 0;
};

// The playhead over a shared AudioSample.
class AudioSamplePlayback : public AudioPlayback {
public:
    explicit AudioSamplePlayback(std::shared_ptr<AudioSample> s) : sample_(std::move(s)) {}
    void start(double from_seconds) override;
    void seek(double seconds) override;
    double get_position() const override;
    int mix(float* out, int frames, double pitch_scale) override;
    int skip(int frames, double pitch_scale) override;
    // Runs of whole frames at unit step are added straight from the sample's data.
    int mix_add(float* dst, float* scratch, int frames, double pitch_scale, const AudioGains& gains) override;
    // Playhead in frames of the sample (fractional).
    double frame_position() const { return pos_; }
    int direction() const { return dir_; }

private:
    // Brings the playhead into the sample's current bounds and loop; false once it has ended.
    bool settle(const AudioSample::LoopBounds& loop, int64_t n);
    // kWrite: frames written into `out`, or, with `gains`, added into `dst` (the frames that
    // are not copied as read go through `out` first); else the playhead only moves.
    template <bool kWrite>
    int render(float* out, int frames, double pitch_scale, const AudioGains* gains = nullptr, float* dst = nullptr);

    std::shared_ptr<AudioSample> sample_;
    double pos_ = 0;
    int dir_ = 1;
};

}  // namespace mir
