// Cassette recordings: record the mix, write the file, read it back; the reader on bad files;
// headless determinism.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "audio_test_util.h"
#include "engine/audio/audio_files.h"
#include "engine/core/log.h"

namespace mir {
namespace {

namespace fs = std::filesystem;

// Checks that a cassette WAV survives the whole trip from mix to disk and back, and that damaged
// files are turned down with a definite error. Sound reaches the tests through the record effect:
// recording is switched on, the tree is stepped, and the captured sample is read out. The small
// byte helpers below then inspect the written file or forge broken ones out of a good one. The
// parser is tried on bytes in memory and again through a real file, where a failure must also log
// exactly one line. The last test compares two separately built scenes byte for byte.
std::string user_path(const std::string& name) {
    const char* d = std::getenv("MIRDOLAN_USER_DIR");
    return (fs::path(d ? d : fs::temp_directory_path().string()) / name).string();
}

// A file that can't be opened gives an empty vector, so callers see the failure as a wrong size.
std::vector<uint8_t> file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(const std::string& path, const std::vector<uint8_t>& b) {
    // The temporary stream closes at the end of this statement, so the bytes are flushed before a
    // test reads the file.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

// Stores v low byte first, as WAV fields are: 14 becomes 14, 0, 0, 0. at() throws if the field
// would run past the end of the vector.
void put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.at(at + size_t(i)) = uint8_t(v >> (8 * i));
}

// Records `ticks` of a small scene: two tones on two buses with effects.
std::vector<uint8_t> record_scene(int ticks) {
    SceneTree tree;
    AudioServer& s = tree.service<AudioServer>();
    auto* a = tree.root()->make_child<AudioStreamPlayer>();
    a->set_stream(test::sine_sample(220, 0.3));
    a->set_bus("Reverb");
    auto* b = tree.root()->make_child<AudioStreamPlayer2D>();
    b->set_stream(test::sine_sample(880, 0.3));
    b->set_bus("Delay");
    b->set_position({150, 0});
    s.set_listener_position({0, 0});
    a->play();
    b->play(0.25);
    auto* rec = s.get_bus_effect_as<AudioEffectRecord>(0, 0);
    // Recording starts after both play calls but before the first step, so the capture holds the
    // scene from its first mixed frame.
    rec->set_recording_active(true);
    tree.step(ticks);
    rec->set_recording_active(false);
    auto sample = rec->get_recording();
    return sample ? sample->get_data() : std::vector<uint8_t>();
}

TEST(CassetteFile, RecordWriteReadBackBitIdentical) {
    test::PlayerRig rig(test::sine_sample(440, 0.5, 44100, 0.25));
    auto* rec = rig.recorder();
    rig.server.set_bus_effect_enabled(0, 1, false);  // recording does not need the analyzer
    rig.player->play();
    rec->set_recording_active(true);
    rig.tree.step(120);  // 2 s
    rec->set_recording_active(false);
    auto recording = rec->get_recording();
    ASSERT_NE(recording, nullptr);
    // One tick mixes 735 frames, a sixtieth of 44100, so 120 ticks give 88200.
    ASSERT_EQ(recording->frame_count(), 120 * 735);

    const std::string path = user_path("cassette0.wav");
    ASSERT_TRUE(write_cassette_wav(path, *recording));
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    const std::vector<uint8_t> bytes = file_bytes(path);
    // The header is 12 bytes of RIFF, 24 of "fmt " and 8 of "data"; each frame adds two 16-bit
    // samples.
    ASSERT_EQ(bytes.size(), 44u + size_t(recording->frame_count()) * 4);
    // These 40 bytes stop after the "data" tag. The numbers are little-endian: 0x44 0xac is 44100,
    // and 0x10 0xb1 0x02 is 176400, the bytes per second at 4 bytes a frame.
    const uint8_t header[] = {'R',  'I',  'F',  'F', 0, 0, 0,  0, 'W', 'A', 'V',  'E',  'f', 'm',
                              't',  ' ',  16,   0,   0, 0, 1,  0, 2,   0,   0x44, 0xac, 0,   0,
                              0x10, 0xb1, 0x02, 0,   4, 0, 16, 0, 'd', 'a', 't',  'a'};
    for (size_t i = 0; i < sizeof header; ++i) {
        if (i >= 4 && i < 8) continue;  // the RIFF size
        ASSERT_EQ(bytes[i], header[i]) << "header byte " << i;
    }

    auto back = read_cassette_wav(path);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->get_data(), recording->get_data());
    EXPECT_EQ(back->get_mix_rate(), 44100);
    EXPECT_EQ(back->get_loop_mode(), AudioSample::LOOP_DISABLED);

