// The vote cycle: protesters freed into sheep, sheep chipped back into protesters (the prison
// sheep into robot walkers), the sign handed on at every change; the protester's single talk.
#include <gtest/gtest.h>

#include "../Mob/robot_fixture.h"
#include "engine/dialog/dialog_system.h"
#include "engine/os/os.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Mob/Zeruzudod/Humain_Mouton.h"
#include "game/Mob/Zeruzudod/RobotWalker.h"
#include "game/Mob/Zeruzudod/Zeruzudod_Manifestant.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::test {
namespace {

namespace names = game::names;
namespace util = game::util;
const std::string kMinus = R"(, "ProPlus": false)";

class VoteTest : public RobotTest {};

// Each row: what stands, how it is changed, what it becomes, whether a chip comes out.
TEST_F(VoteTest, EveryChangeOfTheCycleHandsTheSignOn) {
    struct Row {
        const char* from;
        std::string props;
        const char* event;
        const char* to;
        bool chip;
    };
    const Row rows[] = {
        {names::kProtester, "", "desimplantation", names::kSheepHuman, true},
        {names::kProtester, "", "desimplantation_jaune", names::kSheepHuman, true},
        {names::kProtester, "", "desimplantation_bleue", names::kSheepHuman, true},
        {names::kProtester, "", "desimplantation_verte", names::kSheepHuman, true},
        {names::kRobotMan, R"(, "Vote": true)", "desimplantation_bleue", names::kSheepHuman, true},
        {names::kSheepHuman, "", "implantation", names::kProtester, false},
        {names::kPrisonSheep, "", "implantation", names::kRobotMan, false},
    };
    for (const Row& row : rows)
        for (bool plus : {true, false}) {
            SCOPED_TRACE(std::string(row.from) + " " + row.event + (plus ? " plus" : " minus"));
            level(at(row.from, "Avant", {-100, -12}, row.props + (plus ? "" : kMinus)));
            get("Avant")->call(row.event);
            step();
            EXPECT_EQ(get("Avant"), nullptr);
            auto made = made_from(row.to);
            ASSERT_EQ(made.size(), 1u);
            EXPECT_EQ(made[0]->get_position(), Vector2(-100, -12));
            EXPECT_EQ(made[0]->get("ProPlus").as_bool(), plus);
            EXPECT_EQ(made_from(names::kChip).size(), row.chip ? 1u : 0u);
        }
}

TEST_F(VoteTest, TheProtesterAnswersOnlyFourWaves) {
    level(at(names::kProtester, "Manif", {-100, -12}));
    Node* protester = get("Manif");
    EXPECT_TRUE(protester->is_in_group("ennemis"));
    for (const char* wave : {"desimplantation_violette", "desimplantation_rouge", "desimplantation_orange",
                             "desimplantation_blanche", "coup_parapluie", "controle_de_q", "implantation"})
        EXPECT_FALSE(protester->has_method(wave)) << wave;
    // Two waves in one frame: one sheep, one chip.
    protester->call("desimplantation");
    protester->call("desimplantation_verte");
    step();
    EXPECT_EQ(made_from(names::kSheepHuman).size(), 1u);
    EXPECT_EQ(made_from(names::kChip).size(), 1u);
    EXPECT_TRUE(made_from(names::kSheepHuman)[0]->is_in_group("amis"));
}

TEST_F(VoteTest, TwoChipsOnASheepInOneFrameMakeOneProtester) {
    level(at(names::kSheepHuman, "Mouton", {-100, -12}));
    get("Mouton")->call("implantation");
    get("Mouton")->call("implantation");
    step();
    EXPECT_EQ(made_from(names::kProtester).size(), 1u);
    EXPECT_TRUE(made_from(names::kSheepHuman).empty());
}

// A minus sheep chipped gives a protester that shows "moins" and talks the minus talk from its
// first frame; in English the English twin.
TEST_F(VoteTest, TheProtesterTalksBySignAndLanguageFromItsFirstFrame) {
    struct Row {
        const char* locale;
        bool plus;
        std::string timeline;
    };
    const Row rows[] = {{"fr_FR", false, names::kProtestMinus},
                        {"fr_FR", true, names::kProtestPlus},
                        {"en_GB", false, std::string("TRAD/ENG/") + names::kProtestMinus}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.timeline);
        OS::get().set_locale(row.locale);
        level(at(names::kSheepHuman, "Mouton", {-100, -12}, row.plus ? "" : kMinus));
        get("Mouton")->call("implantation");
        step();
        auto made = made_from(names::kProtester);
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0]->get("dialog_start").as_string(), row.timeline);
        EXPECT_EQ(util::current_animation(made[0], "AnimationPlayer"), row.plus ? "plus" : "moins");
    }
}

// The protester talks once: its bubble shows until then, "puce" chips the hero, "quit" lets the
// robots talk again; afterwards neither the bubble nor the mouth answers.
TEST_F(VoteTest, TheProtesterTalksOnce) {
    level(at(names::kProtester, "Manif", {-100, -12}));
    auto* protester = get<game::Zeruzudod_Manifestant>("Manif");
    RobotHero* h = robot_hero();
    protester->_on_ZoneDialogue_body_entered(h);
    EXPECT_TRUE(util::is_shown(protester, "ZoneDialogue/Bulle"));
    protester->Dialogue();
    EXPECT_TRUE(tree->is_paused());
    protester->dialog_listener("puce");
    EXPECT_EQ(h->implantations, 1);
    protester->dialog_listener("quit");
    EXPECT_FALSE(tree->is_paused());
    EXPECT_EQ(dialog().get_variable("Mecanique/DialogueEnCours").as_string(), "0");
    EXPECT_FALSE(util::is_shown(protester, "ZoneDialogue/Bulle"));
    EXPECT_TRUE(protester->deja_parle);
    protester->_on_ZoneDialogue_body_entered(h);
    EXPECT_FALSE(util::is_shown(protester, "ZoneDialogue/Bulle"));
    protester->Dialogue();
    EXPECT_FALSE(tree->is_paused());
}

