// The camera guard: its three broadcast roads (hero with or without a saved picture, robot),
// a robot turning the hero's broadcast into the robot road, the facing its probes choose, the
// control of passing robots, and one poster of five shown.
#include <gtest/gtest.h>

#include <array>

#include "../Mob/robot_fixture.h"
#include "engine/anim/animation_player.h"
#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"
#include "game/Mob/Telecadreur_controleur.h"
#include "game/Objects/CahierDessin/Poster.h"
#include "game/Mob/Zeruzudod/RobotWalker.h"
#include "game/common/names.h"

namespace mir::test {
namespace {

namespace names = game::names;

// A block of the hero's and the robots' layers, for the side probes to find.
std::string block(const std::string& name, double x) {
    return R"({"type": "StaticBody2D", "name": ")" + name + R"(", "properties": {"collision_layer": 6, "position": [)" +
           std::to_string(x) + R"(, -16]}, "children": [{"type": "CollisionShape2D", "name": "S", "properties":
           {"shape": {"type": "rectangle", "extents": [4, 8]}}}]})";
}

class CameraGuardTest : public RobotTest {
protected:
    void load(const std::string& extra = "") {
        std::string nodes = at(names::kCameraGuard, "Camera", {-200, -14}) + "," +
                            at(names::kRobotMan, "Robot", {-330, -12}, R"(, "speed": 0)");
        if (!extra.empty()) nodes += "," + extra;
        level(nodes);
        played.clear();
        guard = get<game::Telecadreur_controleur>("Camera");
        ASSERT_NE(guard, nullptr);
        get<AnimationPlayer>("Camera/AnimationPlayer")->connect("animation_started", Callable([this](const Args& a) {
            played.push_back(a.empty() ? "" : a[0].as_string());
        }));
    }
    // Steps until the guard idles again; the animations it played on the way.
    std::vector<std::string> road() {
        step_until([&] { return !played.empty() && played.back() == "idle"; }, 60 * 20);
        return played;
    }
    game::RobotWalker* robot() { return get<game::RobotWalker>("Robot"); }
    game::Telecadreur_controleur* guard = nullptr;
    std::vector<std::string> played;
};

using Road = std::vector<std::string>;

