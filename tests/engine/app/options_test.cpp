// The program's command line and the runner's refusals: a bad option is exit 2 with a message,
// an unknown scene exit 1, a bad replay file exit 2; every OS name the option takes is one the
// OS layer takes too. What the program is called, where its content and user folder are, its
// first scene and boot step all come from the hooks it is given.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/core/paths.h"
#include "engine/os/os.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"

using namespace mir;

namespace {

struct Parsed {
    bool ok;
    int code;
    AppOptions opt;
    std::string message;
};

Parsed parse(std::vector<std::string> args) {
    args.insert(args.begin(), "program");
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
        {{"--headless", "--frames", "10", "--scene", "Empty", "--seed", "7", "--lang", "FR"}, true},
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

// A program of the engine's own, with a scene of its own.
GameHooks test_hooks() {
    GameHooks h;
    h.title = "Hooks test";
    h.message_prefix = "hooktest";
    h.identity = {.organisation = "HooksOrg", .folder = "hooks-folder", .env_prefix = "HOOKS_TEST"};
    h.first_scene = "Hooks/First";
    SceneLibrary::get().add_virtual("Hooks/First", R"({"root": {"type": "Node", "name": "First"}})");
    return h;
}

TEST(Runner, UnknownSceneAndBadReplayFileStopTheRunWithTheProgramsPrefix) {
    AppOptions opt;
    opt.headless = true;
    opt.frames = 2;
    opt.scene = "NoSuchScene";
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(run_headless(opt, test_hooks()), 1);
    EXPECT_EQ(::testing::internal::GetCapturedStderr().rfind("hooktest: cannot load scene 'NoSuchScene'", 0), 0u);

    auto bad = std::filesystem::temp_directory_path() / "mir_bad_replay.txt";
    std::ofstream(bad) << "this is not a replay\n";
    opt.scene = "";  // the hooks' first scene
    opt.input_file = bad.string();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(run_headless(opt, test_hooks()), 2);
    EXPECT_EQ(::testing::internal::GetCapturedStderr().rfind("hooktest: bad replay file", 0), 0u);
    std::filesystem::remove(bad);
}

TEST(Runner, TheHooksNameTheProgramAndBootItBeforeItsFirstScene) {
    const std::string content_before = content_dir();
    const AppIdentity identity_before = OS::get().identity();
    GameHooks h = test_hooks();
    h.content_dir = content_before + "/";
    std::vector<std::string> booted;
    h.boot = [&](SceneTree& t, const AppOptions&) {
        booted.push_back(t.current_scene() ? "late" : "before the scene");
    };
    {
        SceneTree tree;
        ASSERT_TRUE(start_tree(tree, AppOptions{}, h));
        EXPECT_EQ(booted, std::vector<std::string>{"before the scene"});
        ASSERT_NE(tree.current_scene(), nullptr);
        EXPECT_EQ(tree.current_scene()->get_name(), "First");
        EXPECT_EQ(OS::get().identity().folder, "hooks-folder");
        EXPECT_EQ(OS::get().identity().organisation, "HooksOrg");
        EXPECT_EQ(content_dir(), content_before) << "the hooks' content folder, trailing slash dropped";
    }
    // The environment variable under the hooks' prefix wins over the hooks, the option over both.
    setenv("HOOKS_TEST_CONTENT", "/from/env", 1);
    {
        SceneTree tree;
        start_tree(tree, AppOptions{}, h);
        EXPECT_EQ(content_dir(), "/from/env");
        AppOptions opt;
        opt.content_dir = "/from/option";
        SceneTree other;
        start_tree(other, opt, h);
        EXPECT_EQ(content_dir(), "/from/option");
    }
    unsetenv("HOOKS_TEST_CONTENT");

    // A program with a content folder of its own finds its scenes there.
    const auto own = std::filesystem::temp_directory_path() / "mir_hooks_content";
    std::filesystem::create_directories(own / "scenes");
    std::ofstream(own / "scenes" / "Own.json") << R"({"root": {"type": "Node2D", "name": "Own"}})";
    h.content_dir = own.string();
    h.first_scene = "Own";
    EXPECT_FALSE(SceneLibrary::get().exists("Own")) << "not in the folder read so far";
    {
        SceneTree tree;
        ASSERT_TRUE(start_tree(tree, AppOptions{}, h));
        EXPECT_EQ(tree.current_scene()->get_name(), "Own");
        EXPECT_TRUE(SceneLibrary::get().exists("Own"));
    }
    std::filesystem::remove_all(own);
    set_content_dir(content_before);
    SceneLibrary::get().rescan();
    OS::get().set_identity(identity_before);
}

}  // namespace
