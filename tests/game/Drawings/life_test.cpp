// Life grids: the torus rule, seeding from a drawing, the cursor, touch toggles, the switch and
// the drawing grid's zones.
#include <gtest/gtest.h>

#include <functional>
#include "drawing_fixture.h"
#include "engine/input/input.h"
#include "engine/scene/input_event.h"
#include "engine/os/os.h"
#include "engine/render/view.h"
#include "engine/scene/timer.h"
#include "game/Objects/Conway_Game_Of_Life/Game_OL_Dessini.h"
#include "game/Objects/Conway_Game_Of_Life/Game_Of_Life.h"
#include "game/Objects/Conway_Game_Of_Life/InterrupteurGameOfLife.h"

namespace mir::test {
namespace {

using game::life_generation;

// Cells are stored row by row, so (x, y) is at y * w + x: (1, 2) in a grid 5 wide is index 11. The
// fill value sets the cells not listed, -1 standing for empty tiles.
std::vector<int> grid_of(int w, int h, std::initializer_list<std::pair<int, int>> live, int fill = 0) {
    std::vector<int> g(size_t(w * h), fill);
    for (auto [x, y] : live) g[size_t(y * w + x)] = 1;
    return g;
}

// Each generation goes into a second buffer, because a cell's neighbours must be counted in their
// old state; writing in place would mix two generations. The result is then copied back for the
// next round, and n = 0 returns the grid unchanged.
std::vector<int> generations(std::vector<int> g, int w, int h, int n, bool organ = false) {
    std::vector<int> next(g.size());
    for (int i = 0; i < n; ++i) {
        life_generation(g.data(), w, h, organ, next.data());
        g = next;
    }
    return g;
}

TEST(LifeRule, BlinkerGlidersAndTorusEdges) {
    struct Case {
        const char* what;
        int w, h;
        std::vector<int> start;
        int gens;
        std::vector<int> want;
    };
    // In the first case (2, 1) and (2, 3) have three live neighbours and are born, (2, 2) has two
    // and survives, and the two ends have one and die. That turns the row into a column, and a
    // second generation turns it back.
    const Case cases[] = {
        {"a blinker turns", 5, 5, grid_of(5, 5, {{1, 2}, {2, 2}, {3, 2}}), 1, grid_of(5, 5, {{2, 1}, {2, 2}, {2, 3}})},
        {"and comes back", 5, 5, grid_of(5, 5, {{1, 2}, {2, 2}, {3, 2}}), 2, grid_of(5, 5, {{1, 2}, {2, 2}, {3, 2}})},
        // A glider moves by (1, 1) every four generations: from the bottom-right corner it
        // comes back through the right and the bottom edges.
        {"a glider crosses both edges", 6, 6, grid_of(6, 6, {{4, 3}, {5, 4}, {3, 5}, {4, 5}, {5, 5}}), 4,
         grid_of(6, 6, {{5, 4}, {0, 5}, {4, 0}, {5, 0}, {0, 0}})},
        // Three live corners give birth to the fourth, (0, 0), across both wraps.
        {"corners are neighbours", 6, 6, grid_of(6, 6, {{5, 5}, {0, 5}, {5, 0}}), 1,
         grid_of(6, 6, {{5, 5}, {0, 5}, {5, 0}, {0, 0}})},
        {"empty tiles are dead and become 0", 3, 3, grid_of(3, 3, {}, -1), 1, grid_of(3, 3, {})},
    };
    for (const Case& c : cases) EXPECT_EQ(generations(c.start, c.w, c.h, c.gens), c.want) << c.what;
    // A cell being played (2) is live for the organ only.
    std::vector<int> played = grid_of(5, 5, {{1, 2}, {3, 2}});
    // Index 12 is (2, 2), the middle of the row. If 2 counts as live, this is a full blinker and
    // it turns. If not, the ends have no live neighbour and die, and no cell sees the three needed
    // for a birth, so the grid ends empty.
    played[size_t(2 * 5 + 2)] = 2;
    EXPECT_EQ(generations(played, 5, 5, 1, true), grid_of(5, 5, {{2, 1}, {2, 2}, {2, 3}}));
    EXPECT_EQ(generations(played, 5, 5, 1, false), grid_of(5, 5, {}));
}

class LifeGrids : public DrawingTest {
protected:
    // Loads a new level on each call, and props replaces both default sides. The field is already
    // seeded when this returns, so a test must write its drawing file and set the locale
    // beforehand.
    game::Game_OL_Dessini* dessini(const std::string& props = R"("width": 5, "height": 5)") {
        level(R"({"instance": "Objects/Conway_Game_Of_Life/Game_OL_Dessini", "name": "G", "properties": {)" + props +
              "}}");
        auto* g = node_as<game::Game_OL_Dessini>("G");
        if (g) g->cest_parti();
        return g;
    }
    // The second step is part of the action: the cursor toggles on release, so a tick has to run
    // after the key is let go.
    void press_for_one_tick(const std::string& action) {
        press(action);
        step();
        release(action);
        step();
    }
};

TEST_F(LifeGrids, StepsOnlyWhilePlayingAndOnlyInsideTheRectangle) {
    auto* g = dessini();
    ASSERT_NE(g, nullptr);
    g->set_cell(1, 2, 1), g->set_cell(2, 2, 1), g->set_cell(3, 2, 1);
    g->set_cell(6, 6, 1);  // outside the 5 x 5 rectangle: never read or written
    g->update_field();
    EXPECT_EQ(g->get_cell(2, 1), 0) << "paused";
    g->CestPartiLeJeuDeLaVie();
    g->update_field();
    EXPECT_EQ(g->field(), grid_of(5, 5, {{2, 1}, {2, 2}, {2, 3}}));
    EXPECT_EQ(g->get_cell(6, 6), 1);
    // The scene's step timer drives it.
    const auto before = g->field();
    // 14 ticks cover one 0.2 s period but not two. That matters because a blinker repeats every
    // two generations: after a second one the field would equal the earlier copy and the check
    // would fail.
    step(int(0.2 * 60) + 2);
    EXPECT_NE(g->field(), before);
}

TEST_F(LifeGrids, SidesOfZeroDoNothingAndLargeSidesAreClamped) {
    LogCapture log;
    auto* zero = dessini(R"("width": 0, "height": 5)");
    ASSERT_NE(zero, nullptr);
    // The flag is set directly so that update_field() gets past its pause check and meets the zero
    // side itself.
    zero->playing = true;
    zero->update_field();
    EXPECT_EQ(zero->get_cell(0, 0), 0);
    auto* big = dessini(R"("width": 300, "height": 4)");
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->cols(), game::kMaxLifeSide);
    EXPECT_TRUE(log.contains("ramené à 256"));
}

TEST_F(LifeGrids, SeedsFromTheDrawingOfItsLanguageWithExactBlackOnly) {
    // The match is on the exact text: entries 0 and 4 give live cells, the capital form of the
    // same colour at 1 stays dead, and so does ff000001 at 3. The capitals are legal to the cell
    // file reader, so the file as a whole is still accepted.
    write_user_file("dessin1_config.json", R"(["ff000000","FF000000","ffffffff","ff000001","ff000000","ffffffff"])");
    write_user_file("drawing1_config.json", R"(["ffffffff","ffffffff","ffffffff","ffffffff","ffffffff","ff000000"])");
    auto* g = dessini(R"("width": 3, "height": 2)");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->field(), (std::vector<int>{1, 0, 0, 0, 1, 0}));
    OS::get().set_locale("en_US");
    auto* en = dessini(R"("width": 3, "height": 2)");
    // Restored before the assertion, so a failed load does not leave the English locale behind for
    // what follows.
    OS::get().set_locale("fr_FR");
    ASSERT_NE(en, nullptr);
    EXPECT_EQ(en->field(), (std::vector<int>{0, 0, 0, 0, 0, 1}));
}

