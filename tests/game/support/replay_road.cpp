/*
 * Starts a headless tree in a temporary user folder, then hands it a loaded replay to play. A
 * failed start or load is kept in `error_` and ends the constructor early, so a test checks
 * `error()` before relying on the tree.
 */
#include "game/support/replay_road.h"

#include <unistd.h>

#include "engine/app/app.h"
#include "engine/input/input.h"
#include "engine/input/replay.h"
#include "engine/os/os.h"
#include "engine/render/renderer.h"
#include "game/game.h"

namespace mir::test {

ReplayRoad::ReplayRoad(const std::string& scene, const std::string& replay, uint64_t seed, const std::string& lang)
    : before_(OS::get().get_user_data_dir()) {
    const std::string stem = replay.empty() ? std::string("route") : std::filesystem::path(replay).stem().string();
    // "game/Road/garden.replay" gives "mirdolan_road_garden_" plus the process id.
    dir_ = std::filesystem::temp_directory_path() / ("mirdolan_road_" + stem + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    AppOptions opt;
    opt.headless = true;
    opt.scene = scene;
    opt.user_dir = dir_.string();
    opt.seed = seed;
    opt.lang = lang;
    tree.service<Renderer>().drawing_enabled = false;
    if (!start_tree(tree, opt, game::hooks())) {
        error_ = "the tree did not start in " + scene;
        return;
    }
    if (replay.empty()) return;  // a tree for a route that writes its replay
    ReplayScript script;
    // Loaded after the start, against the input map of this very tree.
    if (!script.load(std::string(MIRDOLAN_CONTENT_DIR) + "/../tests/" + replay, &Input::of(tree).map())) {
        error_ = script.error_text();
        return;
    }
    tree.service<ReplayPlayer>().start(std::move(script));
}

ReplayRoad::~ReplayRoad() {
    OS::get().set_user_dir(before_);
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

}  // namespace mir::test
