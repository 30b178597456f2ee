// Controller of the test world `World/World`, the hero's proving ground that world 1's `Play`
// button leads to. On entry it empties the shared sign text, subscribes its repaint to the run
// state's `blocks_switched` (the test world holds no switch blocks, so the repaint changes
// nothing) and opens the wipe over 1.0 s at once. A new press of "pause" leaves for the title
// menu at once. It restores no saved entities: the test world is no world of the save.
#pragma once

#include "engine/scene/node2d.h"
#include "game/common/names.h"

namespace mir::game {

class World : public Node2D {
    MIR_CLASS(World, Node2D)
public:
    static constexpr const char* kQuitScene = names::kTitleMenu;

    virtual void calculate_switch_blocks() {}

    void ready() override;
    void process(double dt) override;
};

}  // namespace mir::game
