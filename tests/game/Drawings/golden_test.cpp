// Pictures of a drawing on the open notebook and of the barrel organ mid-sequence, compared pixel
// for pixel with checked-in PNGs (MIRDOLAN_UPDATE_GOLDENS=1 rewrites them).
#include <gtest/gtest.h>

#include "drawing_fixture.h"
#include "engine/render/renderer.h"
#include "game/Objects/CahierDessin/Feuille_Dessin.h"
#include "game/Objects/Conway_Game_Of_Life/Game_OL_Orgue_Barbarie.h"
#include "support/golden.h"

namespace mir::test {
namespace {

// The five live cells sit in a 3 x 3 box whose top-left corner is (ox, oy). For (3, 3) they are
// (4, 3), (5, 4), (3, 5), (4, 5) and (5, 5).
bool glider(int x, int y, int ox, int oy) {
    const int dx = x - ox, dy = y - oy;
    return (dx == 1 && dy == 0) || (dx == 2 && dy == 1) || (dy == 2 && dx >= 0 && dx <= 2);
}

std::string golden(const std::string& name) {
    return std::string(MIRDOLAN_CONTENT_DIR) + "/../tests/game/Drawings/golden/" + name + ".png";
}

TEST_F(DrawingTest, AGliderOnTheOpenNotebook) {
    // The extra cell at (9, 9) marks the last corner of the sheet, so a flipped or cropped drawing
    // shows in the picture.
    write_drawing("dessin1_config.json", 10, 10, [](int x, int y) { return glider(x, y, 3, 3) || (x == 9 && y == 9); });
    level(R"({"type": "CanvasLayer", "name": "UI", "children": [
        {"instance": "Objects/CahierDessin/Dessin_menu", "name": "Menu"}]})");
    auto* sheet = node_as<game::Feuille_Dessin>("UI/Menu/Feuille_Dessin");
    ASSERT_NE(sheet, nullptr);
    node("UI/Menu")->call("_on_TouchScreenButton_pressed");
    // Gives the notebook time to open and the sheet time to load; the two assertions below stop
    // the test before a half-open notebook is compared.
    step(40);
    ASSERT_TRUE(sheet->cahier_ouvert);
    ASSERT_FALSE(sheet->loading());
    Renderer& r = tree->service<Renderer>();
    r.draw_frame();
    EXPECT_TRUE(matches_golden_file(r.capture(), golden("notebook_glider"), "notebook_glider"));
}

TEST_F(DrawingTest, TheOrganMidSequence) {
    write_drawing("dessin1_config.json", 50, 35, [](int x, int y) { return glider(x, y, 2, 2) || glider(x, y, 8, 12); });
    level(R"({"type": "Camera2D", "name": "Camera", "properties": {"current": true, "position": [300, 160]}},
             {"instance": "Objects/Conway_Game_Of_Life/Game_OL_Orgue_Barbarie", "name": "O"})",
          false);
    auto* o = node_as<game::Game_OL_Orgue_Barbarie>("O");
    ASSERT_NE(o, nullptr);
    o->cest_parti();
    o->action_sequence();
    // The sequence is advanced by hand with no tree step in between, so the column reached does
    // not depend on timer ticks and the picture stays repeatable.
    for (int i = 0; i < 3; ++i) o->sequence_step();  // heads on column 3, its live cells marked
    Renderer& r = tree->service<Renderer>();
    r.draw_frame();
    EXPECT_TRUE(matches_golden_file(r.capture(), golden("organ_mid_sequence"), "organ_mid_sequence"));
}

}  // namespace
}  // namespace mir::test
