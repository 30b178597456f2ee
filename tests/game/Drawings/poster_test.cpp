// Posters of saved drawings with 0, 1 and 2 drawings, the stock poster and the slideshow.
#include <gtest/gtest.h>

#include <set>

#include "drawing_fixture.h"
#include "engine/os/os.h"
#include "engine/render/sprite.h"
#include "game/Objects/CahierDessin/Affiche_dessin.h"
#include "game/Objects/CahierDessin/Poster.h"

namespace mir::test {
namespace {

namespace cells = game::cells;

// Fixture for the posters. Each saved drawing carries its own number as the position of its one
// black cell, so reading the grid tells which drawing was loaded.
class Posters : public DrawingTest {
protected:
    // kind is the scene's name; the different scenes are all read through the same Poster type.
    game::Poster* poster(const std::string& kind) {
        level(R"({"instance": "Objects/CahierDessin/)" + kind + R"(", "name": "P"})");
        return node_as<game::Poster>("P");
    }
    // Which saved drawing the poster shows: the index of its black cell, or -1 while white. The
    // second and third kinds stay white at set-up: they read the listing only then.
    static int shown(const game::Poster* p) {
        // The first black cell wins. Drawing n has its black cell at column n of row 0, which is
        // index n.
        for (size_t i = 0; i < p->book.cells.size(); ++i)
            if (p->book.cells[i] == cells::kBlack) return int(i);
        return -1;
    }
    // The size, 50 x 35, must match the poster's 1750 cells or the drawing is refused. n must stay
    // below 50 to fall inside the row.
    void save(int n) {
        write_drawing("dessin" + std::to_string(n) + "_config.json", 50, 35,
                      [n](int x, int y) { return y == 0 && x == n; });
    }
};

TEST_F(Posters, EachKindWithNoneOneAndTwoDrawings) {
    struct Row {
        const char* kind;
        int drawings;
        bool at_setup, on_recharge, on_hero;
    };
    const Row rows[] = {
        {"Affiche_Dessin_Code", 0, false, false, false},       {"Affiche_Dessin_Code", 1, true, true, true},
        {"Affiche_Dessin_Code", 2, true, true, true},          {"Affiche_Dessin_Controleur", 0, false, false, false},
        {"Affiche_Dessin_Controleur", 1, false, false, false}, {"Affiche_Dessin_Controleur", 2, false, true, false},
        {"Feuille_Dessin_Code", 0, false, false, false},       {"Feuille_Dessin_Code", 1, false, false, true},
        {"Feuille_Dessin_Code", 2, false, true, true},
    };
    for (const Row& r : rows) {
        for (const auto& f : OS::get().list_regular_files("")) OS::get().delete_file(f);
        // The drawings are written before the poster is loaded, because the listing is read at
        // set-up.
        for (int i = 1; i <= r.drawings; ++i) save(i);
        game::Poster* p = poster(r.kind);
        ASSERT_NE(p, nullptr) << r.kind;
        const std::string what = std::string(r.kind) + " with " + std::to_string(r.drawings);
        EXPECT_EQ(shown(p) >= 0, r.at_setup) << what << " at set-up";
        // Painting the grid white before each trigger makes a black cell proof that this trigger
        // loaded a drawing, not a remnant of the one before.
        p->book.fill(cells::kWhite);
        p->recharge();
        EXPECT_EQ(shown(p) >= 0, r.on_recharge) << what << " on recharge";
        p->book.fill(cells::kWhite);
        p->_on_Area2D_body_entered(draw_hero());
        EXPECT_EQ(shown(p) >= 0, r.on_hero) << what << " when the hero comes";
        // Still 50 * 35 cells after set-up and both triggers: loading replaces the cells and does
        // not append to them.
        EXPECT_EQ(p->book.cells.size(), 1750u) << what;
    }
}

TEST_F(Posters, RechargeChoosesAnewAndNeverGrowsTheGrid) {
    save(1);
    save(2);
    // All its cells are black, so if it were accepted shown would return 0 and the set below would
    // hold a 0.
    write_drawing("dessin3_config.json", 10, 10, [](int, int) { return true; });  // refused: another size
    game::Poster* p = poster("Affiche_Dessin_Code");
    ASSERT_NE(p, nullptr);
    std::set<int> seen;
    // The choice varies, so it is repeated. If the three drawings are equally likely, the chance
    // that a given one is missed 40 times is (2/3)^40, about 1 in 10 million.
    for (int i = 0; i < 40; ++i) {
        p->recharge();
        seen.insert(shown(p));
        EXPECT_EQ(p->book.cells.size(), 1750u);
    }
    seen.erase(-1);  // white until a drawing of the right size is first picked
    EXPECT_EQ(seen, (std::set<int>{1, 2})) << "the 10 x 10 drawing never shows; both others do";
}

TEST_F(Posters, TheStockPosterShowsTheGamesOwnDrawings) {
    game::Poster* p = poster("Feuille_Dessin_Code_Lapiwifi");
    ASSERT_NE(p, nullptr);
    // Nothing is saved in this test, so the three drawings are those supplied with the game, on a
    // grid of 100 cells.
    EXPECT_EQ(p->book.configurations.size(), 3u);
    EXPECT_EQ(p->book.cells.size(), 100u);
    EXPECT_GE(shown(p), 0);
}

TEST_F(Posters, SlideshowCyclesItsPicturesInSceneOrder) {
    OS::get().set_locale("en_US");
    level(R"({"type": "Node2D", "name": "Telephone", "children": [{"type": "Node2D", "name": "Panel", "children": [
        {"instance": "Objects/CahierDessin/Affiche_dessin", "name": "Tele"}]}]})");
    // The locale can go back at once because the picture was chosen while the level loaded; the
    // English texture checked below stays in place.
    OS::get().set_locale("fr_FR");
    auto* tv = node_as<game::Affiche_dessin>("Telephone/Panel/Tele");
    ASSERT_NE(tv, nullptr);
    EXPECT_EQ(node_as<Sprite>("Telephone/Panel/Tele/Dessin/Votez2")->texture_path(),
              "sprites/World/decors/usine/affiches/votez_2_ENG.png");
    tv->regarde_la_tele();
    step(40);  // the intro ends
    std::vector<std::string> order{tv->shown_image()};
    for (int i = 0; i < 3; ++i) {
        // One picture lasts 120 ticks, so each sample lands on the next one. Four samples of three
        // pictures also show the return to the first.
        step(120);
        order.push_back(tv->shown_image());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Votez1", "Votez2", "Votez3", "Votez1"}));
}

}  // namespace
}  // namespace mir::test
