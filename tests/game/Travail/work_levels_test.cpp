// The work levels 2 to 4, each from the office: the secretary's mission N taken (the mission
// choice's highlight moved down N-1 times), the lift's save, then in the work level the hero
// stands on the carton hatch and grunts, walks to the delivery bay, lures its two waiting chips
// into the open cartons, waits for the bay's carrier to take both to the truck (two pieces),
// buys a pill at the machine and walks out by the exit door, back in the office with one piece.
//
// The route test steps the hero leg by leg; with MIRDOLAN_UPDATE_REPLAYS=1 it writes the actions it
// held as tests/game/Road/work_level_N.replay, which the road test plays back and checks.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/serialize.h"
#include "engine/dialog/dialog_node.h"
#include "engine/dialog/dialog_system.h"
#include "engine/input/input.h"
#include "engine/os/os.h"
#include "engine/scene/node2d.h"
#include "engine/scene/scene_file.h"
#include "game/Global/Global.h"
#include "game/World/Travail/PixelLine.h"
#include "game/World/Travail/PixelShop.h"
#include "game/World/Travail/Player_Pixel.h"
#include "game/World/Usine_Travail_1.h"
#include "game/World/decors/usine/ForceTravail/Force_Travail_porte_transport.h"
#include "game/World/decors/usine/ForceTravail/Secretaire_Force_Travail.h"
#include "game/common/names.h"
#include "game/support/replay_road.h"

