// Life grids with sound: the staircase's bands and pitches, and the reading head's lanes.
#include <gtest/gtest.h>

#include "drawing_fixture.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/physics/area_2d.h"
#include "game/Objects/Conway_Game_Of_Life/Game_OL_Escalier.h"
#include "game/Objects/Conway_Game_Of_Life/Tete_de_lecture.h"

namespace mir::test {
namespace {

using game::Game_OL_Escalier;

TEST(Staircase, BandsSplitTheRowsInFive) {
    auto bands = [](int h) {
        std::vector<int> v;
        for (int y = 0; y < h; ++y) v.push_back(Game_OL_Escalier::band_of(y, h));
        return v;
    };
    EXPECT_EQ(bands(20), (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4}));
    EXPECT_EQ(bands(7), (std::vector<int>{0, 0, 1, 2, 2, 3, 4}));
    const auto b35 = bands(35);
    for (int b = 0; b < 5; ++b) EXPECT_EQ(std::count(b35.begin(), b35.end(), b), 7) << b;
}

class Staircases : public DrawingTest {
protected:
    Game_OL_Escalier* staircase(int w, int h) {
        level(R"({"instance": "Objects/Conway_Game_Of_Life/Game_OL_Escalier", "name": "S", "properties": {"width": )" +
              std::to_string(w) + R"(, "height": )" + std::to_string(h) + "}}");
        auto* s = node_as<Game_OL_Escalier>("S");
        if (s) {
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) s->set_cell(x, y, 0);
            s->get_node_as<Node>("Timer")->set_process_internal(false);  // steps by hand
        }
        return s;
    }
};

TEST_F(Staircases, TheLastCellOfABandDecidesAndPitchFollowsItsColumn) {
    auto* s = staircase(40, 5);  // one row a band
    ASSERT_NE(s, nullptr);
    // A block at columns 38-39 of rows 0-1: live at the pass's last visit of rows 0 and 1.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{38, 0}, {39, 0}, {38, 1}, {39, 1}}) s->set_cell(x, y, 1);
    // Block at columns 5-6 of rows 3-4: band 3 and 4 live early in the pass, dead at the end.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{5, 3}, {6, 3}, {5, 4}, {6, 4}}) s->set_cell(x, y, 1);
    s->update_field();
    EXPECT_FALSE(s->sounding(0)) << "paused: nothing";
    s->playing = true;
    s->update_field();
    EXPECT_TRUE(s->sounding(0));
    EXPECT_TRUE(s->sounding(1));
    EXPECT_FALSE(s->sounding(2));
    EXPECT_FALSE(s->sounding(3)) << "live cells, but its last cell in pass order is dead";
    EXPECT_NEAR(s->pitch(0), 0.1 + 1.9 * 38 / 40, 1e-9);
    EXPECT_NEAR(s->pitch(3), 0.1 + 1.9 * 5 / 40, 1e-9) << "started, then stopped, in the same pass";
    EXPECT_TRUE(s->band_player(0)->is_playing());
    EXPECT_NEAR(s->band_player(0)->get_pitch_scale(), 1.905, 1e-9);
    // A block across the wrap (columns 39 and 0): band 0 starts at column 0, stops at column 1
    // and starts again at column 39, where it ends the pass.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 40; ++x) s->set_cell(x, y, 0);
    for (auto [x, y] : std::vector<std::pair<int, int>>{{39, 0}, {0, 0}, {39, 1}, {0, 1}}) s->set_cell(x, y, 1);
    s->update_field();
    EXPECT_TRUE(s->sounding(0));
    EXPECT_NEAR(s->pitch(0), 1.9525, 1e-9);
}

TEST_F(Staircases, OnlyTheHerosLeavingEndsDrawing) {
    auto* s = staircase(40, 50);
    ASSERT_NE(s, nullptr);
    Node stranger;
    s->_on_ZoneDessin_body_entered(&stranger);
    EXPECT_TRUE(s->dessin_en_cours);
    EXPECT_EQ(s->button_position, (Vector2{38, 40})) << "a stranger moves no cursor";
    s->_on_ZoneDessin_body_exited(&stranger);
    EXPECT_TRUE(s->dessin_en_cours);
    s->dessin_en_cours = false;
    s->_on_ZoneDessin_body_entered(draw_hero());
    EXPECT_EQ(s->button_position, (Vector2{35.5, 43.5}));
    s->_on_ZoneDessin_body_exited(draw_hero());
    EXPECT_FALSE(s->dessin_en_cours);
}

TEST_F(DrawingTest, ReadingHeadLanesAnswerCellsOnly) {
    level(R"({"instance": "Objects/Conway_Game_Of_Life/Tete_de_lecture", "name": "T"})", false);
    auto* t = node_as<game::Tete_de_lecture>("T");
    ASSERT_NE(t, nullptr);
    Node cell, other;
    cell.add_to_group("cellule");
    t->hit(6, &cell, true);
    EXPECT_EQ(t->hits(6), 0) << "lane 6 ignores areas";
    t->hit(6, &cell, false);
    t->hit(6, &cell, false);
    EXPECT_EQ(t->hits(6), 2);
    t->hit(3, &cell, true);
    t->hit(3, &other, false);
    EXPECT_EQ(t->hits(3), 1);
    EXPECT_TRUE(t->get_node_as<AudioStreamPlayer2D>("Piste6/Son")->is_playing());
}

}  // namespace
}  // namespace mir::test
