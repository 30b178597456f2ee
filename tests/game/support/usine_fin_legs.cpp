// The nature world on foot, from its station along the credits train to the logo screen.
#include <optional>

#include "game/Player/Player.h"
#include "game/support/road_goals.h"
#include "game/support/world_roads.h"

namespace mir::test {

using game::Player;
using namespace route;

// Walked goal first. Columns are tiles of 16 px.
std::vector<RouteLeg> usine_fin_legs(SceneTree& tree) {
    // Beyond the pilot car, as it stands when the hero walks along the train (it runs ahead after).
    auto beyond_the_pilot = [&tree, front = std::optional<double>()](const Player* p) mutable {
        if (!front) {
            auto* pitch = scene_node<Node2D>(tree, "Train_ALe_803_Amis/Wagon_Pilote/pitch_max");
            if (!pitch) return false;
            front = pitch->get_global_position().x;
        }
        return p && p->get_global_position().x > *front + 40;
    };
    return {
        {"past the beds, the crying man and the meadow to the train's tail", {"right"}, past(118), 900},
        {"along the train to beyond its pilot", {"right"}, beyond_the_pilot, 1200},
        {"wait there: the train runs forward to the end of its run and the logo", {}, in_scene(tree, "Intro_logo"),
         2400},
    };
}

}  // namespace mir::test
