// The simpler form of the staged loader (script "UI/loading_screen/SceneChanger"): it starts only
// when asked with `goto_scene(path, current_scene)`, shows its progress on the scene "LoadingBar",
// and on an error or after `max_load_time` milliseconds it stops polling (an error prints "Error
// while loading file"). A load that gives no scene prints "Failed to get resource instance" and
// leaves the current scene in place.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/node.h"
#include "game/common/names.h"

namespace mir::game {

class SceneStages;

class SceneChanger : public Node {
    MIR_CLASS(SceneChanger, Node)
public:
    static constexpr const char* kBarScene = names::kRootLoadingBar;

    SceneChanger();
    ~SceneChanger() override;

    int64_t max_load_time = 10000;

    void goto_scene(const std::string& path, Node* current_scene);
    bool is_polling() const { return loader_ != nullptr; }
    Node* bar() const { return bar_.get(); }

    void ready() override { set_process(false); }
    void process(double dt) override;

private:
    void step();
    std::unique_ptr<SceneStages> loader_;
    NodeRef bar_;
    NodeRef current_;
    uint64_t start_ms_ = 0;
};

}  // namespace mir::game
