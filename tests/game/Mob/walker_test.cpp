// The robot walkers: behaviour draws, the physics step over a gap and against a wall, the
// controlled walk, the stomp, and the talks of each kind (once, afraid, every time).
#include <gtest/gtest.h>

#include <map>

#include "engine/dialog/dialog_system.h"
#include "engine/os/os.h"
#include "engine/scene/canvas_item.h"
#include "engine/scene/timer.h"
#include "game/Mob/Zeruzudod/RobotWalker.h"
#include "game/Mob/Zeruzudod/Walkers.h"
#include "game/common/names.h"
#include "robot_fixture.h"

namespace mir {
namespace {

using game::RobotWalker;

class WalkerTest : public test::RobotTest {
protected:
    // Puts a single robot named "Robot" into a level and returns it; the other tests reach its
    // child nodes through paths beginning with that name.
    RobotWalker* one(const std::string& scene, Vector2 p, const std::string& props = "") {
        level(at(scene, "Robot", p, props));
        return get<RobotWalker>("Robot");
    }
};

TEST_F(WalkerTest, BehaviourDrawsFollowTheirTables) {
    struct Row {
        const char* scene;
        std::map<std::string, double> share;  // state -> expected share of the firings
    };
    const Row rows[] = {
        {game::names::kRobotMan, {{"idle", 1.0 / 3}, {"marche_colere", 0.5}, {"marche", 1.0 / 6}}},
        // Half the firings change nothing; then 1 in 5 stands, 1 in 5 walks masked.
        {"Mob/Zeruzudod/Hurobodame_v2_peur", {{"idle_peur", 0.1}, {"marche_masque", 0.1}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.scene);
        RobotWalker* r = one(row.scene, {-100, -12});
        r->rng().set_seed(7);
        std::map<std::string, int> seen;
        // With 3000 firings, the tolerance of 0.03 is 90 firings, several times the spread that
        // chance gives, so the seed is not critical.
        const int n = 3000;
        for (int i = 0; i < n; ++i) {
            const std::string before = r->state();
            r->_on_IdleTimer_timeout();
            // The robot man's row lists three states that add up to 1, so each firing is counted.
            // The afraid woman's row lists two, and there a firing counts only if the state
            // changed; otherwise the firings that do nothing would be added to the state she is
            // already in.
            if (r->state() != before || row.share.size() == 3) ++seen[r->state()];
        }
        // A state that was not drawn at all reads as 0 here and fails on its share.
        for (const auto& [state, share] : row.share) EXPECT_NEAR(seen[state] / double(n), share, 0.03) << state;
    }
}

TEST_F(WalkerTest, AStandingWalkerOverAGapDoesNotFall) {
    RobotWalker* r = one(game::names::kRobotMan, {160, -12});
    // Without this the timer could draw a walk during the second that follows, and the walker
    // would fall.
    get<Timer>("Robot/IdleTimer")->stop();
    run(1.0);
    EXPECT_EQ(r->state(), "idle");
    EXPECT_EQ(r->get_position(), Vector2(160, -12));
    // A walking draw and it falls.
    r->rng().set_seed(3);
    while (r->state() == "idle") r->_on_IdleTimer_timeout();
    run(0.5);
    EXPECT_GT(r->get_position().y, 0);
}

TEST_F(WalkerTest, ControlledWalkPressesAgainstTheWallUntilItEnds) {
    RobotWalker* r = one(game::names::kRobotMan, {270, -12});
    r->stop();
    EXPECT_TRUE(r->controle_en_cours);
    // While the control lasts, a firing of the timer gives "marche" instead of a free draw.
    r->_on_IdleTimer_timeout();
    EXPECT_EQ(r->state(), "marche");
    run(3.0);
    EXPECT_EQ(r->direction, 1);
    // The wall's face is at x 300 and the body reaches 6 px to the side, so it stops at about 294
    // and, being controlled, does not turn.
    EXPECT_NEAR(r->get_position().x, 300 - 6, 1.0);  // pressed against the wall's face
    r->fin_controle_de_q();
    get<Timer>("Robot/IdleTimer")->stop();  // the draws are the test's from here
    // Draws at least once: the state is still "marche" from the controlled walk, so a test before
    // the first draw would end the loop at once.
    do r->_on_IdleTimer_timeout();
    while (r->state() == "idle");
    run(1.0);
    EXPECT_LT(r->get_position().x, 290);  // turned back once free
}

TEST_F(WalkerTest, TimedControlIsNotLengthenedByASecondCall) {
    RobotWalker* r = one(game::names::kRobotMan, {-100, -12});
    r->controle_de_q();
    run(2.0);
    r->controle_de_q();
    // 2.0 + 3.2 = 5.2 s after the first call, just past its 5 s. Had the second call restarted the
    // timer, the control would last until 7 s.
    run(3.2);  // the scene's TimerControl lasts 5 s
    EXPECT_FALSE(r->controle_en_cours);
}

TEST_F(WalkerTest, ASecondStompDoesNotLengthenTheFlatState) {
    RobotWalker* r = one(game::names::kRobotMan, {-100, -12});
    auto* hero = robot_hero();
    // y points down, so a negative speed means the hero is moving up through the head zone.
    hero->velocity = {0, -50};  // rising: no stomp
    r->_on_Tete_body_entered(hero);
    EXPECT_FALSE(r->is_flat);
    hero->velocity = {0, 200};
    r->_on_Tete_body_entered(hero);
    EXPECT_TRUE(r->is_flat);
    run(1.5);
    r->_on_Tete_body_entered(hero);
    // 1.5 + 0.6 = 2.1 s after the first stomp. A timer restarted by the second would keep the
    // robot flat until 3.5 s.
    run(0.6);  // the scene's TimerFlat lasts 2 s from the first stomp
    EXPECT_FALSE(r->is_flat);
}

TEST_F(WalkerTest, TheRobotWomanWalksFromTheStartAndThePilotNeverMoves) {
    RobotWalker* woman = one(game::names::kRobotWoman, {-100, -12});
    EXPECT_EQ(woman->state(), "marche");
    run(0.5);
    EXPECT_GT(woman->get_position().x, -100 + 20);

    RobotWalker* pilot = one("Mob/Zeruzudod/Zeruzudod_pilote_masque", {-100, -12});
    for (const char* m : {"coup_parapluie", "Dialogue", "stop", "controle_de_q", "desimplantation_verte"})
        EXPECT_FALSE(pilot->has_method(m)) << m;
    pilot->rng().set_seed(1);
    // Twenty draws with a little physics after each, so that a walk started by one of them would
    // show in the exact position compared at the end.
    for (int i = 0; i < 20; ++i) {
        pilot->_on_IdleTimer_timeout();
        run(0.1);
    }
    pilot->acide();
    run(0.5);
    EXPECT_EQ(pilot->state(), "marche_acide");
    EXPECT_EQ(pilot->get_position(), Vector2(-100, -12));
}

TEST_F(WalkerTest, TheFirstRobotManPursuesTheHeroSideways) {
    auto* r = static_cast<game::Zeruzudod*>(one("Mob/Zeruzudod/Zeruzudod", {-100, -12}));
    for (const char* m : {"coup_parapluie", "Dialogue", "stop"}) EXPECT_FALSE(r->has_method(m)) << m;
    EXPECT_FALSE(r->has_property("speed"));
    get<Timer>("Robot/IdleTimer")->stop();
    auto* hero = robot_hero();
    // Keeps the hero's own movement from shifting it away from the places set below.
    hero->set_physics_process(false);
    hero->set_global_position({-98, -300});  // straight above
    r->_on_ZoneColle_body_entered(hero);
    // The hero is 2 px aside and 288 px above, so the sideways part of the direction is about
    // 0.007. A pursuit that looked only at the sign of x would run at full speed here.
    EXPECT_LT(std::abs(r->velocity.x), 1.0);
    hero->set_global_position({-300, -12});
    run(0.5);
    EXPECT_LT(r->get_position().x, -100 - 20);
    EXPECT_EQ(r->state(), "marche_colere");
}

TEST_F(WalkerTest, UmbrellaTurnsAStandingWalkerAbout) {
    RobotWalker* r = one(game::names::kRobotMan, {-100, -12});
    r->coup_parapluie();
    EXPECT_EQ(r->direction, -1);
    EXPECT_EQ(r->state(), "marche_colere");
    run(0.5);
    EXPECT_LT(r->get_position().x, -110);
}

class WalkerTalkTest : public WalkerTest {
protected:
    // Hands the robot a string as the running timeline would, so no dialog has to be clicked
    // through.
    void say(RobotWalker* r, const std::string& s) { r->dialog_listener(s); }
    bool talking() { return dialog_under(get("Robot")) != nullptr; }
};

TEST_F(WalkerTalkTest, TheRobotManTalksOnceAndChipsOnPuce) {
    RobotWalker* r = one(game::names::kRobotMan, {-100, -12});
    EXPECT_EQ(r->talker.timeline, game::names::kRobotManTimeline);
    r->Dialogue();
    EXPECT_TRUE(talking());
    EXPECT_TRUE(tree->is_paused());
    EXPECT_TRUE(r->deja_parle);
    say(r, "puce");
    EXPECT_EQ(robot_hero()->implantations, 1);
    say(r, "quit");
    EXPECT_FALSE(tree->is_paused());
    EXPECT_EQ(dialog().get_variable("Mecanique/DialogueEnCours").to_string(), "0");
    // Gives the closed dialog a frame to go, so that talking() below can only see one opened by
    // the second Dialogue.
    step();
    r->Dialogue();
    EXPECT_FALSE(talking());
}

TEST_F(WalkerTalkTest, NoTalkWhileAnotherDialogRuns) {
    RobotWalker* r = one(game::names::kRobotMan, {-100, -12});
    dialog().set_variable("Mecanique/DialogueEnCours", "1");
    r->Dialogue();
    // A refused talk must not use up the robot's single one: it can still speak once the other
    // dialog is over.
    EXPECT_FALSE(r->deja_parle);
}

TEST_F(WalkerTalkTest, EnglishTimelineOutsideFrench) {
    // Set before the robot is made, because the timeline's name is already chosen by the time
    // one() returns.
    OS::get().set_locale("en_GB");
    RobotWalker* r = one(game::names::kRobotMan, {-100, -12});
    EXPECT_EQ(r->talker.timeline, std::string("TRAD/ENG/") + game::names::kRobotManTimeline);
}

TEST_F(WalkerTalkTest, TheAfraidWomanTalksUpToFourCountsAndGivesHerMask) {
    // 4 is the last count at which she still talks and 5 the first at which she stays silent, with
    // no bubble either.
    for (int count : {4, 5}) {
        SCOPED_TRACE(count);
        dialog().set_variable("Compte_peur", std::to_string(count));
        RobotWalker* r = one("Mob/Zeruzudod/Hurobodame_v2_peur", {-100, -12});
        r->_on_ZoneDialogue_body_entered(robot_hero());
        EXPECT_EQ(get<CanvasItem>("Robot/ZoneDialogue/Bulle")->is_visible(), count == 4);
        r->Dialogue();
        EXPECT_EQ(talking(), count == 4);
        if (count == 5) continue;
        say(r, "masque");
        EXPECT_TRUE(r->get("cado_masque").as_bool());
        EXPECT_EQ(robot_hero()->masks, 1);
        // The string "masque" ends the pause by itself here; no "quit" is sent.
        EXPECT_FALSE(tree->is_paused());
    }
}

TEST_F(WalkerTalkTest, TheTalkativeRobotTalksEveryTimeAndHidesThePauseButton) {
    RobotWalker* r = one("Mob/Zeruzudod_v2", {-100, -12});
    EXPECT_EQ(r->talker.dialog_start, game::names::kTalkativeRobotTimeline);
    auto* pause_button = get<CanvasItem>("UI/MenuPause/BoutonPause");
    // The second round proves that nothing is remembered from the first, unlike the robot man,
    // whose `deja_parle` blocks another talk.
    for (int i = 0; i < 2; ++i) {
        r->Dialogue();
        EXPECT_TRUE(talking());
        EXPECT_FALSE(pause_button->is_visible());
        say(r, "puce");  // not its string
        say(r, "quit");
        EXPECT_TRUE(pause_button->is_visible());
        step();
    }
    EXPECT_EQ(robot_hero()->implantations, 0);
}

}  // namespace
}  // namespace mir
