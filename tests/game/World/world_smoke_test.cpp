/*
 * Instances a fixed list of world, player and interface scenes by name, without entering them in a
 * tree or ticking them.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_file.h"
#include "game/support/game_fixture.h"

namespace mir::test {
namespace {

TEST(WorldScenes, EveryWorldSceneInstances) {
    for (const char* name :
         {"World/Usine-1", "World/Carte/CarteUsine", "Player/PlayerCarte", "Player/Mirdolan_Prisonnier",
          "Objects/Lumieres/BouleBlanche", "Objects/Lumieres/BouleBlancheSPeedLimbe", "Objects/Teleporter/Change_Scene",
          "World/common/Pancarte", "UI/MenuPause/MenuPause", "UI/CoinCounter/CoinCounter", "UI/DialogBox/DialogBox",
          "UI/DialogBox/Label_carte", "UI/MenuSelect/MenuSelect"}) {
        std::string err;
        auto n = SceneLibrary::get().instance(name, &err);
        // A null result is a non-fatal failure, so one broken scene does not keep the later names
        // from being tried.
        EXPECT_TRUE(n) << name << ": " << err;
    }
}

}  // namespace
}  // namespace mir::test
