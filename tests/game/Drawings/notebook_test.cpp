// The notebook: painting by point, stick and touch, the speed limits, the buttons' labels in both
// languages, opening from the menu with and without a hero, QR-code mode and the spread reading.
#include <gtest/gtest.h>

#include <filesystem>

#include "drawing_fixture.h"
#include "engine/input/input.h"
#include "engine/scene/input_event.h"
#include "engine/os/os.h"
#include "engine/render/view.h"
#include "game/Global/Global.h"
#include "game/Objects/CahierDessin/Cahier_Dessin.h"
#include "game/Objects/CahierDessin/Dessin_menu.h"
#include "game/Objects/CahierDessin/Feuille_Dessin.h"
#include "game/Objects/CahierDessin/Poster.h"
#include "game/common/node_util.h"

namespace mir::test {
namespace {

using game::Feuille_Dessin;
namespace cells = game::cells;

// Fixture that loads the menu scene and drives its sheet by input events or direct calls. The
// helpers take sheet coordinates and convert them to screen ones, so a test names a grid point
// without knowing where the sheet lies. None of them checks sheet for null, so it must be set
// first, by open_menu or by the test itself.
class Notebook : public DrawingTest {
protected:
    // Loads a new level each time, so menu and sheet are replaced, and gives null when either node
    // is missing; callers assert on that. The button toggles the notebook: the same call made
    // again closes it.
    Feuille_Dessin* open_menu(bool with_hero = true) {
        level(R"({"instance": "Objects/CahierDessin/Dessin_menu", "name": "Menu"})", with_hero);
        menu = node_as<game::Dessin_menu>("Menu");
        sheet = node_as<Feuille_Dessin>("Menu/Feuille_Dessin");
        if (!menu || !sheet) return nullptr;
        menu->_on_TouchScreenButton_pressed();
        step(30);  // "ouvre" ends
        return sheet;
    }
    // Cells are stored row by row: with a grid 10 wide, (4, 0) is index 4 and (9, 9) is index 99.
    // There is no range check, so x and y must lie inside the grid.
    uint32_t cell(int x, int y) const { return sheet->book.cells[size_t(y * sheet->book.grid_width + x)]; }
    Vector2 screen_of(Vector2 local) { return world_to_screen(*tree, sheet->to_global(local)); }
    // This only hands the event over; the tests run a step before they read the cells.
    void touch(Vector2 local) { Input::of(*tree).parse_input_event(InputEvent::touch(0, screen_of(local), true)); }
    void drag(Vector2 local) { Input::of(*tree).parse_input_event(InputEvent::drag(0, screen_of(local), {})); }
    game::Dessin_menu* menu = nullptr;
    Feuille_Dessin* sheet = nullptr;
};

TEST_F(Notebook, PointsFallIntoCellsByCuttingTowardZero) {
    ASSERT_NE(open_menu(), nullptr);
    // Cells are 10 px wide. -3 / 10 is -0.3, which cuts to column 0, while -11 / 10 is -1.1, which
    // cuts to -1 and is refused. Rounding down instead would already lose the first point.
    sheet->paint({-3, 5});  // left of the grid: column 0
    EXPECT_EQ(cell(0, 0), cells::kBlack);
    sheet->paint({-11, 15});  // more than a cell left: nothing
    EXPECT_EQ(cell(0, 1), cells::kWhite);
    sheet->paint({95, 95});
    EXPECT_EQ(cell(9, 9), cells::kBlack);
    sheet->paint({100, 5});
    EXPECT_EQ(cell(0, 0), cells::kBlack);
    // The eraser turns black white and leaves white alone; the pencil never toggles back.
    sheet->is_crayon_mode = false, sheet->is_gomme_mode = true;
    // The first point is black from the paintings above and the second is still white, so the pair
    // covers both cases of the eraser.
    sheet->paint({5, 5});
    sheet->paint({15, 5});
    EXPECT_EQ(cell(0, 0), cells::kWhite);
    EXPECT_EQ(cell(1, 0), cells::kWhite);
}

TEST_F(Notebook, TouchPaintsOnlyWhileOpenAndDragsNeedEightPixels) {
    ASSERT_NE(open_menu(), nullptr);
    touch({5, 5});
    step();
    EXPECT_EQ(cell(0, 0), cells::kBlack);
    drag({45, 5});  // 8 px or more from the last painting drag point (the origin at first)
    step();
    EXPECT_EQ(cell(4, 0), cells::kBlack);
    const Vector2 from = screen_of({45, 5});
    // The offset is added in screen pixels, after the conversion. At one screen pixel per sheet
    // pixel, 45 + 7 = 52 is already in column 5, so the distance alone keeps the cell white. This
    // refused drag must not become the new reference point, or the next one would be just 1 px
    // away from it.
    Input::of(*tree).parse_input_event(InputEvent::drag(0, from + Vector2{7, 0}, {}));
    step();
    EXPECT_EQ(cell(5, 0), cells::kWhite) << "7 px paints nothing";
    Input::of(*tree).parse_input_event(InputEvent::drag(0, from + Vector2{8, 0}, {}));
    step();
    EXPECT_EQ(cell(5, 0), cells::kBlack) << "8 px paints";
    // Closed, the pads' touches never reach the hidden sheet.
    menu->_on_TouchScreenButton_pressed();
    step(30);
    EXPECT_FALSE(sheet->cahier_ouvert);
    // Nothing has painted cell (7, 7) before, so white here means that the touch was ignored.
    touch({75, 75});
    step();
    EXPECT_EQ(cell(7, 7), cells::kWhite);
}

TEST_F(Notebook, StickMovesThePencilAndJumpPaintsAboveIt) {
    ASSERT_NE(open_menu(), nullptr);
    auto* pencil = sheet->get_node_as<Node2D>("CrayonSprite");
    ASSERT_NE(pencil, nullptr);
    // The pencil paints 84 px above its own position, so this puts its tip at (5, 5), in cell (0,
    // 0).
    pencil->set_position({5, 84 + 5});
    press("joy_left_right");
    step(6);  // 300 px/s: 5 px a tick
    release("joy_left_right");
    // Six ticks at 5 px bring x from 5 to 35. The jump below then paints column 35 / 10 = 3, in
    // row 0.
    EXPECT_NEAR(pencil->get_position().x, 5 + 5 * 6, 1e-6);
    press("jump");
    step();
    release("jump");
    step();
    EXPECT_EQ(cell(3, 0), cells::kBlack);
    // Clamped to the grid (with the pencil's offset below it).
    pencil->set_position({0, 0});
    press("joy_left_up");
    step();
    release("joy_left_up");
    // 84 is the offset itself: the tip stops at the top edge of the grid, y = 0.
    EXPECT_EQ(pencil->get_position().y, 84);
}

TEST_F(Notebook, AnIdleStickSendsThePencilHomeInTwoSeconds) {
    ASSERT_NE(open_menu(), nullptr);
    auto* pencil = sheet->get_node_as<Node2D>("CrayonSprite");
    ASSERT_NE(pencil, nullptr);
    const Vector2 home = pencil->get_position();
    press("joy_left_left");
    step(10);
    release("joy_left_left");
    const Vector2 away = pencil->get_position();
    EXPECT_LT(away.x, home.x);
    // At 60 ticks a second, 90 ticks are the 1.5 s of the idle timer. The glide takes 120 more, so
    // 60 ticks reach its middle and the last 65 go a little past its end.
    step(90);  // the idle timer (1.5 s) runs out: the glide starts
    EXPECT_FALSE(sheet->manette_active);
    step(60);  // halfway
    // The 2 px of tolerance absorb a tick or so of difference in when the timer fires and the
    // glide starts.
    EXPECT_NEAR(pencil->get_position().x, (away.x + home.x) / 2, 2.0);
    step(65);
    EXPECT_EQ(pencil->get_position(), home);
}

TEST_F(Notebook, SpeedStopsAt351And19) {
    ASSERT_NE(open_menu(), nullptr);
    press("LB");
    // LB raises the speed and RB lowers it. Each hold must outlast the travel, so that the checks
    // read the stop and not a value on the way: the descent from 351 to 19 covers 332 units within
    // 400 ticks.
    step(70);
    release("LB");
    EXPECT_EQ(sheet->joystick_sensitivity, 351);
    press("RB");
    step(400);
    release("RB");
    EXPECT_EQ(sheet->joystick_sensitivity, 19);
}

TEST_F(Notebook, ButtonLabelsInBothLanguages) {
    // The order matters, since each row starts from the state left by the one before. The first
    // ENREGISTRER finds no drawing and makes one, the second saves over it, and NOUVEAU adds
    // dessin2. The second SUIVANT stays on the last drawing, and the final SUPPRIMER removes
    // dessin2.
    struct Row {
        const char* button;
        const char* fr;
        const char* en;
    };
    // Pressed in this order from an empty folder.
    const Row rows[] = {
        {"SUPPRIMER", " :op ", " :op "},
        {"PRECEDENT", " :-( ", " :-( "},
        {"ENREGISTRER", "Nouveau dessin", "New Sketch"},
        {"ENREGISTRER", "Sauvé", "Saved"},
        {"NOUVEAU", "Nouveau dessin", "New Sketch"},
        {"PRECEDENT", "dessin1", "drawing1"},
        {"SUIVANT", "dessin2", "drawing2"},
        {"SUIVANT", "dessin2", "drawing2"},
        {"BLANC", "Feuille Blanche ", "Blank sheet"},
        {"NOIR", "Feuille Noire ", "Black sheet"},
        {"SUPPRIMER", "Poubelle", "Bin"},
    };
    for (const char* locale : {"fr_FR", "en_US"}) {
        OS::get().set_locale(locale);
        // The files of the previous language would shift the numbers: dessin1 must be free when
        // the first drawing is made.
        for (const auto& f : OS::get().list_regular_files("")) OS::get().delete_file(f);
        ASSERT_NE(open_menu(), nullptr) << locale;
        // The std::string makes this a comparison of text; two const char* would compare
        // addresses.
        const bool fr = std::string(locale) == "fr_FR";
        for (const Row& r : rows) {
            sheet->press(r.button);
            EXPECT_EQ(sheet->label(), fr ? r.fr : r.en) << locale << " " << r.button;
        }
        // Focus alone shows the button's name and does not run its action.
        sheet->focus_entered("CLONE");
        EXPECT_EQ(sheet->label(), fr ? "Cloner" : "Clone");
        step(120);  // the label timer shows the current drawing again
        // dessin2 went to the bin in the last row, so dessin1 is the current drawing again.
        EXPECT_EQ(sheet->label(), fr ? "dessin1" : "drawing1");
        EXPECT_EQ(game::util::caption(sheet, "ENREGISTRER"), fr ? "Enregistrer" : "Save");
    }
    // The locale belongs to the shared OS object and outlives this test, while other tests expect
    // French labels such as "Sauvé".
    OS::get().set_locale("fr_FR");
}

TEST_F(Notebook, OpeningPutsHeroAndPadInMenuModeAndCopesWithoutAHero) {
    ASSERT_NE(open_menu(), nullptr);
    EXPECT_TRUE(sheet->cahier_ouvert);
    EXPECT_EQ(draw_hero()->menu_on, 1);
    menu->_on_TouchScreenButton_pressed();
    step(30);
    EXPECT_EQ(draw_hero()->menu_off, 1);
    EXPECT_FALSE(sheet->cahier_ouvert);
    // The second level has no hero, so from here on draw_hero() must not be relied upon.
    ASSERT_NE(open_menu(false), nullptr);
    EXPECT_TRUE(sheet->cahier_ouvert);
}

TEST_F(Notebook, QrModeHidesAllButSaveWhileTriggersStillBrowse) {
    write_drawing("dessin1_config.json", 10, 10, [](int, int) { return false; });
    write_drawing("dessin2_config.json", 10, 10, [](int x, int) { return x == 0; });
    global->set_cahier(false);
    ASSERT_NE(open_menu(), nullptr);
    EXPECT_FALSE(game::util::is_shown(sheet, "NOUVEAU"));
    EXPECT_FALSE(game::util::is_shown(sheet, "CahierDessin"));
    EXPECT_TRUE(game::util::is_shown(sheet, "ENREGISTRER"));
    press("RT");
    step();
    release("RT");
    // A 10 x 10 drawing takes 5 frames to fill in, so 10 ticks are enough for cell (0, 5), index
    // 50, to be shown.
    step(10);
    EXPECT_EQ(sheet->book.current_name(), "dessin2_config.json");
    EXPECT_EQ(cell(0, 5), cells::kBlack);
    // The export over the current drawing is the picture the camera guard accepts.
    sheet->press("ENREGISTRER");
    EXPECT_TRUE(user_file_exists("_mon_beau_dessin_2.png"));
}

TEST_F(Notebook, PostersReloadAfterTheWriteAndAFailedSaveSaysSo) {
    level(R"({"instance": "Objects/CahierDessin/Dessin_menu", "name": "Menu"},
             {"instance": "Objects/CahierDessin/Affiche_Dessin_Code", "name": "Poster",
              "properties": {"grid_width": 10, "grid_height": 10}})");
    sheet = node_as<Feuille_Dessin>("Menu/Feuille_Dessin");
    auto* poster = node_as<game::Poster>("Poster");
    ASSERT_TRUE(sheet && poster);
    sheet->press("ENREGISTRER");  // a new white drawing: the poster lists it
    sheet->paint({5, 5});
    // The order inside the save is what counts: if the poster reloaded before the file was
    // written, it would read the earlier white drawing and cell 0 would stay white.
    sheet->press("ENREGISTRER");  // over it: the poster shows what was just written
    EXPECT_EQ(sheet->label(), "Sauvé");
    EXPECT_EQ(poster->book.cells[0], cells::kBlack);
    // A cell file that cannot be written is not "Saved".
    std::filesystem::create_directory(std::filesystem::path(OS::get().get_user_data_dir()) / "dessin2_config.json");
    // With no current drawing the save takes the path for a new one, whose number is 2 because
    // dessin1 exists.
    sheet->book.current_index = -1;
    LogCapture log;
    sheet->press("ENREGISTRER");
    EXPECT_EQ(sheet->label(), "Échec de l'enregistrement");
    EXPECT_TRUE(log.contains("Une erreur s'est produite lors de l'enregistrement de la configuration des cellules."));
}

TEST_F(Notebook, ADrawingShowsTwentyFourCellsAFrame) {
    write_drawing("dessin1_config.json", 10, 10, [](int, int) { return true; });
    level(R"({"instance": "Objects/CahierDessin/Feuille_Dessin", "name": "F"})");
    sheet = node_as<Feuille_Dessin>("F");
    ASSERT_NE(sheet, nullptr);
    // Set up in the first step: cell 0 at once, then 24 cells a frame.
    int frames = 0;
    // The limit of 20 ends the loop if loading never finishes; the count check below then fails
    // instead of the test hanging.
    while (sheet->loading() && frames < 20) {
        step();
        ++frames;
    }
    EXPECT_EQ(frames, 5);  // waits after cells 0, 24, 48, 72 and 96
    // Index 99 is the last cell filled, in the run that follows the wait after cell 96.
    EXPECT_EQ(cell(9, 9), cells::kBlack);
}

TEST_F(Notebook, ThePhoneButtonShowsOnlyWithThePencilOnPhones) {
    // The platform name is shared state too, so it is kept here and put back after the loop.
    const std::string os = OS::get().get_name();
    for (auto [name, pencil, shown] : std::vector<std::tuple<const char*, bool, bool>>{
             {"Android", true, true}, {"Android", false, false}, {"X11", true, false}}) {
        OS::get().set_name(name);
        global->set_crayon(pencil);
        level(R"({"instance": "Objects/CahierDessin/Dessin_menu", "name": "Menu"})");
        step(90);
        EXPECT_EQ(game::util::is_shown(node("Menu"), "TouchScreenButton"), shown) << name << " " << pencil;
    }
    OS::get().set_name(os);
}

TEST_F(Notebook, ThePrototypeTogglesByMouseAndStoresAJpeg) {
    level(R"({"instance": "Objects/CahierDessin/Cahier_Dessin", "name": "C"})");
    auto* c = node_as<game::Cahier_Dessin>("C");
    ASSERT_NE(c, nullptr);
    const Vector2 at = world_to_screen(*tree, c->to_global({25, 15}));
    // Each button toggles on its press, so the cell goes white, black, white. The point (25, 15)
    // is column 2, row 1, which is index 1 * 10 + 2 = 12.
    for (int button : {1, 3}) {
        Input::of(*tree).parse_input_event(InputEvent::mouse_button(button, at, true));
        step();
    }
    EXPECT_EQ(c->cells[12], cells::kWhite) << "two presses toggle twice";
    c->toggle_at({25, 15});
    EXPECT_EQ(c->cells[12], cells::kBlack);
    EXPECT_TRUE(c->_on_TouchScreenButton_pressed());
    EXPECT_TRUE(user_file_exists("dessin_1.jpg"));
    // The whole listing is compared, so an extra file left behind by the export would fail the
    // test.
    EXPECT_EQ(OS::get().list_regular_files(""), std::vector<std::string>{"dessin_1.jpg"}) << "no PNG for the guard";
}

}  // namespace
}  // namespace mir::test
