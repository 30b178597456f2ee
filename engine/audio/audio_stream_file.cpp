/*
 * Streams a sound file from disk, decoding it block by block. open() measures the file once, from
 * its Ogg pages where it can and through libsndfile otherwise, and keeps only its path and format;
 * each playback then opens a handle of its own. mix() moves a fractional playhead and asks fetch()
 * for the two frames around it. fetch() answers from a window of decoded stereo frames and refills
 * it when the wanted frame lies outside. Seeking moves only the playhead, so the handle catches up
 * at the next fetch.
 */
#include "engine/audio/audio_stream_file.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace mir {

namespace {

// Assembled byte by byte, so the result depends neither on the machine's byte order nor on the
// alignment of p.
uint32_t le32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint64_t le64(const uint8_t* p) { return uint64_t(le32(p)) | uint64_t(le32(p + 4)) << 32; }

// The rate, channels and length of a single Ogg Vorbis stream read from its first and last
// pages, the way the decoder reports them, without setting up the decoder (its codebooks cost
// far more than the file's header). False for anything else: libsndfile reads those.
bool ogg_vorbis_header(const std::string& path, SF_INFO& info) {
    std::ifstream f(path, std::ios::binary);
    // 27 bytes of page header, one segment length and the 30-byte packet make 58; a shorter file
    // fails the read.
    std::array<uint8_t, 58> head{};
    if (!f.read(reinterpret_cast<char*>(head.data()), head.size())) return false;
    // First page: "OggS", version 0, beginning of stream, one 30-byte segment holding the
    // identification packet ("\x01vorbis", version 0, channels, rate).
    if (std::memcmp(head.data(), "OggS", 4) != 0 || head[4] != 0 || head[5] != 0x02 || head[26] != 1 ||
        head[27] != 30 || std::memcmp(head.data() + 28, "\x01vorbis", 7) != 0 || le32(head.data() + 35) != 0)
        return false;
    const uint32_t serial = le32(head.data() + 14);
    const int channels = head[39];
    const uint32_t rate = le32(head.data() + 40);
    // The upper bound also keeps the later cast of the rate to int in range.
    if (channels <= 0 || rate == 0 || rate > 1000000) return false;
    // Last page: the end-of-stream page of the same stream that ends exactly at the file's end.
    f.seekg(0, std::ios::end);
    const auto size = int64_t(f.tellg());
    // An Ogg page takes at most 27 + 255 + 255 * 255 = 65307 bytes, so the last 65536 always hold
    // the whole last page.
    const int64_t tail_at = std::max<int64_t>(0, size - 65536);
    std::vector<uint8_t> tail(size_t(size - tail_at));
    f.seekg(tail_at);
    if (tail.size() < 27 || !f.read(reinterpret_cast<char*>(tail.data()), std::streamsize(tail.size()))) return false;
    // Searches backwards from the last place a 27-byte header fits; a tail of exactly 27 bytes
    // tries only i = 0.
    for (size_t i = tail.size() - 27 + 1; i-- > 0;) {
        const uint8_t* p = tail.data() + i;
        if (std::memcmp(p, "OggS", 4) != 0 || p[4] != 0) continue;
        const size_t segs = p[26];
        if (i + 27 + segs > tail.size()) continue;
        size_t body = 0;
        for (size_t k = 0; k < segs; ++k) body += p[27 + k];
        // The lengths must add up to the end of the file, so "OggS" bytes that merely occur inside
        // packet data are passed over.
        if (i + 27 + segs + body != tail.size()) continue;
        const auto granule = int64_t(le64(p + 6));
        // A different serial or a missing end flag means more than one plain stream, which is left
        // to libsndfile.
        if (!(p[5] & 0x04) || le32(p + 14) != serial || granule <= 0) return false;
        // The last page's granule position is the stream's length in frames. `info` is written
        // only on success, because sf_open needs it still zeroed after a failure here.
        info.frames = granule;
        info.channels = channels;
        info.samplerate = int(rate);
        return true;
    }
    return false;
}

}  // namespace

std::shared_ptr<AudioStreamFile> AudioStreamFile::open(const std::string& path, std::string* error) {
    SF_INFO info{};
    if (!ogg_vorbis_header(path, info)) {
        SNDFILE* sf = sf_open(path.c_str(), SFM_READ, &info);
        if (!sf) {
            // There is no handle to ask after a failed open; null asks for the error of that open.
            if (error) *error = sf_strerror(nullptr);
            return nullptr;
        }
        sf_close(sf);
    }
    if (info.frames <= 0 || info.channels <= 0 || info.samplerate <= 0) {
        if (error) *error = "no audio frames";
        return nullptr;
    }
    auto s = std::make_shared<AudioStreamFile>();
    s->path_ = path;
    s->rate_ = info.samplerate;
    s->channels_ = info.channels;
    s->frames_ = info.frames;
    return s;
}

