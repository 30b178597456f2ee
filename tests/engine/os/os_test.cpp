/*
 * Checks the operating system layer: locale names, the user's folders, random numbers, clocks and
 * the settings of the machine. OS::get() returns one object shared by the tests, and environment
 * variables belong to the whole process, so a test that changes such things as headless mode, the
 * fixed time or the platform name puts them back before it ends. The headless clock and quit work
 * through the scene tree that exists at that moment, without being handed it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <set>

#include "engine/core/log.h"
#include "engine/os/os.h"
#include "engine/os/random.h"
#include "engine/scene/scene_tree.h"

using namespace mir;

namespace {

// Sets environment variables for one test and puts the old values back.
class EnvGuard {
public:
    // Also clears each variable, so the test starts from a known state whatever the machine has
    // set. List a name once only: a second entry would save it as unset and be restored last.
    explicit EnvGuard(std::initializer_list<const char*> names) {
        for (const char* n : names) {
            const char* v = std::getenv(n);
            // The value is copied before unsetenv, which may invalidate the pointer from getenv.
            // An empty optional means the variable was not set, which differs from being set to an
            // empty string.
            saved_.push_back({n, v ? std::optional<std::string>(v) : std::nullopt});
            unsetenv(n);
        }
    }
    ~EnvGuard() {
        for (auto& [n, v] : saved_) {
            if (v) setenv(n.c_str(), v->c_str(), 1);
            else unsetenv(n.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace

TEST(Locale, Normalisation) {
    struct Case {
        const char* raw;
        const char* locale;
    };
    // The encoding and the modifier are cut off, "-" becomes "_", and the case is corrected.
    // Anything that does not then read as a language with an optional region falls back to "en",
    // even "fr_", whose language part is good.
    const Case cases[] = {
        {"fr_FR.UTF-8", "fr_FR"},
        {"en_US", "en_US"},
        {"fr_CA", "fr_CA"},
        {"en_GB.utf8", "en_GB"},
        {"de_DE@euro", "de_DE"},
        {"fr-ca", "fr_CA"},
        {"FR", "fr"},
        {"fr", "fr"},
        {"C", "en"},
        {"POSIX", "en"},
        {"C.UTF-8", "en"},
        {"", "en"},
        {"x", "en"},
        {"12_34", "en"},
        {"garbage_value", "en"},
        {"fr_", "en"},
    };
    for (const auto& c : cases) EXPECT_EQ(normalize_locale(c.raw), c.locale) << c.raw;
    EXPECT_EQ(locale_language("fr_CA"), "fr");
    EXPECT_EQ(locale_language("de"), "de");
}

TEST(Locale, FromTheEnvironment) {
    EnvGuard env({"LC_ALL", "LC_MESSAGES", "LANG"});
    struct Case {
        const char* lc_all;
        const char* lang;
        const char* locale;
    };
    const Case cases[] = {
        {nullptr, "fr_CA.UTF-8", "fr_CA"},
        {nullptr, "C", "en"},
        {nullptr, "POSIX", "en"},
        {nullptr, nullptr, "en"},
        {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE"},  // LC_ALL comes first
        {"", "fr_FR.UTF-8", "fr_FR"},             // an empty value is skipped
    };
    for (const auto& c : cases) {
        // Both variables are set or cleared for each row, otherwise the LC_ALL of one row would
        // still win in the next.
        c.lc_all ? setenv("LC_ALL", c.lc_all, 1) : unsetenv("LC_ALL");
        c.lang ? setenv("LANG", c.lang, 1) : unsetenv("LANG");
        EXPECT_EQ(locale_from_env(), c.locale) << (c.lang ? c.lang : "(unset)");
    }
    OS::get().set_locale("fr_BE.UTF-8");
    EXPECT_EQ(OS::get().get_locale(), "fr_BE");
    EXPECT_EQ(OS::get().get_locale_language(), "fr");
    OS::get().set_locale("");
    EXPECT_FALSE(OS::get().get_locale().empty());
}

TEST(UserDirs, ParsesTheXdgFile) {
    const std::string text =
        "# written by xdg-user-dirs-update\n"
        "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
        "XDG_DOCUMENTS_DIR=\"$HOME/Documents perso\"\n"
        "  XDG_PICTURES_DIR=\"/media/photos\"\r\n"
        "XDG_MUSIC_DIR=relative/path\n"
        "XDG_VIDEOS_DIR=\"$HOME\"\n";
    // The home folder is passed in and replaces $HOME, so this part does not depend on the
    // environment. Spaces inside the quotes belong to the path.
    EXPECT_EQ(parse_user_dirs(text, "XDG_DOCUMENTS_DIR", "/home/u"), "/home/u/Documents perso");
    EXPECT_EQ(parse_user_dirs(text, "XDG_PICTURES_DIR", "/home/u"), "/media/photos");
    EXPECT_EQ(parse_user_dirs(text, "XDG_MUSIC_DIR", "/home/u"), "");  // malformed
    EXPECT_EQ(parse_user_dirs(text, "XDG_VIDEOS_DIR", "/home/u"), "/home/u");
    EXPECT_EQ(parse_user_dirs(text, "XDG_DOWNLOAD_DIR", "/home/u"), "");
    EXPECT_EQ(parse_user_dirs(text, "XDG_DESKTOP", "/home/u"), "");  // a prefix of a key is not the key

    EnvGuard env({"HOME", "XDG_CONFIG_HOME"});
    // This home does not exist and XDG_CONFIG_HOME is cleared by the guard, so no user-dirs file
    // is found and the default folder names under HOME are used.
    setenv("HOME", "/nonexistent-home", 1);
    EXPECT_EQ(OS::get().get_documents_dir(), "/nonexistent-home/Documents");
    EXPECT_EQ(OS::get().get_pictures_dir(), "/nonexistent-home/Pictures");
}

TEST(Random, SeedsRepeat) {
    RandomNumberGenerator a(12345), b(12345), c(12346);
    std::vector<uint32_t> sa, sb, sc;
    for (int i = 0; i < 32; ++i) {
        sa.push_back(a.randi());
        sb.push_back(b.randi());
        sc.push_back(c.randi());
    }
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa, sc);
    // Pinned: golden runs depend on the sequence never changing.
    RandomNumberGenerator g(12345);
    EXPECT_EQ(g.randi(), sa[0]);
    EXPECT_EQ(sa[0], 1411482639u);
    EXPECT_EQ(sa[1], 3165192603u);

    // Saving the state mid-sequence and restoring it repeats what follows.
    RandomNumberGenerator r(7);
    // One draw moves the generator off its starting point, so the saved state differs from what
    // the seed alone would give.
    r.randf();
    uint64_t st = r.get_state();
    double x = r.randf_range(-3, 3);
    r.set_state(st);
    // Exact equality is right for these doubles: the same state must produce the same bits.
    EXPECT_EQ(r.randf_range(-3, 3), x);
    r.set_seed(7);
    EXPECT_EQ(r.get_seed(), 7u);
}

TEST(Random, Ranges) {
    RandomNumberGenerator r(99);
    std::set<int64_t> seen;
    for (int i = 0; i < 2000; ++i) {
        int64_t v = r.randi_range(3, -2);  // bounds in either order, both included
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 3);
        seen.insert(v);
        double f = r.randf();
        ASSERT_GE(f, 0.0);
        ASSERT_LT(f, 1.0);
        double g = r.randf_range(10, 20);
        ASSERT_GE(g, 10.0);
        ASSERT_LT(g, 20.0);
    }
    // The values from -2 to 3 number six. With 2000 draws, missing one of them is practically
    // impossible, so this shows that both ends are reached.
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(r.randi_range(5, 5), 5);
    // The number of values here is 2^64, which wraps to 0 in 64 bits.
    r.randi_range(INT64_MIN, INT64_MAX);  // the whole range does not divide by zero
    double sum = 0;
    for (int i = 0; i < 4000; ++i) sum += r.randfn(10, 2);
    // The mean of 4000 draws with a deviation of 2 has a standard error of about 0.03, so 0.2
    // leaves ample room. The fixed seed also makes the result the same on each run.
    EXPECT_NEAR(sum / 4000, 10, 0.2);
}

TEST(Random, SharedSeedMakesNewGeneratorsRepeat) {
    // Mixes the ways of getting a number after one call to seed_shared_rng. The order of the draws
    // is part of the result, as they share one sequence.
    auto run = [] {
        seed_shared_rng(2024);
        std::vector<uint32_t> out;
        out.push_back(randi());
        RandomNumberGenerator own;  // seeded from the shared generator
        out.push_back(own.randi());
        // Once the shared generator is seeded, even randomize must repeat, so it cannot take its
        // seed from the clock here.
        own.randomize();
        out.push_back(own.randi());
        out.push_back(uint32_t(randi_range(0, 1000)));
        return out;
    };
    EXPECT_EQ(run(), run());
    EXPECT_TRUE(shared_rng_is_seeded());
}

TEST(Clock, HeadlessTicksFollowTheTree) {
    OS& os = OS::get();
    os.set_headless(true);
    SceneTree tree;
    EXPECT_EQ(os.get_ticks_msec(), 0u);
    tree.step(90);
    // Headless time counts ticks, not real time: 90 steps at 60 per second make 1500 ms.
    EXPECT_EQ(os.get_ticks_msec(), 1500u);
    os.set_headless(false);
    uint64_t a = os.get_ticks_usec();
    EXPECT_GE(os.get_ticks_usec(), a);
}

// Headless runs read a game clock: the same start on every run and machine, moving with the ticks.
TEST(Clock, HeadlessGameClockStartsFixedAndFollowsTheTicks) {
    EnvGuard env({"TZ"});
    setenv("TZ", "Asia/Tokyo", 1);
    tzset();
    OS& os = OS::get();
    os.set_headless(true);
    {
        SceneTree tree;
        EXPECT_EQ(os.get_unix_time(), OS::kHeadlessStartTime);
        DateTime d = os.get_datetime();
        // The time zone is set to Tokyo above, yet the hour must stay 14: the headless clock does
        // not follow the machine's zone.
        EXPECT_EQ(d.hour, 14);
        EXPECT_EQ(d.minute, 30);
        EXPECT_EQ(d.second, 0);
        tree.step(150);  // 2.5 s
        // Unix time is in whole seconds, so 2.5 s counts as 2.
        EXPECT_EQ(os.get_unix_time(), OS::kHeadlessStartTime + 2);
        EXPECT_EQ(os.get_datetime().second, 2);
    }
    os.set_headless(false);
    // Back on the real clock. The margin of ten years tolerates a machine whose date is set well
    // behind.
    EXPECT_GT(os.get_unix_time(), OS::kHeadlessStartTime - 86400 * 365 * 10);
    EXPECT_NE(os.get_unix_time(), OS::kHeadlessStartTime);
}

TEST(Clock, DateAndTime) {
    EnvGuard env({"TZ"});
    setenv("TZ", "UTC", 1);
    tzset();
    OS& os = OS::get();
    // Day 0 is Thursday 1970-01-01. 1970 has 365 days, so 366 days later is 2 January 1971, and
    // 366 mod 7 = 2 moves Thursday to Saturday, which is 6 when Sunday is 0.
    os.set_fixed_unix_time(86400 * 366 + 3600 * 13 + 60 * 5 + 9);  // 1971-01-02 13:05:09, a Saturday
    EXPECT_EQ(os.get_unix_time(), 86400 * 366 + 3600 * 13 + 60 * 5 + 9);
    DateTime d = os.get_datetime();
    EXPECT_EQ(d.year, 1971);
    EXPECT_EQ(d.month, 1);
    EXPECT_EQ(d.day, 2);
    EXPECT_EQ(d.weekday, 6);
    EXPECT_EQ(d.hour, 13);
    EXPECT_EQ(d.minute, 5);
    EXPECT_EQ(d.second, 9);
    EXPECT_FALSE(d.dst);
    Dictionary dict = d.to_dictionary();
    EXPECT_EQ(dict.keys().size(), 8u);
    EXPECT_EQ(dict.keys()[0].as_string(), "year");
    EXPECT_EQ(dict.get("minute").as_int(), 5);
    os.set_fixed_unix_time(std::nullopt);
    EXPECT_GT(os.get_unix_time(), 1600000000);
}

TEST(Machine, NameFullScreenQuit) {
    OS& os = OS::get();
    EXPECT_EQ(os.get_name(), "X11");
    EXPECT_FALSE(os.is_phone());
    EXPECT_TRUE(os.set_name("Android"));
    EXPECT_TRUE(os.is_phone());
    {
        LogCapture log;
        // An unknown name is refused with one log line, and the name set before it stays in force.
        EXPECT_FALSE(os.set_name("Amiga"));
        EXPECT_EQ(log.lines().size(), 1u);
    }
    EXPECT_EQ(os.get_name(), "Android");
    EXPECT_TRUE(os.set_name("iOS"));
    EXPECT_TRUE(os.is_phone());
    os.set_name("X11");

    std::vector<bool> calls;
    os.set_fullscreen_handler([&](bool on) { calls.push_back(on); });
    os.set_fullscreen(true);
    EXPECT_TRUE(os.is_fullscreen());
    os.set_fullscreen(false);
    EXPECT_EQ(calls, (std::vector<bool>{true, false}));
    // The handler holds a reference to the local vector, so it must be removed before the test
    // returns.
    os.set_fullscreen_handler(nullptr);

    const char* argv[] = {"mirdolan", "--headless", "--seed", "3"};
    os.set_cmdline_args(4, argv);
    // The first argument, the program's own name, is left out.
    EXPECT_EQ(os.get_cmdline_args(), (std::vector<std::string>{"--headless", "--seed", "3"}));

    SceneTree tree;
    // Only records the request and the exit code on the tree. The process goes on running, which
    // lets the test look at both.
    os.quit(3);
    EXPECT_TRUE(tree.quit_requested());
    EXPECT_EQ(tree.exit_code(), 3);
}
