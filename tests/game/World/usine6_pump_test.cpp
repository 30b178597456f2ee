// Factory world 6's pumps: tile 19 of the level's own map turns (its animation from the level's
// tileset) in every cell of the boss hall until `stop_pompage()` freezes it on its first frame.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/tile_map.h"
#include "game/World/Usine-6.h"
#include "world_fixture.h"

namespace mir::test {
namespace {

using game::Usine_6;

class Usine6PumpTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        SceneLibrary::get().add_virtual("Test/Usine6Pompes", R"({"root": {"type": "World/Usine-6", "name": "Usine6",
            "groups": ["usine", "usine6"], "children": [{"map": "Usine-6", "layers": ["Map"]}]}})");
        load_level("Test/Usine6Pompes");
        map = at<TileMap>("Map");
        ASSERT_TRUE(map);
        pumps = map->get_used_cells_by_id(Usine_6::kPumpTile);
        ASSERT_FALSE(pumps.empty()) << "the boss hall shows its pumps";
        // The first pump cell at the screen's top-left corner.
        map->set_position({-16.0 * pumps[0].x, -16.0 * pumps[0].y});
    }
    // The pixels of the pump cell as drawn this frame.
    std::vector<uint32_t> drawn_pump() {
        Renderer& r = tree->service<Renderer>();
        r.draw_frame();
        Image img = r.capture();
        std::vector<uint32_t> out;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) out.push_back(img.raw(x, y));
        return out;
    }
    TileMap* map = nullptr;
    std::vector<Vector2i> pumps;
};

TEST_F(Usine6PumpTest, ThePumpsTurnUntilStopPompageFreezesThemOnTheirFirstFrame) {
    const auto& frames = map->tile_set->animation_frames(Usine_6::kPumpTile);
    ASSERT_GE(frames.size(), 2u) << "the level's tileset animates the pump";
    EXPECT_EQ(frames[0].tile, Usine_6::kPumpTile);
    std::set<int> shown;
    std::set<std::vector<uint32_t>> pictures;
    for (int i = 0; i < 40; ++i) {
        step();
        shown.insert(map->shown_tile(Usine_6::kPumpTile));
        pictures.insert(drawn_pump());
    }
    EXPECT_EQ(shown.size(), frames.size()) << "every frame comes round";
    EXPECT_EQ(pictures.size(), frames.size()) << "each frame draws a picture of its own";

    LogCapture log;
    scene()->call("stop_pompage");
    EXPECT_TRUE(log.contains("STOP POMPAGE"));
    const std::vector<uint32_t> still = drawn_pump();
    for (int i = 0; i < 40; ++i) {
        step();
        ASSERT_EQ(map->shown_tile(Usine_6::kPumpTile), Usine_6::kPumpTile) << "tick " << i;
        ASSERT_EQ(drawn_pump(), still) << "tick " << i;
    }
    scene()->call("stop_pompage");  // the boss calls it at every hit after the eighth
    EXPECT_EQ(map->tile_set->animation_frames(Usine_6::kPumpTile).size(), 1u);
}

TEST_F(WorldTest, StopPompageWithoutTheTileMapSaysSoAndGoesOn) {
    SceneLibrary::get().add_virtual("Test/Usine6SansCarte",
                                    R"({"root": {"type": "World/Usine-6", "name": "Usine6", "groups": ["usine6"]}})");
    load_level("Test/Usine6SansCarte");
    LogCapture log;
    scene()->call("stop_pompage");
    EXPECT_TRUE(log.contains("STOP POMPAGE"));
    EXPECT_EQ(log.count("no tile map 'Map'"), 1u);
}

}  // namespace
}  // namespace mir::test
