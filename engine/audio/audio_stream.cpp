#include "engine/audio/audio_stream.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "engine/core/log.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#define MIR_AUDIO_SSE2 1
#else
#define MIR_AUDIO_SSE2 0
#endif

namespace mir {

// ---- AudioSample ----------------------------------------------------------------------------

std::shared_ptr<AudioSample> AudioSample::from_frames(const std::vector<int16_t>& samples, int mix_rate, bool stereo) {
    auto s = std::make_shared<AudioSample>();
    s->set_stereo(stereo);
    s->set_format(FORMAT_16_BITS);
    s->set_frames16(samples);
    s->set_mix_rate(mix_rate);
    return s;
}

AudioSample::AudioSample(const AudioSample& o)
    : AudioStream(o),
      data_(o.source_ ? std::vector<uint8_t>() : o.data_),
      source_(o.source_ ? o.source_->restart() : nullptr),
      source_frames_(o.source_frames_),
      format_(o.format_),
      stereo_(o.stereo_),
      mix_rate_(o.mix_rate_),
      loop_mode_(o.loop_mode_),
      loop_begin_(o.loop_begin_),
      loop_end_(o.loop_end_) {}

void AudioSample::set_data_in_pieces(int64_t frames, std::unique_ptr<SampleSource> source) {
    data_.clear();
    source_frames_ = std::max<int64_t>(frames, 0);
    source_ = std::move(source);
}

void AudioSample::decode_more(int64_t frames) const {
    const int64_t bpf = bytes_per_frame();
    const int64_t want = std::min(frames, source_frames_);
    const bool more = int64_t(data_.size()) / bpf < want ? source_->fill(data_, want) : true;
    data_.resize(std::min<size_t>(data_.size() / size_t(bpf), size_t(source_frames_)) * size_t(bpf));
    if (!more || int64_t(data_.size()) >= source_frames_ * bpf) {
        source_.reset();
        data_.shrink_to_fit();
    }
}

void AudioSample::set_frames16(const std::vector<int16_t>& samples) {
    source_.reset();
    format_ = FORMAT_16_BITS;
    data_.resize(samples.size() * 2);
    for (size_t i = 0; i < samples.size(); ++i) {
        uint16_t u = uint16_t(samples[i]);
        data_[2 * i] = uint8_t(u & 0xff);
        data_[2 * i + 1] = uint8_t(u >> 8);
    }
}

void AudioSample::set_mix_rate(int hz) {
    if (hz < kMinMixRate) {
        print_line("AudioSample: mix rate " + std::to_string(hz) + " Hz is below 100 Hz, using 100 Hz");
        hz = kMinMixRate;
    }
    mix_rate_ = hz;
}

int64_t AudioSample::frame_count() const {
    if (source_) return source_frames_;
    return int64_t(data_.size()) / bytes_per_frame();
}

AudioSample::LoopBounds AudioSample::effective_loop() const {
    LoopBounds b;
    if (loop_mode_ == LOOP_DISABLED) return b;
    int64_t n = frame_count();
    int64_t lb = std::clamp<int64_t>(loop_begin_, 0, n);
    int64_t le = std::clamp<int64_t>(loop_end_, 0, n);
    b.begin = double(lb);
    b.end = double(le);
    b.valid = le - lb >= 1;
    return b;
}

std::unique_ptr<AudioPlayback> AudioSample::instance_playback() {
    return std::make_unique<AudioSamplePlayback>(std::static_pointer_cast<AudioSample>(shared_from_this()));
}

double AudioSample::get_length() const { return double(frame_count()) / double(mix_rate_); }

// ---- AudioSamplePlayback --------------------------------------------------------------------

void AudioSamplePlayback::start(double from_seconds) {
    seek(from_seconds);
    dir_ = 1;
    if (sample_->get_loop_mode() == AudioSample::LOOP_BACKWARD) {
        dir_ = -1;
        // Started before a backward loop: begin at its last frame rather than wrap into it.
        AudioSample::LoopBounds loop = sample_->effective_loop();
        if (loop.valid && pos_ < loop.begin) pos_ = loop.end - 1;
    }
}

void AudioSamplePlayback::seek(double seconds) {
    double n = double(sample_->frame_count());
    double p = seconds * sample_->get_mix_rate();
    pos_ = std::isfinite(p) ? std::clamp(p, 0.0, n) : 0.0;
}

double AudioSamplePlayback::get_position() const { return pos_ / double(sample_->get_mix_rate()); }

bool AudioSamplePlayback::settle(const AudioSample::LoopBounds& loop, int64_t n) {
    const double last = double(n - 1);
    const AudioSample::LoopMode mode = sample_->get_loop_mode();
    if (!loop.valid) {
        dir_ = 1;
        if (pos_ < 0) pos_ = 0;
        return pos_ < double(n);
    }
    const double len = loop.end - loop.begin;
    if (mode == AudioSample::LOOP_FORWARD) {
        dir_ = 1;
        if (pos_ < 0) pos_ = 0;
        if (pos_ >= loop.end) pos_ = loop.begin + std::fmod(pos_ - loop.begin, len);
    } else if (mode == AudioSample::LOOP_BACKWARD) {
        dir_ = -1;
        if (pos_ >= loop.end) pos_ = loop.begin + std::fmod(pos_ - loop.begin, len);
        if (pos_ < loop.begin) {
            double back = std::fmod(loop.begin - pos_, len);
            pos_ = loop.end - back;
            if (pos_ >= loop.end) pos_ = loop.begin;  // fmod gave 0: exactly on the start
        }
    } else {  // ping-pong between the first and last frame of the loop, unfolded over 2 x span
        const double top = loop.end - 1;
        const double span = top - loop.begin;
        if (span <= 0) {
            if (pos_ >= loop.begin) pos_ = loop.begin;  // a one-frame loop holds that frame
        } else if (dir_ > 0 && pos_ > top) {
            double x = std::fmod(pos_ - loop.begin, 2 * span);
            if (x <= span) pos_ = loop.begin + x;
            else {
                pos_ = loop.begin + (2 * span - x);
                dir_ = -1;
            }
        } else if (dir_ < 0 && pos_ < loop.begin) {
            double y = std::fmod(top - pos_, 2 * span);
            if (y <= span) pos_ = top - y;
            else {
                pos_ = top - (2 * span - y);
                dir_ = 1;
            }
        }
        if (pos_ < 0) pos_ = 0;
        if (pos_ > last) pos_ = last;
    }
    return true;
}

int AudioPlayback::skip(int frames, double pitch_scale) {
    skipped_.resize(size_t(std::max(frames, 0)) * 2);
    return mix(skipped_.data(), frames, pitch_scale);
}

int AudioPlayback::mix_add(float* dst, float* scratch, int frames, double pitch_scale, const AudioGains& gains) {
    const int got = mix(scratch, frames, pitch_scale);
    gains.add(dst, scratch, 0, got);
    return got;
}

int AudioSamplePlayback::mix(float* out, int frames, double pitch_scale) {
    return render<true>(out, frames, pitch_scale);
}

int AudioSamplePlayback::skip(int frames, double pitch_scale) { return render<false>(nullptr, frames, pitch_scale); }

int AudioSamplePlayback::mix_add(float* dst, float* scratch, int frames, double pitch_scale, const AudioGains& gains) {
    return render<true>(scratch, frames, pitch_scale, &gains, dst);
}

namespace {

// Frame j's gain on one channel: g0 + dg * t of frame j, or g0 itself for steady gains.
template <bool kSteady>
inline float gain_at(float g0, float dg, const float* t2, int j) {
    if constexpr (kSteady) return g0;
    else return g0 + dg * t2[2 * j];
}

// A run of frames [at, at + count): `frame(k, l, r)` gives the run's k-th frame, added scaled into dst.
template <bool kSteady, class Frame>
inline void add_frames(const AudioGains& g, float* dst, int at, int count, Frame frame) {
    float* o = dst + 2 * at;
    for (int k = 0; k < count; ++k) {
        float l, r;
        frame(k, l, r);
        o[2 * k] += l * gain_at<kSteady>(g.l0, g.dl, g.t2, at + k);
        o[2 * k + 1] += r * gain_at<kSteady>(g.r0, g.dr, g.t2, at + k);
    }
}

constexpr float kFrom16 = 1.0f / 32768.0f;
inline float sample16(const uint8_t* p) { return float(int16_t(uint16_t(p[0] | (p[1] << 8)))); }

// `pos` after `count` additions of `step` (step > 0, pos >= 0), each rounded as one at a time.
// Within one binade [2^(e-1), 2^e) the playhead is a whole number of its spacing u and each sum
// below 2^e rounds to that spacing, so every addition adds the same step rounded to u: a run of
// them is one exact product. A step halfway between two multiples of u (rounded by parity) and
// the addition that crosses 2^e go one at a time.
double add_steps(double pos, double step, int count) {
    while (count > 0) {
        int e = 0;
        std::frexp(pos, &e);
        const double u = std::ldexp(1.0, e - 53), q = step / u, d = std::nearbyint(q);
        if (!(pos > 0) || e < -900 || q - std::floor(q) == 0.5 || !(d >= 1) || d >= 0x1p53) {
            pos += step;
            --count;
            continue;
        }
        // Additions whose sums stay below 2^e: P + m * D < 2^53 in units of u.
        const auto units = int64_t(pos / u), stride = int64_t(d);
        const int64_t safe = ((int64_t(1) << 53) - units - 1) / stride;
        const int run = int(std::min<int64_t>(safe, count));
        if (run == 0) {
            pos += step;
            --count;
            continue;
        }
        pos += double(run) * (d * u);
        count -= run;
    }
    return pos;
}

// `count` frames from the playhead `pos` on, each between frames idx and idx + 1 (which must
// exist), stepping `step`: returns the playhead after them.
template <class Lerp>
auto lerp_run_of(Lerp lerp) {
    return [lerp](double pos, double step, int count, float* o) {
        for (int k = 0; k < count; ++k) {
            const auto idx = int64_t(pos);
            lerp(idx, float(pos - double(idx)), o + 2 * k);
            pos += step;
        }
        return pos;
    };
}

#if MIR_AUDIO_SSE2
// 16-bit frames four samples at a time: the samples widened to 32 bits, converted and scaled
// exactly as one at a time (x86 is little-endian, as the data is).
inline __m128 four16(const uint8_t* p) {
    const __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
    return _mm_mul_ps(_mm_cvtepi32_ps(_mm_srai_epi32(_mm_unpacklo_epi16(v, v), 16)), _mm_set1_ps(kFrom16));
}

// The gains of two frames at a time as (l, r, l, r), frame `at` first: the same arithmetic per
// lane as gain_at.
template <bool kSteady>
struct PairGains {
    __m128 base, delta;
    const float* t;
    PairGains(const AudioGains& g, int at)
        : base(_mm_setr_ps(g.l0, g.r0, g.l0, g.r0)), delta(_mm_setr_ps(g.dl, g.dr, g.dl, g.dr)), t(g.t2 + 2 * at) {}
    __m128 next() {
        if constexpr (kSteady) return base;
        const __m128 g = _mm_add_ps(base, _mm_mul_ps(delta, _mm_loadu_ps(t)));
        t += 4;
        return g;
    }
};

inline void add_scaled(float* o, __m128 v, __m128 g) { _mm_storeu_ps(o, _mm_add_ps(_mm_loadu_ps(o), _mm_mul_ps(v, g))); }

// copy_stereo16 and copy_mono16 below, added scaled into dst from frame `at` on instead.
template <bool kSteady>
void add_stereo16(const uint8_t* p, const AudioGains& g, float* dst, int at, int count) {
    PairGains<kSteady> gains(g, at);
    float* o = dst + 2 * at;
    int k = 0;
    for (; k + 2 <= count; k += 2) add_scaled(o + 2 * k, four16(p + 4 * k), gains.next());
    add_frames<kSteady>(g, dst, at + k, count - k, [p, k](int m, float& l, float& r) {
        l = sample16(p + 4 * (k + m)) * kFrom16;
        r = sample16(p + 4 * (k + m) + 2) * kFrom16;
    });
}

template <bool kSteady>
void add_mono16(const uint8_t* p, const AudioGains& g, float* dst, int at, int count) {
    PairGains<kSteady> gains(g, at);
    float* o = dst + 2 * at;
    int k = 0;
    for (; k + 4 <= count; k += 4) {
        const __m128 f = four16(p + 2 * k);  // s0 s1 s2 s3
        add_scaled(o + 2 * k, _mm_unpacklo_ps(f, f), gains.next());
        add_scaled(o + 2 * k + 4, _mm_unpackhi_ps(f, f), gains.next());
    }
    add_frames<kSteady>(g, dst, at + k, count - k,
                        [p, k](int m, float& l, float& r) { l = r = sample16(p + 2 * (k + m)) * kFrom16; });
}

auto copy_stereo16(const uint8_t* d) {
    return [d](int64_t idx, int count, float* o) {
        const uint8_t* p = d + idx * 4;
        int k = 0;
        for (; k + 2 <= count; k += 2) _mm_storeu_ps(o + 2 * k, four16(p + 4 * k));
        for (; k < count; ++k) {
            o[2 * k] = sample16(p + 4 * k) * kFrom16;
            o[2 * k + 1] = sample16(p + 4 * k + 2) * kFrom16;
        }
    };
}

auto copy_mono16(const uint8_t* d) {
    return [d](int64_t idx, int count, float* o) {
        const uint8_t* p = d + idx * 2;
        int k = 0;
        for (; k + 4 <= count; k += 4) {
            const __m128 f = four16(p + 2 * k);  // s0 s1 s2 s3
            _mm_storeu_ps(o + 2 * k, _mm_unpacklo_ps(f, f));
            _mm_storeu_ps(o + 2 * k + 4, _mm_unpackhi_ps(f, f));
        }
        for (; k < count; ++k) o[2 * k] = o[2 * k + 1] = sample16(p + 2 * k) * kFrom16;
    };
}

// Frames idx and idx + 1 (which must exist) read together, then l0 + (l1 - l0) * frac per channel.
auto lerp_stereo16(const uint8_t* d) {
    return [d](int64_t idx, float frac, float* o) {
        const __m128 a = four16(d + idx * 4);  // l0 r0 l1 r1
        const __m128 b = _mm_movehl_ps(a, a);
        _mm_storel_pi(reinterpret_cast<__m64*>(o), _mm_add_ps(a, _mm_mul_ps(_mm_sub_ps(b, a), _mm_set1_ps(frac))));
    };
}

// A lerp_run two frames at a time: both playheads' whole and fractional parts in one vector (the
// same truncation and rounding as one at a time, for playheads below 2^31). `pair(i0, i1)` gives
// the two frames' (from, to) samples, one frame per vector half; `single` does a last odd frame.
template <class Pair, class Single>
auto lerp_run_pairs(Pair pair, Single single) {
    return [pair, single](double pos, double step, int count, float* o) {
        int k = 0;
        for (; k + 2 <= count; k += 2) {
            const double next = pos + step;
            const __m128d p = _mm_setr_pd(pos, next);
            const __m128i idx = _mm_cvttpd_epi32(p);
            const __m128 frac = _mm_cvtpd_ps(_mm_sub_pd(p, _mm_cvtepi32_pd(idx)));
            __m128 from, to;
            pair(_mm_cvtsi128_si32(idx), _mm_cvtsi128_si32(_mm_shuffle_epi32(idx, 1)), from, to);
            const __m128 t = _mm_unpacklo_ps(frac, frac);
            _mm_storeu_ps(o + 2 * k, _mm_add_ps(from, _mm_mul_ps(_mm_sub_ps(to, from), t)));
            pos = next + step;
        }
        if (k < count) pos = lerp_run_of(single)(pos, step, count - k, o + 2 * k);
        return pos;
    };
}

auto lerp_run_stereo16(const uint8_t* d) {
    return lerp_run_pairs(
        [d](int i0, int i1, __m128& from, __m128& to) {
            const __m128 a = four16(d + int64_t(i0) * 4), b = four16(d + int64_t(i1) * 4);  // l0 r0 l1 r1
            from = _mm_movelh_ps(a, b);
            to = _mm_movehl_ps(b, a);
        },
        lerp_stereo16(d));
}

// Mono: each frame's two samples (a, b) read as one 32-bit word; both channels get a + (b - a) * frac.
template <class Single>
auto lerp_run_mono16(const uint8_t* d, Single single) {
    return lerp_run_pairs(
        [d](int i0, int i1, __m128& from, __m128& to) {
            int32_t w0, w1;
            std::memcpy(&w0, d + int64_t(i0) * 2, 4);
            std::memcpy(&w1, d + int64_t(i1) * 2, 4);
            const __m128i w = _mm_unpacklo_epi32(_mm_cvtsi32_si128(w0), _mm_cvtsi32_si128(w1));  // a0 b0 a1 b1
            const __m128 f = _mm_mul_ps(_mm_cvtepi32_ps(_mm_srai_epi32(_mm_unpacklo_epi16(w, w), 16)),
                                        _mm_set1_ps(kFrom16));
            from = _mm_shuffle_ps(f, f, _MM_SHUFFLE(2, 2, 0, 0));
            to = _mm_shuffle_ps(f, f, _MM_SHUFFLE(3, 3, 1, 1));
        },
        single);
}
#endif

}  // namespace

template <bool kWrite>
int AudioSamplePlayback::render(float* out, int frames, double pitch_scale, const AudioGains* gains, float* dst) {
    const AudioSample& s = *sample_;
    if constexpr (kWrite) {
        // A sample still decoding gets the frames this block can reach: all of them for a
        // backward or ping-pong walk, which may go anywhere.
        if (s.source_) {
            const double step_abs = std::fabs(double(s.get_mix_rate()) / kAudioMixRate * pitch_scale);
            const double reach = std::ceil(std::max(pos_, 0.0) + double(frames) * step_abs) + 2;
            const bool ahead = dir_ == 1 && s.get_loop_mode() != AudioSample::LOOP_BACKWARD &&
                               s.get_loop_mode() != AudioSample::LOOP_PING_PONG && reach < 1e15;
            s.decode_to(ahead ? int64_t(reach) : INT64_MAX);
        }
    }
    const int64_t n = s.frame_count();
    if (n <= 0) return 0;
    const AudioSample::LoopBounds loop = s.effective_loop();
    const double step = double(s.get_mix_rate()) / kAudioMixRate * pitch_scale;
    if (!std::isfinite(pos_)) pos_ = 0;
    // Playing forward with no loop or a forward one, settle() changes nothing while the playhead
    // stays in [0, end): it is only asked when it leaves.
    const bool loops_forward = loop.valid && s.get_loop_mode() == AudioSample::LOOP_FORWARD;
    const bool forward = dir_ == 1 && (!loop.valid || loops_forward);
    const double end = loop.valid ? loop.end : double(n);
    // At the mix rate and unit pitch a playhead on a whole frame stays on whole frames: the
    // interpolation weight is zero and each frame is copied as read (the same values the general
    // loop would compute, so the mix is unchanged); a skip moves such a playhead a run at a time.
    const bool unit_step = step == 1.0;
    // The playhead stays in a register; settle() sees it whenever it is asked.
    auto run = [&](auto read, auto copy, auto lerp_run) {
        double pos = pos_;
        int i = 0;
        while (unit_step && forward && i < frames) {
            if (!(pos >= 0 && pos < end)) {
                pos_ = pos;
                if (!settle(loop, n)) return i;
                pos = pos_;
            }
            if (pos != std::floor(pos)) break;
            const auto idx = int64_t(pos);
            const int count = int(std::min<double>(frames - i, std::ceil(end - pos)));
            if constexpr (kWrite) copy(idx, count, i);
            i += count;
            pos += count;
        }
        // Forward, away from the last frame and the loop's seam: the next frame is always idx + 1
        // and no bound needs a look (the same arithmetic as below).
        const double safe = std::min(end, double(n)) - 1;
        if (forward && step > 0 && pos >= 0) {
            // Frames that surely stay below `safe` (two steps to spare cover the rounding of the
            // sum) go without a look at the playhead; the last few are looked at one by one.
            const double room = (safe - pos) / step - 2;
            const int sure = room > 0 ? int(std::min(room, double(frames - i))) : 0;
            if constexpr (kWrite) pos = lerp_run(pos, step, sure, out + 2 * i);
            else pos = add_steps(pos, step, sure);
            i += sure;
            for (; i < frames && pos < safe; ++i) {
                if constexpr (kWrite) pos = lerp_run(pos, step, 1, out + 2 * i);
                else pos += step;
            }
        }
        for (; i < frames; ++i) {
            if (!(forward && pos >= 0 && pos < end)) {
                pos_ = pos;
                if (!settle(loop, n)) return i;
                pos = pos_;
            }
            if constexpr (kWrite) {
                int64_t idx = std::min<int64_t>(int64_t(pos), n - 1);
                float frac = float(pos - double(idx));
                int64_t next = idx + 1;
                if (loops_forward && next >= int64_t(loop.end)) next = int64_t(loop.begin);  // across the seam
                if (next >= n) next = n - 1;
                float l0, r0, l1, r1;
                read(idx, l0, r0);
                read(next, l1, r1);
                out[2 * i] = l0 + (l1 - l0) * frac;
                out[2 * i + 1] = r0 + (r1 - r0) * frac;
            }
            pos += step * dir_;
        }
        pos_ = pos;
        return frames;
    };
    // Frame readers by format, as AudioSample::read_frame reads them; `copy` writes a run of
    // frames as read (from frame `at` of the block on) and `lerp` one frame between `idx` and
    // `idx + 1`, by the same arithmetic.
    const uint8_t* d = s.data_.data();
    auto into_out = [out](auto copy) {
        return [out, copy](int64_t idx, int count, int at) { copy(idx, count, out + 2 * at); };
    };
    auto run_with = [&run, &into_out](auto read) {
        auto copy = into_out([read](int64_t idx, int count, float* o) {
            for (int k = 0; k < count; ++k) read(idx + k, o[2 * k], o[2 * k + 1]);
        });
        auto lerp = [read](int64_t idx, float frac, float* o) {
            float l0, r0, l1, r1;
            read(idx, l0, r0);
            read(idx + 1, l1, r1);
            o[0] = l0 + (l1 - l0) * frac;
            o[1] = r0 + (r1 - r0) * frac;
        };
        return run(read, copy, lerp_run_of(lerp));
    };
    // Adding into dst: runs copied as read go straight there (frames [0, added) of the block);
    // the frames after them are written into `out` and added at the end.
    int added = 0;
    auto mixed = [&]() -> int {
        if (s.format_ == AudioSample::FORMAT_16_BITS) {
            auto stereo16 = [d](int64_t i, float& l, float& r) {
                l = sample16(d + i * 4) * kFrom16;
                r = sample16(d + i * 4 + 2) * kFrom16;
            };
            auto mono16 = [d](int64_t i, float& l, float& r) { l = r = sample16(d + i * 2) * kFrom16; };
#if MIR_AUDIO_SSE2
            // `add(steady, idx, gains, dst, at, count)`: `count` frames of the sample from `idx` on,
            // added into dst from frame `at`.
            auto add_into_dst = [&added, gains, dst](auto add) {
                return [&added, gains, dst, add](int64_t idx, int count, int at) {
                    if (gains->steady()) add(std::true_type{}, idx, *gains, dst, at, count);
                    else add(std::false_type{}, idx, *gains, dst, at, count);
                    added = at + count;
                };
            };
            if (s.stereo_) {
                if (n > INT32_MAX) return run(stereo16, into_out(copy_stereo16(d)), lerp_run_of(lerp_stereo16(d)));
                if (kWrite && gains) {
                    auto add = [d](auto steady, int64_t idx, const AudioGains& g, float* o, int at, int count) {
                        add_stereo16<decltype(steady)::value>(d + idx * 4, g, o, at, count);
                    };
                    return run(stereo16, add_into_dst(add), lerp_run_stereo16(d));
                }
                return run(stereo16, into_out(copy_stereo16(d)), lerp_run_stereo16(d));
            }
            auto lerp_mono16 = [mono16](int64_t idx, float frac, float* o) {
                float a, b;
                mono16(idx, a, a);
                mono16(idx + 1, b, b);
                o[0] = o[1] = a + (b - a) * frac;
            };
            if (n > INT32_MAX) return run(mono16, into_out(copy_mono16(d)), lerp_run_of(lerp_mono16));
            if (kWrite && gains) {
                auto add = [d](auto steady, int64_t idx, const AudioGains& g, float* o, int at, int count) {
                    add_mono16<decltype(steady)::value>(d + idx * 2, g, o, at, count);
                };
                return run(mono16, add_into_dst(add), lerp_run_mono16(d, lerp_mono16));
            }
            return run(mono16, into_out(copy_mono16(d)), lerp_run_mono16(d, lerp_mono16));
#else
            return s.stereo_ ? run_with(stereo16) : run_with(mono16);
#endif
        }
        constexpr float k8 = 1.0f / 128.0f;
        if (s.stereo_)
            return run_with([d](int64_t i, float& l, float& r) {
                l = float(int8_t(d[i * 2])) * k8;
                r = float(int8_t(d[i * 2 + 1])) * k8;
            });
        return run_with([d](int64_t i, float& l, float& r) { l = r = float(int8_t(d[i])) * k8; });
    };
    const int got = mixed();
    if constexpr (kWrite)
        if (gains) gains->add(dst, out, added, got - added);
    return got;
}

void AudioGains::add(float* dst, const float* src, int from, int count) const {
    auto add_run = [&](auto steady) {
        constexpr bool kSteady = decltype(steady)::value;
        int k = 0;
#if MIR_AUDIO_SSE2
        PairGains<kSteady> g(*this, from);
        for (; k + 2 <= count; k += 2) add_scaled(dst + 2 * (from + k), _mm_loadu_ps(src + 2 * (from + k)), g.next());
#endif
        const float* v = src + 2 * (from + k);
        add_frames<kSteady>(*this, dst, from + k, count - k, [v](int m, float& l, float& r) {
            l = v[2 * m];
            r = v[2 * m + 1];
        });
    };
    if (count <= 0) return;
    if (steady()) add_run(std::true_type{});
    else add_run(std::false_type{});
}

}  // namespace mir