std::unique_ptr<AudioPlayback> AudioStreamFile::instance_playback() {
    // The playback shares ownership, so the stream outlives it. This needs a stream already held
    // by a shared_ptr, as open() returns it.
    return std::make_unique<AudioStreamFilePlayback>(std::static_pointer_cast<AudioStreamFile>(shared_from_this()));
}

AudioStreamFilePlayback::AudioStreamFilePlayback(std::shared_ptr<AudioStreamFile> s) : stream_(std::move(s)) {
    SF_INFO info{};
    sf_ = sf_open(stream_->path().c_str(), SFM_READ, &info);
    // One frame more than a block, for the frame fetch() carries over from the previous window.
    win_.resize(size_t(kBlock + 1) * 2);
    raw_.resize(size_t(kBlock) * size_t(std::max(1, stream_->channels())));
}

AudioStreamFilePlayback::~AudioStreamFilePlayback() {
    if (sf_) sf_close(sf_);
}

void AudioStreamFilePlayback::start(double from_seconds) { seek(from_seconds); }

void AudioStreamFilePlayback::seek(double seconds) {
    double p = seconds * stream_->sample_rate();
    // A NaN would pass through clamp and spoil the index in mix(). The end itself is allowed: the
    // next mix() loops or stops there.
    pos_ = std::isfinite(p) ? std::clamp(p, 0.0, double(stream_->frame_count())) : 0.0;
}

double AudioStreamFilePlayback::get_position() const { return pos_ / double(stream_->sample_rate()); }

bool AudioStreamFilePlayback::fetch(int64_t i, float& l, float& r) {
    if (!sf_ || i < 0 || i >= stream_->frame_count()) return false;
    if (i < win_first_ || i >= win_first_ + win_frames_) {
        // Reading on in order keeps the window's last frame first, so interpolation between
        // the two sides of a block boundary never seeks back.
        const bool sequential = win_frames_ > 0 && i == win_first_ + win_frames_ && i == file_at_;
        int64_t carry = 0;
        if (sequential) {
            size_t last = size_t(win_frames_ - 1) * 2;
            win_[0] = win_[last];
            win_[1] = win_[last + 1];
            carry = 1;
        } else if (i != file_at_) {
            if (sf_seek(sf_, i, SEEK_SET) < 0) return false;
            file_at_ = i;
        }
        const int ch = stream_->channels();
        sf_count_t got = sf_readf_float(sf_, raw_.data(), kBlock);
        if (got <= 0) return false;
        for (sf_count_t f = 0; f < got; ++f) {
            const float* src = raw_.data() + f * ch;
            size_t at = size_t(f + carry) * 2;
            // Mono goes to both sides; of more than two channels only the first two are heard.
            win_[at] = src[0];
            win_[at + 1] = ch > 1 ? src[1] : src[0];
        }
        win_first_ = i - carry;
        win_frames_ = got + carry;
        file_at_ = i + got;
    }
    size_t k = size_t(i - win_first_) * 2;
    l = win_[k];
    r = win_[k + 1];
    return true;
}

int AudioStreamFilePlayback::mix(float* out, int frames, double pitch_scale) {
    const double n = double(stream_->frame_count());
    // File frames per output frame: a file at half the mix rate, played at pitch 2, steps by 0.5 *
    // 2 = 1.
    const double step = double(stream_->sample_rate()) / kAudioMixRate * pitch_scale;
    const double restart = std::clamp(stream_->loop_offset * stream_->sample_rate(), 0.0, n - 1);
    for (int i = 0; i < frames; ++i) {
        if (pos_ >= n) {
            if (!stream_->loop) return i;
            // Keeps the overshoot so the loop stays in time: with n = 1000 and restart = 200,
            // position 1000.5 becomes 200.5. restart is at most n - 1, so the divisor is at least
            // 1.
            pos_ = restart + std::fmod(pos_ - n, n - restart);
        }
        int64_t idx = int64_t(pos_);
        float l0, r0, l1, r1;
        if (!fetch(idx, l0, r0)) return i;  // the file is shorter than its header said
        // The last frame has no successor and is held instead.
        if (!fetch(idx + 1, l1, r1)) {
            l1 = l0;
            r1 = r0;
        }
        float frac = float(pos_ - double(idx));
        out[2 * i] = l0 + (l1 - l0) * frac;
        out[2 * i + 1] = r0 + (r1 - r0) * frac;
        pos_ += step;
    }
    return frames;
}

}  // namespace mir
