/*
 * Processes interleaved stereo floats in place, a block at a time: a 16-bit recorder and a
 * spectrum analyser that leave the sound untouched, and a distortion, reverb, delay and panner
 * that rewrite it. Filter states, rings and heads persist between blocks, so a block carries on
 * where the last one ended. The reverb and delay also count trailing silence and flush tiny values
 * to exact zero, which lets is_quiet() tell when an echo has died out. SSE2 paths repeat the
 * scalar arithmetic, so an edit to one must be mirrored in the other.
 */
#include "engine/audio/audio_effects.h"

#include <kissfft/kiss_fftr.h>

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/audio/audio_stream.h"

namespace mir {

namespace {

constexpr float kPi = 3.14159265358979323846f;

float db_to_linear(float db) { return std::pow(10.0f, db / 20.0f); }

// Balance gains: centre keeps both channels whole, full left silences the right.
void balance(float pan, float& gl, float& gr) {
    pan = std::clamp(pan, -1.0f, 1.0f);
    // A pan of 0.5 gives gl 0.5 and gr 1: the far side is turned down, the near side is never
    // boosted.
    gl = std::min(1.0f, 1.0f - pan);
    gr = std::min(1.0f, 1.0f + pan);
}

// Coefficient of a one-pole low-pass with its corner at `hz`.
float one_pole(float hz) {
    // The limit just under half the mix rate caps the result at about 0.954, and the 1 Hz floor
    // keeps it above zero, so y += a * (x - y) moves towards x without overshooting.
    hz = std::clamp(hz, 1.0f, 0.49f * kAudioMixRate);
    return 1.0f - std::exp(-2.0f * kPi * hz / kAudioMixRate);
}

// Decaying filters would otherwise creep through denormals, which are slow on many processors, and
// might not reach the exact zero is_quiet() looks for.
float flush_denormal(float x) { return std::fabs(x) < 1e-20f ? 0.0f : x; }
#if defined(__SSE2__)
// flush_denormal on four values (a NaN is kept, as there).
__m128 flush_denormal4(__m128 x) {
    const __m128 mag = _mm_and_ps(x, _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff)));
    // Not-less-than is also true for NaN, so the mask keeps it; a greater-or-equal compare would
    // turn it into zero.
    return _mm_and_ps(x, _mm_cmpnlt_ps(mag, _mm_set1_ps(1e-20f)));
}
#endif

bool all_zero(const std::vector<float>& v) {
    return std::all_of(v.begin(), v.end(), [](float x) { return x == 0.0f; });
}

// Frames since the last sound once a block of `frames` with `tail` silent frames at its end
// went into a ring of `ring` frames (counting stops at the ring's length).
size_t silent_after(size_t before, int frames, int tail, size_t ring) {
    // With 100 silent frames before and a long enough ring, a wholly silent block of 512 gives
    // 612; one whose last 12 frames are silent gives 12, since sound inside it restarts the count.
    return std::min(ring, tail == frames ? before + size_t(frames) : size_t(tail));
}

}  // namespace

// Walks back from the end until either channel is non-zero. Only exact zeros count, so a faint
// hiss is sound; an empty block returns 0.
int silent_tail_frames(const float* stereo, int frames) {
    int i = frames;
    while (i > 0 && stereo[2 * i - 1] == 0.0f && stereo[2 * i - 2] == 0.0f) --i;
    return frames - i;
}

// ---- record ---------------------------------------------------------------------------------

void AudioEffectRecord::process(float* stereo, int frames) {
    if (!active_) return;
    int64_t room = max_frames_ - captured_frames();
    // Once max_frames_ is reached, room is zero or less and n clamps to 0, so further blocks
    // append nothing while recording stays active.
    int n = int(std::clamp<int64_t>(room, 0, frames));
    // resize keeps the vector's geometric growth: a reserve per block would reallocate and copy
    // the whole capture every tick.
    const size_t at = frames_.size();
    frames_.resize(at + 2 * size_t(n));
    int16_t* out = frames_.data() + at;
    int i = 0;
#if defined(__SSE2__)
    // Four samples at a time as float_to_i16 converts one: widened to double, scaled, clipped
    // (a NaN to the bottom, as max() gives its second operand) and rounded to nearest even.
    const __m128d lo = _mm_set1_pd(-32768.0), hi = _mm_set1_pd(32767.0), scale = _mm_set1_pd(32768.0);
    auto two = [&](__m128 v) {
        const __m128d x = _mm_mul_pd(_mm_cvtps_pd(v), scale);
        return _mm_cvtpd_epi32(_mm_min_pd(_mm_max_pd(x, lo), hi));
    };
    for (; i + 4 <= 2 * n; i += 4) {
        const __m128 v = _mm_loadu_ps(stereo + i);
        // movehl brings samples 2 and 3 down so that the second call can convert them; the join
        // then restores the order 0 to 3.
        const __m128i w = _mm_unpacklo_epi64(two(v), two(_mm_movehl_ps(v, v)));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_packs_epi32(w, w));
    }
