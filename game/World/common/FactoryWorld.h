// The common controller of the factory worlds (worlds 2 to 5 and their like): each world is a
// row of its own, its name in the save and the switch-block pairs of its tile map `Map`, plus
// what it does before and after the wipe opens.
//
// On entry: the level entry sequence (idle dialog; one frame later the world's saved entities
// back, `before_wipe`, the wipe opened over 1.0 s after 0.25 s, the sign text emptied), then the
// switch blocks painted in the current phase and repainted on each `blocks_switched`, then
// `after_wipe`. The timer `Load` (the scene connects its "timeout" here) opens the test world.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/node2d.h"
#include "game/World/common/level.h"

namespace mir::game {

class FactoryWorld : public Node2D {
    MIR_CLASS(FactoryWorld, Node2D)
public:
    const std::string& world_name() const { return world_; }

    void calculate_switch_blocks();
    void _on_Load_timeout();

    void ready() override;

protected:
    FactoryWorld(std::string world, const std::vector<level::SwitchPair>& pairs)
        : world_(std::move(world)), pairs_(pairs) {}

    virtual void before_wipe() {}
    virtual void after_wipe() {}

    // Under `Objets`: in French the first of each pair is shown and the second hidden, in any
    // other language the reverse.
    void show_by_language(const std::vector<std::pair<std::string, std::string>>& french_english);

private:
    std::string world_;
    const std::vector<level::SwitchPair>& pairs_;
};

}  // namespace mir::game
