// A checked-in replay played through a test level on a headless tree, as
// `mirdolan --headless --scene SCENE --input FILE --seed SEED` plays it, with drawing off and a
// fresh user folder of this process's own (suites run side by side never share it). The folder is
// removed, and the previous one put back, when the road ends.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/scene/scene_tree.h"

namespace mir::test {

class ReplayRoad {
public:
    // `replay`: the file's path under tests/ ("game/Road/garden.replay"); empty, the tree starts
    // with no replay (a route that injects its own actions).
    // `lang`: "FR" or "ENG" as `--lang` gives it (empty: from the locale).
    ReplayRoad(const std::string& scene, const std::string& replay, uint64_t seed, const std::string& lang = "");
    ~ReplayRoad();
    ReplayRoad(const ReplayRoad&) = delete;
    ReplayRoad& operator=(const ReplayRoad&) = delete;

    // Empty when the tree started and the replay plays; else what went wrong.
    const std::string& error() const { return error_; }
    const std::filesystem::path& user_dir() const { return dir_; }

    SceneTree tree;

private:
    std::string before_, error_;
    std::filesystem::path dir_;
};

}  // namespace mir::test