#endif
    for (; i < 2 * n; ++i) out[i] = float_to_i16(stereo[i]);
}

void AudioEffectRecord::set_recording_active(bool on) {
    // A new take drops the previous one. Stopping keeps the frames so get_recording() can fetch
    // them, and switching on while already recording loses nothing.
    if (on && !active_) frames_.clear();
    active_ = on;
}

std::shared_ptr<AudioSample> AudioEffectRecord::get_recording() const {
    if (frames_.empty()) return nullptr;
    return AudioSample::from_frames(frames_, kAudioMixRate, true);
}

// ---- spectrum analyzer ----------------------------------------------------------------------

AudioEffectSpectrumAnalyzer::AudioEffectSpectrumAnalyzer() {
    // Passing no memory makes kissfft allocate the plan itself, so the destructor has to free it;
    // the 0 selects the forward transform.
    fft_ = kiss_fftr_alloc(kWindow, 0, nullptr, nullptr);
    for (int i = 0; i < kWindow; ++i)  // periodic Hann: its sum is exactly kWindow / 2
        window_[size_t(i)] = 0.5f - 0.5f * std::cos(2.0f * kPi * float(i) / float(kWindow));
    for (int c = 0; c < 2; ++c) {
        history_[size_t(c)].assign(kWindow, 0.0f);
        mag_[size_t(c)].assign(kWindow / 2 + 1, 0.0f);
    }
}

AudioEffectSpectrumAnalyzer::~AudioEffectSpectrumAnalyzer() { kiss_fftr_free(fft_); }

void AudioEffectSpectrumAnalyzer::clear() {
    for (int c = 0; c < 2; ++c) {
        std::fill(history_[size_t(c)].begin(), history_[size_t(c)].end(), 0.0f);
        std::fill(mag_[size_t(c)].begin(), mag_[size_t(c)].end(), 0.0f);
    }
    write_ = 0;
    silent_frames_ = kWindow;
    stale_ = false;
}

void AudioEffectSpectrumAnalyzer::process(float* stereo, int frames) {
    silent_frames_ =
        int(silent_after(size_t(silent_frames_), frames, silent_tail_frames(stereo, frames), size_t(kWindow)));
    stale_ = true;
    int i = std::max(0, frames - kWindow);  // older frames would be overwritten anyway
    float* hl = history_[0].data();
    float* hr = history_[1].data();
    while (i < frames) {  // in runs up to the ring's end
        const int run = std::min(frames - i, kWindow - write_);
        const float* src = stereo + 2 * i;
        float* l = hl + write_;
        float* r = hr + write_;
        int k = 0;
#if defined(__SSE2__)
        for (; k + 4 <= run; k += 4) {  // four frames: the left samples, then the right ones
            const __m128 a = _mm_loadu_ps(src + 2 * k), b = _mm_loadu_ps(src + 2 * k + 4);
            // From l0 r0 l1 r1 and l2 r2 l3 r3 this picks lanes 0 and 2 of each, giving l0 l1 l2
            // l3; the next line takes lanes 1 and 3.
            _mm_storeu_ps(l + k, _mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0)));
            _mm_storeu_ps(r + k, _mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1)));
        }
#endif
        for (; k < run; ++k) {
            l[k] = src[2 * k];
            r[k] = src[2 * k + 1];
        }
        i += run;
        // write_ now names the oldest sample, where analyse() starts reading.
        write_ = (write_ + run) % kWindow;
    }
}

