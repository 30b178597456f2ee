// The test form of the world-map portal: it behaves as BouleBlanche, but it reaches each factory
// world through its loading screen ("UI/loading_screen/charge_scene_usine1" to "7") instead of
// the world itself, its lock table has no "nature" row (a portal set to `nature` stays locked and
// leads nowhere), and it prints the map positions it reads.
#pragma once

#include "game/Objects/Lumieres/BouleBlanche.h"

namespace mir::game {

class BouleBlanche_test : public BouleBlanche {
    MIR_CLASS(BouleBlanche_test, BouleBlanche)
public:
    // "" for `nature` and for a value outside `lieu`.
    static std::string world_key(int64_t lieu_value);
    static std::string scene_of(int64_t lieu_value);

    std::string destination_key() const override { return world_key(destination); }
    std::string destination_scene() const override { return scene_of(destination); }
    void load_playermap_position() override;
};

}  // namespace mir::game
