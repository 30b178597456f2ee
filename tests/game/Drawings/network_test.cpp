// The energy network: each chain's side, the line with two feeds, the counters, a robot's
// controlled walk, the cut when the followed body goes, the boss chain's blows, the panel and
// its button.
#include <gtest/gtest.h>

#include <cmath>

#include "drawing_fixture.h"
#include "engine/render/text.h"
#include "game/Objects/Conway_Game_Of_Life/LifeGrid.h"
#include "game/Objects/Cordes/Chaine_Aspire_Energie_V2boss.h"
#include "game/Objects/Cordes/EnergyChain.h"
#include "game/Objects/TableauElectrique/TableauElectrique.h"
#include "game/Objects/TableauElectrique/TableauElectriqueBouton.h"
#include "game/World/decors/elements/Electricite_ligne_desactivable.h"
#include "game/World/decors/usine/Animation/compteur_vote.h"

namespace mir::test {
namespace {

using game::EnergyChain;

// Two chains, a pylon on each side, the line with two feeds and both counters.
const char* const kNetwork = R"(
  {"instance": "Objects/Cordes/Chaine_Aspire_Energie_V2", "name": "Plus", "properties": {"position": [5000, 3000]}},
  {"instance": "Objects/Cordes/Chaine_Aspire_Energie_V2", "name": "Moins", "properties": {"vote_plus": false}},
  {"instance": "World/decors/usine/Animation/Poteau_electrise", "name": "P1", "groups": ["poteau1"]},
  {"instance": "World/decors/usine/Animation/Poteau_electrise", "name": "P2", "groups": ["poteau2"]},
  {"instance": "World/decors/elements/Electricite_ligne_desactivable", "name": "Ligne",
   "groups": ["electricite_desactivable"]},
  {"instance": "World/decors/usine/Animation/compteur_vote", "name": "CPlus"},
  {"instance": "World/decors/usine/Animation/compteur_vote_moins", "name": "CMoins"},
  {"type": "Test/DrawRobot", "name": "Robot", "groups": ["ennemis"], "properties": {"position": [9000, 0]}})";

// Every test gets its own copy of the network level with the hero in it. The three pointers belong
// to that level and are not checked in SetUp, so a test asserts the ones it uses first.
class Network : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        level(kNetwork);
        plus = node_as<EnergyChain>("Plus");
        moins = node_as<EnergyChain>("Moins");
        ligne = node_as<game::Electricite_ligne_desactivable>("Ligne");
    }
    // The pylon's line keeps a stop flag, so live is its opposite.
    bool live(const char* pylon) {
        return !node_as<game::Electricite_ligne>(std::string(pylon) + "/Electricite_ligne")->stopper;
    }
    std::string text(const char* path) { return node_as<Label2D>(path)->text; }
    EnergyChain *plus = nullptr, *moins = nullptr;
    game::Electricite_ligne_desactivable* ligne = nullptr;
};

TEST_F(Network, EachChainDrivesItsOwnSideAndTheTwoFedLineNeedsBothCut) {
    ASSERT_TRUE(plus && moins && ligne);
    // Both pylons are stopped by hand to give the table a known start; otherwise P2 could still be
    // live in the first row, which expects it to be off.
    node_as<game::Electricite_ligne>("P1/Electricite_ligne")->stop();
    node_as<game::Electricite_ligne>("P2/Electricite_ligne")->stop();
    struct Step {
        const char* what;
        EnergyChain* chain;
        bool start;
        bool p1, p2, line;
    };
    DrawHero* h = draw_hero();
    // The rows build on one another. The line has a feed per side and stays live while either is
    // left: after plus ends, the minus feed still holds it, and it goes dead when minus ends as
    // well. One side pumping again is enough to bring it back.
    const Step steps[] = {
        {"plus pumps", plus, true, true, false, true},
        {"plus ends: only the plus feed cut", plus, false, false, false, true},
        {"minus pumps", moins, true, false, true, true},
        {"minus ends: both cut", moins, false, false, false, false},
        {"either side brings it back", plus, true, true, false, true},
    };
    for (const Step& s : steps) {
        // Read before the action, so each row checks for exactly one new start of the hum, also
        // when the line was already live and one feed was merely cut.
        const int hums = ligne->hum_starts();
        if (s.start) s.chain->_on_zone_pompe_body_entered(h);
        else s.chain->_on_zone_pompe_body_exited(h);
        EXPECT_EQ(live("P1"), s.p1) << s.what;
        EXPECT_EQ(live("P2"), s.p2) << s.what;
        EXPECT_EQ(ligne->live(), s.line) << s.what;
        if (s.line) {
            EXPECT_EQ(ligne->hum_starts(), hums + 1) << s.what << ": restarted";
        }
    }
}