void AudioEffectSpectrumAnalyzer::analyse() const {
    stale_ = false;
    std::array<float, kWindow> in;
    std::array<kiss_fft_cpx, kWindow / 2 + 1> out;
    // A steady sine of amplitude A centred on a bin comes out of the windowed transform as A *
    // kWindow / 4, so this factor makes the bin read A.
    const float scale = 4.0f / float(kWindow);  // 2 / sum(window)
    for (int c = 0; c < 2; ++c) {
        const std::vector<float>& h = history_[size_t(c)];
        // Unrolls the ring oldest first; starting at slot 0 instead would put the seam between
        // newest and oldest samples inside the window, as a false click.
        for (int i = 0; i < kWindow; ++i) in[size_t(i)] = h[size_t((write_ + i) % kWindow)] * window_[size_t(i)];
        kiss_fftr(fft_, in.data(), out.data());
        std::vector<float>& m = mag_[size_t(c)];
        m[0] = 0.0f;
        for (int k = 1; k <= kWindow / 2; ++k)
            m[size_t(k)] = std::sqrt(out[size_t(k)].r * out[size_t(k)].r + out[size_t(k)].i * out[size_t(k)].i) * scale;
    }
}

float AudioEffectSpectrumAnalyzer::bin_magnitude(int bin, int channel) const {
    if (bin < 1 || bin > kWindow / 2 || channel < 0 || channel > 1) return 0.0f;
    return magnitudes(channel)[size_t(bin)];
}

Vector2 AudioEffectSpectrumAnalyzer::get_magnitude_for_frequency_range(double from_hz, double to_hz,
                                                                       MagnitudeMode mode) const {
    if (!(from_hz == from_hz) || !(to_hz == to_hz)) return {};  // NaN bounds hold no bin
    from_hz = std::max(0.0, from_hz);
    const double nyquist = kAudioMixRate / 2.0;
    if (to_hz < from_hz || from_hz > nyquist) return {};
    // Bins whose centre k * kBinHz lies in [from, to]; the tiny slack absorbs rounding.
    int lo = std::max(1, int(std::ceil(from_hz / kBinHz - 1e-9)));
    // In bin widths, a range of 2.5 to 5 gives lo 3 and hi 5. Capping at half the window keeps hi
    // inside the magnitude arrays.
    int hi = int(std::min(kWindow / 2.0, std::floor(std::min(to_hz, nyquist) / kBinHz + 1e-9)));
    // A range falling between two centres, such as 2.2 to 2.8 bin widths, gives lo 3 and hi 2.
    // Leaving here also keeps the average's divisor at 1 or more.
    if (lo > hi) return {};
    double l = 0, r = 0;
    const std::vector<float>&left = magnitudes(0), &right = magnitudes(1);
    for (int k = lo; k <= hi; ++k) {
        double ml = left[size_t(k)], mr = right[size_t(k)];
        if (mode == MAGNITUDE_MAX) {
            l = std::max(l, ml);
            r = std::max(r, mr);
        } else {
            l += ml;
            r += mr;
        }
    }
    if (mode == MAGNITUDE_AVERAGE) {
        l /= double(hi - lo + 1);
        r /= double(hi - lo + 1);
    }
    return {l, r};
}

// ---- distortion -----------------------------------------------------------------------------

namespace {
// The curve's terms that hold for a whole block.
struct Curve {
    AudioEffectDistortion::Mode mode;
    float k, norm, q;
    Curve(AudioEffectDistortion::Mode m, float drive) : mode(m) {
        const float d = std::clamp(drive, 0.0f, 1.0f);
        // Squaring gives finer control at low drive: 0 gives 1, 0.5 gives 8.5 and 1 gives 31.
        k = 1.0f + d * d * 30.0f;
        // Dividing by the curve's value at full scale keeps an input of 1 at an output of 1,
        // whatever the drive.
        norm = m == AudioEffectDistortion::MODE_ATAN ? std::atan(k) : std::tanh(k);
        q = std::pow(2.0f, 15.0f - d * 14.0f);  // lo-fi: 16 bits down to 2
    }
    float operator()(float x) const {
        switch (mode) {
            case AudioEffectDistortion::MODE_CLIP: return std::clamp(x * k, -1.0f, 1.0f);
            case AudioEffectDistortion::MODE_ATAN: return std::atan(x * k) / norm;
            // At full drive q is 2, so values snap to steps of 0.5: 0.6 becomes round(1.2) / 2 =
            // 0.5.
            case AudioEffectDistortion::MODE_LOFI: return std::round(x * q) / q;
            case AudioEffectDistortion::MODE_OVERDRIVE: return std::tanh(x * k) / norm;
        }
        return x;
    }
};
}  // namespace

