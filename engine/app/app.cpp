/*
 * Turns a command line into a run of the game. run_app parses the options and hands over to a
 * headless loop or a desktop window; both create a SceneTree and use start_tree to apply the
 * settings, set up services, boot the game and load the first scene. A replay starts after that,
 * then the tick 0 screenshots are saved and the ticks begin. Failures travel back as return values
 * and end up as the exit code.
 */
#include "engine/app/app.h"

#include <SDL.h>
#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "engine/app/debug_shapes.h"
#include "engine/app/desktop.h"
#include "engine/audio/audio_server.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/input/input.h"
#include "engine/input/replay.h"
#include "engine/os/os.h"
#include "engine/os/random.h"
#include "engine/physics/physics_server.h"
#include "engine/render/renderer.h"
#include "engine/render/view.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/ui_service.h"

namespace mir {

namespace {

// One message on stderr, after the program's message prefix.
void complain(const GameHooks& hooks, const std::string& text) {
    if (hooks.message_prefix.empty()) std::fprintf(stderr, "%s\n", text.c_str());
    else std::fprintf(stderr, "%s: %s\n", hooks.message_prefix.c_str(), text.c_str());
}

}  // namespace

// Splits at the first colon, so the path may contain others: "10:out/a:b.png" gives frame 10 and
// "out/a:b.png". Both sides must be non-empty, and strtol must stop exactly at the colon, which
// refuses "10x:a.png".
static bool parse_screenshot(const std::string& arg, std::pair<long, std::string>& out) {
    size_t colon = arg.find(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 >= arg.size()) return false;
    char* end = nullptr;
    long frame = std::strtol(arg.c_str(), &end, 10);
    if (end != arg.c_str() + colon || frame < 0) return false;
    out = {frame, arg.substr(colon + 1)};
    return true;
}

bool parse_options(int argc, char** argv, AppOptions& o, std::string& message, bool& exit_now, int& exit_code,
                   const GameHooks& hooks) {
    exit_now = false;
    exit_code = 0;
    CLI::App cli{hooks.description};
    std::vector<std::string> shots;
    std::string seed, frames;
    cli.add_flag("--headless", o.headless, "No window, no sleep, no audio device");
    cli.add_option("--frames", frames, "Ticks to run, then exit");
    cli.add_option("--scene", o.scene, "Start in this scene (content/scenes/NAME.json)");
    cli.add_option("--input", o.input_file, "Replay file of input actions by frame");
    cli.add_option("--screenshot", shots, "FRAME:FILE, a PNG of the frame drawn at that tick (repeatable)");
    cli.add_option("--user-dir", o.user_dir, "User data folder");
    cli.add_option("--lang", o.lang, "Language")->check(CLI::IsMember({"FR", "ENG"}));
    cli.add_flag("--fullscreen", o.fullscreen, "Start in full screen");
    cli.add_option("--seed", seed, "Seed of the shared random generator");
    cli.add_option("--os", o.os_name, "OS name the game sees")
        ->check(CLI::IsMember({"X11", "Windows", "macOS", "Android", "iOS"}));
    cli.add_flag("--debug-shapes", o.debug_shapes, "Draw collision shapes");
    cli.add_option("--content", o.content_dir, "Content folder");
    try {
        // CLI11 reports --help as an exception derived from ParseError, so its handler has to come
        // first; otherwise help would end as an error with code 2.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        message = cli.help();
        exit_now = true;
        return true;
    } catch (const CLI::ParseError& e) {
        message = std::string(e.what()) + "\nRun with --help for the options.";
        exit_code = 2;
        return false;
    }
    if (!frames.empty()) {
        // strtoll reports overflow through errno but does not reset it, so it is cleared first.
        // The test on *end catches trailing text, as in "60s".
        errno = 0;
        char* end = nullptr;
        const long long v = std::strtoll(frames.c_str(), &end, 10);
        if (!end || *end || frames[0] == '-' || frames[0] == '+' || v < 0 || errno == ERANGE) {
            message = "--frames wants a whole number of ticks, 0 or more (60 a second), got '" + frames + "'";
            exit_code = 2;
            return false;
        }
        o.frames = long(v);
    }
    // The last tick the run can reach, or -1 for a desktop run without a limit. With --headless
    // alone it is 600, so 700:a.png is refused up front; with --frames 0, tick 0 alone passes.
    const long last_tick = o.frames >= 0 ? o.frames : (o.headless ? kDefaultHeadlessFrames : -1);
    for (auto& s : shots) {
        std::pair<long, std::string> shot;
        if (!parse_screenshot(s, shot)) {
            message = "--screenshot wants FRAME:FILE, got '" + s + "'";
            exit_code = 2;
            return false;
        }
        if (last_tick >= 0 && shot.first > last_tick) {
            message = "--screenshot " + s + " would never be written: the run ends after tick " +
                      std::to_string(last_tick) + (o.frames >= 0 ? " (--frames)" : " (the headless default)");
            exit_code = 2;
            return false;
        }
        o.screenshots.push_back(shot);
    }
    if (!seed.empty()) {
        char* end = nullptr;
        unsigned long long v = std::strtoull(seed.c_str(), &end, 10);
        // strtoull accepts a minus sign and wraps the value round, so "-1" needs its own test.
        if (!end || *end || seed[0] == '-') {
            message = "--seed wants a whole number, got '" + seed + "'";
            exit_code = 2;
            return false;
        }
        o.seed = v;
    }
    return true;
}

bool start_tree(SceneTree& tree, const AppOptions& opt, const GameHooks& hooks) {
    OS& os = OS::get();
    os.set_identity(hooks.identity);
    std::string content = opt.content_dir;
    // The first non-empty source wins: the option, the environment, then the game's default. If
    // all are empty the current folder stays.
    if (content.empty()) content = hooks.identity.env("CONTENT");
    if (content.empty()) content = hooks.content_dir;
    if (!content.empty() && content != content_dir()) {
        set_content_dir(content);
        SceneLibrary::get().clear_cache();  // scenes read from the folder before are not these
        SceneLibrary::get().rescan();
    }
    os.set_headless(opt.headless);
    if (!opt.user_dir.empty()) os.set_user_dir(opt.user_dir);
    if (!opt.os_name.empty() && !os.set_name(opt.os_name)) return false;
    // Seeded before boot and the first scene, so what they draw from the shared generator follows
    // the seed too.
    if (opt.seed) seed_shared_rng(*opt.seed);
    if (!opt.lang.empty()) os.set_locale(opt.lang == "FR" ? "fr_FR" : "en_US");

    tree.scene_loader = [](const std::string& name, std::string* err) {
        return SceneLibrary::get().instance(name, err);
    };
    Input::of(tree);
    tree.service<UiService>();    // before any control can enter from inside a service callback
    tree.service<ViewService>();  // keeps the pointer from the first event on
    tree.service<AudioServer>();
    // Runs after the settings and services above and before the first scene is instanced, so the
    // game's state exists when the scene's nodes are created.
    if (hooks.boot) hooks.boot(tree, opt);
    if (opt.debug_shapes) {
        tree.service<PhysicsServer>().debug_draw = true;
        tree.root()->make_child<PhysicsDebugOverlay>();
    }

    std::string scene = opt.scene.empty() ? hooks.first_scene : opt.scene;
    std::string err;
    auto root = SceneLibrary::get().instance(scene, &err);
    if (!root) {
        complain(hooks, "cannot load scene '" + scene + "': " + err);
        return false;
    }
    tree.set_current_scene(std::move(root));
    return true;
}

// Loads the replay file (after the game booted, so its actions exist) and plays it by frame.
static bool start_replay(SceneTree& tree, const std::string& path, const GameHooks& hooks) {
    if (path.empty()) return true;
    ReplayScript script;
    if (!script.load(path, &Input::of(tree).map())) {
        complain(hooks, "bad replay file:\n" + script.error_text());
        return false;
    }
    tree.service<ReplayPlayer>().start(std::move(script));
    return true;
}

// Writes the screenshots asked for tick `frame` (0: before the first tick). False when one
// cannot be written.
static bool take_screenshots(SceneTree& tree, const AppOptions& opt, long frame, const GameHooks& hooks) {
    // A failed save does not end the loop: other files asked for the same tick are still tried,
    // and ok remembers the failure.
    bool ok = true;
    for (auto& [f, path] : opt.screenshots) {
        if (f != frame) continue;
        Renderer& r = tree.service<Renderer>();
        // With drawing switched off, as in headless runs, the frame has to be drawn here before it
        // can be saved.
        if (!r.drawing_enabled) r.draw_frame();
        std::string err;
        if (!r.save_png(path, &err)) {
            complain(hooks, "cannot write screenshot '" + path + "': " + err);
            ok = false;
        } else {
            std::printf("screenshot: %s\n", path.c_str());
        }
    }
    return ok;
}

// Returns 1 when start_tree fails, 2 for a bad replay file and 3 for a screenshot that cannot be
// written. Otherwise the code comes from the OS if the quit was requested there, else from the
// tree.
int run_headless(const AppOptions& opt, const GameHooks& hooks) {
    SceneTree tree;
    // Headless runs draw only the frames they save, with the software renderer.
    tree.service<Renderer>().drawing_enabled = false;
    if (!start_tree(tree, opt, hooks)) return 1;
    if (!start_replay(tree, opt.input_file, hooks)) return 2;
    long frames = opt.frames >= 0 ? opt.frames : kDefaultHeadlessFrames;
    if (!take_screenshots(tree, opt, 0, hooks)) return 3;
    // Ticks count from 1, as 0 is the state before any. Quit requests are tested between ticks, so
    // the tick that raises one still gets its screenshots.
    for (long f = 1; f <= frames && !tree.quit_requested() && !OS::get().quit_requested(); ++f) {
        tree.tick();
        if (!take_screenshots(tree, opt, f, hooks)) return 3;
    }
    if (OS::get().quit_requested()) return OS::get().exit_code();
    return tree.exit_code();
}

// The desktop front end (engine/app/desktop.h): a window, the SDL audio device, keyboard, pads,
// mouse and touch, and the fixed 60 Hz tick paced by the real clock. Without a display it says so
// and runs headless.
int run_desktop(const AppOptions& opt, const GameHooks& hooks) {
    SceneTree tree;  // outlives the Desktop
    Desktop desk;
    DesktopOptions wo;
    wo.title = hooks.title;
    wo.fullscreen = opt.fullscreen;
    std::string err;
    // Tried before start_tree, so on failure the game has not booted yet and run_headless boots it
    // once, in a tree of its own. Without --frames that run ends after the headless default of 600
    // ticks.
    if (!desk.open(tree, wo, &err)) {
        complain(hooks, "cannot open a window (" + err + "); running headless");
        desk.close();
        return run_headless(opt, hooks);
    }
    // Audio is opened ahead of start_tree, so the device is already set up when boot and the first
    // scene run.
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    tree.service<AudioServer>().open_device();  // without a device: one line, mixed as headless
    if (!start_tree(tree, opt, hooks) || !start_replay(tree, opt.input_file, hooks)) return 1;
    if (!take_screenshots(tree, opt, 0, hooks)) return 3;
    bool shots_ok = true;
    // The assignment hands the result to the desktop loop and also keeps it, so that a failed
    // screenshot overrides the loop's own code below.
    int code = desk.run(opt.frames, [&](long t) { return shots_ok = take_screenshots(tree, opt, t, hooks); });
    return shots_ok ? code : 3;
}

int run_app(int argc, char** argv, const GameHooks& hooks) {
    AppOptions opt;
    std::string message;
    bool exit_now = false;
    int code = 0;
    if (!parse_options(argc, argv, opt, message, exit_now, code, hooks)) {
        complain(hooks, message);
        return code;
    }
    if (exit_now) {
        std::printf("%s\n", message.c_str());
        return 0;
    }
    OS::get().set_cmdline_args(argc, argv);
    int result = opt.headless ? run_headless(opt, hooks) : run_desktop(opt, hooks);
    // By now run_headless or run_desktop has returned, so its tree and window objects are
    // destroyed before SDL shuts down. SDL_Quit may be called even if nothing was initialised.
    SDL_Quit();
    return result;
}

}  // namespace mir
