// Bus effects. Each processes a bus's block of interleaved stereo float frames in place, at
// 44100 Hz, in slot order; a slot switched off is skipped entirely (its state is kept).
//
// The DSP is our own code:
// - record: captures what enters it as 16-bit stereo (rounded, clipped to full scale; a
//   16-bit source mixed at unit gain is captured bit for bit);
// - spectrum analyzer: the last 2048 frames, Hann window, one kissfft real FFT per channel
//   after every processed block, magnitudes scaled by 2 / sum(window) so that a sine of
//   amplitude A on a bin centre reads A;
// - distortion: clip, arctangent, bit-crush (lo-fi) and overdrive curves with a one-pole split
//   that keeps the highs above `keep_hf_hz` clean;
// - reverb: Freeverb-style, per channel eight damped feedback combs in parallel and four
//   series allpasses, the right channel's delays spread a few samples longer;
// - delay: two taps and a feedback line, each with its own time, level and pan; the feedback
//   line has a low-pass in its loop;
// - panner: moves the stereo image left or right (the far channel folds into the near one).
//
// Silence: an effect is quiet when its state is all zero (delay lines, filters, the analyzer's
// history), so that a silent block would come out of it silent and change nothing. The mixer
// skips the chain of a bus whose input is silent while all its switched-on effects are quiet:
// exactly what processing it would have given.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/value.h"

struct kiss_fftr_state;

namespace mir {

class AudioSample;

class AudioEffect {
public:
    virtual ~AudioEffect() = default;
    virtual const char* type_name() const = 0;
    virtual void process(float* stereo, int frames) = 0;
    // True while its state is all zero (see above); an effect that cannot tell says false.
    virtual bool is_quiet() { return false; }
};

// Frames at the end of a block that are silent in both channels (the whole block: `frames`).
int silent_tail_frames(const float* stereo, int frames);

class AudioEffectRecord : public AudioEffect {
public:
    // Ten minutes by default: a safe bound on memory; the game may set its own.
    static constexpr int64_t kDefaultMaxFrames = int64_t(600) * 44100;

    const char* type_name() const override { return "record"; }
    void process(float* stereo, int frames) override;
    bool is_quiet() override { return !active_; }  // a capture keeps even silence

    // Switching on starts a new capture (the previous one is dropped).
    void set_recording_active(bool on);
    bool is_recording_active() const { return active_; }
    // The frames captured by the current or last capture as a 16-bit stereo 44100 Hz sample
    // with no loop; null when nothing was captured.
    std::shared_ptr<AudioSample> get_recording() const;
    int64_t captured_frames() const { return int64_t(frames_.size() / 2); }
    // Capture stops growing at this many frames (0 or less: the default bound).
    void set_max_frames(int64_t n) { max_frames_ = n > 0 ? n : kDefaultMaxFrames; }
    int64_t get_max_frames() const { return max_frames_; }

private:
    bool active_ = false;
    int64_t max_frames_ = kDefaultMaxFrames;
    std::vector<int16_t> frames_;
};

class AudioEffectSpectrumAnalyzer : public AudioEffect {
public:
    enum MagnitudeMode { MAGNITUDE_AVERAGE, MAGNITUDE_MAX };
    static constexpr int kWindow = 2048;
    static constexpr double kBinHz = 44100.0 / kWindow;

    AudioEffectSpectrumAnalyzer();
    ~AudioEffectSpectrumAnalyzer() override;
    const char* type_name() const override { return "spectrum_analyzer"; }
    void process(float* stereo, int frames) override;
    bool is_quiet() override { return silent_frames_ >= kWindow; }

    // (left, right) magnitude over the bins whose centre lies in [from_hz, to_hz]: their peak
    // (MAGNITUDE_MAX) or mean (MAGNITUDE_AVERAGE). A range starting below 0 reads from 0; a
    // range that holds no bin (empty, reversed, above Nyquist) reads (0, 0). DC is left out.
    Vector2 get_magnitude_for_frequency_range(double from_hz, double to_hz, MagnitudeMode mode = MAGNITUDE_MAX) const;
    // Magnitude of one bin per channel (1 .. kWindow / 2).
    float bin_magnitude(int bin, int channel) const;
    void clear();

private:
    // The spectrum is that of the history after the last processed block, computed when first
    // read after it (most blocks are never read).
    void analyse() const;
    const std::vector<float>& magnitudes(int channel) const {
        if (stale_) analyse();
        return mag_[size_t(channel)];
    }