TEST_F(LifeGrids, AFileOfAnotherSizeLeavesThePaintedTiles) {
    // All 100 cells are black, so taking even the first six of them would show as ones in the 3 x
    // 2 field, which must stay at 0.
    write_drawing("dessin1_config.json", 10, 10, [](int, int) { return true; });
    LogCapture log;
    auto* g = dessini(R"("width": 3, "height": 2)");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->field(), (std::vector<int>(6, 0)));
    EXPECT_TRUE(log.contains("La configuration des cellules est invalide (mauvaise taille)."));
}

TEST_F(LifeGrids, CursorWrapsMovesOneTilePerCooldownAndTogglesCells) {
    auto* g = dessini();
    ASSERT_NE(g, nullptr);
    g->_on_ZoneDessin_body_entered(draw_hero());
    EXPECT_EQ(g->button_position, (Vector2{17, 8}));
    // The starting place (17, 8) lies outside this 5 x 5 grid, so the cursor is put on a corner by
    // hand, where one move left has to wrap.
    g->button_position = {0, 0};
    press("joy_right_left");
    press("joy_right_up");
    step();
    // Both directions are held in the same tick, yet one move is made: x goes from 0 to 4 and y
    // stays 0. The next three ticks add nothing while the cooldown lasts.
    EXPECT_EQ(g->button_position, (Vector2{4, 0})) << "left wraps to the last column; up waits";
    step(3);
    EXPECT_EQ(g->button_position, (Vector2{4, 0})) << "cooldown";
    release("joy_right_left");
    release("joy_right_up");
    step(20);
    // "action" toggles on release: 0 -> 1; an empty cell gives 2 and 2 gives empty.
    press_for_one_tick("action");
    EXPECT_EQ(g->get_cell(4, 0), 1);
    g->set_cell(1, 1, -1);
    // An empty tile toggles between -1 and 2 where a painted one uses 0 and 1, so undoing a touch
    // gives back the empty tile and not a dead cell.
    g->toggle_cell(1, 1, "SonValide");
    EXPECT_EQ(g->get_cell(1, 1), 2);
    g->toggle_cell(1, 1, "SonValide");
    EXPECT_EQ(g->get_cell(1, 1), -1);
}