void AudioEffectDistortion::process(float* stereo, int frames) {
    const float pre = db_to_linear(pre_gain_db), post = db_to_linear(post_gain_db);
    const float a = one_pole(keep_hf_hz);
    const Curve shape(mode, drive);
    for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < 2; ++c) {
            float x = stereo[2 * i + c] * pre;
            // The input is split in two: the low part goes through the curve, and what the
            // low-pass left out is added back unshaped, so treble above keep_hf_hz is largely
            // spared. low_ survives the block, which avoids a click at its edge.
            low_[size_t(c)] = flush_denormal(low_[size_t(c)] + a * (x - low_[size_t(c)]));
            float high = x - low_[size_t(c)];
            stereo[2 * i + c] = (shape(low_[size_t(c)]) + high) * post;
        }
    }
}

// ---- reverb ---------------------------------------------------------------------------------

namespace {
constexpr std::array<int, 8> kCombLengths{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kAllpassLengths{556, 441, 341, 225};
constexpr int kStereoSpread = 23;
constexpr float kReverbInputGain = 0.015f;
constexpr float kReverbWetScale = 3.0f;
constexpr float kMaxPredelayMs = 500.0f;
}  // namespace

AudioEffectReverb::AudioEffectReverb() {
    for (int c = 0; c < 2; ++c) {
        // The right channel's rings are 23 frames longer (1116 on the left pairs with 1139), so
        // the same mono input builds up differently on each side.
        for (size_t i = 0; i < kCombLengths.size(); ++i)
            combs_[size_t(c)][i].buf.assign(size_t(kCombLengths[i]) + size_t(c) * size_t(kStereoSpread), 0.0f);
        for (size_t i = 0; i < kAllpassLengths.size(); ++i)
            allpasses_[size_t(c)][i].buf.assign(size_t(kAllpassLengths[i]) + size_t(c) * size_t(kStereoSpread), 0.0f);
    }
    // One frame more than the longest pre-delay, so that at 500 ms the read head still trails the
    // write head instead of landing on it; times 2 for the channels.
    predelay_.assign(size_t(kMaxPredelayMs * kAudioMixRate / 1000.0f + 1) * 2, 0.0f);
    silent_frames_ = predelay_.size() / 2;
}

bool AudioEffectReverb::is_quiet() {
    if (quiet_) return true;
    // The cheap tests come first: the full scan of the rings runs once the pre-delay holds nothing
    // but silence and the comb filters have settled at zero.
    if (silent_frames_ < predelay_.size() / 2) return false;
    for (auto& side : combs_)
        for (Comb& cb : side)
            if (cb.store != 0.0f) return false;
    for (auto& side : combs_)
        for (Comb& cb : side)
            if (!all_zero(cb.buf)) return false;
    for (auto& side : allpasses_)
        for (Allpass& ap : side)
            if (!all_zero(ap.buf)) return false;
    // The answer is remembered, sparing later calls the scan, until a block with sound goes
    // through process().
    quiet_ = true;
    return true;
}

void AudioEffectReverb::set_room_size(float v) { room_size_ = std::clamp(v, 0.0f, 1.0f); }
void AudioEffectReverb::set_damping(float v) { damping_ = std::clamp(v, 0.0f, 1.0f); }
void AudioEffectReverb::set_wet(float v) { wet_ = std::clamp(v, 0.0f, 1.0f); }
void AudioEffectReverb::set_dry(float v) { dry_ = std::clamp(v, 0.0f, 1.0f); }
void AudioEffectReverb::set_spread(float v) { spread_ = std::clamp(v, 0.0f, 1.0f); }
void AudioEffectReverb::set_predelay_ms(float v) { predelay_ms_ = std::clamp(v, 0.0f, kMaxPredelayMs); }

void AudioEffectReverb::process(float* stereo, int frames) {
    const int tail = silent_tail_frames(stereo, frames);
    if (quiet_ && tail == frames) return;  // all zero in, all zero state: zero out
    quiet_ = false;
    silent_frames_ = silent_after(silent_frames_, frames, tail, predelay_.size() / 2);
    // Ranges from 0.7 to 0.98, with 0.84 for a room size of 0.5. It has to stay below 1, or the
    // combs would never decay.
    const float feedback = 0.7f + room_size_ * 0.28f;
    const float damp = damping_ * 0.4f;
    // wet1 is a side's own share and wet2 the other side's; together they equal wet_ * 3. A spread
    // of 1 gives wet2 0, and a spread of 0 makes both equal, so the wet part is mono.
    const float wet1 = wet_ * kReverbWetScale * (spread_ / 2 + 0.5f);
    const float wet2 = wet_ * kReverbWetScale * ((1 - spread_) / 2);
    const size_t pd_frames = predelay_.size() / 2;
    const size_t pd = size_t(predelay_ms_ * kAudioMixRate / 1000.0f);
    // The reverb runs a stage at a time over the block (pre-delay, combs, allpasses, output),
    // each filter over runs that cross none of its ring ends. Every frame goes through the same
    // operations in the same order as a frame-by-frame walk would (the combs' outputs summed in
    // comb order), so the sound is the same; only the bookkeeping per frame is gone.
    const size_t nf = size_t(frames);
    if (scratch_.size() < 3 * nf) scratch_.resize(3 * nf);
    float* input = scratch_.data();
    float* acc[2] = {input + nf, input + 2 * nf};
    // Pre-delay ring: write now, read `pd` frames back (the read head steps with the write head).
    size_t rd = predelay_at_ >= pd ? predelay_at_ - pd : predelay_at_ + pd_frames - pd;
    // Writing before reading lets a pre-delay of 0 return the current frame, as both heads then
    // share a slot.
    for (size_t i = 0; i < nf; ++i) {
        predelay_[2 * predelay_at_] = stereo[2 * i];
        predelay_[2 * predelay_at_ + 1] = stereo[2 * i + 1];
        if (++predelay_at_ == pd_frames) predelay_at_ = 0;
        input[i] = (predelay_[2 * rd] + predelay_[2 * rd + 1]) * kReverbInputGain;
        if (++rd == pd_frames) rd = 0;
    }
    const float keep = 1 - damp;
    for (int c = 0; c < 2; ++c) {
        float* out = acc[c];
        // The channel's eight combs side by side: their feedback chains are independent and
        // overlap, and each frame sums them from zero in comb order.
        Comb* cb = combs_[size_t(c)].data();
        for (size_t i = 0; i < nf;) {
            // The run stops at the nearest ring end among the eight, so p0 to p7 can be indexed
            // without wrapping; the heads wrap after it.
            size_t run = nf - i;
            for (int j = 0; j < 8; ++j) run = std::min(run, cb[j].buf.size() - cb[j].at);
            float* p0 = cb[0].buf.data() + cb[0].at;
            float* p1 = cb[1].buf.data() + cb[1].at;
            float* p2 = cb[2].buf.data() + cb[2].at;
            float* p3 = cb[3].buf.data() + cb[3].at;
            float* p4 = cb[4].buf.data() + cb[4].at;
            float* p5 = cb[5].buf.data() + cb[5].at;
            float* p6 = cb[6].buf.data() + cb[6].at;
            float* p7 = cb[7].buf.data() + cb[7].at;
            const float* x = input + i;
            float* o = out + i;
#if defined(__SSE2__)
            // Combs 0-3 and 4-7 in the lanes of two vectors; each lane does the scalar arithmetic.
            __m128 sa = _mm_setr_ps(cb[0].store, cb[1].store, cb[2].store, cb[3].store);
            __m128 sb = _mm_setr_ps(cb[4].store, cb[5].store, cb[6].store, cb[7].store);
            const __m128 vkeep = _mm_set1_ps(keep), vdamp = _mm_set1_ps(damp), vfb = _mm_set1_ps(feedback);
            auto lane = [](__m128 v, float* a, float* b, float* c, float* d) {
                _mm_store_ss(a, v);
                _mm_store_ss(b, _mm_shuffle_ps(v, v, _MM_SHUFFLE(1, 1, 1, 1)));
                _mm_store_ss(c, _mm_shuffle_ps(v, v, _MM_SHUFFLE(2, 2, 2, 2)));
                _mm_store_ss(d, _mm_shuffle_ps(v, v, _MM_SHUFFLE(3, 3, 3, 3)));
            };
            for (size_t k = 0; k < run; ++k) {
                // The old values must be read before lane() overwrites the same slots; they are
                // this frame's output.
                const float y0 = p0[k], y1 = p1[k], y2 = p2[k], y3 = p3[k];
                const float y4 = p4[k], y5 = p5[k], y6 = p6[k], y7 = p7[k];
                const __m128 ya = _mm_setr_ps(y0, y1, y2, y3), yb = _mm_setr_ps(y4, y5, y6, y7);
                // Low-pass inside the feedback loop: with damping 1, damp is 0.4 and the new store
                // is 0.6 of the ring's value plus 0.4 of the old store, so highs fade sooner than
                // lows.
                sa = flush_denormal4(_mm_add_ps(_mm_mul_ps(ya, vkeep), _mm_mul_ps(sa, vdamp)));
                sb = flush_denormal4(_mm_add_ps(_mm_mul_ps(yb, vkeep), _mm_mul_ps(sb, vdamp)));
                const __m128 in = _mm_set1_ps(x[k]);
                lane(_mm_add_ps(in, _mm_mul_ps(sa, vfb)), p0 + k, p1 + k, p2 + k, p3 + k);
                lane(_mm_add_ps(in, _mm_mul_ps(sb, vfb)), p4 + k, p5 + k, p6 + k, p7 + k);
                // Added one at a time in the scalar path's order, since float sums depend on order
                // and a vector sum could differ in the last bits.
                float sum = 0.0f;
                sum += y0;
                sum += y1;
                sum += y2;
                sum += y3;
                sum += y4;
                sum += y5;
                sum += y6;
                sum += y7;
                o[k] = sum;
            }
            lane(sa, &cb[0].store, &cb[1].store, &cb[2].store, &cb[3].store);
            lane(sb, &cb[4].store, &cb[5].store, &cb[6].store, &cb[7].store);
#else
            float s0 = cb[0].store, s1 = cb[1].store, s2 = cb[2].store, s3 = cb[3].store;
            float s4 = cb[4].store, s5 = cb[5].store, s6 = cb[6].store, s7 = cb[7].store;
            for (size_t k = 0; k < run; ++k) {
                const float in = x[k];
                float sum = 0.0f;
                // y leaves the comb as it was stored one ring length ago; the slot then takes the
                // new input plus the damped feedback.
                auto comb = [&](float* p, float& st) {
                    const float y = p[k];
                    st = flush_denormal(y * keep + st * damp);
                    p[k] = in + st * feedback;
                    sum += y;
                };
                comb(p0, s0);
                comb(p1, s1);
                comb(p2, s2);
                comb(p3, s3);
                comb(p4, s4);
                comb(p5, s5);
                comb(p6, s6);
                comb(p7, s7);
                o[k] = sum;
            }
            cb[0].store = s0;
            cb[1].store = s1;
            cb[2].store = s2;
            cb[3].store = s3;
            cb[4].store = s4;
            cb[5].store = s5;
            cb[6].store = s6;
            cb[7].store = s7;
#endif
            for (int j = 0; j < 8; ++j)
                if ((cb[j].at += run) == cb[j].buf.size()) cb[j].at = 0;
            i += run;
        }
        // The allpasses run in series over the same buffer, each taking the previous one's output,
        // which thickens the echoes.
        for (Allpass& ap : allpasses_[size_t(c)]) {
            for (size_t i = 0; i < nf;) {
                const size_t run = std::min(nf - i, ap.buf.size() - ap.at);
                float* p = ap.buf.data() + ap.at;
                float* o = out + i;
                size_t k = 0;
#if defined(__SSE2__)
                for (; k + 4 <= run; k += 4) {  // four frames apart: none reads what another writes
                    const __m128 b = _mm_loadu_ps(p + k), v = _mm_loadu_ps(o + k);
                    _mm_storeu_ps(p + k, flush_denormal4(_mm_add_ps(v, _mm_mul_ps(b, _mm_set1_ps(0.5f)))));
                    _mm_storeu_ps(o + k, _mm_sub_ps(b, v));
                }
#endif
                for (; k < run; ++k) {
                    const float b = p[k];
                    const float y = b - o[k];
                    // Needs o[k] as input, so it comes before the line that overwrites o[k] with
                    // the output.
                    p[k] = flush_denormal(o[k] + b * 0.5f);
                    o[k] = y;
                }
                if ((ap.at += run) == ap.buf.size()) ap.at = 0;
                i += run;
            }
        }
    }
    size_t i = 0;
#if defined(__SSE2__)
    for (; i + 2 <= nf; i += 2) {  // two frames: (left sum, right sum) and the swapped pair
        const __m128 l = _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(acc[0] + i)));
        const __m128 r = _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(acc[1] + i)));
        const __m128 same = _mm_unpacklo_ps(l, r), swapped = _mm_unpacklo_ps(r, l);
        const __m128 in = _mm_loadu_ps(stereo + 2 * i);
        // Each output lane gets its own side times wet1 plus the other side times wet2; for two
        // frames, same is l0 r0 l1 r1 and swapped is r0 l0 r1 l1.
        const __m128 wet = _mm_add_ps(_mm_mul_ps(same, _mm_set1_ps(wet1)), _mm_mul_ps(swapped, _mm_set1_ps(wet2)));
        _mm_storeu_ps(stereo + 2 * i, _mm_add_ps(wet, _mm_mul_ps(in, _mm_set1_ps(dry_))));
    }