TEST_F(Network, CountersShowCountsAndCutShares) {
    ASSERT_TRUE(plus && moins);
    EXPECT_EQ(text("CPlus/Nombre_de_vote"), "0");
    // With no votes the total is 0, and the share must read 0% instead of coming from a division
    // by zero.
    EXPECT_EQ(text("CPlus/Pourcentage"), "0%");
    plus->_on_TimerVote_timeout();
    plus->_on_TimerVote_timeout();
    moins->_on_TimerVote_timeout();
    EXPECT_EQ(text("CPlus/Nombre_de_vote"), "2");
    // Two votes of three are 66.67%, shown cut to 66 and not rounded to 67, so the two counters
    // add up to 99. The bar is scaled by the exact third, not by the cut figure.
    EXPECT_EQ(text("CPlus/Pourcentage"), "66%");
    EXPECT_EQ(text("CMoins/Nombre_de_vote"), "1");
    EXPECT_EQ(text("CMoins/Pourcentage"), "33%");
    EXPECT_NEAR(node_as<Node2D>("CMoins/Barre")->get_scale().x, 1.0 / 3, 1e-9);
    // The vote timer ticks while the chain pumps.
    plus->_on_zone_pompe_body_entered(draw_hero());
    // Slightly more than one second of ticks, enough for a single vote: the count goes from the 2
    // made by hand to 3.
    step(62);
    EXPECT_EQ(node_as<game::compteur_vote>("CPlus")->vote_plus, 3);
}

TEST_F(Network, ARobotInThePumpZoneWalksUnderControlUntilItLeaves) {
    ASSERT_NE(plus, nullptr);
    auto* robot = node_as<DrawRobot>("Robot");
    // The robot is told to stop as it enters, and gets its own walk back through fin_controle_de_q
    // when it leaves.
    plus->_on_zone_pompe_body_entered(robot);
    EXPECT_EQ(robot->stops, 1);
    EXPECT_TRUE(plus->pompage_en_cours);
    plus->_on_zone_pompe_body_exited(robot);
    EXPECT_EQ(robot->releases, 1);
    // A followed robot leaving the zones keeps the chain on it.
    plus->_on_zone_entered(robot);
    // Leaving the zones does not clear the target here, unlike the older chain tested below, which
    // lets go of the hero.
    plus->_on_zone_exited(robot);
    EXPECT_EQ(plus->target(), robot);
}

TEST_F(Network, AFreedBodyCutsTheSideOnceAndTheChainGoesHome) {
    ASSERT_NE(plus, nullptr);
    auto* robot = node_as<DrawRobot>("Robot");
    plus->_on_zone_entered(robot);
    plus->_on_zone_pompe_body_entered(robot);
    // The robot is freed while it is both followed and pumped, and its pointer must not be used
    // after the next step. The chain has to notice the loss by itself, since no exit handler is
    // called here.
    robot->queue_free();
    step(30);
    // Thirty ticks pass after the loss, so a count of 1 shows that the cut is made once and not
    // repeated on every tick.
    EXPECT_EQ(plus->stop_pompage_calls(), 1);
    EXPECT_EQ(plus->target(), plus->get_node_or_null("Point_retour"));
    EXPECT_FALSE(live("P1"));
}

TEST_F(Network, TheStopDistanceIsMeasuredInTheLevel) {
    ASSERT_NE(plus, nullptr);
    Node2D* link = plus->final_link();
    DrawHero* h = draw_hero();
    // The chain stands at (5000, 3000), so local and level coordinates differ widely. Measured in
    // the level the hero is 100 px away, inside the 120 px stop distance; a mix of the two would
    // put him thousands of pixels off and the link would move.
    h->set_global_position(link->get_global_position() + Vector2{100, 0});
    plus->_on_zone_entered(h);
    const Vector2 before = link->get_global_position();
    step(10);
    EXPECT_EQ(link->get_global_position(), before) << "within 120 px: it waits";
    h->set_global_position(before + Vector2{300, 0});
    step(60);
    // At 50 px a second, 60 ticks bring the link 50 px closer. The gap shrinks from 300 to about
    // 250 px, still above 120, so the link moves for the whole second.
    EXPECT_NEAR(link->get_global_position().x - before.x, 50, 1.0) << "50 px a second toward him";
}