namespace mir::test {
namespace {

// The same seed is used for the route, for the playback and in the command written into the
// replay. Another seed would change the random moves, and the recorded keys would no longer fit.
constexpr uint64_t kSeed = 31;
// The route has to end within this many frames, since the playback gives up after them.
constexpr int kMaxFrames = 12000;

// Where each level's pieces lie: the hatch's x, the bay's top-left inner corner and the door's x
// (tools/work_levels.py).
struct WorkLevel {
    int n;
    double hatch, bay_x, bay_y, door;
};
// The route is the same in all three levels and is laid out from these numbers. In level 2, for
// example, the bay's chips are approached at x = 180 + 60 = 240.
const WorkLevel kLevels[] = {{2, 400, 180, 180, 360}, {3, 560, 470, 220, 40}, {4, 700, 630, 260, 60}};

std::string scene_name(int n) { return "Usine_Travail_" + std::to_string(n); }
// The path is relative to the tests folder, which the writing code below puts in front of it.
std::string replay_path(int n) { return "game/Road/work_level_" + std::to_string(n) + ".replay"; }

// Gives -1 when the save cannot be read, because 0 is a real count.
int64_t saved_pieces() {
    DecodeResult r = load_value_file(OS::get().user_path(game::names::kSaveFile));
    return r.ok ? r.value.as_dict().get("current_piece").as_int() : -1;
}

// Only builds each level and looks for the nodes the line needs; no frame is run. It tells a
// missing piece apart from a route that fails while playing.
TEST(WorkLevelsContent, EachMissionsLevelIsAWorkLevelWithTheWholeLine) {
    for (const char* name : game::names::kWorkLevelsAfterFirst) {
        SCOPED_TRACE(name);
        std::string error;
        auto level = SceneLibrary::get().instance(name, &error);
        ASSERT_TRUE(level) << error;
        EXPECT_TRUE(dynamic_cast<game::Usine_Travail_1*>(level.get())) << "the first level's root serves them all";
        for (const char* path : {"Player", "Trappe_Carton_pixel", "Camion", "Machine_a_cachet", "Porte_pixel",
                                 "Zone_Carton_vide", "Zone_Stock_composant", "Ouvrier_Soudeur_Pixel",
                                 "Ouvrier_PIxel_Travail", "Ouvrier_Livreur", "UI/Transition", "UI/MenuPause"})
            EXPECT_TRUE(level->get_node_or_null(path)) << path;
    }
}

// Each case is a level together with a language.
class WorkLevelRoute : public ::testing::TestWithParam<std::tuple<WorkLevel, const char*>> {};

// In French (whose actions are the checked-in replay) and in English (the secretary's English
// timeline, its lines of other lengths).
TEST_P(WorkLevelRoute, FromTheLiftThroughTheLineToTheExitDoor) {
    const WorkLevel L = std::get<0>(GetParam());
    const std::string lang = std::get<1>(GetParam());
    // The empty replay path means that no recorded input is played: the test presses the keys
    // itself.
    ReplayRoad road(game::names::kOfficeTestLevel, "", kSeed, lang);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    std::ostringstream replay;
    // Writes an input to the log with the current frame number and then applies it, before the
    // next tick. Input has to go through here, or it would work in this run and be absent from the
    // replay.
    auto act = [&](const std::string& a, bool down) {
        replay << tree.frame() << ' ' << a << (down ? " press\n" : " release\n");
        down ? Input::of(tree).action_press(a) : Input::of(tree).action_release(a);
    };
    // Checks before each tick, so it returns the number of ticks run: 0 if the condition already
    // holds, and -1 if it still fails after `max`.
    auto step_until = [&](const std::function<bool()>& pred, int max) {
        for (int i = 0; i < max; ++i) {
            if (pred()) return i;
            tree.tick();
        }
        return pred() ? max : -1;
    };
    // Four frames down and four up, so two taps in a row are seen as two separate presses.
    auto tap = [&](const std::string& a) {
        act(a, true);
        for (int i = 0; i < 4; ++i) tree.tick();
        act(a, false);
        for (int i = 0; i < 4; ++i) tree.tick();
    };
    auto scene_is = [&](const std::string& name) { return tree.current_scene() && tree.current_scene()->get_name() == name; };
    game::Global* g = game::Global::of(&tree);

    // The office: up to the secretary, "up" talks, "action" goes on through her lines and picks.
    for (int i = 0; i < 30; ++i) tree.tick();
    auto* secretary = tree.current_scene()->get_node_as<game::Secretaire_Force_Travail>("Secretaire_Force_Travail");
    ASSERT_TRUE(secretary);
    EXPECT_EQ(secretary->talker.timeline, lang == "FR" ? "ForceTravail/Secretaire" : "TRAD/ENG/ForceTravail/Secretaire");
    act("right", true);
    // The key stays down until the secretary's zone has the hero, because "up" starts the talk
    // only from there.
    ASSERT_GE(step_until([&] { return secretary->hero_in_zone; }, 400), 0);
    act("right", false);
    tap("up");
    auto& dialogs = tree.service<DialogSystem>();
    ASSERT_TRUE(dialogs.running_dialog());
    bool picked = false;
    // Each round is one tap of 8 ticks and a pause of 17, so 60 rounds allow about 1500 ticks for
    // the whole dialog. Going by its state and not by a count of lines lets the same loop serve
    // both languages.
    for (int i = 0; i < 60 && dialogs.running_dialog(); ++i) {
        const DialogRunner& r = dialogs.running_dialog()->runner();
        // The mission question is known by its five choices. `picked` keeps the highlight from
        // being moved again if the question is still up in the next round.
        if (!picked && r.state() == DialogRunner::State::Choice && r.choices().size() == 5) {
            // The first mission is highlighted at the start, so mission 4 needs three taps down.
            for (int d = 1; d < L.n; ++d) tap("down");
            picked = true;
        }
        tap("action");
        for (int k = 0; k < 17; ++k) tree.tick();
    }
    ASSERT_TRUE(picked) << "the mission choice was shown";
    ASSERT_FALSE(dialogs.running_dialog()) << "the dialog ended";
    auto* lift = tree.current_scene()->get_node_as<game::Force_Travail_porte_transport>("Force_Travail_porte_transport");
    ASSERT_TRUE(lift);
    EXPECT_EQ(lift->destination, scene_name(L.n));
    act("right", true);
    // The appearance of the file is the signal here, so no save may exist before the route starts.
    ASSERT_GE(step_until([&] { return OS::get().file_exists(game::names::kSaveFile); }, 400), 0)
        << "the lift saved as the hero came in";
    act("right", false);
    ASSERT_GE(step_until([&] { return scene_is(scene_name(L.n)); }, 200), 0) << "the lift opened the work level";
    // The later counts are compared with this one, so the checks do not depend on what the hero
    // brought along.
    const int64_t pieces_before = g->current_piece;
    for (int i = 0; i < 30; ++i) tree.tick();

    Node* level = tree.current_scene();
    // The hero is held by reference because the last leg ends in another scene, where he no longer
    // exists. pos() is still called then and gives (0, 0) for him.
    NodeRef hero(level->get_node_or_null("Player"));
    auto* hatch = level->get_node_as<game::Trappe_Carton_pixel>("Trappe_Carton_pixel");
    auto* truck = level->get_node_as<game::Camion>("Camion");
    ASSERT_TRUE(hero.as<game::Player_Pixel>() && hatch && truck);
    auto pos = [&] {
        auto* p = hero.as<Node2D>();
        return p ? p->get_position() : Vector2{};
    };
    // One leg: hold `a` until `done`, at most `max` ticks.
    auto leg = [&](const char* what, const std::string& a, const std::function<bool()>& done, int max = 1500) {
        SCOPED_TRACE(what);
        // An empty action makes the leg a plain wait with no key held.
        if (!a.empty()) act(a, true);
        const int took = step_until(done, max);
        // The key is released after a timeout too, so it cannot run on into what follows.
        if (!a.empty()) act(a, false);
        const Vector2 at = pos();
        if (std::getenv("MIRDOLAN_ROUTE_TRACE")) {
            std::printf("%s: %d ticks, hero %.0f %.0f pieces %lld\n", what, took, at.x, at.y, (long long)g->current_piece);
            for (const char* c : {"Puce_attente", "Puce_attente2", "Carton_attente", "Carton_attente2", "Ouvrier_Livreur"})
                if (auto* n = level->get_node_as<Node2D>(c)) std::printf("   %s %.0f %.0f\n", c, n->get_position().x, n->get_position().y);
        }
        // Reports where the hero got stuck; the result lets the caller's ASSERT_TRUE end the route
        // at the first failed leg.
        EXPECT_GE(took, 0) << what << ": stuck at (" << at.x << ", " << at.y << ")";
        return took >= 0;
    };
    auto to_x = [&](const char* what, double x) {
        // The direction is chosen once, from where the hero stands, and the leg stops on the first
        // frame at or past x. He can therefore end slightly beyond it, and the targets leave room
        // for that.
        return pos().x > x ? leg(what, "left", [&] { return pos().x <= x; }) : leg(what, "right", [&] { return pos().x >= x; });
    };
    auto to_y = [&](const char* what, double y) {
        return pos().y > y ? leg(what, "up", [&] { return pos().y <= y; }) : leg(what, "down", [&] { return pos().y >= y; });
    };
    const double ox = L.bay_x, oy = L.bay_y;
    ASSERT_TRUE(to_x("to the hatch", L.hatch));
    ASSERT_TRUE(leg("onto the hatch", "up", [&] { return hatch->detecteur_presence; }, 300));
    // Two rounds of 100 frames and a tap keep the hero on the hatch for 216 frames, long enough
    // for cartons to come out.
    for (int i = 0; i < 2; ++i) {
        for (int k = 0; k < 100; ++k) tree.tick();
        tap("action");  // a grunt at the carriers passing the hatch
    }
    ASSERT_TRUE(to_y("down off the top lane", 45));
    ASSERT_TRUE(to_x("over to the bay's chips", ox + 60));
    // The hero goes past the chips so that they start to follow him; in level 2 this is down to y
    // = 180 - 20 = 160.
    ASSERT_TRUE(to_y("down past the chips", oy - 20));
    // The opening is narrow, so x is set while he is still above the bay. In level 2 that is 180 +
    // 66.7 = 246.7.
    ASSERT_TRUE(to_x("in line with the bay's opening", ox + 66.7));
    ASSERT_TRUE(to_y("through the opening over the cartons, the chips behind", oy + 52));
    // The hero stands still beyond the cartons, and the chips walking at him fall in. A chip that
    // has dropped is no longer found under its name.
    ASSERT_TRUE(leg("both chips drop into the cartons", "", [&] {
        return !level->get_node_or_null("Puce_attente") && !level->get_node_or_null("Puce_attente2");
    }, 600));
    ASSERT_TRUE(to_y("back up in the bay", oy + 20));
    // Standing aside matters: the carrier needs the way free to fetch both cartons.
    ASSERT_TRUE(to_x("out of the carrier's way", ox + 95));
    // The longest wait of the route, since the carrier makes a trip for each carton.
    ASSERT_TRUE(leg("the bay's carrier takes both loaded cartons to the truck", "",
                    [&] { return truck->compte_puce >= 2; }, 4000));
    EXPECT_EQ(g->current_piece, pieces_before + 2);
    ASSERT_TRUE(to_x("back to the opening", ox + 67));
    ASSERT_TRUE(to_y("out of the bay", oy - 25));
    ASSERT_TRUE(to_x("to the pill machine", ox + 96));
    tap("jump");
    // One of the two pieces earned is gone once the sale is made, which leaves one more than
    // before.
    ASSERT_TRUE(leg("a pill bought", "", [&] { return g->current_piece == pieces_before + 1; }, 200));
    // Only level 2 has its door to the right of the bay (360 > 180), with the machine in between.
    // In levels 3 and 4 the hero walks left, away from it.
    if (L.door > ox) {
        ASSERT_TRUE(to_y("up past the machine, which stands in the way", oy - 50));
    }
    ASSERT_TRUE(to_x("along the hall to the door", L.door));
    // "down" is held until the scene changes, which covers both the walk into the door and its
    // wait.
    ASSERT_TRUE(leg("through the exit door, back in the office", "down", [&] { return scene_is("TestOffice"); }, 1200));
    for (int i = 0; i < 60; ++i) tree.tick();
    EXPECT_EQ(g->current_piece, pieces_before + 1);
    // The file is checked as well as the live count, because the door reloads the save and both
    // have to agree.
    EXPECT_EQ(saved_pieces(), pieces_before + 1);
    ASSERT_LT(tree.frame(), uint64_t(kMaxFrames));

    EXPECT_EQ(g->detect_language(), lang);
    // Writes only when asked, and only for the French run. The English dialog takes other frames,
    // so its keys would not fit the playback.
    if (const char* up = std::getenv("MIRDOLAN_UPDATE_REPLAYS"); up && std::string(up) == "1" && lang == "FR") {
        std::ofstream out(std::string(MIRDOLAN_CONTENT_DIR) + "/../tests/" + replay_path(L.n));
        out << "# Work level " << L.n << " from the office, headless:\n"
            << "#   build/mirdolan --headless --lang FR --scene World/Test/Office --frames " << kMaxFrames << " --seed " << kSeed
            << " --input tests/" << replay_path(L.n) << "\n"
            << "# Mission " << L.n << " taken from the secretary, the lift's save, the hatch and two grunts, the bay's\n"
            << "# two chips lured into its cartons and delivered (two pieces), a pill bought, and the exit door\n"
            << "# back to the office with one piece. Written by tests/game/Travail/work_levels_test.cpp.\n"
            << replay.str();
    }
}

// Three levels in two languages make six tests.
INSTANTIATE_TEST_SUITE_P(Levels, WorkLevelRoute, ::testing::Combine(::testing::ValuesIn(kLevels), ::testing::Values("FR", "ENG")),
                         [](const auto& info) {
                             // Gives each case a readable name of letters and digits, such as
                             // "Level2FR", as test names have to be unique.
                             return "Level" + std::to_string(std::get<0>(info.param).n) + std::get<1>(info.param);
                         });

// The checked-in replays played back as the program plays them (in French).
TEST(WorkLevelsRoad, EachReplayDeliversTwoCartonsAndComesBackWithOnePiece) {
    for (const WorkLevel& L : kLevels) {
        SCOPED_TRACE(L.n);
        ReplayRoad road(game::names::kOfficeTestLevel, replay_path(L.n), kSeed, "FR");
        ASSERT_EQ(road.error(), "");
        SceneTree& tree = road.tree;
        game::Global* g = game::Global::of(&tree);
        bool worked = false, back = false;
        int64_t delivered = 0;
        // Stops on the first frame back in the office, so the counts are read right after the
        // return.
        for (int f = 0; f < kMaxFrames && !back; ++f) {
            tree.tick();
            Node* scene = tree.current_scene();
            // Stays true once the work level has been seen. The route also begins in the office,
            // so without it the first frame would already count as the return.
            worked = worked || scene->get_name() == scene_name(L.n);
            // The office has no truck, so the last count read in the work level is kept for the
            // check.
            if (auto* truck = scene->get_node_as<game::Camion>("Camion")) delivered = truck->compte_puce;
            back = worked && scene->get_name() == "TestOffice";
        }
        EXPECT_TRUE(worked) << "the lift opened work level " << L.n;
        EXPECT_EQ(delivered, 2) << "two loaded cartons reached the truck";
        EXPECT_TRUE(back) << "the exit door loaded the save";
        // The playback starts with no pieces, so 0 + 2 - 1 = 1.
        EXPECT_EQ(g->current_piece, 1) << "two pieces earned, one spent on a pill";
        EXPECT_EQ(saved_pieces(), 1);
    }
}

}  // namespace
}  // namespace mir::test