// ---- the sheep's walk ----------------------------------------------------------------------

class SheepWalkTest : public RobotTest {
protected:
    game::SheepHuman* sheep_at(Vector2 p) {
        level(at(names::kSheepHuman, "Mouton", p));
        auto* s = get<game::SheepHuman>("Mouton");
        // No idle ticks and no screen changes: the walk alone.
        s->get_node_as<Timer>("IdleTimer")->stop();
        s->get_node("VisibilityNotifier2D")->queue_free();
        return s;
    }
};

// Within 32 px horizontally of its hero a following sheep stands, however high the hero is;
// farther, it walks to him, the slower the higher he is.
TEST_F(SheepWalkTest, AFollowingSheepStopsBesideItsHeroAtAnyHeight) {
    struct Row {
        Vector2 hero;
        bool walks;
    };
    const Row rows[] = {{{-80, -12}, false}, {{-70, -300}, false}, {{-132, -400}, false}, {{0, -12}, true},
                        {{0, -200}, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.hero.x << ", " << row.hero.y);
        game::SheepHuman* s = sheep_at({-100, -12});
        step(3);
        RobotHero* h = robot_hero();
        h->set_global_position(row.hero);
        s->_on_zone_retourne_body_entered(h);
        step(30);
        ASSERT_NE(s->hero(), nullptr);
        if (!row.walks) {
            EXPECT_EQ(s->state(), "Idle");
            EXPECT_FALSE(s->bougeable);
            EXPECT_NEAR(s->get_position().x, -100, 1.0);
            continue;
        }
        EXPECT_EQ(s->state(), "Walk");
        EXPECT_EQ(s->direction, 1);
        const Vector2 u = (row.hero - s->get_global_position()).normalized();
        EXPECT_NEAR(s->velocity.x, 50 * u.x, 0.5);
        EXPECT_GT(s->get_position().x, -100 + 5);
    }
}

// Following the hero over the gap, the sheep reaches the ledge, turns, steps back 8 px and
// forgets him.
TEST_F(SheepWalkTest, AFollowingSheepTurnsAtALedgeAndStopsFollowing) {
    game::SheepHuman* s = sheep_at({60, -12});
    step(3);
    RobotHero* h = robot_hero();
    h->set_global_position({260, -12});
    s->_on_zone_retourne_body_entered(h);
    const int ticks = step_until([&] { return s->hero() == nullptr; }, 300);
    ASSERT_GE(ticks, 0) << "it never reached the ledge";
    EXPECT_EQ(s->direction, -1);
    EXPECT_LT(s->get_position().x, 120.0 - 6);
    EXPECT_DOUBLE_EQ(s->facing(), 1.0);  // mirrored at the zone, then back at the ledge
    step(60);
    EXPECT_LT(s->get_position().y, 0.0) << "it did not fall";
}

// Wandering, it turns at a wall and at the ledge, and so paces the floor beyond the gap.
TEST_F(SheepWalkTest, AWanderingSheepPacesBetweenTheWallAndTheLedge) {
    game::SheepHuman* s = sheep_at({250, -12});
    s->travel("Walk");  // as an idle tick sets it going
    double lo = 1e9, hi = -1e9;
    int turns = 0;
    int64_t last = s->direction;
    for (int i = 0; i < 60 * 8; ++i) {
        step();
        lo = std::min(lo, s->get_position().x);
        hi = std::max(hi, s->get_position().x);
        turns += s->direction != last;
        last = s->direction;
    }
    EXPECT_GE(turns, 3);
    EXPECT_GT(lo, 190.0);
    EXPECT_LT(hi, 300.0 - 5);
    EXPECT_LT(s->get_position().y, 0.0);
}

// The idle tick turns a free sheep now and then, never a following one; either way its picture
// ends facing its direction.
TEST_F(SheepWalkTest, TheIdleTickTurnsOnlyAFreeSheep) {
    for (bool following : {false, true}) {
        SCOPED_TRACE(following ? "following" : "free");
        game::SheepHuman* s = sheep_at({-100, -12});
        if (following) s->_on_zone_retourne_body_entered(robot_hero());
        const int64_t start = s->direction;
        int turns = 0;
        for (int i = 0; i < 200; ++i) {
            const int64_t before = s->direction;
            s->_on_IdleTimer_timeout();
            turns += s->direction != before;
            EXPECT_EQ(double(s->direction), s->facing());
        }
        if (following) {
            EXPECT_EQ(turns, 0);
            EXPECT_EQ(s->direction, start);
        } else {
            EXPECT_GT(turns, 20);
        }
    }
}

// Leaving the screen, or coming on it, the sheep forgets its hero and takes its direction from
// its picture.
TEST_F(SheepWalkTest, AScreenChangeEndsFollowing) {
    for (bool entering : {false, true}) {
        game::SheepHuman* s = sheep_at({-100, -12});
        step();
        s->_on_zone_retourne_body_entered(robot_hero());  // mirrors: faces left, direction -1
        s->direction = 1;                                 // the follow step's own direction
        if (entering) s->_on_VisibilityNotifier2D_screen_entered();
        else s->_on_VisibilityNotifier2D_screen_exited();
        EXPECT_EQ(s->hero(), nullptr);
        if (!entering) {
            EXPECT_EQ(s->direction, -1);
        }
        // The idle tick that follows coming on screen may turn it; the picture then agrees.
        EXPECT_EQ(double(s->direction), s->facing());
    }
}

}  // namespace
}  // namespace mir::test
