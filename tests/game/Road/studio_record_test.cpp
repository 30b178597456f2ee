// The headless runner records the studio's music into a cassette from the checked-in replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/app/app.h"
#include "engine/audio/audio_files.h"
#include "engine/audio/audio_stream.h"
#include "engine/os/os.h"
#include "game/game.h"

namespace mir::test {
namespace {

// Runs the headless program for 200 frames in a user folder of its own, then reads back the
// cassette file left there and checks its length and loudness. The user folder is set for the
// whole process, so the old one is noted first and set again at the end.
TEST(StudioRecord, HeadlessRunRecordsTwoSecondsIntoACassette) {
    const std::string before = OS::get().get_user_data_dir();
    const auto dir = std::filesystem::temp_directory_path() / "mirdolan_studio_record";
    // A cassette left by an earlier run could otherwise pass for this one's.
    std::filesystem::remove_all(dir);
    AppOptions opt;
    opt.headless = true;
    opt.scene = "World/Test/Studio";
    opt.frames = 200;
    opt.user_dir = dir.string();
    opt.input_file = std::string(MIRDOLAN_CONTENT_DIR) + "/../tests/game/Road/studio_record.replay";
    EXPECT_EQ(run_headless(opt, game::hooks()), 0);
    auto take = read_cassette_wav((dir / "cassette0.wav").string());
    ASSERT_NE(take, nullptr);
    // At 44100 frames a second, 1.9 to 2.1 seconds means 83790 to 92610 frames.
    EXPECT_NEAR(double(take->frame_count()) / 44100.0, 2.0, 0.1);
    float peak = 0;
    for (int64_t f = 0; f < take->frame_count(); ++f) {
        float l, r;
        take->frame_at(f, l, r);
        peak = std::max({peak, std::abs(l), std::abs(r)});
    }
    EXPECT_GT(peak, 0.01f) << "the take holds the music, not silence";
    OS::get().set_user_dir(before);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace mir::test
