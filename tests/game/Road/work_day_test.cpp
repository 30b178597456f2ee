// A day's work from its checked-in replay: mission 1 taken with two typed letters, the lift's save,
// the hatch, a grunt, two chips lured into the bay's cartons and delivered, a pill bought, and the
// door back to the office with one piece, in the run state and in "save.dat". Rerun with
// MIRDOLAN_PRINT_DIGEST=1 to print the track and the digest after an intended change.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/serialize.h"
#include "engine/dialog/dialog_system.h"
#include "engine/os/os.h"
#include "engine/scene/node2d.h"
#include "game/Global/Global.h"
#include "game/World/Travail/PixelLine.h"
#include "game/common/names.h"
#include "game/support/replay_road.h"
#include "support/digest.h"

namespace mir::test {
namespace {

constexpr uint64_t kDigest = 16697635075036315963ull;

int64_t saved_pieces() {
    DecodeResult r = load_value_file(OS::get().user_path(game::names::kSaveFile));
    return r.ok ? r.value.as_dict().get("current_piece").as_int() : -1;
}

TEST(WorkDayRoad, AMissionTwoDeliveriesAPillAndBackToTheOfficeWithOnePiece) {
    ReplayRoad road("World/Test/Office", "game/Road/work_day.replay", 31);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    game::Global* g = game::Global::of(&tree);
    const bool print = std::getenv("MIRDOLAN_PRINT_DIGEST") != nullptr;
    bool worked = false, saved_before = false, on_hatch = false, back = false;
    int64_t most = 0;
    uint64_t h = kDigestStart;
    for (int f = 0; f < 5400 && !back; ++f) {
        tree.tick();
        Node* scene = tree.current_scene();
        const bool at_work = scene->get_name() == "Usine_Travail_1";
        if (at_work && !worked) saved_before = OS::get().file_exists(game::names::kSaveFile);
        worked = worked || at_work;
        back = worked && scene->get_name() == "TestOffice";
        if (auto* hatch = scene->get_node_as<game::Trappe_Carton_pixel>("Trappe_Carton_pixel"))
            on_hatch = on_hatch || hatch->detecteur_presence;
        most = std::max(most, g->current_piece);
        if (f % 10 == 9) {
            auto* hero = scene->get_node_as<Node2D>("Player");
            const Vector2 p = hero ? hero->get_position() : Vector2();
            h = fnv(fnv(fnv(h, std::lround(p.x)), std::lround(p.y)), g->current_piece);
            if (print) std::printf("%d %s x=%.1f y=%.1f pieces=%lld\n", f + 1, scene->get_name().c_str(), p.x, p.y,
                                   (long long)g->current_piece);
        }
    }
    if (print) std::printf("digest %llu\n", (unsigned long long)h);
    auto& dialog = tree.service<DialogSystem>();
    EXPECT_EQ(dialog.get_variable("P1").as_string(), "A");
    EXPECT_EQ(dialog.get_variable("P2").as_string(), "I");
    EXPECT_TRUE(worked) << "the lift opened the work level";
    EXPECT_TRUE(saved_before) << "the lift saved before it left";
    EXPECT_TRUE(on_hatch);
    EXPECT_EQ(most, 2) << "two cartons delivered";
    EXPECT_TRUE(back) << "the door loaded the save";
    EXPECT_EQ(g->current_piece, 1) << "a pill bought";
    EXPECT_EQ(saved_pieces(), 1);
    EXPECT_EQ(h, kDigest) << "the hero's track or the pieces changed";
}

}  // namespace
}  // namespace mir::test
