// Two headless runs of the boot road give the same pictures, byte for byte, even where a dialog
// shows the clock (Mr Sauvage tells the time when the hero saves).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include <unistd.h>

#include "engine/app/app.h"
#include "engine/os/os.h"
#include "game/game.h"

namespace mir::test {
namespace {

namespace fs = std::filesystem;

std::string bytes_of(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the road into `shots`, a fresh folder, with one picture every 50 ticks.
std::vector<std::string> run_road(const fs::path& user, const fs::path& shots) {
    fs::remove_all(user);
    fs::remove_all(shots);
    fs::create_directories(shots);
    AppOptions opt;
    opt.headless = true;
    opt.frames = 1850;
    opt.lang = "FR";
    opt.seed = 7;
    opt.user_dir = user.string();
    opt.input_file = std::string(MIRDOLAN_CONTENT_DIR) + "/../tests/game/Road/boot_road.replay";
    for (long f = 0; f <= opt.frames; f += 50)
        opt.screenshots.emplace_back(f, (shots / ("f" + std::to_string(f) + ".png")).string());
    EXPECT_EQ(run_headless(opt, game::hooks()), 0);
    std::vector<std::string> out;
    for (const auto& [frame, path] : opt.screenshots) out.push_back(bytes_of(path));
    return out;
}

TEST(HeadlessRepeat, TwoRunsOfTheBootRoadDrawTheSamePictures) {
    const std::string before = OS::get().get_user_data_dir();
    // A folder of this process's own: suites run side by side must not share it.
    const fs::path base = fs::temp_directory_path() / ("mirdolan_headless_repeat_" + std::to_string(::getpid()));
    const auto first = run_road(base / "user", base / "shots");
    // The second run starts in another second of the real clock, which it must not read.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    const auto second = run_road(base / "user", base / "shots");
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_FALSE(first[i].empty()) << "picture " << i * 50;
        EXPECT_TRUE(first[i] == second[i]) << "the pictures of tick " << i * 50 << " differ";
    }
    OS::get().set_user_dir(before);
    fs::remove_all(base);
}

}  // namespace
}  // namespace mir::test
