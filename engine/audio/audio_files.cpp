/*
 * Turns audio files into samples and back along two separate paths. Cassette recordings are built
 * and parsed byte by byte, and the parser answers with a CassetteRead holding either a sample or
 * an error code with its message. Content sounds go through libsndfile: load_audio_stream turns a
 * name into a path, opens it, and then either hands out the open stream or wraps the path in a
 * FileSource that decodes pieces as the sample asks for them. The name cache and the list of
 * sources with an open decoder are shared by the whole process and take no lock, so their users
 * must not run in parallel.
 */
#include "engine/audio/audio_files.h"

#include <sndfile.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <system_error>

#include "engine/audio/audio_stream_file.h"
#include "engine/core/file_util.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"

namespace fs = std::filesystem;

namespace mir {

namespace {

// Low byte first, as RIFF stores its numbers, whatever the host's own order: 0x01020304 is written
// as 04 03 02 01.
void put_u32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}
void put_u16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(uint8_t(v & 0xff));
    b.push_back(uint8_t(v >> 8));
}
void put_tag(std::vector<uint8_t>& b, const char* t) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(t[i]));
}
// Each byte is widened to uint32_t before the shift; a plain uint8_t would become a signed int,
// which a byte of 0x80 or more shifted by 24 does not fit.
uint32_t get_u32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
bool tag_is(const uint8_t* p, const char* t) {
    for (int i = 0; i < 4; ++i)
        if (p[i] != uint8_t(t[i])) return false;
    return true;
}

// Leaves the sample null, so a caller may test either the error or the sample for failure.
CassetteRead fail(CassetteError e, std::string msg) {
    CassetteRead r;
    r.error = e;
    r.message = std::move(msg);
    return r;
}

}  // namespace

// ---- cassette writer ------------------------------------------------------------------------

