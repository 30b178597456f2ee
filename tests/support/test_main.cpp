// Test entry: every test program runs headless, with its user data folder in a fresh temporary
// directory so no test touches the real one: the engine's own variable (MIR_USER_DIR) and the
// game's (MIRDOLAN_USER_DIR, for the programs the tests start) both name it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!std::getenv("MIRDOLAN_USER_DIR")) {
        std::string tmpl = (std::filesystem::temp_directory_path() / "mirdolan-test-XXXXXX").string();
        if (char* d = mkdtemp(tmpl.data())) setenv("MIRDOLAN_USER_DIR", d, 1);
    }
    if (const char* d = std::getenv("MIRDOLAN_USER_DIR")) setenv("MIR_USER_DIR", d, 1);
    return RUN_ALL_TESTS();
}
