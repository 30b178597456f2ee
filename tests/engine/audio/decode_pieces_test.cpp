// Mono and stereo sounds decode piece by piece straight into the sample's bytes (more channels go
// through a conversion): whichever way, played block by block they give the file's frames.
#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio_files.h"
#include "engine/core/paths.h"

namespace fs = std::filesystem;

namespace mir {
namespace {

// A content folder of its own for the test's life.
struct ContentFolder {
    fs::path dir = fs::temp_directory_path() / ("mir_decode_pieces_" + std::to_string(::getpid()));
    std::string old{content_dir()};
    ContentFolder() {
        fs::create_directories(dir / "sounds");
        set_content_dir(dir.string());
        clear_audio_stream_cache();
    }
    ~ContentFolder() {
        set_content_dir(old);
        clear_audio_stream_cache();
        fs::remove_all(dir);
    }
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;
};

TEST(DecodePieces, MonoStereoAndMoreChannelsPlayTheFileFrames) {
    ContentFolder folder;
    const fs::path& dir = folder.dir;
    // Ten sounds, more than the decoders kept open at once: 1, 2 or 3 channels, PCM or Vorbis.
    struct Sound {
        std::string name;
        int channels;
        std::shared_ptr<AudioSample> pieces, whole;
        std::unique_ptr<AudioPlayback> a, b;
    };
    std::vector<Sound> sounds;
    for (int i = 0; i < 10; ++i) {
        Sound s;
        s.channels = 1 + i % 3;
        s.name = "sounds/d" + std::to_string(i) + (i % 2 ? ".ogg" : ".wav");
        SF_INFO info{};
        info.samplerate = 44100;
        info.channels = s.channels;
        info.format = i % 2 ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        SNDFILE* sf = sf_open((dir / s.name).c_str(), SFM_WRITE, &info);
        ASSERT_NE(sf, nullptr);
        const size_t frames = 20000 + 3001 * size_t(i);  // pieces and blocks end unevenly
        std::vector<short> v(frames * size_t(s.channels));
        for (size_t k = 0; k < v.size(); ++k) {
            const size_t frame = k / size_t(s.channels), channel = k % size_t(s.channels);
            v[k] = short(7000 * std::sin(double(frame) * (0.03 + 0.01 * double(channel))));
        }
        sf_writef_short(sf, v.data(), sf_count_t(frames));
        sf_close(sf);
        s.pieces = std::dynamic_pointer_cast<AudioSample>(load_audio_stream(s.name));
        s.whole = decode_sound_file((dir / s.name).string(), nullptr);
        ASSERT_NE(s.pieces, nullptr);
        ASSERT_NE(s.whole, nullptr);
        EXPECT_EQ(s.pieces->is_stereo(), s.channels >= 2) << s.name;
        s.a = s.pieces->instance_playback();
        s.b = s.whole->instance_playback();
        s.a->start(0);
        s.b->start(0);
        sounds.push_back(std::move(s));
    }
    std::vector<float> fa(2 * 735), fb(2 * 735);
    for (int block = 0; block < 60; ++block)
        for (Sound& s : sounds) {
            const double pitch = s.channels == 2 && block % 2 ? 0.75 : 1.0;
            const int na = s.a->mix(fa.data(), 735, pitch);
            ASSERT_EQ(na, s.b->mix(fb.data(), 735, pitch)) << s.name << " block " << block;
            ASSERT_TRUE(std::equal(fa.begin(), fa.begin() + 2 * na, fb.begin())) << s.name << " block " << block;
        }
    for (Sound& s : sounds) EXPECT_EQ(s.pieces->get_data(), s.whole->get_data()) << s.name;
}

}  // namespace
}  // namespace mir
