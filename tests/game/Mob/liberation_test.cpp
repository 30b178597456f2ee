// Liberation and re-chipping: every robot kind against the eight wave entry points, the spot with
// and without a visibility enabler, the chip, the values handed on, two hits in one frame, a
// replacement scene that does not load, and the saved lists.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/scene_file.h"
#include "game/Mob/Zeruzudod/RobotWalker.h"
#include "game/common/colour_waves.h"
#include "game/common/names.h"
#include "robot_fixture.h"

namespace mir {
namespace {

using game::names::kChip;

// The order matters: the first four entries are matched by index with Row::freed, and the last
// four free nobody.
constexpr const char* kEntries[] = {"desimplantation",        "desimplantation_jaune",    "desimplantation_bleue",
                                    "desimplantation_verte",  "desimplantation_violette", "desimplantation_rouge",
                                    "desimplantation_orange", "desimplantation_blanche"};

// Adds nothing to its base; it only gives these tests a suite name of their own.
class LiberationTest : public test::RobotTest {};

TEST_F(LiberationTest, EveryKindAgainstEveryEntryPoint) {
    struct Row {
        const char* robot;
        std::array<const char*, 4> freed;  // colourless, yellow, blue, green; null: untouched
    };
    const std::array<const char*, 4> men{game::names::kFreeMen[0], game::names::kFreeMen[1], game::names::kFreeMen[2],
                                         game::names::kFreeMen[3]};
    const std::array<const char*, 4> women{game::names::kFreeWomen[0], game::names::kFreeWomen[1],
                                           game::names::kFreeWomen[2], game::names::kFreeWomen[3]};
    // The empty braces of the pilot give four null pointers: no wave frees it, so all eight
    // entries must leave it alone.
    const Row rows[] = {{"Mob/Zeruzudod/Zeruzudod_v2", men},           {"Mob/Zeruzudod/Hurobodame_v2", women},
                        {"Mob/Zeruzudod/Hurobodame_v2_peur", women},   {"Mob/Zeruzudod_v2", men},
                        {game::names::kMaskedRobotMan, men},           {"Mob/Zeruzudod/Zeruzudod", men},
                        {"Mob/Zeruzudod/Hurobodame_v2_masque", women}, {"Mob/Zeruzudod/Zeruzudod_pilote_masque", {}}};
    for (const Row& row : rows) {
        // Eight robots by eight entries make 64 levels, each built afresh so that the hero's
        // counts start at 0.
        for (size_t e = 0; e < std::size(kEntries); ++e) {
            SCOPED_TRACE(std::string(row.robot) + " " + kEntries[e]);
            level(at(row.robot, "Robot", {-100, -12}));
            auto* robot = get<game::RobotWalker>("Robot");
            ASSERT_NE(robot, nullptr);
            step(30);  // walks a little first: the spot is where it stands when freed
            // Copied now, because the robot is gone by the time the spot is compared.
            const Vector2 where = robot->get_global_position();
            const char* expect = e < 4 ? row.freed[e] : nullptr;
            if (robot->has_method(kEntries[e])) robot->call(kEntries[e]);
            // The pointer is still good after the wave: the robot is removed by the step below,
            // not inside the call. Having the method and being freed by it must go together.
            EXPECT_EQ(robot->has_method(kEntries[e]), expect != nullptr);
            step();
            auto* hero = robot_hero();
            if (!expect) {
                EXPECT_NE(get("Robot"), nullptr);
                EXPECT_EQ(hero->shakes, 0);
                EXPECT_TRUE(made_from(kChip).empty());
                continue;
            }
            EXPECT_EQ(get("Robot"), nullptr);
            // One wave shakes the hero's view once and recalls his cassette once, whatever robot
            // it hit.
            EXPECT_EQ(hero->shakes, 1);
            EXPECT_EQ(hero->recalls, 1);
            auto freed = made_from(expect);
            ASSERT_EQ(freed.size(), 1u);
            EXPECT_EQ(freed[0]->get_position(), where);
            auto chips = made_from(kChip);
            ASSERT_EQ(chips.size(), 1u);
            // The chip starts 100 px to the right of the robot and 100 px above it, as y grows
            // downward.
            EXPECT_EQ(chips[0]->get_position(), where + Vector2(100, -100));
        }
    }
}

TEST_F(LiberationTest, TwoWavesInOneFrameFreeOneHumanAndThrowOneChip) {
    level(at("Mob/Zeruzudod/Zeruzudod_v2", "Robot", {-100, -12}));
    auto* robot = get<game::RobotWalker>("Robot");
    robot->call("desimplantation_verte");
    // No step in between, so the robot is still there for the second wave. The first one wins: the
    // green man at index 3 appears and the yellow one at index 1 does not.
    robot->call("desimplantation_jaune");
    step();
    EXPECT_EQ(made_from(game::names::kFreeMen[3]).size(), 1u);
    EXPECT_TRUE(made_from(game::names::kFreeMen[1]).empty());
    EXPECT_EQ(made_from(kChip).size(), 1u);
    EXPECT_EQ(robot_hero()->shakes, 1);
    // The save lists the free man once among the friends and no robot among the enemies.
    ASSERT_TRUE(global->Save_Amis_item_objets(game::names::kSaveFile));
    // The save is read back by world, then by list; the robot must have left the enemies' list in
    // the same frame that the man joined the friends'.
    Dictionary w = read_save().get("worlds").as_dict().get("Usine1").as_dict();
    EXPECT_EQ(w.get("ennemis").as_array().size(), 0u);
    EXPECT_EQ(w.get("amis").as_array().size(), 1u);
}

TEST_F(LiberationTest, SpotIsLocalUnderAnEnablerAndWorldElsewhere) {
    level(R"({"type": "VisibilityEnabler2D", "name": "Ecran", "properties": {"position": [50, 0]}, "children": [)" +
          at("Mob/Zeruzudod/Zeruzudod_v2", "Robot", {-100, -12}) + "]}," +
          R"({"type": "Node2D", "name": "Decale", "properties": {"position": [50, 0]}, "children": [)" +
          at("Mob/Zeruzudod/Zeruzudod_v2", "Robot", {-200, -12}) + "]}");
    // Under the enabler the robot's local position is handed on: -100 in a parent at x = 50 puts
    // the man at world x = -50, where the robot stood.
    get<game::RobotWalker>("Ecran/Robot")->desimplantation_verte();
    // Under a plain parent the world position, -200 + 50 = -150, is handed on and then used as a
    // local one, so the man stands at world x = -100.
    get<game::RobotWalker>("Decale/Robot")->desimplantation_bleue();
    step();
    auto under = made_from(game::names::kFreeMen[3]);
    auto off = made_from(game::names::kFreeMen[2]);
    ASSERT_EQ(under.size(), 1u);
    ASSERT_EQ(off.size(), 1u);
    EXPECT_EQ(under[0]->get_global_position(), Vector2(-50, -12));
    // Relative to its parent, the robot's world position: one parent offset further right.
    EXPECT_EQ(off[0]->get_position(), Vector2(-150, -12));
    EXPECT_EQ(off[0]->get_parent()->get_name(), "Decale");
}

// A sheep human stand-in, until the vote cycle's own lands: it records what its start-up saw.
class TestSheep : public Node2D {
    MIR_CLASS(TestSheep, Node2D)
public:
    bool plus = true;
    // Starts true and is overwritten by ready(), so it can end up false only if Pro_Plus() was
    // called before the sheep entered the tree.
    bool plus_at_ready = true;
    void Pro_Plus() { plus = false; }
    void ready() override { plus_at_ready = plus; }
};
MIR_REGISTER_SCRIPT(TestSheep, "Test/Mouton") {
    c.method("Pro_Plus", &TestSheep::Pro_Plus);
    c.property("plus_at_ready", &TestSheep::plus_at_ready);
}

TEST_F(LiberationTest, VotersBecomeSheepThatSeeTheirSideBeforeEntering) {
    LogCapture log(true);
    // Without the sheep's scene the robot stays as it was, chip kept.
    level(at("Mob/Zeruzudod/Zeruzudod_v2", "Robot", {-100, -12}, R"(, "Vote": true, "ProPlus": false)"));
    // The refusal can be tested only while the library has no sheep scene; otherwise the test goes
    // straight to the wave that succeeds.
    if (!SceneLibrary::get().exists(game::names::kSheepHuman)) {
        get<game::RobotWalker>("Robot")->desimplantation_jaune();
        step();
        ASSERT_NE(get("Robot"), nullptr);
        EXPECT_TRUE(get<game::RobotWalker>("Robot")->is_visible());
        // The failed attempt must leave the chip unsent, or the second wave below would find the
        // robot already spent.
        EXPECT_FALSE(get<game::RobotWalker>("Robot")->replacer.puce_envoie);
        EXPECT_TRUE(made_from(kChip).empty());
        // From here the scene loads, and the same robot, still in the level, can be freed by the
        // next wave.
        SceneLibrary::get().add_virtual(game::names::kSheepHuman,
                                        R"({"root": {"type": "Test/Mouton", "name": "Mouton"}})");
    }
    get<game::RobotWalker>("Robot")->desimplantation_jaune();
    step();
    auto sheep = made_from(game::names::kSheepHuman);
    ASSERT_EQ(sheep.size(), 1u);
    // The robot's "ProPlus": false has reached the sheep as a call to Pro_Plus() ahead of its
    // ready().
    EXPECT_FALSE(sheep[0]->get("plus_at_ready").as_bool());
    EXPECT_EQ(made_from(kChip).size(), 1u);
}

TEST_F(LiberationTest, AFreeHumanComesBackAsItsRobot) {
    struct Row {
        const char* human;
        const char* robot;
    };
    // The colour is lost on the way back: colourless, green and blue men all return as the masked
    // robot, and the woman as the robot woman.
    const Row rows[] = {{game::names::kFreeMen[0], game::names::kMaskedRobotMan},
                        {game::names::kFreeMen[3], game::names::kMaskedRobotMan},
                        {"Mob/Zeruzudod/Humain_libre_bleu_usie", game::names::kMaskedRobotMan},
                        {game::names::kFreeWomen[2], game::names::kRobotWoman}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.human);
        level(at(row.human, "Libre", {-60, -12}));
        get("Libre")->call("implantation");
        step();
        auto robots = made_from(row.robot);
        ASSERT_EQ(robots.size(), 1u);
        EXPECT_EQ(robots[0]->get_position(), Vector2(-60, -12));
        // Being back among the "ennemis" is part of the change, and unlike a liberation it throws
        // no chip.
        EXPECT_TRUE(robots[0]->is_in_group("ennemis"));
        EXPECT_TRUE(made_from(kChip).empty());
    }
}

TEST_F(LiberationTest, AChippedCrocodileIsThePrisonGuardAgainOnceTheGuardExists) {
    LogCapture log(true);
    level(at(game::names::kCrocodile, "Crocodile", {-60, -12}));
    if (!SceneLibrary::get().exists(game::names::kPrisonGuard)) {
        // Without the guard's scene the crocodile stays as it was, and a later chip may try again.
        get("Crocodile")->call("implantation");
        step();
        ASSERT_NE(get("Crocodile"), nullptr);
        EXPECT_TRUE(get<Node2D>("Crocodile")->is_visible());
        // The flag must be down again after the failure; left up, it would make the crocodile
        // ignore the next chip.
        EXPECT_FALSE(get("Crocodile")->get("pucage_en_cours").as_bool());
        SceneLibrary::get().add_virtual(game::names::kPrisonGuard,
                                        R"({"root": {"type": "Node2D", "name": "Gardien"}})");
    }
    get("Crocodile")->call("implantation");
    step();
    EXPECT_EQ(get("Crocodile"), nullptr);
    auto guards = made_from(game::names::kPrisonGuard);
    ASSERT_EQ(guards.size(), 1u);
    // The guard takes the crocodile's exact place, just as the robots above take that of the free
    // humans.
    EXPECT_EQ(guards[0]->get_position(), Vector2(-60, -12));
}

TEST_F(LiberationTest, ASuffocatingRobotIsFreedWithOneChip) {
    // The robot starts the level already out of breath, so the wave meets its suffocation; the two
    // together must still yield one man and one chip.
    level(at(game::names::kMaskedRobotMan, "Robot", {-100, -12}, R"(, "ne_respire_plus": true)"));
    get<game::RobotWalker>("Robot")->desimplantation_verte();
    step();
    EXPECT_EQ(made_from(game::names::kFreeMen[3]).size(), 1u);
    EXPECT_EQ(made_from(kChip).size(), 1u);
}

TEST_F(LiberationTest, TwoChipsOnAFreeWomanInOneFrameGiveOneRobot) {
    level(at(game::names::kFreeWomen[3], "Libre", {-100, -12}));
    Node* libre = get("Libre");
    ASSERT_TRUE(libre->has_method("implantation"));
    // A free human answers only to "implantation"; none of the eight waves has anything to free in
    // her.
    for (const char* e : kEntries) EXPECT_FALSE(libre->has_method(e)) << e;
    libre->call("implantation");
    // She is still in the level for this second chip, as no frame has run; it must be ignored, or
    // two robots would stand on the same spot.
    libre->call("implantation");
    step();
    EXPECT_EQ(get("Libre"), nullptr);
    auto robots = made_from(game::names::kRobotWoman);
    ASSERT_EQ(robots.size(), 1u);
    EXPECT_EQ(robots[0]->get_position(), Vector2(-100, -12));
    EXPECT_FALSE(robots[0]->get("deja_parle").as_bool());
}

}  // namespace
}  // namespace mir