#endif
    for (; i < nf; ++i) {
        const float in_l = stereo[2 * i], in_r = stereo[2 * i + 1];
        stereo[2 * i] = acc[0][i] * wet1 + acc[1][i] * wet2 + in_l * dry_;
        stereo[2 * i + 1] = acc[1][i] * wet1 + acc[0][i] * wet2 + in_r * dry_;
    }
}

// ---- delay ----------------------------------------------------------------------------------

AudioEffectDelay::AudioEffectDelay() { line_silent_ = fb_silent_ = kLineFrames; }

bool AudioEffectDelay::is_quiet() {
    const size_t n = kLineFrames;
    // Counters stand in for scanning the rings. The filter state is tested too, as it can still be
    // non-zero while switched-off feedback writes zeros to the ring.
    return line_silent_ >= n && fb_silent_ >= n && fb_low_[0] == 0.0f && fb_low_[1] == 0.0f;
}

void AudioEffectDelay::process(float* stereo, int frames) {
    const size_t n = kLineFrames;
    // The rings (2 MB) are made when the first block comes through: a bus that never carries a
    // sound never pays for them.
    if (line_.empty()) {
        line_.assign(n * 2, 0.0f);
        fb_.assign(n * 2, 0.0f);
    }
    auto frames_of = [&](float ms) {
        // A distance of 0 or n would put the read head on the write head, so the delay is held
        // between 1 and n - 1 frames; a setting of 0 ms becomes one frame.
        return std::clamp<size_t>(size_t(std::clamp(ms, 0.0f, kMaxDelayMs) * kAudioMixRate / 1000.0f), 1, n - 1);
    };
    struct TapGains {
        bool on;
        size_t d;
        float l, r;
    };
    auto gains = [&](const Tap& t) {
        TapGains g{t.active, frames_of(t.delay_ms), 0, 0};
        float gl, gr;
        balance(t.pan, gl, gr);
        float lv = db_to_linear(t.level_db);
        g.l = gl * lv;
        g.r = gr * lv;
        return g;
    };
    const TapGains t1 = gains(tap1), t2 = gains(tap2);
    const size_t dfb = frames_of(feedback_delay_ms);
    const float gfb = std::min(db_to_linear(feedback_level_db), 0.98f);  // never self-oscillates
    const float a = one_pole(feedback_lowpass_hz);
    line_silent_ = silent_after(line_silent_, frames, silent_tail_frames(stereo, frames), n);
    int last_fb = -1;  // the block's last frame that wrote a non-zero feedback value
    // Read heads `d` frames behind the write head, stepped with it (no division per frame).
    auto behind = [&](size_t d) { return at_ >= d ? at_ - d : at_ + n - d; };
    // With at_ at 10, a delay of 4 reads slot 6; with at_ at 2 it wraps to slot n - 2.
    size_t rd1 = behind(t1.d), rd2 = behind(t2.d), rd = behind(dfb);
    auto step = [](size_t& k) {
        if (++k == kLineFrames) k = 0;
    };
    int i = 0;
#if defined(__SSE2__)
    // Both channels of a frame in the low half of one vector, each lane doing the arithmetic
    // below; frames in runs that cross none of the rings' ends.
    auto pair = [](const float* p) { return _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p))); };
    auto put = [](float* p, __m128 v) { _mm_storel_pi(reinterpret_cast<__m64*>(p), v); };
    const __m128 vdry = _mm_set1_ps(dry), g1 = _mm_setr_ps(t1.l, t1.r, 0, 0), g2 = _mm_setr_ps(t2.l, t2.r, 0, 0);
    const __m128 vgfb = _mm_set1_ps(gfb), va = _mm_set1_ps(a);
    __m128 low = _mm_setr_ps(fb_low_[0], fb_low_[1], 0, 0);
    while (i < frames) {
        // Limited by the nearest end among the write head and three read heads; each head is below
        // n, so a run is at least one frame and the loop advances.
        const size_t run = std::min({size_t(frames - i), n - at_, n - rd1, n - rd2, n - rd});
        float* line_w = line_.data() + 2 * at_;
        const float* tap1 = line_.data() + 2 * rd1;
        const float* tap2 = line_.data() + 2 * rd2;
        const float* fb_r = fb_.data() + 2 * rd;
        float* fb_w = fb_.data() + 2 * at_;
        const float* in = stereo + 2 * i;
        float* o = stereo + 2 * i;
        // Frames go one by one, because a delay can be a single frame and then reads what the
        // previous pass wrote; only the two channels run in parallel.
        for (size_t k = 0; k < run; ++k) {
            const __m128 x = pair(in + 2 * k);
            put(line_w + 2 * k, x);
            __m128 out = _mm_mul_ps(x, vdry);
            if (t1.on) out = _mm_add_ps(out, _mm_mul_ps(pair(tap1 + 2 * k), g1));
            if (t2.on) out = _mm_add_ps(out, _mm_mul_ps(pair(tap2 + 2 * k), g2));
            const __m128 delayed = pair(fb_r + 2 * k);
            const __m128 next = _mm_add_ps(x, _mm_mul_ps(delayed, vgfb));
            low = flush_denormal4(_mm_add_ps(low, _mm_mul_ps(va, _mm_sub_ps(next, low))));
            // While feedback is off the ring is fed zeros, so old echoes are wiped as the head
            // passes, yet the filter keeps following the input.
            const __m128 w = feedback_active ? low : _mm_setzero_ps();
            put(fb_w + 2 * k, w);
            if (_mm_movemask_ps(_mm_cmpneq_ps(w, _mm_setzero_ps())) & 3) last_fb = i + int(k);
            // delayed goes out at full level; gfb scales just what is fed back. Leaving the
            // low-pass aside, a gfb of 0.5 gives echoes of 1, 0.5 and 0.25.
            if (feedback_active) out = _mm_add_ps(out, delayed);
            put(o + 2 * k, out);
        }
        i += int(run);
        for (size_t* head : {&at_, &rd1, &rd2, &rd})
            if ((*head += run) == n) *head = 0;
    }
    _mm_store_ss(&fb_low_[0], low);
    _mm_store_ss(&fb_low_[1], _mm_shuffle_ps(low, low, _MM_SHUFFLE(1, 1, 1, 1)));
