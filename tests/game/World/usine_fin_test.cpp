// The nature world as shipped: its credits train seats the friends of every world's save (the
// pilot moving on by a wagon for each extra ten), and the station's small train back to the
// factories is the road to the pollution ending.
#include <gtest/gtest.h>

#include <string>

#include "game/Global/SaveManager.h"
#include "game/Objects/Vehicules/ALE_803/Train_ALe_803_Amis.h"
#include "game/common/names.h"
#include "game/support/game_fixture.h"

namespace mir::test {
namespace {

class UsineFin : public GameTest {};

TEST_F(UsineFin, TheCreditsTrainCarriesTheSavedFriendsOfEveryWorld) {
    Dictionary worlds, data;
    for (auto [world, n] : {std::pair{"Usine1", 7}, std::pair{"Usine4", 8}}) {
        Array friends;
        for (int i = 0; i < n; ++i) {
            Dictionary r;
            r.set("id", Value(std::string(world) + "-" + std::to_string(i)));
            r.set("scene_path", Value("Mob/Zeruzudod/Zeruzudod"));
            friends.push_back(Value(r));
        }
        Dictionary w;
        w.set("amis", Value(friends));
        worlds.set(world, Value(w));
    }
    data.set("worlds", Value(worlds));
    ASSERT_TRUE(game::SaveManager::write(Value(data), game::names::kSaveFile));
    Node* root = load_level(game::names::kNatureWorld);
    auto* train = root->get_node_as<game::Train_ALe_803_Amis>("Train_ALe_803_Amis");
    ASSERT_NE(train, nullptr);
    EXPECT_EQ(train->nombre_d_amis, 15);
    ASSERT_EQ(train->wagons.size(), 4u) << "one extra wagon for friends 11 to 15";
    EXPECT_EQ(train->seated(1), 10);
    EXPECT_EQ(train->seated(2), 5);
    EXPECT_DOUBLE_EQ(train->wagons.back().as<Node2D>()->get_position().x, 3 * 395.0);
}

TEST_F(UsineFin, TheSmallTrainBackToTheFactoriesLeadsToThePollutionEnding) {
    load_level(game::names::kNatureWorld);
    step(60);
    press("left");
    ASSERT_GE(step_until([&] { return tree->current_scene() && tree->current_scene()->get_name() == "Fin_Pollution"; },
                         300),
              0);
    release("left");
    EXPECT_EQ(tree->current_scene()->scene_file_path(), "World/Fin/Fin_Pollution");
}

}  // namespace
}  // namespace mir::test