    kiss_fftr_state* fft_ = nullptr;
    std::array<float, kWindow> window_{};
    std::array<std::vector<float>, 2> history_;  // ring of the last kWindow input frames
    int write_ = 0;
    int silent_frames_ = kWindow;  // input frames since the last sound (the history is zero past kWindow)
    mutable bool stale_ = false;
    mutable std::array<std::vector<float>, 2> mag_;  // kWindow / 2 + 1 magnitudes per channel
};

class AudioEffectDistortion : public AudioEffect {
public:
    enum Mode { MODE_CLIP, MODE_ATAN, MODE_LOFI, MODE_OVERDRIVE };
    const char* type_name() const override { return "distortion"; }
    void process(float* stereo, int frames) override;
    bool is_quiet() override { return low_[0] == 0 && low_[1] == 0; }

    Mode mode = MODE_OVERDRIVE;
    float pre_gain_db = 0;     // before the curve
    float drive = 0.5f;        // 0 .. 1
    float post_gain_db = 0;    // after the curve
    float keep_hf_hz = 16000;  // highs above this pass undistorted

private:
    std::array<float, 2> low_{};
};

class AudioEffectReverb : public AudioEffect {
public:
    AudioEffectReverb();
    const char* type_name() const override { return "reverb"; }
    void process(float* stereo, int frames) override;
    bool is_quiet() override;

    // Setters clamp into 0 .. 1 (pre-delay 0 .. 500 ms).
    void set_room_size(float v);
    void set_damping(float v);
    void set_wet(float v);
    void set_dry(float v);
    void set_spread(float v);
    void set_predelay_ms(float v);
    float get_room_size() const { return room_size_; }
    float get_damping() const { return damping_; }
    float get_wet() const { return wet_; }
    float get_dry() const { return dry_; }
    float get_spread() const { return spread_; }
    float get_predelay_ms() const { return predelay_ms_; }

private:
    struct Comb {
        std::vector<float> buf;
        size_t at = 0;
        float store = 0;
    };
    struct Allpass {
        std::vector<float> buf;
        size_t at = 0;
    };
    float room_size_ = 0.5f, damping_ = 0.5f, wet_ = 0.33f, dry_ = 1.0f, spread_ = 1.0f, predelay_ms_ = 0;
    std::array<std::array<Comb, 8>, 2> combs_;
    std::array<std::array<Allpass, 4>, 2> allpasses_;
    std::vector<float> predelay_;  // interleaved stereo ring
    size_t predelay_at_ = 0;
    std::vector<float> scratch_;  // a block's comb input and the two channels' sums
    size_t silent_frames_;  // input frames since the last sound (the pre-delay ring is zero past its length)
    bool quiet_ = true;     // known all zero (else is_quiet looks)
};

class AudioEffectDelay : public AudioEffect {
public:
    static constexpr float kMaxDelayMs = 3000;
    struct Tap {
        bool active = true;
        float delay_ms = 250;
        float level_db = -6;
        float pan = 0;  // -1 left .. 1 right
    };
    AudioEffectDelay();
    const char* type_name() const override { return "delay"; }
    void process(float* stereo, int frames) override;
    bool is_quiet() override;

    float dry = 1.0f;  // linear
    Tap tap1{true, 250, -6, 0.2f};
    Tap tap2{true, 500, -12, -0.4f};
    bool feedback_active = true;
    float feedback_delay_ms = 340;
    float feedback_level_db = -6;
    float feedback_lowpass_hz = 16000;

private:
    static constexpr size_t kLineFrames = size_t(kMaxDelayMs * 44100 / 1000.0f) + 1;  // at the mix rate
    std::vector<float> line_;  // interleaved stereo ring of the input, made on the first block
    std::vector<float> fb_;    // interleaved stereo ring of the feedback line
    size_t at_ = 0;
    std::array<float, 2> fb_low_{};
    // Frames since the last non-zero write to each ring: past its length the ring is all zero.
    size_t line_silent_ = 0, fb_silent_ = 0;
};

class AudioEffectPanner : public AudioEffect {
public:
    const char* type_name() const override { return "panner"; }
    void process(float* stereo, int frames) override;
    bool is_quiet() override { return true; }
    float pan = 0;  // -1 left .. 1 right
};

}  // namespace mir
