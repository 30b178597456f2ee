// The notebook rides with the HUD's tool menu in every level that carries the radio-cassette
// panel: with the pencil, "select" and its pencil entry open it, the sticks draw, and the save
// button stores the drawing with its picture, which world 5's gate guard reads as a QR code.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/Global/Global.h"
#include "game/Objects/CahierDessin/Dessin_menu.h"
#include "game/support/level_route.h"
#include "game/support/replay_road.h"
#include "game/support/world_roads.h"

namespace mir::test {
namespace {

TEST(HudNotebook, WithThePencilALevelsToolMenuOpensTheNotebookAndSavesTheDrawingsPicture) {
    ReplayRoad road("World/Usine-5", "", 5, "FR");
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    tree.step(100);
    auto* menu = dynamic_cast<game::Dessin_menu*>(tree.current_scene()->get_node_or_null("UI/RadioCassetteMenu/Dessin_menu"));
    ASSERT_TRUE(menu);
    LevelRoute walker(tree);
    ASSERT_EQ(walker.walk(notebook_drawing_legs()), "");
    EXPECT_FALSE(std::filesystem::exists(road.user_dir() / "_mon_beau_dessin_1.png")) << "no pencil, no notebook";

    game::Global::of(&tree)->set_crayon(true);
    bool opened = false;
    std::vector<RouteLeg> legs = notebook_drawing_legs();
    for (RouteLeg& leg : legs)
        leg.done = [done = leg.done, menu, &opened](const game::Player* p) {
            opened = opened || menu->ouvert;
            return done(p);
        };
    ASSERT_EQ(walker.walk(legs), "");
    EXPECT_TRUE(opened);
    EXPECT_FALSE(menu->ouvert) << "closed again";
    EXPECT_TRUE(std::filesystem::exists(road.user_dir() / "_mon_beau_dessin_1.png"));
}

}  // namespace
}  // namespace mir::test