TEST_F(LifeGrids, ATouchOnTheGridTogglesTheTileUnderIt) {
    auto* g = dessini();
    ASSERT_NE(g, nullptr);
    g->set_position({0, 0});
    // Tiles are 16 px wide, so the local point (35, 31) is in tile (2, 1). Its y is the last pixel
    // row of that tile, where rounding instead of rounding down would give row 2. The event takes
    // screen coordinates, hence the conversion.
    const Vector2 screen = world_to_screen(*tree, g->to_global({16 * 2 + 3, 16 * 1 + 15}));
    Input::of(*tree).parse_input_event(InputEvent::touch(0, screen, true));
    step();
    EXPECT_EQ(g->get_cell(2, 1), 1);
}

TEST_F(LifeGrids, SwitchDebouncesAndFollowsWhatTheGridShowed) {
    auto* g = dessini();
    ASSERT_NE(g, nullptr);
    auto* sw = node_as<game::InterrupteurGameOfLife>("G/InterrupteurGameOfLife");
    ASSERT_NE(sw, nullptr);
    sw->ouvre_porte();
    // Falls within the debounce time and is ignored; if it counted, it would pause the grid that
    // the first call started.
    sw->ouvre_porte();
    EXPECT_TRUE(g->playing);
    EXPECT_TRUE(sw->active);
    step(60);
    sw->ouvre_porte();
    EXPECT_FALSE(g->playing);
    // Leaving the drawing zone shows the switch on and runs the grid; the next use pauses it.
    step(60);
    g->_on_ZoneDessin_body_entered(draw_hero());
    // Leaving the zone starts the grid without the switch being used. The switch has to take on
    // that state, or its next use would start a running grid instead of pausing it.
    g->_on_ZoneDessin_body_exited(draw_hero());
    EXPECT_TRUE(g->playing);
    EXPECT_TRUE(sw->active);
    sw->ouvre_porte();
    EXPECT_FALSE(g->playing);
}

TEST_F(LifeGrids, DrawingGridZones) {
    write_drawing("dessin1_config.json", 5, 5, [](int x, int y) { return y == 2 && x < 3; });
    auto* g = dessini();
    ASSERT_NE(g, nullptr);
    DrawHero* h = draw_hero();
    // A bare node outside the player group, for the case where a body that is not the hero enters.
    Node stranger;
    struct Step {
        const char* what;
        std::function<void()> act;
        bool playing, drawing;
        int volant, de_volant;
    };
    // The rows run in order on one grid, and the two hero counters add up from row to row.
    // Entering the drawing zone twice must therefore leave volant at 1, and the drawing and
    // playing flags change places on the way in and out.
    const Step steps[] = {
        {"a stranger in the run area", [&] { g->_on_ZoneJeu_body_entered(&stranger); }, false, false, 0, 0},
        {"the hero walks in", [&] { g->_on_ZoneJeu_body_entered(h); }, true, false, 0, 0},
        {"into the drawing zone", [&] { g->_on_ZoneDessin_body_entered(h); }, false, true, 1, 0},
        {"again: nothing more", [&] { g->_on_ZoneDessin_body_entered(h); }, false, true, 1, 0},
        {"out of the drawing zone", [&] { g->_on_ZoneDessin_body_exited(h); }, true, false, 1, 1},
        {"out of the run area", [&] { g->_on_ZoneJeu_body_exited(h); }, false, false, 1, 1},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(g->playing, s.playing) << s.what;
        EXPECT_EQ(g->dessin_en_cours, s.drawing) << s.what;
        EXPECT_EQ(h->volant, s.volant) << s.what;
        EXPECT_EQ(h->de_volant, s.de_volant) << s.what;
    }
    // Walking back in restarts from the drawing, whatever the grid became.
    g->set_cell(4, 4, 1);
    // Entering again reads the drawing anew, so the cell just set at (4, 4) is gone and the three
    // cells of row 2 are back.
    g->_on_ZoneJeu_body_entered(h);
    EXPECT_EQ(g->field(), grid_of(5, 5, {{0, 2}, {1, 2}, {2, 2}}));
}

TEST_F(LifeGrids, ThePlainGridFlipsOnActionAnywhere) {
    level(R"({"instance": "Objects/Conway_Game_Of_Life/Game_Of_Life", "name": "G"})");
    auto* g = node_as<game::Game_Of_Life>("G");
    ASSERT_NE(g, nullptr);
    // No zone is entered first: this grid listens to the action wherever the hero stands, one
    // press to start and one to pause.
    press_for_one_tick("action");
    EXPECT_TRUE(g->playing);
    press_for_one_tick("action");
    EXPECT_FALSE(g->playing);
}

}  // namespace
}  // namespace mir::test