TEST_F(CameraGuardTest, TheHeroPassesWithASavedPictureAndFailsWithout) {
    struct Row {
        const char* file;
        Road road;
    };
    const Row rows[] = {
        {nullptr, {"pivot", "diffuse", "mauvais", "mauvais_face", "idle"}},
        {"dessin_1_config.json", {"pivot", "diffuse", "mauvais", "mauvais_face", "idle"}},
        {"dessin_1.PNG", {"pivot", "diffuse", "mauvais", "mauvais_face", "idle"}},
        {"dessin_1.png", {"pivot", "diffuse", "qrcode", "bon_face", "qrcode_face", "idle"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file ? row.file : "(none)");
        if (row.file) write_user_file(row.file, "x");
        load();
        guard->Dialogue();
        EXPECT_EQ(road(), row.road);
        EXPECT_FALSE(guard->difusion_en_cours);
        EXPECT_EQ(guard->shown_poster(), -1);
    }
}

TEST_F(CameraGuardTest, ARobotPassingIsControlledAndShownAPoster) {
    load();
    guard->_on_Zone2_body_entered(robot());
    EXPECT_TRUE(robot()->controle_en_cours);
    step_until([&] { return !played.empty() && played.back() == "bon"; }, 600);
    EXPECT_GE(guard->shown_poster(), 0);
    EXPECT_EQ(road(), (Road{"pivot", "diffuse", "bon", "bon_ennemis", "idle"}));
}

// A robot coming while the hero's broadcast runs, before "diffuse" ends, makes it the robot's;
// leaving during the broadcast it stays under control, leaving afterwards it is let go.
TEST_F(CameraGuardTest, ARobotBeforeTheEndOfDiffuseTakesTheBroadcast) {
    write_user_file("dessin_1.png", "x");
    load();
    guard->Dialogue();
    step_until([&] { return !played.empty() && played.back() == "diffuse"; }, 600);
    guard->_on_Zone1_body_entered(robot());
    guard->_on_Zone_body_exited(robot());
    EXPECT_TRUE(robot()->controle_en_cours) << "not let go during a broadcast";
    EXPECT_EQ(road(), (Road{"pivot", "diffuse", "bon", "bon_ennemis", "idle"}));
    guard->_on_Zone_body_exited(robot());
    EXPECT_FALSE(robot()->controle_en_cours);
}

// The first probe (left) wins over the second (right); during a broadcast the facing holds.
TEST_F(CameraGuardTest, TheFirstProbeWinsAndABroadcastKeepsTheFacing) {
    struct Row {
        bool left, right, flip;
    };
    for (const Row row : {Row{true, true, true}, Row{false, true, false}, Row{true, false, true}}) {
        SCOPED_TRACE(testing::Message() << row.left << row.right);
        std::string blocks;
        if (row.left) blocks += block("Gauche", -250);
        if (row.right) blocks += std::string(blocks.empty() ? "" : ",") + block("Droite", -130);
        load(blocks);
        guard->flip = !row.flip;
        step(2);
        guard->_on_Zone1_body_entered(robot_hero());
        EXPECT_EQ(guard->flip, row.flip);
        guard->flip = !row.flip;
        guard->_on_Zone1_body_entered(robot_hero());
        EXPECT_EQ(guard->flip, !row.flip) << "turned during a broadcast";
    }
}

TEST_F(CameraGuardTest, EachPosterComesAboutOneTimeInFive) {
    load();
    std::array<int, 5> seen{};
    for (int i = 0; i < 1000; ++i) {
        guard->controlennemi = true;
        guard->_on_AnimationPlayer_animation_finished("diffuse");
        const int shown = guard->shown_poster();
        ASSERT_GE(shown, 0);
        int visible = 0;
        for (Node* p : guard->get_node("qrcode")->get_children()) visible += dynamic_cast<CanvasItem*>(p)->is_visible();
        ASSERT_EQ(visible, 1);
        ++seen[size_t(shown)];
    }
    for (int n : seen) EXPECT_NEAR(n, 200, 60);
}

// The guard's display shows one of the saved drawings; a file that is not an array, or of another
// size, is refused with one line and the display keeps the drawing it shows.
TEST_F(CameraGuardTest, TheDisplayKeepsItsDrawingOverABadFile) {
    std::string good = "[\"ff000000\"";
    for (int i = 1; i < 50 * 35; ++i) good += ",\"ffffffff\"";
    write_user_file("dessin1_config.json", good + "]");
    write_user_file("dessin2_config.json", R"({"cellules": []})");
    write_user_file("dessin3_config.json", R"(["ff000000", "ffffffff"])");
    load();
    auto* display = dynamic_cast<game::Poster*>(guard->get_node_or_null("Affiche_dessin_code"));
    ASSERT_NE(display, nullptr);
    LogCapture log;
    bool shown = false;
    for (int i = 0; i < 30; ++i) {
        log.clear();
        display->recharge();
        EXPECT_EQ(log.lines().size(), 1u);
        const bool black = display->book.cells[0] == game::cells::kBlack;
        EXPECT_TRUE(black || !shown) << "the drawing was lost";
        shown = shown || black;
        EXPECT_EQ(display->book.cells.size(), 1750u);
    }
    EXPECT_TRUE(shown);
}

TEST_F(CameraGuardTest, ThePortalCameraBroadcastsFromItsEntry) {
    level(at(names::kPortalCamera, "Portail", {0, -40}));
    EXPECT_EQ(get<AnimationPlayer>("Portail/AnimationPlayer")->get_current_animation(), "diffuse");
}

}  // namespace
}  // namespace mir::test
