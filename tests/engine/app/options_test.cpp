// The program's command line and the runner's refusals: a bad option is exit 2 with a message,
// an unknown scene exit 1, a bad replay file exit 2; every OS name the option takes is one the
// OS layer takes too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/os/os.h"

using namespace mir;

namespace {

struct Parsed {
    bool ok;
    int code;
    AppOptions opt;
    std::string message;
};

Parsed parse(std::vector<std::string> args) {
    args.insert(args.begin(), "mirdolan");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    Parsed p{};
    bool exit_now = false;
    p.ok = parse_options(int(argv.size()), argv.data(), p.opt, p.message, exit_now, p.code);
    return p;
}

TEST(Options, BadValuesAreRefusedWithExitTwoAndAMessage) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
    } cases[] = {
        {{"--headless", "--frames", "10", "--scene", "Demo", "--seed", "7", "--lang", "FR"}, true},
        {{"--screenshot", "5:a.png", "--screenshot", "9:b.png"}, true},
        {{"--frames", "-3"}, false},
        {{"--lang", "DE"}, false},
        {{"--os", "Amiga"}, false},
        {{"--seed", "-1"}, false},
        {{"--seed", "12x"}, false},
        {{"--screenshot", "five:a.png"}, false},
        {{"--screenshot", "5"}, false},
        {{"--no-such-option"}, false},
        {{"--frames", "99999999999999999999999999"}, false},
        {{"--frames", "12.5"}, false},
        {{"--frames", "0", "--screenshot", "0:a.png"}, true},
        {{"--frames", "100", "--screenshot", "100:a.png"}, true},
        {{"--frames", "100", "--screenshot", "101:a.png"}, false},  // never drawn: refused at start
        {{"--headless", "--screenshot", "600:a.png"}, true},        // the headless default run
        {{"--headless", "--screenshot", "601:a.png"}, false},
        {{"--screenshot", "100000:a.png"}, true},  // a window runs until closed
    };
    for (const Case& k : cases) {
        Parsed p = parse(k.args);
        std::string line = k.args[0] + (k.args.size() > 1 ? " " + k.args[1] : "");
        EXPECT_EQ(p.ok, k.ok) << line;
        if (!k.ok) {
            EXPECT_EQ(p.code, 2) << line;
            EXPECT_FALSE(p.message.empty()) << line;
        }
    }
    // Refusals say what is wanted in words (no 300-digit bound) and name the option.
    for (const char* bad : {"-3", "99999999999999999999999999"}) {
        Parsed f = parse({"--frames", bad});
        EXPECT_NE(f.message.find("--frames wants a whole number of ticks, 0 or more"), std::string::npos) << f.message;
        EXPECT_LT(f.message.size(), 120u) << f.message;
    }
    Parsed late = parse({"--frames", "100", "--screenshot", "101:a.png"});
    EXPECT_NE(late.message.find("101:a.png"), std::string::npos) << late.message;
    EXPECT_NE(late.message.find("100"), std::string::npos) << late.message;
    Parsed p = parse({"--screenshot", "5:a.png", "--screenshot", "9:b.png", "--seed", "7"});
    ASSERT_EQ(p.opt.screenshots.size(), 2u);
    EXPECT_EQ(p.opt.screenshots[1], (std::pair<long, std::string>{9, "b.png"}));
    EXPECT_EQ(p.opt.seed, 7u);
}

TEST(Options, EveryOsNameTheOptionTakesTheOsLayerTakes) {
    const std::string before = OS::get().get_name();
    for (const char* name : {"X11", "Windows", "macOS", "Android", "iOS"}) {
        Parsed p = parse({"--os", name});
        EXPECT_TRUE(p.ok) << name;
        EXPECT_TRUE(OS::get().set_name(p.opt.os_name)) << name;
        EXPECT_EQ(OS::get().get_name(), name);
    }
    OS::get().set_name(before);
}

TEST(Runner, UnknownSceneAndBadReplayFileStopTheRun) {
    AppOptions opt;
    opt.headless = true;
    opt.frames = 2;
    opt.scene = "NoSuchScene";
    EXPECT_EQ(run_headless(opt), 1);

    auto bad = std::filesystem::temp_directory_path() / "mirdolan_bad_replay.txt";
    std::ofstream(bad) << "this is not a replay\n";
    opt.scene = "Demo";
    opt.input_file = bad.string();
    EXPECT_EQ(run_headless(opt), 2);
    std::filesystem::remove(bad);
}

}  // namespace
