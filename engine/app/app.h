// The program: command line, the scene tree, the fixed 60 Hz loop, headless and desktop modes.
//
//   <program> [--headless] [--frames N] [--scene NAME] [--input FILE] [--screenshot FRAME:FILE]...
//            [--user-dir DIR] [--lang FR|ENG] [--fullscreen] [--seed S] [--os NAME]
//            [--debug-shapes] [--content DIR]
//
// Headless runs step the same tick with no window, no sleep and no audio device, and are
// deterministic for the same inputs and seed. They exit 0, or non-zero with a message when the
// scene cannot load, an option is bad or a screenshot cannot be written.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/os/os.h"

namespace mir {

class SceneTree;

// Ticks a headless run takes when --frames is not given (ten seconds).
constexpr long kDefaultHeadlessFrames = 600;

struct AppOptions {
    bool headless = false;
    long frames = -1;   // headless: ticks to run (default kDefaultHeadlessFrames); desktop: stop after N ticks if >= 0
    std::string scene;  // empty: the game's first scene
    std::string input_file;
    std::vector<std::pair<long, std::string>> screenshots;  // frame, path
    std::string user_dir;
    std::string lang;  // "FR", "ENG" or empty (from the locale)
    bool fullscreen = false;
    std::optional<uint64_t> seed;
    std::string os_name;
    bool debug_shapes = false;
    std::string content_dir;
};

// What a game plugs into the program: `run_app(argc, argv, game::hooks())`. The window title,
// the user folder, the messages' prefix and the environment variables all come from here; the
// engine's own identity (AppIdentity's "mir") only serves programs that set none, as tests.
struct GameHooks {
    std::string title;           // window title
    std::string description;     // first line of --help
    std::string message_prefix;  // starts the program's own error lines ("<prefix>: cannot ...")
    AppIdentity identity;        // user folder names, prefix of the environment variables
    std::string content_dir;     // content folder unless --content or <PREFIX>_CONTENT says
    std::string first_scene;     // the scene without --scene
    // Called once the tree exists, before the first scene: the game creates its run state here.
    std::function<void(SceneTree&, const AppOptions&)> boot;
};

// Parses the command line; returns false with a message for bad values.
bool parse_options(int argc, char** argv, AppOptions& out, std::string& message, bool& exit_now, int& exit_code,
                   const GameHooks& hooks = {});

// Sets up services, boots the game and loads the first scene. Returns false when the scene
// cannot load (message printed).
bool start_tree(SceneTree& tree, const AppOptions& opt, const GameHooks& hooks);

int run_headless(const AppOptions& opt, const GameHooks& hooks);
int run_desktop(const AppOptions& opt, const GameHooks& hooks);
int run_app(int argc, char** argv, const GameHooks& hooks);

}  // namespace mir