#endif
    for (; i < frames; ++i) {
        const float x[2] = {stereo[2 * i], stereo[2 * i + 1]};
        line_[2 * at_] = x[0];
        line_[2 * at_ + 1] = x[1];
        float out[2] = {x[0] * dry, x[1] * dry};
        if (t1.on) {
            out[0] += line_[2 * rd1] * t1.l;
            out[1] += line_[2 * rd1 + 1] * t1.r;
        }
        if (t2.on) {
            out[0] += line_[2 * rd2] * t2.l;
            out[1] += line_[2 * rd2 + 1] * t2.r;
        }
        for (int c = 0; c < 2; ++c) {
            float delayed = fb_[2 * rd + size_t(c)];
            float next = x[c] + delayed * gfb;
            fb_low_[size_t(c)] = flush_denormal(fb_low_[size_t(c)] + a * (next - fb_low_[size_t(c)]));
            const float w = feedback_active ? fb_low_[size_t(c)] : 0.0f;
            fb_[2 * at_ + size_t(c)] = w;
            if (w != 0.0f) last_fb = i;
            if (feedback_active) out[c] += delayed;
        }
        stereo[2 * i] = out[0];
        stereo[2 * i + 1] = out[1];
        step(at_);
        step(rd1);
        step(rd2);
        step(rd);
    }
    // With 512 frames and the last non-zero write at 500, the tail is 11. A last_fb still at -1
    // gives 512, the whole block, and so extends the count.
    fb_silent_ = silent_after(fb_silent_, frames, frames - 1 - last_fb, n);
}

// ---- panner ---------------------------------------------------------------------------------

void AudioEffectPanner::process(float* stereo, int frames) {
    const float p = std::clamp(pan, -1.0f, 1.0f);
    for (int i = 0; i < frames; ++i) {
        float l = stereo[2 * i], r = stereo[2 * i + 1];
        if (p >= 0) {
            // Unlike balance(), the far side is moved over, not dropped: at 0.5 the left keeps
            // half and the right gains the other half; at 1 the right carries l + r, which can
            // exceed full scale.
            stereo[2 * i] = l * (1 - p);
            stereo[2 * i + 1] = r + l * p;
        } else {
            stereo[2 * i] = l + r * -p;
            stereo[2 * i + 1] = r * (1 + p);
        }
    }
}

}  // namespace mir
