// What is not a regular file in the user folder (a named pipe, a folder, a device, a link out of
// the folder) is refused by every reader at once: nothing blocks, a line is printed, and the
// player's other files stay as they were.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "engine/audio/audio_files.h"
#include "engine/input/replay.h"
#include "engine/os/os.h"
#include "game/Global/SaveManager.h"
#include "game/support/game_fixture.h"

namespace mir::test {
namespace {

namespace fs = std::filesystem;

using OddFiles = GameTest;

TEST_F(OddFiles, EveryReaderRefusesWhatIsNotARegularFile) {
    OS& os = OS::get();
    const fs::path outside =
        fs::path(os.get_user_data_dir()).parent_path() / ("odd-outside-" + std::to_string(getpid()));
    fs::create_directories(outside);
    ASSERT_EQ(::mkfifo((outside / "pipe").c_str(), 0600), 0);
    const struct {
        const char* kind;
        std::function<bool(const std::string&)> make;  // false: not possible here
    } kinds[] = {
        {"named pipe", [](const std::string& p) { return ::mkfifo(p.c_str(), 0600) == 0; }},
        {"folder", [](const std::string& p) { return fs::create_directory(p); }},
        {"character device",
         [](const std::string& p) { return ::mknod(p.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; }},
        {"link out of the folder",
         [&](const std::string& p) {
             fs::create_symlink(outside / "pipe", p);
             return true;
         }},
    };
    const struct {
        const char* reader;
        const char* name;
        std::function<bool(const std::string&)> refused;
    } readers[] = {
        {"save", "save.dat",
         [](const std::string& n) { return game::SaveManager::read(n).status == game::SaveManager::ReadStatus::Bad; }},
        {"cassette", "cassette0.wav",
         [&](const std::string& n) { return load_cassette_wav(os.user_path(n)).error != CassetteError::None; }},
        {"replay", "route.replay",
         [&](const std::string& n) {
             ReplayScript script;
             return !script.load((fs::path(os.get_user_data_dir()) / n).string());
         }},
    };
    ASSERT_TRUE(os.write_file("save_cachee.dat", "hidden save"));
    for (const auto& k : kinds) {
        for (const auto& r : readers) {
            SCOPED_TRACE(std::string(r.reader) + " as a " + k.kind);
            const std::string full = (fs::path(os.get_user_data_dir()) / r.name).string();
            fs::remove_all(full);
            if (!k.make(full)) continue;  // no devices without the right to make them
            LogCapture log;
            EXPECT_TRUE(r.refused(r.name));
            EXPECT_FALSE(os.file_exists(r.name));
            std::string hidden;
            EXPECT_TRUE(os.read_file("save_cachee.dat", hidden));
            EXPECT_EQ(hidden, "hidden save");
            std::error_code ec;
            fs::remove_all(full, ec);
            fs::remove_all(full + ".bad", ec);
        }
    }
    fs::remove_all(outside);
}

}  // namespace
}  // namespace mir::test
