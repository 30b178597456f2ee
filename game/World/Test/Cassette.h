// The controller of the cassette test level (scene "World/Test/Cassette"): it hands the hero the
// radio-cassette, three watering cans, the umbrella, the suit and seeds, the hand selected. While the level has no item
// pad (group "manette_action"), "left_item" and "right_item" step the selection through the tools, as the pad would.
#pragma once

#include "engine/scene/node2d.h"

namespace mir::game {

class Global;

class CassetteLevel : public Node2D {
    MIR_CLASS(CassetteLevel, Node2D)
public:
    // The tools in the order the selection steps through them.
    static const std::vector<std::string>& tools();

    void ready() override;
    void process(double dt) override;

protected:
    // What the level hands the hero on entry, and the tools "left_item" / "right_item" step
    // through (another test level hands out less, or steps through other tools).
    virtual void hand_out(Global& g);
    virtual const std::vector<std::string>& stepped_tools() const { return tools(); }
};

}  // namespace mir::game