std::vector<uint8_t> encode_cassette_wav(const AudioSample& s) {
    const int64_t n = s.frame_count();
    std::vector<uint8_t> pcm;
    // The sample's bytes already have the file's layout here, so they are copied whole; other
    // formats go frame by frame through float.
    if (s.get_format() == AudioSample::FORMAT_16_BITS && s.is_stereo()) {
        pcm = s.get_data();
        pcm.resize(size_t(n) * 4);  // drop a trailing partial frame
    } else {
        pcm.reserve(size_t(n) * 4);
        for (int64_t i = 0; i < n; ++i) {
            float l, r;
            s.frame_at(i, l, r);
            // The cast to uint16_t keeps the two's complement bits: a sample of -1 becomes 0xFFFF
            // and is stored as FF FF.
            put_u16(pcm, uint16_t(float_to_i16(l)));
            put_u16(pcm, uint16_t(float_to_i16(r)));
        }
    }
    std::vector<uint8_t> b;
    b.reserve(44 + pcm.size());
    put_tag(b, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 header bytes less 8 is 36, plus the
    // samples. One frame gives 40 in a file of 48 bytes.
    put_u32(b, uint32_t(36 + pcm.size()));
    put_tag(b, "WAVE");
    put_tag(b, "fmt ");
    put_u32(b, 16);
    put_u16(b, 1);                        // PCM
    put_u16(b, 2);                        // channels
    put_u32(b, uint32_t(kAudioMixRate));  // frames per second
    put_u32(b, uint32_t(kAudioMixRate * 4));
    put_u16(b, 4);   // bytes per frame
    put_u16(b, 16);  // bits per sample
    put_tag(b, "data");
    put_u32(b, uint32_t(pcm.size()));
    b.insert(b.end(), pcm.begin(), pcm.end());
    return b;
}

bool write_cassette_wav(const std::string& path, const AudioSample& s) {
    // Both size fields are 32 bits wide, so 36 plus the sample bytes must fit in one. That allows
    // 1,073,741,814 frames, and the check comes before encoding so that an oversized sample costs
    // no memory.
    if (uint64_t(s.frame_count()) * 4 > uint64_t(0xffffffffu) - 36) {
        print_line("Cassette recording too long to write: " + path);
        return false;
    }
    std::vector<uint8_t> bytes = encode_cassette_wav(s);
    std::string err;
    if (!write_file_atomic(path, bytes.data(), bytes.size(), &err)) {
        print_line("Cannot write cassette file: " + path);
        return false;
    }
    return true;
}

// ---- cassette reader ------------------------------------------------------------------------

CassetteRead parse_cassette_wav(const uint8_t* data, size_t size) {
    if (size == 0) return fail(CassetteError::Empty, "Cassette file is empty");
    if (size < 12) return fail(CassetteError::Truncated, "Cassette file is truncated: no RIFF header");
    if (!tag_is(data, "RIFF") || !tag_is(data + 8, "WAVE"))
        return fail(CassetteError::NotWave, "Cassette file is not a RIFF WAVE file");
    size_t at = 12;
    while (true) {
        // The subtraction cannot wrap because `at` is never past `size` here: it starts at 12 in a
        // file of at least 12 bytes, and the check at the loop's end covers each later round.
        if (size - at < 8) return fail(CassetteError::NoData, "Cassette file has no data chunk");
        const uint8_t* head = data + at;
        const uint64_t len = get_u32(head + 4);
        at += 8;
        // The length is compared with the bytes that remain, not added to `at` first, so a huge
        // announced length cannot overflow the test.
        if (len > size - at) {
            if (tag_is(head, "data"))
                return fail(CassetteError::Truncated, "Cassette file is truncated: its data chunk runs past the end");
            return fail(CassetteError::ChunkTooLarge, "Cassette file has a chunk larger than the file");
        }
        if (tag_is(head, "data")) {
            // Integer division drops a partial last frame: a chunk of 10 bytes gives 2 frames and
            // copies 8 bytes, and one of 3 bytes counts as holding no frames.
            const size_t frames = size_t(len / 4);
            if (frames > size_t(kCassetteMaxFrames))
                return fail(CassetteError::TooLarge, "Cassette file is longer than the five-minute recording cap");
            if (frames == 0) return fail(CassetteError::NoFrames, "Cassette file holds no audio frames");
            CassetteRead r;
            r.sample = std::make_shared<AudioSample>();
            r.sample->set_data(std::vector<uint8_t>(data + at, data + at + frames * 4));
            return r;
        }
        // A chunk of 5 bytes moves the position by 6. If the file ends without that padding byte,
        // `at` lands one past the end, which the next check must catch before the loop subtracts
        // it from `size` again.
        at += size_t(len) + (len & 1);  // chunks are padded to even sizes
        if (at > size) return fail(CassetteError::Truncated, "Cassette file is truncated after a chunk");
    }
}

CassetteRead load_cassette_wav(const std::string& path) {
    std::error_code ec;
    const auto st = fs::status(path, ec);
    // When the status lookup itself fails, the type is unknown and exists() says false, so such a
    // path is reported as Missing too.
    if (!fs::exists(st)) return fail(CassetteError::Missing, "Cassette file not found: " + path);
    if (!fs::is_regular_file(st)) return fail(CassetteError::Missing, "Cassette file is not a regular file: " + path);
    const uintmax_t size = fs::file_size(path, ec);
    if (ec) return fail(CassetteError::ReadFailed, "Cannot read cassette file: " + path);
    if (size == 0) return fail(CassetteError::Empty, "Cassette file is empty: " + path);
    if (size > kCassetteMaxFileBytes)
        return fail(CassetteError::TooLarge, "Cassette file is longer than the five-minute recording cap: " + path);
    std::string bytes, err;
    // The cap is passed on again because the file may have grown since its size was taken.
    if (!read_file(path, bytes, kCassetteMaxFileBytes, &err))
        return fail(CassetteError::ReadFailed, "Cannot read cassette file: " + err);
    CassetteRead r = parse_cassette_wav(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    // The parser sees only bytes and knows no path, so its messages get the path here; the earlier
    // failures already carry theirs or the reader's own text.
    if (r.error != CassetteError::None) r.message += ": " + path;
    return r;
}

std::shared_ptr<AudioSample> read_cassette_wav(const std::string& path) {
    CassetteRead r = load_cassette_wav(path);
    if (!r.sample) print_line(r.message);
    return r.sample;
}

// ---- content sounds -------------------------------------------------------------------------

std::string audio_content_dir() { return content_dir(); }

namespace {
constexpr double kMaxDecodedSoundBytes = double(size_t(1) << 30);
}

std::shared_ptr<AudioSample> decode_sound_file(const std::string& path, std::string* error) {
    SF_INFO info{};
    SNDFILE* sf = sf_open(path.c_str(), SFM_READ, &info);
    if (!sf) {
        if (error) *error = sf_strerror(nullptr);
        return nullptr;
    }
    const int ch = info.channels;
    // The header is checked before anything is allocated from it. The product is worked out in
    // double because an absurd frame count could overflow an integer; the limit of 2^30 bytes
    // allows 268,435,456 stereo frames.
    if (info.frames <= 0 || ch <= 0 || info.samplerate <= 0 ||
        double(info.frames) * ch * 2 > double(kMaxDecodedSoundBytes)) {
        sf_close(sf);
        if (error) *error = info.frames <= 0 ? "no audio frames" : "unsupported size";
        return nullptr;
    }
    std::vector<int16_t> all(size_t(info.frames) * size_t(ch));
    sf_count_t got = sf_readf_short(sf, all.data(), info.frames);
    sf_close(sf);
    if (got <= 0) {
        if (error) *error = "no audio frames";
        return nullptr;
    }
    const bool stereo = ch >= 2;
    // Sized from the frames really read, which may be fewer than the header announced. With six
    // channels, frame 2 takes its left and right from all[12] and all[13].
    std::vector<int16_t> out(size_t(got) * (stereo ? 2 : 1));
    for (sf_count_t f = 0; f < got; ++f) {
        out[size_t(f) * (stereo ? 2 : 1)] = all[size_t(f) * size_t(ch)];
        if (stereo) out[size_t(f) * 2 + 1] = all[size_t(f) * size_t(ch) + 1];
    }
    return AudioSample::from_frames(out, std::max(info.samplerate, AudioSample::kMinMixRate), stereo);
}

namespace {
// A short sound file's frames, decoded as its playbacks reach them: loading a scene reads only
// the file's header, and starting a sound decodes its first piece, not all of it. Its frames are
// those decode_sound_file gives (the first two channels, 16 bits), in the same order.
//
// An open decoder holds a file handle; a sound stopped half-way would keep one for the rest of
// the run, so past kMaxOpen open sources the oldest decodes the rest of its file into memory and
// closes it.
class FileSource final : public SampleSource {
public:
    // `frames`: the length the file's header announces (what is read at most).
    FileSource(std::string path, int channels, int64_t frames)
        : path_(std::move(path)), channels_(channels), frames_(frames) {}
    ~FileSource() override { close(); }
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    // Grows `data` until it holds the target number of frames; false means the file ended or
    // failed first, and what was decoded until then stays in `data`. Holding 1000 frames and asked
    // for 1200, it aims for 1000 + 4096 = 5096, or for the file's length if that is less.
    bool fill(std::vector<uint8_t>& data, int64_t frames) override {
        const size_t bpf = channels_ >= 2 ? 4 : 2;
        // A piece at least this long: a handful of blocks per read, not one call a block.
        const int64_t to = std::min(std::max<int64_t>(frames, int64_t(data.size() / bpf) + kPiece), frames_);
        const size_t want = size_t(std::max<int64_t>(to, 0)) * bpf;
        // Room for the whole sound at once: its bytes are never moved as it grows.
        if (data.capacity() < want) data.reserve(size_t(frames_) * bpf);
        while (data.size() < want) {
            // Parked frames are used up before done_ is looked at, because park() sets done_ while
            // they still wait; the other order would cut a parked sound short.
            if (rest_at_ < rest_.size()) {
                const size_t n = std::min(want - data.size(), rest_.size() - rest_at_);
                data.insert(data.end(), rest_.begin() + ptrdiff_t(rest_at_), rest_.begin() + ptrdiff_t(rest_at_ + n));
                rest_at_ += n;
                continue;
            }
            if (done_ || (!sf_ && !open())) return false;
            if (!read(data, (want - data.size()) / bpf)) {
                close();
                done_ = true;
                if (decoded_ == 0) print_line("Cannot read sound file " + path_ + ": no audio frames");
                return false;
            }
        }
        return true;
    }
    // The new source shares no position or decoder with this one: it starts at the first frame and
    // opens the file when first filled.
    std::unique_ptr<SampleSource> restart() const override {
        return std::make_unique<FileSource>(path_, channels_, frames_);
    }

private:
    static constexpr int64_t kPiece = 4096;
    static constexpr size_t kMaxOpen = 8;
    // Never destroyed: cached samples close their sources after other statics are gone.
    static std::vector<FileSource*>& open_sources() {
        static auto* list = new std::vector<FileSource*>();
        return *list;
    }

    // The channel count must match the one given at construction, since the sample's frame size
    // was fixed from it. A failure sets done_, so later fills return false without trying or
    // printing again.
    bool open() {
        SF_INFO info{};
        sf_ = sf_open(path_.c_str(), SFM_READ, &info);
        if (!sf_ || info.channels != channels_) {
            print_line("Cannot read sound file " + path_ + ": " + (sf_ ? "its format changed" : sf_strerror(nullptr)));
            close();
            done_ = true;
            return false;
        }
        auto& list = open_sources();
        if (list.size() >= kMaxOpen) {
            FileSource* oldest = list.front();  // park() takes it off the list
            oldest->park();
        }
        // Added at the back, while close() erases without reordering, so the front is the source
        // opened longest ago. With eight open, a ninth makes the first one park.
        list.push_back(this);
        return true;
    }
    void close() {
        if (!sf_) return;
        sf_close(sf_);
        sf_ = nullptr;
        auto& list = open_sources();
        // A source refused in open() is not on the list yet; the erase then covers an empty range
        // and changes nothing.
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    // Up to `frames` more frames of the file appended to `out`; false at its end.
    bool read(std::vector<uint8_t>& out, size_t frames) {
        const size_t ch = size_t(channels_);
        if (ch <= 2 && std::endian::native == std::endian::little) {
            // The frames as they are kept: decoded straight into the sample's bytes.
            const size_t at = out.size(), n = std::min<size_t>(frames, size_t(kPiece));
            out.resize(at + n * ch * 2);
            const sf_count_t got = sf_readf_short(sf_, reinterpret_cast<short*>(out.data() + at), sf_count_t(n));
            // Cuts off the room the decoder did not fill, so a short read leaves no zero frames
            // behind: 1000 stereo frames out of 4096 keep 4000 bytes. An error result counts as
            // zero.
            out.resize(at + size_t(std::max<sf_count_t>(got, 0)) * ch * 2);
            if (got <= 0) return false;
            decoded_ += got;
            return true;
        }
        // With more than two channels, or on a big-endian host, whole frames are decoded aside and
        // the first two channels are then copied low byte first.
        raw_.resize(std::min<size_t>(frames, size_t(kPiece)) * ch);
        const sf_count_t got = sf_readf_short(sf_, raw_.data(), sf_count_t(raw_.size() / ch));
        if (got <= 0) return false;
        decoded_ += got;
        const size_t keep = std::min<size_t>(ch, 2);
        const size_t at = out.size();
        out.resize(at + size_t(got) * keep * 2);
        uint8_t* o = out.data() + at;
        for (sf_count_t f = 0; f < got; ++f)
            for (size_t c = 0; c < keep; ++c) {
                const auto u = uint16_t(raw_[size_t(f) * ch + c]);
                *o++ = uint8_t(u & 0xff);
                *o++ = uint8_t(u >> 8);
            }
        return true;
    }
    // Decodes what is left of the file into memory and closes it.
    void park() {
        rest_.erase(rest_.begin(), rest_.begin() + ptrdiff_t(rest_at_));
        rest_at_ = 0;
        // A stereo sound of 300,000 frames parked after 5,000 leaves 295,000 * 4 = 1,180,000 bytes
        // here until fill() takes them.
        while (sf_ && read(rest_, size_t(kPiece))) {
        }
        close();
        done_ = true;
    }

    std::string path_;
    int channels_;
    int64_t frames_;
    // Outside open(), non-null exactly while this source is on the open_sources() list.
    SNDFILE* sf_ = nullptr;
    bool done_ = false;        // the file is read to its end (or failed)
    int64_t decoded_ = 0;      // frames read from the file
    std::vector<int16_t> raw_;
    std::vector<uint8_t> rest_;  // frames decoded ahead when parked
    size_t rest_at_ = 0;
};

std::shared_ptr<AudioSample> decode_on_first_play(const std::string& path, const AudioStreamFile& file,
                                                  std::string* error) {
    // Even a sound of a few seconds can be too big through its rate and channels: 12 s of 12
    // channels at 192 kHz is 55,296,000 bytes, above the cap of 53,968,576.
    if (double(file.frame_count()) * file.channels() * 2 > double(kCassetteMaxFileBytes)) {
        if (error) *error = "unsupported size";
        return nullptr;
    }
    auto s = std::make_shared<AudioSample>();
    s->set_format(AudioSample::FORMAT_16_BITS);
    s->set_stereo(file.channels() >= 2);
    s->set_mix_rate(std::max(file.sample_rate(), AudioSample::kMinMixRate));
    // Nothing is decoded yet: `file` only supplied the header's numbers, and the source keeps the
    // path to open it again by itself.
    s->set_data_in_pieces(file.frame_count(), std::make_unique<FileSource>(path, file.channels(), file.frame_count()));
    return s;
}

std::map<std::string, std::shared_ptr<AudioStream>>& stream_cache() {
    static std::map<std::string, std::shared_ptr<AudioStream>> cache;
    return cache;
}

// Content names are relative paths that stay inside the content folder.
bool safe_content_name(const std::string& name) {
    // Whole path parts are compared, so "a..b.wav" passes while "sounds/../jump.wav" is refused
    // even though it would stay inside.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    for (const auto& part : fs::path(name))
        if (part == "..") return false;
    return true;
}
}  // namespace

std::shared_ptr<AudioStream> load_audio_stream(const std::string& name) {
    auto& cache = stream_cache();
    // Only loaded sounds are entered, so a hit needs no name check, and a sound that failed is
    // looked for and reported again at the next call.
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    if (!safe_content_name(name)) {
        print_line("Sound name leaves the content folder: " + name);
        return nullptr;
    }
    const std::string path = (fs::path(audio_content_dir()) / name).string();
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        print_line("Sound file not found: " + path);
        return nullptr;
    }
    std::string err;
    std::shared_ptr<AudioStream> s;
    auto file = AudioStreamFile::open(path, &err);
    // A sound of exactly 12 seconds is still decoded in pieces. Every caller that loads the same
    // name gets the same object.
    if (file && file->get_length() > kStreamAboveSeconds) s = file;
    else if (file) s = decode_on_first_play(path, *file, &err);
    if (!s) {
        print_line("Cannot read sound file " + path + ": " + err);
        return nullptr;
    }
    s->resource_name = name;
    cache[name] = s;
    return s;
}

// Drops only the cache's own references: a sound held elsewhere lives on, and the next load of its
// name makes a new object.
void clear_audio_stream_cache() { stream_cache().clear(); }

}  // namespace mir