TEST_F(DrawingTest, TheBossChainKnocksTheFirstWallsAtEachLoop) {
    level(R"({"instance": "Objects/Cordes/Chaine_Aspire_Energie_V2boss", "name": "Boss"},
             {"type": "Test/DrawWall", "name": "Mur", "groups": ["beton_1er"]})");
    auto* boss = node_as<game::Chaine_Aspire_Energie_V2boss>("Boss");
    ASSERT_NE(boss, nullptr);
    // Made outside the level and put in the "ennemis" group by hand, because the boss chain picks
    // what it pumps by that group.
    DrawRobot pig;
    pig.add_to_group("ennemis");
    boss->_on_zone_pompe_body_entered(draw_hero());  // not of "ennemis": not pumped
    EXPECT_FALSE(boss->pompage_en_cours);
    boss->_on_zone_pompe_body_entered(&pig);
    EXPECT_TRUE(boss->pompage_en_cours);
    // One blow comes with each call: a knock on the wall, a dance and a small shake of the hero,
    // so two calls give two of each.
    boss->_on_sound_finished(2);
    boss->_on_sound_finished(2);
    EXPECT_EQ(node_as<DrawWall>("Mur")->knocks, 2);
    EXPECT_EQ(draw_hero()->dances, 2);
    EXPECT_EQ(draw_hero()->shakes, 2);
    // After a cut the blows go on until the body leaves.
    boss->stop_pompage();
    boss->_on_sound_finished(2);
    EXPECT_EQ(node_as<DrawWall>("Mur")->knocks, 3);
    // The blows are tied to the body being in the zone, not to the pumping: they outlast the cut
    // above and end here, so the count stays at 3.
    boss->_on_zone_pompe_body_exited(&pig);
    boss->_on_sound_finished(2);
    EXPECT_EQ(node_as<DrawWall>("Mur")->knocks, 3);
}

TEST_F(DrawingTest, TheOlderChainHangsOnPinnedLinksAndStaysWithinReach) {
    level(R"({"instance": "Objects/Lumieres/lumiere_chaine/Chaine_Aspire_Energie", "name": "C"})");
    auto* c = node_as<EnergyChain>("C");
    ASSERT_NE(c, nullptr);
    for (int i = 0; i < 5; ++i) {
        auto* link = node_as<Node2D>("C/Maillon" + std::to_string(i));
        ASSERT_NE(link, nullptr) << i;
        EXPECT_NE(node("C/Pin" + std::to_string(i)), nullptr) << i;
    }
    EXPECT_NE(node("C/PinFin"), nullptr);
    EXPECT_FALSE(c->is_following_player) << "follows nothing until a body touches its glue";
    DrawHero* h = draw_hero();
    // Far beyond the chain's reach, so the last link is drawn out to its limit and the 50 px bound
    // below is really tested.
    h->set_global_position({600, 0});
    c->_on_zone_entered(h);
    step(120);
    auto* fixed = node_as<Node2D>("C/chaine_maillon_fixe");
    const Vector2 d = c->final_link()->get_global_position() - fixed->get_global_position();
    // The distance is taken from the fixed link in level coordinates; the small margin allows for
    // floating-point rounding at full stretch.
    EXPECT_LE(std::sqrt(d.x * d.x + d.y * d.y), 50.0 + 1e-6);
    c->_on_zone_exited(h);
    EXPECT_FALSE(c->is_following_player);
    EXPECT_EQ(c->target(), nullptr);
}

TEST_F(DrawingTest, PanelShocksOnceAndItsButtonStartsAndPausesAGrid) {
    level(R"({"instance": "Objects/TableauElectrique/TableauElectrique", "name": "T"},
             {"instance": "Objects/TableauElectrique/TableauElectriqueBouton", "name": "B"},
             {"instance": "Objects/Conway_Game_Of_Life/Game_Of_Life", "name": "G"})");
    auto* panel = node_as<game::TableauElectrique>("T");
    auto* button = node_as<game::TableauElectriqueBouton>("B");
    auto* grid = node_as<game::LifeGrid>("G");
    ASSERT_TRUE(panel && button && grid);
    panel->_on_Area2D_body_entered(draw_hero());
    // A second contact must not shock again, and contact alone does not open the panel; that takes
    // ouvre_porte().
    panel->_on_Area2D_body_entered(draw_hero());
    EXPECT_EQ(draw_hero()->shocks, 1);
    EXPECT_FALSE(panel->isDoorOpen);
    panel->ouvre_porte();
    EXPECT_TRUE(panel->isDoorOpen);
    button->_on_Area2D_body_entered(grid);
    EXPECT_TRUE(grid->playing);
    // Comes in the same tick as the start and is ignored by the cooldown, so the grid keeps
    // running although the body has left. The same call pauses it 70 ticks later.
    button->_on_Area2D_body_exited(grid);
    EXPECT_TRUE(grid->playing) << "cooldown";
    step(70);
    button->_on_Area2D_body_exited(grid);
    EXPECT_FALSE(grid->playing);
}

}  // namespace
}  // namespace mir::test