    // Played back through the mix and recorded again, the tape comes out the same.
    test::PlayerRig again(back);
    again.player->play();
    again.recorder()->set_recording_active(true);
    again.tree.step(120);
    // Read while recording is still on: the capture so far is available without stopping first.
    auto second = again.recorder()->get_recording();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->get_data(), recording->get_data());
}

TEST(CassetteFile, ReaderRejectsBadFilesWithOneLine) {
    // Six interleaved samples make three stereo frames: 12 data bytes after the 44-byte header, 56
    // in all. The offsets patched below rely on this layout.
    auto good = encode_cassette_wav(*AudioSample::from_frames({1, 2, 3, 4, 5, 6}));
    auto with_list = [&] {  // a LIST chunk of odd size (padded) before "data"
        std::vector<uint8_t> b(good.begin(), good.begin() + 36);
        const uint8_t list[] = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
        // Byte 36 is where "fmt " ends. The chunk declares 3 bytes but takes 4, so a reader that
        // ignored the padding would look for "data" one byte early.
        b.insert(b.end(), list, list + sizeof list);
        b.insert(b.end(), good.begin() + 36, good.end());
        put32(b, 4, uint32_t(b.size() - 8));
        return b;
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        CassetteError want;
        size_t frames;
    };
    std::vector<Case> cases;
    cases.push_back({"good", good, CassetteError::None, 3});
    cases.push_back({"empty", {}, CassetteError::Empty, 0});
    cases.push_back(
        {"only a RIFF header", std::vector<uint8_t>(good.begin(), good.begin() + 12), CassetteError::NoData, 0});
    // The "fmt " payload starts at byte 20, so only 10 of its 16 declared bytes are left.
    cases.push_back(
        {"cut inside fmt", std::vector<uint8_t>(good.begin(), good.begin() + 30), CassetteError::ChunkTooLarge, 0});
    // 9 of 12 data bytes remain. An overrunning "data" chunk has its own error, unlike other
    // chunks.
    cases.push_back(
        {"cut inside data", std::vector<uint8_t>(good.begin(), good.end() - 3), CassetteError::Truncated, 0});
    auto huge = good;
    put32(huge, 16, 0x7fffffffu);  // "fmt " claims 2 GB
    cases.push_back({"oversized chunk", huge, CassetteError::ChunkTooLarge, 0});
    auto huge_data = good;
    // The largest 32-bit size: added to offset 44 in 32 bits, it would wrap round to 43 and seem
    // to fit.
    put32(huge_data, 40, 0xffffffffu);
    cases.push_back({"oversized data chunk", huge_data, CassetteError::Truncated, 0});
    std::vector<uint8_t> past_cap(good.begin(), good.begin() + 44);  // one frame past five minutes
    // The frames are really there, zero-filled, so that the cap is what fails and not a truncated
    // chunk.
    past_cap.resize(44 + size_t(kCassetteMaxFrames + 1) * 4);
    put32(past_cap, 40, uint32_t(kCassetteMaxFrames + 1) * 4);
    cases.push_back({"longer than the recording cap", past_cap, CassetteError::TooLarge, 0});
    auto not_wave = good;
    not_wave[8] = 'X';
    cases.push_back({"not WAVE", not_wave, CassetteError::NotWave, 0});
    std::vector<uint8_t> no_frames(good.begin(), good.begin() + 40);  // "data" with size 0
    for (int i = 0; i < 4; ++i) no_frames.push_back(0);
    cases.push_back({"empty data chunk", no_frames, CassetteError::NoFrames, 0});
    cases.push_back({"chunk before data", with_list(), CassetteError::None, 3});
    auto odd = good;
    odd.push_back(7);
    odd.push_back(7);
    // 14 / 4 leaves three whole frames and two spare bytes.
    put32(odd, 40, 14);  // a partial frame at the end is dropped
    cases.push_back({"partial last frame", odd, CassetteError::None, 3});
    auto header_lies = good;
    put32(header_lies, 24, 8000);  // the header says mono 8-bit at 8 kHz: read as 16-bit stereo 44100
    header_lies[22] = 1;
    header_lies[34] = 8;
    cases.push_back({"header ignored", header_lies, CassetteError::None, 3});

    const std::string path = user_path("bad.wav");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CassetteRead r = parse_cassette_wav(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(r.error, c.want);
        if (c.want != CassetteError::None) {
            EXPECT_EQ(r.sample, nullptr);
            EXPECT_FALSE(r.message.empty());
            write_bytes(path, c.bytes);
            LogCapture log;
            EXPECT_EQ(read_cassette_wav(path), nullptr);
            EXPECT_EQ(log.lines().size(), 1u);
            continue;
        }
        ASSERT_NE(r.sample, nullptr);
        EXPECT_EQ(r.sample->frame_count(), int64_t(c.frames));
        EXPECT_EQ(r.sample->get_mix_rate(), 44100);
        EXPECT_TRUE(r.sample->is_stereo());
        float l, rr;
        // The last frame holds samples 5 and 6, so a reader that started at the wrong byte would
        // show up here.
        r.sample->frame_at(2, l, rr);
        EXPECT_FLOAT_EQ(rr, 6.0f / 32768.0f);
    }
    // A file past the cap is refused from its size, before anything is read.
    const std::string big = user_path("big.wav");
    write_bytes(big, good);
    // Growing a valid three-frame file leaves its header readable, so only the size check can give
    // TooLarge.
    fs::resize_file(big, kCassetteMaxFileBytes + 1);
    EXPECT_EQ(load_cassette_wav(big).error, CassetteError::TooLarge);
    fs::remove(big);
    LogCapture log;
    EXPECT_EQ(read_cassette_wav(user_path("missing.wav")), nullptr);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(load_cassette_wav(user_path("missing.wav")).error, CassetteError::Missing);
}

