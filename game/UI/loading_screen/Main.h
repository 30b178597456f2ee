// The staged scene loader of the loading screens (script "UI/loading_screen/Main"; the scenes
// "UI/loading_screen/charge_scene_usine1" to "7" carry it with their `destination`).
//
// On entering the tree it loads `destination` one stage per frame, showing the progress on an
// instance of "UI/loading_screen/LoadingBar" added to the root, and replaces its scene by the
// loaded one. It gives up after `max_load_time` milliseconds (tested before each stage). Each
// failure prints its line ("Resource loader unable to load the resource at path", "Failed to get
// resource instance", "Error while loading file", "Loading timeout or failed"); the player is then
// taken to `fallback_scene` (the world map) instead of being left on the loading screen.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/node.h"
#include "game/common/names.h"

namespace mir::game {

class SceneStages;

class Main : public Node {
    MIR_CLASS(Main, Node)
public:
    static constexpr const char* kBarScene = names::kLoadingBar;

    Main();
    ~Main() override;

    std::string destination = names::kLoaderDefaultDestination;
    int64_t max_load_time = 10000;
    bool loading_active = true;
    // Where a failed load leads ("" stays on the loading screen).
    std::string fallback_scene = names::kWorldMap;

    void goto_scene(const std::string& path, Node* current_scene);
    // The value last given to the bar (0 to 100).
    double progress() const { return progress_; }
    Node* bar() const { return bar_.get(); }

    void ready() override;
    void process(double dt) override;

    // Never called by the game's screens: frees the nodes of "map", empties the scene cache,
    // blocks 100 ms and adds "Scenes/MainMap" to the root at the end of the frame.
    void load_main_map();
    void cleanup_before_loading();

private:
    void step();
    void fail();
    std::unique_ptr<SceneStages> loader_;
    NodeRef bar_;
    NodeRef current_;
    std::string path_;
    uint64_t start_ms_ = 0;
    double progress_ = 0;
};

}  // namespace mir::game
