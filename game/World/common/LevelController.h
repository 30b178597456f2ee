// The base of every level controller: on entering the tree it runs the entry sequence of its
// row in the world table (`worlds.h`), with two hooks for a level's own steps: `before_wipe`
// (factory worlds: after the saved entities came back, before the wipe opens) and `after_wipe`
// (after the repaint and the language step; at once for the levels that restore nothing).
//
// `calculate_switch_blocks()` repaints the row's tile map for the run state's phase and is
// subscribed to `blocks_switched`; the timer `Load` (the scene connects its "timeout" here)
// leads to the row's scene; in a test world a new press of "pause" leaves for the title menu.
#pragma once

#include <string_view>

#include "engine/scene/node2d.h"
#include "game/World/common/worlds.h"

namespace mir::game {

class LevelController : public Node2D {
    MIR_CLASS(LevelController, Node2D)
public:
    const level::WorldRow& row() const { return *row_; }

    void calculate_switch_blocks();
    void _on_Load_timeout();

    void ready() override;
    void process(double dt) override;

protected:
    explicit LevelController(std::string_view controller) : row_(&level::world_row(controller)) {}

    virtual void before_wipe() {}
    virtual void after_wipe() {}

    // Shows and hides the row's language nodes under `Objets` for the run state's language and
    // the operating system's machine kind ("Android" and "iOS" are phones).
    void apply_language();

private:
    void repaint_and_subscribe();
    const level::WorldRow* row_;
};

}  // namespace mir::game