TEST(CassetteFile, WriteIsAtomicAndKeepsTheOldFileOnFailure) {
    const std::string path = user_path("keep.wav");
    auto s = AudioSample::from_frames({10, 20});
    ASSERT_TRUE(write_cassette_wav(path, *s));
    LogCapture log;
    EXPECT_FALSE(write_cassette_wav(user_path("no_such_dir/x.wav"), *s));
    EXPECT_EQ(log.lines().size(), 1u);
    // One stereo frame: 44 + 4 bytes.
    EXPECT_EQ(file_bytes(path).size(), 48u);
    // Mono 8-bit data is written as 16-bit stereo.
    auto m = std::make_shared<AudioSample>();
    m->set_format(AudioSample::FORMAT_8_BITS);
    m->set_stereo(false);
    // 64 of 128 in signed 8-bit is 0.5, which 16 bits hold exactly as 16384; the single channel
    // must come back on both sides.
    m->set_data({64});
    ASSERT_TRUE(write_cassette_wav(path, *m));
    auto back = read_cassette_wav(path);
    ASSERT_NE(back, nullptr);
    float l, r;
    back->frame_at(0, l, r);
    EXPECT_FLOAT_EQ(l, 0.5f);
    EXPECT_FLOAT_EQ(r, 0.5f);
}

TEST(CassetteFile, HeadlessMixIsDeterministic) {
    const auto a = record_scene(90);
    const auto b = record_scene(90);
    // The size is checked first because record_scene returns an empty vector when nothing was
    // captured, and two empty vectors would compare equal.
    ASSERT_EQ(a.size(), 90u * 735u * 4u);
    EXPECT_EQ(a, b);
}

}  // namespace
}  // namespace mir
