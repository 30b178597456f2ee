/*
 * Checks tile maps from cell storage up to the pixels on screen. The first tests work on a bare
 * TileMap and need no tree; the later ones load maps from scene text or build them in a SceneTree,
 * draw a frame and compare it with the texels of the sheet. Animated tiles join the two halves:
 * the map's clock, advanced by tree steps, picks the frame that its tile set shows, and drawing
 * follows. Tests that expect a complaint hold a LogCapture and count its lines.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/tile_map.h"
#include "engine/scene/class_db.h"
#include "engine/scene/scene_file.h"
#include "render_fixture.h"

using namespace mir;

namespace {

TEST(TileMap, CellsSetGetEraseAndGrowInEveryDirection) {
    TileMap m;
    // A map with no cells yet can be read anywhere and answers with the empty id, which is -1.
    EXPECT_EQ(m.get_cell(0, 0), TileMap::kInvalidCell);
    m.set_cell(3, 4, 7);
    m.set_cell(-5, -2, 1);  // grows up and left
    m.set_cell(40, 30, 2);  // grows down and right
    EXPECT_EQ(m.get_cell(3, 4), 7);
    EXPECT_EQ(m.get_cell(-5, -2), 1);
    EXPECT_EQ(m.get_cell(40, 30), 2);
    EXPECT_EQ(m.get_cell(4, 4), -1);
    EXPECT_EQ(m.get_cell(1000, -1000), -1);
    EXPECT_EQ(m.used_cell_count(), 3u);
    // The rectangle spans the outermost used cells, both ends included: x from -5 to 40 is 46
    // cells, y from -2 to 30 is 33.
    EXPECT_EQ(m.get_used_rect(), (Rect2i{-5, -2, 46, 33}));

    m.set_cell(3, 4, 9);  // overwrite keeps the count
    EXPECT_EQ(m.used_cell_count(), 3u);
    m.set_cell(3, 4, -1);
    m.set_cell(3, 4, -1);      // erasing twice is harmless
    m.set_cell(999, 999, -1);  // erasing outside the grid too
    EXPECT_EQ(m.used_cell_count(), 2u);
    EXPECT_EQ(m.get_cell(3, 4), -1);

    // Used cells come in row-major order; by id finds only that id.
    m.set_cell(0, 0, 1);
    auto used = m.get_used_cells();
    ASSERT_EQ(used.size(), 3u);
    EXPECT_EQ(used[0], (Vector2i{-5, -2}));
    EXPECT_EQ(used[1], (Vector2i{0, 0}));
    EXPECT_EQ(used[2], (Vector2i{40, 30}));
    EXPECT_EQ(m.get_used_cells_by_id(1), (std::vector<Vector2i>{{-5, -2}, {0, 0}}));
    // The empty id marks the absence of a tile, so searching for it finds nothing instead of
    // listing the gaps in the grid.
    EXPECT_TRUE(m.get_used_cells_by_id(-1).empty());

    LogCapture log;
    // One past the largest coordinate is refused with a log line, and the cell count stays as it
    // was.
    m.set_cell(TileMap::kMaxCoord + 1, 0, 1);
    EXPECT_TRUE(log.contains("out of range"));
    EXPECT_EQ(m.used_cell_count(), 3u);
    m.clear();
    EXPECT_EQ(m.used_cell_count(), 0u);
    EXPECT_TRUE(m.get_used_rect().empty());
}

TEST(TileMap, WholeGridReadsAndWritesMatchCellByCell) {
    TileMap m;
    // Leaves every fifth cell of a row empty and fills the others with ids 0 to 3, so reads meet
    // both gaps and tiles.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x) m.set_cell(x, y, (x * 7 + y * 3) % 5 == 0 ? -1 : (x + y) % 4);
    // A rectangle straddling the used area reads -1 outside it.
    Rect2i r{-3, 55, 110, 8};
    // The block spans x -3 to 106 and y 55 to 62 over a map filled for x 0 to 99 and y 0 to 59, so
    // it sticks out on the left, on the right and below. Its values come row by row, with the cell
    // at (x, y) of the block at index y * width + x.
    std::vector<int> block = m.get_cells_rect(r);
    ASSERT_EQ(block.size(), size_t(110 * 8));
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x)
            ASSERT_EQ(block[size_t(y) * r.w + x], m.get_cell(r.x + x, r.y + y)) << x << "," << y;

    // Writing a block back (with erasures) is the same as setting each cell.
    TileMap by_cell;
    std::vector<int> ids(size_t(12 * 5));
    // Every third id is an erasure; the rest cycle through 1, 2, 4 and 5.
    for (size_t i = 0; i < ids.size(); ++i) ids[i] = i % 3 == 0 ? -1 : int(i % 6);
    // The block overlaps filled cells at x 95 to 99, y 0 to 2, and reaches past the grid above and
    // to the right, so one call must overwrite, erase and grow. The pointer carries no length: it
    // has to lead to width x height ids, here 60.
    m.set_cells_rect({95, -2, 12, 5}, ids.data());
    by_cell.set_cells_rect({95, -2, 12, 5}, ids.data());
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 12; ++x) {
            EXPECT_EQ(m.get_cell(95 + x, -2 + y), ids[size_t(y) * 12 + x]);
            EXPECT_EQ(by_cell.get_cell(95 + x, -2 + y), ids[size_t(y) * 12 + x]);
        }
    // Twenty of the 60 ids are -1, so 40 cells count as used; erasures written to an empty map
    // must not be counted.
    EXPECT_EQ(by_cell.used_cell_count(), size_t(std::count_if(ids.begin(), ids.end(), [](int v) { return v >= 0; })));
    // An all-empty block on an empty map allocates nothing.
    TileMap empty;
    std::vector<int> none(20, -1);
    empty.set_cells_rect({0, 0, 4, 5}, none.data());
    EXPECT_EQ(empty.used_cell_count(), 0u);
}

TEST(TileMap, MapAndLocalCoordinatesFloorNegativesAndFollowTheNode) {
    TileMap m;
    m.cell_size = {16, 8};
    struct Case {
        Vector2 local, cell;
    } cases[] = {{{0, 0}, {0, 0}},         {{15.9, 7.9}, {0, 0}}, {{16, 8}, {1, 1}},
                 {{-0.1, -0.1}, {-1, -1}}, {{-16, -8}, {-1, -1}}, {{-16.5, 100}, {-2, 12}}};
    // Rounding toward zero would put -0.1 into cell 0 together with 0.1; flooring gives -1. In the
    // last case -16.5 / 16 is about -1.03 and becomes -2, while 100 / 8 = 12.5 becomes 12.
    for (auto& c : cases) EXPECT_EQ(m.world_to_map(c.local), c.cell) << c.local.x << "," << c.local.y;
    // The result is the cell's top-left corner in the map's own space: 3 * 16 = 48 and -2 * 8 =
    // -16.
    EXPECT_EQ(m.map_to_world({3, -2}), (Vector2{48, -16}));
    m.set_position({100, 50});
    // Despite its name, world_to_map takes a position local to the node, so to_local must come
    // first. It leaves (33, 9), which is cell (2, 1) at 16 x 8.
    EXPECT_EQ(m.world_to_map(m.to_local({100 + 33, 50 + 9})), (Vector2{2, 1}));
    m.cell_size = {0, 0};  // a broken size never divides by zero
    EXPECT_EQ(m.world_to_map({5, 5}), (Vector2{5, 5}));
}

TEST(TileMap, SceneFileCellsAndDrawingWithAMissingSheetShowsMagenta) {
    LogCapture log;
    std::string err;
    // The cell list is made of x, y, id triples: tile 3 at (0, 0), tile 0 at (2, 1), and two
    // values left over that form no cell.
    auto root = SceneLibrary::get().instance_from_text(
        R"({"root": {"type": "TileMap", "name": "Map", "properties": {
              "tile_set": "sprites/no_such_sheet.png", "cell_size": [16, 16],
              "cells": [0, 0, 3, 2, 1, 0, 1, 1]}}})",
        "tilemap_test", &err);
    ASSERT_TRUE(root) << err;
    // This plain pointer stays good after root is moved into the tree below, because only the
    // ownership changes hands.
    auto* m = dynamic_cast<TileMap*>(root.get());
    ASSERT_TRUE(m);
    EXPECT_EQ(m->get_cell(0, 0), 3);
    EXPECT_EQ(m->get_cell(2, 1), 0);
    EXPECT_EQ(m->used_cell_count(), 2u);
    EXPECT_TRUE(log.contains("triples")) << "a trailing partial triple is reported";
    EXPECT_EQ(log.count("no_such_sheet.png"), 1u);
    // Reading the property back gives the two stored cells as 2 x 3 values, without the leftover
    // pair.
    EXPECT_EQ(m->get("cells").as_array().size(), 6u);

    SceneTree tree;
    tree.root()->add_child(std::move(root));
    Image img = test::draw_tree(tree);
    EXPECT_EQ(img.raw(8, 8), 0xffff00ffu);
    // Cell (2, 1) covers x 32 to 47 and y 16 to 31; this is its middle. The pixel checked next
    // lies in cell (1, 0), which is empty.
    EXPECT_EQ(img.raw(40, 24), 0xffff00ffu);
    EXPECT_NE(img.raw(24, 8), 0xffff00ffu);
}

TEST(TileMap, DrawsTilesFromTheSheetAndOnlyTheCellsOnScreen) {
    SceneTree tree;
    auto* m = tree.root()->make_child<TileMap>();
    m->tile_set->set_texture("sprites/tiles.png");
    ASSERT_EQ(m->tile_set->tile_count(), 4);
    EXPECT_EQ(m->tile_set->region(3), (Rect2{48, 0, 16, 16}));
    // The sheet holds tiles 0 to 3, and an id past the last one has an empty region.
    EXPECT_EQ(m->tile_set->region(4), Rect2{});
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) m->set_cell(x, y, 3);
    m->set_cell(1, 0, 9);  // beyond the sheet: placeholder
    Image img = test::draw_tree(tree);
    const Texture& sheet = *m->tile_set->texture();
    // The region of tile 3 starts at x 48 in the sheet's first row, which makes it index 48 of the
    // pixels.
    EXPECT_EQ(img.raw(0, 0), sheet.pixels[48]) << "tile 3's top-left texel";
    EXPECT_EQ(img.raw(16 + 5, 5), 0xffff00ffu);
    // The 640 x 360 view covers 40 columns and 22.5 rows of 16 px cells. The bound leaves a small
    // margin around that, far below the 20,000 cells of the map.
    EXPECT_LE(m->last_drawn_cells(), size_t(42 * 25)) << "cells off screen are skipped";
}

// Whether the 16 x 16 cell at (cx, cy) of the frame shows tile `tile` of the sheet, texel for texel.
bool cell_shows(const Image& img, int cx, int cy, const Texture& sheet, int tile) {
    // Tile n starts n * 16 texels into a row, so this holds only for a sheet whose tiles lie in a
    // single row.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (img.raw(cx * 16 + x, cy * 16 + y) != sheet.pixels[size_t(y) * size_t(sheet.width) + tile * 16 + x])
                return false;
    return true;
}

TEST(TileMap, AnimatedTilesMoveTogetherByTheMapsClockAndAFrozenOneKeepsItsFirstFrame) {
    std::string err;
    // Animated tile 1 sits at (0, 0) and (5, 2), with still tile 0 at (1, 0) for comparison.
    auto root = SceneLibrary::get().instance_from_text(
        R"({"root": {"type": "TileMap", "name": "Map", "properties": {
              "tile_set": "sprites/tiles.png", "cells": [0, 0, 1, 5, 2, 1, 1, 0, 0],
              "tile_animations": [{"id": 1, "animation": [{"tileid": 1, "duration": 100},
                  {"tileid": 2, "duration": 50}, {"tileid": 3, "duration": 100}]}]}}})",
        "tilemap_anim_test", &err);
    ASSERT_TRUE(root) << err;
    auto* m = dynamic_cast<TileMap*>(root.get());
    ASSERT_TRUE(m);
    EXPECT_EQ(m->tile_set->animation_frames(1), (std::vector<TileFrame>{{1, 100}, {2, 50}, {3, 100}}));
    EXPECT_EQ(m->get("tile_animations").as_array().size(), 1u) << "the scene value reads back";
    SceneTree tree;
    tree.root()->add_child(std::move(root));
    const Texture& sheet = *m->tile_set->texture();

    // Ticks of 1/60 s: 0 ms, then 116, 150, 250 (wrapped to the start) and 366 ms.
    struct Step {
        int ticks, frame;
    } steps[] = {{0, 1}, {7, 2}, {2, 3}, {6, 1}, {7, 2}};
    // One cycle lasts 100 + 50 + 100 = 250 ms, with the frames starting at 0, 100 and 150 ms. A
    // frame owns its starting moment, so 150 ms already shows the third. 366 ms is 116 ms into the
    // second cycle and shows the second frame again.
    for (const Step& st : steps) {
        // The first entry steps 0 ticks, which checks the starting frame before the clock has
        // moved.
        tree.step(st.ticks);
        EXPECT_EQ(m->shown_tile(1), st.frame) << m->elapsed_ms() << " ms";
        Image img = test::draw_tree(tree);
        EXPECT_TRUE(cell_shows(img, 0, 0, sheet, st.frame)) << m->elapsed_ms() << " ms";
        EXPECT_TRUE(cell_shows(img, 5, 2, sheet, st.frame)) << "every cell of the tile moves with the first";
        EXPECT_TRUE(cell_shows(img, 1, 0, sheet, 0)) << "a still tile stays still";
    }

    m->tile_set->keep_first_frame(1);
    EXPECT_EQ(m->tile_set->animation_frames(1), (std::vector<TileFrame>{{1, 100}}));
    // Twenty ticks are 333 ms, longer than the old cycle, so any frame that was still running
    // would show up.
    for (int i = 0; i < 20; ++i) {
        tree.step(1);
        ASSERT_EQ(m->shown_tile(1), 1) << m->elapsed_ms() << " ms";
    }
    EXPECT_TRUE(cell_shows(test::draw_tree(tree), 5, 2, sheet, 1));

    // A paused tree stops the clock.
    tree.set_pause(true);
    const int64_t at = m->elapsed_ms();
    tree.step(10);
    // The clock belongs to the map and advances with its ticks, so ten steps under pause add
    // nothing.
    EXPECT_EQ(m->elapsed_ms(), at);
}

TEST(TileMap, BadAnimationsAreRefusedWithOneLineAndTheTileStaysStill) {
    struct Case {
        const char* animations;
        const char* message;
    } cases[] = {
        {R"([{"animation": []}])", "has no tile id"},
        {R"([{"id": 1, "animation": 3}])", "tile 1's animation is not a list of frames"},
        {R"([{"id": 1, "animation": [{"tileid": 2}]}])", "without a tileid and a duration"},
        {R"([{"id": 1, "animation": [{"tileid": 2, "duration": 40}, {"tileid": 3, "duration": 0}]}])", "0 ms"},
        {R"([{"id": 1, "animation": [{"tileid": 2, "duration": -5}]}])", "-5 ms"},
        {R"([{"id": 1, "animation": [{"tileid": 9, "duration": 10}]}])", "shows tile 9, which is not in the sheet"},
        {R"([{"id": 7, "animation": [{"tileid": 2, "duration": 10}]}])", "tile 7's animation is for a tile not in"},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the lines of earlier cases out of the counts.
        LogCapture log;
        std::string err;
        auto root = SceneLibrary::get().instance_from_text(
            std::string(R"({"root": {"type": "TileMap", "name": "Map", "properties": {
                  "tile_set": "sprites/tiles.png", "cells": [0, 0, 1], "tile_animations": )") +
                c.animations + "}}}",
            "tilemap_bad_anim_test", &err);
        // A bad animation does not stop the scene from loading; only the animation is dropped.
        ASSERT_TRUE(root) << err;
        auto* m = dynamic_cast<TileMap*>(root.get());
        EXPECT_EQ(log.count(c.message), 1u) << c.animations;
        // The total is checked as well as the message, so a second complaint about the same input
        // would fail.
        EXPECT_EQ(log.lines().size(), 1u) << c.animations;
        EXPECT_FALSE(m->tile_set->has_animations()) << c.animations;
        for (int64_t ms : {0, 60, 200}) EXPECT_EQ(m->tile_set->shown_tile(1, ms), 1) << c.animations;
    }

    // A bad animation replacing a good one leaves the tile still; a good one beside a bad one runs.
    TileSet set;
    set.set_texture("sprites/tiles.png");
    LogCapture log;
    ASSERT_TRUE(set.set_animation_frames(2, {{2, 10}, {3, 10}}));
    EXPECT_FALSE(set.set_animation_frames(2, {{2, 10}, {3, 0}}, "Map"));
    EXPECT_TRUE(log.contains("Map: tile 2's animation has a frame of 0 ms"));
    // At 15 ms the earlier animation would show tile 3, its frame for 10 to 20 ms. Seeing tile 2
    // proves that the refused call removed it.
    EXPECT_EQ(set.shown_tile(2, 15), 2);
    Dictionary frame, good;
    frame.set("tileid", 3);
    frame.set("duration", 10);
    good.set("id", 0);
    good.set("animation", Array{Value(frame)});
    log.clear();
    // The first entry has no id and is reported and skipped, and the loop goes on to the good one,
    // which shows tile 3 in place of tile 0.
    set.animations_from_array(Value(Array{Value(Dictionary()), Value(good)}), "Map");
    EXPECT_EQ(log.count("has no tile id"), 1u);
    EXPECT_EQ(set.shown_tile(0, 5), 3);
    // Scene files have their type checked when they compile; code may hand anything.
    set.animations_from_array(Value(5), "Map");
    EXPECT_TRUE(log.contains("Map: tile_animations must be a list"));
    // A value that is no list also clears what was set before: tile 0 was animated until this
    // call.
    EXPECT_FALSE(set.has_animations());
}

TEST(TileMap, FramesSetBeforeTheSheetIsLoadedShowTheStillTileUntilTheyFitIt) {
    TileMap m;
    ASSERT_TRUE(m.tile_set->set_animation_frames(1, {{1, 10}, {6, 10}}));  // no sheet yet: not checked
    m.tile_set->set_texture("sprites/tiles.png");
    EXPECT_EQ(m.tile_set->shown_tile(1, 0), 1);
    // The second frame runs from 10 to 20 ms, so 15 ms falls on it.
    EXPECT_EQ(m.tile_set->shown_tile(1, 15), 1) << "tile 6 is beyond the four-tile sheet: the still tile";
    std::vector<int> shown;
    m.tile_set->shown_tiles(15, shown);
    // The list is indexed by tile id and ends at the highest animated one, here 1; tile 0 stands
    // for itself.
    EXPECT_EQ(shown, (std::vector<int>{0, 1}));
    m.tile_set->clear_animations();
    // The same vector is passed again on purpose: it still holds two entries, and the call has to
    // empty it.
    m.tile_set->shown_tiles(15, shown);
    EXPECT_TRUE(shown.empty()) << "a set without animations costs the draw nothing";
}

}  // namespace
