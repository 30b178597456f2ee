// Damage verbs, their looks and costs, getting up in place, respawn at the return point.
#include <gtest/gtest.h>

#include <functional>

#include "engine/anim/animation_player.h"
#include "engine/scene/timer.h"
#include "hero_fixture.h"

using namespace mir;
using namespace mir::test;
using game::Player;

namespace {

class Damage : public HeroTest {
protected:
    // A level with two return points: A far left (in the group from the start) and B at x 600.
    void setup() {
        // The hero starts at x 0, nearer to B (600 px) than to A (900 px). A respawn at -900
        // therefore shows that membership of the group decides, not distance alone.
        level(inst("Objects/Zone_Retour/Zone_Retour", "A", {-900, -24}, "") + ",\n" +
                  inst("Objects/Zone_Retour/Zone_Retour", "B", {600, -24}),
              {0, -11.1});
        tree->current_scene()->get_node("A")->add_to_group("zone_retour");
    }
    Timer* t(Player::TimerId id) { return P->timer(id); }
};

}  // namespace

// Runs one row per way of being hurt, in a fresh level with three coins and three lives, and
// checks the look, the cost and where the hero gets up. Cost and ending are separate:
// accident_de_la_route takes one coin and no life, yet ends in a respawn.
TEST_F(Damage, VerbTable) {
    enum End { InPlace, Respawn };
    struct Case {
        const char* name;
        std::function<void(Player*)> hit;
        int64_t look;
        int coins;  // coins lost
        int lives;  // lives lost
        End end;
    };
    const std::vector<Case> cases = {
        {"electrocute", [](Player* p) { p->electrocute(); }, Player::Electrocute, 1, 0, InPlace},
        {"Ecrasement", [](Player* p) { p->Ecrasement(); }, Player::Ecrase, 0, 1, Respawn},
        {"BainddAcide", [](Player* p) { p->BainddAcide(); }, Player::BainAcide, 0, 1, Respawn},
        {"accident_de_la_route", [](Player* p) { p->accident_de_la_route(); }, Player::Ecrase_voiture, 1, 0, Respawn},
        {"accident_de_velo", [](Player* p) { p->accident_de_velo(); }, Player::Pantin, 1, 0, InPlace},
        {"se_fait_manger", [](Player* p) { p->se_fait_manger(); }, Player::Invisible, 1, 0, InPlace},
        {"evanoui", [](Player* p) { p->evanoui(); }, Player::Evanoui, 1, 0, InPlace},
        {"impact",
         [](Player* p) {
             p->impact({-100, -50});
         },
         Player::Peur, 1, 0, InPlace},
        {"roundup twice",
         [](Player* p) {
             // The first spray puts the hero down sick. Clearing mort and stopping the sickness
             // timer lets the second one land at once instead of after the recovery.
             p->roundup();
             p->mort = false;
             p->timer(Player::T_MaladeTimer)->stop();
             p->roundup();
         },
         Player::Roundup, 0, 1, Respawn},
        {"acide", [](Player* p) { p->acide(); }, Player::Roundup, 0, 1, Respawn},
        {"impact_cd twice",
         [](Player* p) {
             // Without the push of impact in between, the first hit does not put the hero down, so
             // the second is counted at once.
             p->impact_cd();
             p->impact_cd();
         },
         Player::Cdrom, 0, 1, Respawn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setup();
        // The purse and the lives are reset per row, because the previous row has spent some of
        // them.
        global->current_coins = 3;
        global->vie = 3;
        Vector2 at = P->get_global_position();
        c.hit(P);
        // A verb's look drives one dead frame; the run-time checks set theirs during the frame.
        bool seen = P->apparence == c.look;
        step(1);
        seen = seen || P->apparence == c.look;
        EXPECT_TRUE(seen);
        step(1);
        EXPECT_TRUE(P->mort);
        // Losing a life refills the purse to four, whatever was in it. Electrocution gives 3 - 1 =
        // 2 coins and three lives; Ecrasement gives four coins and two lives.
        EXPECT_EQ(global->current_coins, c.lives ? 4 : 3 - c.coins);
        EXPECT_EQ(global->vie, 3 - c.lives);
        step(60 * 4);
        EXPECT_FALSE(P->mort);
        EXPECT_TRUE(P->is_visible());
        // Checked again after the recovery, so a cost charged on a later frame would show.
        EXPECT_EQ(global->current_coins, c.lives ? 4 : 3 - c.coins) << "each hit costs once";
        if (c.end == Respawn) {
            EXPECT_NEAR(P->get_global_position().x, -900, 1.0) << "at the active return point";
        } else {
            // Getting up in place still allows some drift, since impact throws the hero before he
            // recovers; 80 px covers it.
            EXPECT_NEAR(P->get_global_position().x, at.x, 80.0);
            EXPECT_TRUE(P->is_in_group("player"));
        }
    }
}

TEST_F(Damage, BlindingCostsACoinAndKeepsTheHeroSteerable) {
    setup();
    P->aveugle();
    // The hero begins with three coins, so one loss leaves two.
    EXPECT_EQ(global->current_coins, 2);
    EXPECT_FALSE(P->mort);
    EXPECT_TRUE(P->aveugler);
    P->aveugle();  // while blind: no further cost
    EXPECT_EQ(global->current_coins, 2);
    step(60 * 3);
    EXPECT_FALSE(P->aveugler);
}

TEST_F(Damage, FirstWeedkillerSprayOnlySickens) {
    setup();
    P->roundup();
    step(2);
    // The sick hero shares the Mort state with real deaths, but neither a coin nor a life is
    // taken. State and cost have to be read separately.
    EXPECT_EQ(P->apparence, Player::Malade);
    EXPECT_EQ(P->state, Player::Mort);
    EXPECT_EQ(global->current_coins, 3);
    step(60 * 3);
    EXPECT_FALSE(P->mort);
    EXPECT_EQ(global->vie, 3);
}

TEST_F(Damage, AcidRainOnTheUmbrellaOnlyRains) {
    setup();
    global->add_item("parapluie");
    global->selected_item = "Parapluie";
    // The look follows the selected item over the next frames. The test requires the umbrella look
    // before the rain falls, because the protection is checked with it in place.
    step(2);
    ASSERT_EQ(P->apparence, Player::Parapluie);
    P->acide();
    EXPECT_FALSE(P->mort);
    // The rain also leaves the spray count alone, so a sheltered hero gets no nearer to the lethal
    // second dose.
    EXPECT_EQ(P->roundup_count, 0);
}

TEST_F(Damage, ProjectileWithOneCoinFaintsAndLosesALife) {
    setup();
    global->current_coins = 1;
    // With one coin left the projectile causes a faint instead of a push. That faint takes the
    // last coin, which costs a life (3 to 2) and refills the purse to four.
    P->impact({50, 0});
    EXPECT_FALSE(P->is_impacted);
    EXPECT_EQ(P->apparence, Player::Evanoui);
    step(2);
    EXPECT_EQ(global->vie, 2);
    EXPECT_EQ(global->current_coins, 4);
}

TEST_F(Damage, KnockbackMovesAndEnds) {
    setup();
    Vector2 at = P->get_global_position();
    P->impact({-200, -100});
    EXPECT_TRUE(P->is_impacted);
    step_until([&] { return !P->is_impacted; }, 120);
    EXPECT_FALSE(P->is_impacted);
    EXPECT_LT(P->get_global_position().x, at.x - 20);
}

// A knockback cut short by TimerImpact leaves the hero moving on the way he was thrown, whichever
// way gravity points: toward +x or -x (his frame turned a quarter) and, as a check, downward.
TEST_F(Damage, KnockbackLeftoverKeepsItsWayUnderATurnedGravity) {
    for (Vector2 g : {Vector2{1, 0}, Vector2{-1, 0}, Vector2{0, 1}}) {
        SCOPED_TRACE(g.x);
        // Starting 2000 px above the floor with a single settling frame keeps the hero in the air,
        // so contact with the ground cannot end the knockback.
        level("", {0, -2000}, 1);
        global->current_coins = 3;  // each hit costs one
        // The direction goes into both the influence table and gravity_normal, so the push that
        // follows already meets the turned gravity.
        P->gravity_influence.set("test", Array{Value(int64_t(0)), Value(g)});
        P->gravity_normal = g;
        // The force is very large so that speed is still left when the timer cuts the knockback
        // off; a weak push might fade out first.
        P->impact({-8000, 0});
        ASSERT_TRUE(P->is_impacted);
        ASSERT_GE(step_until([&] { return !P->is_impacted; }, 120), 0);
        ASSERT_FALSE(P->running(Player::T_TimerImpact)) << "ended by the timer, with speed left";
        double x = P->get_global_position().x;
        step(1);
        // More than 1 px in one frame is more than 60 px/s, so the leftover speed kept its
        // direction in world space rather than being turned with the hero's frame.
        EXPECT_LT(P->get_global_position().x, x - 1.0);
    }
}

TEST_F(Damage, ThirdMaskFaintsTwice) {
    setup();
    global->current_coins = 5;
    for (int i = 0; i < 2; ++i) {
        P->Cado_Masque();
        EXPECT_EQ(P->apparence, Player::Masque);
        // Stopping the timer and calling its handler ends the mask at once. If the timer were left
        // running, it could fire a second time later.
        t(Player::T_TimerMasque)->stop();
        P->_on_TimerMasque_timeout();
        step(2);
        EXPECT_FALSE(P->mort);
    }
    EXPECT_EQ(global->current_coins, 5) << "masks below the third are free";
    P->Cado_Masque();
    t(Player::T_TimerMasque)->stop();
    P->_on_TimerMasque_timeout();
    // The third mask to run out causes the faint directly in the handler, before any frame passes.
    EXPECT_EQ(P->apparence, Player::Evanoui);
    step(2);
    // The second faint follows within these five seconds, which brings the purse from 5 to 3
    // before the hero is up again.
    step(60 * 5);
    EXPECT_EQ(global->current_coins, 3) << "two faints, two coins";
    EXPECT_FALSE(P->mort);
}

TEST_F(Damage, HeadFireBurnsOutForTwoCoins) {
    setup();
    P->feu();
    EXPECT_TRUE(P->running(Player::T_TimerFeu));
    // Ten seconds in all cover the fire and the recovery. Both coins are gone by then: 3 - 2 = 1.
    step(60 * 7);
    step(60 * 3);
    EXPECT_EQ(global->current_coins, 1);
    EXPECT_FALSE(P->mort);
}

TEST_F(Damage, HeadFirePutOutCostsNothing) {
    setup();
    P->feu();
    P->soufleur_de_feu();
    // Fourteen seconds outlast the ten in which an unquenched fire takes its two coins, so a fire
    // that was still burning would show in the purse.
    step(60 * 14);
    EXPECT_EQ(global->current_coins, 3);
}

TEST_F(Damage, OilSoaksAfterItsTimer) {
    setup();
    P->petrocontact();
    step(60 * 2);
    EXPECT_TRUE(P->mort);
    EXPECT_EQ(global->current_coins, 2);
    // The running TimerMort tells this ending apart from getting up in place, which the coin count
    // alone could not.
    EXPECT_TRUE(P->running(Player::T_TimerMort)) << "oil ends in a respawn";
    P->petrocontact_stop();
}

TEST_F(Damage, PrendCherTurnsTheRecoveryIntoAFaint) {
    setup();
    // Set before the hit, it changes how that hit ends: the shock takes the first coin (3 to 2),
    // then the hero faints instead of getting up and loses another (2 to 1).
    P->prend_cher();
    P->electrocute();
    step(2);
    EXPECT_EQ(global->current_coins, 2);
    step_until([&] { return P->apparence == Player::Evanoui; }, 300);
    step(2);
    EXPECT_EQ(global->current_coins, 1);
}

TEST_F(Damage, RespawnAtLastTouchedPointAndInvincibility) {
    setup();
    // Touch B: it becomes the only member of "zone_retour".
    P->set_position({600, -11.1});
    step(3);
    // A group of one proves that touching B also removed A, which setup had put there.
    ASSERT_EQ(group("zone_retour").size(), 1u);
    EXPECT_EQ(group("zone_retour")[0]->get_name(), "B");
    EXPECT_EQ(P->get_zone_retour_plus_proche()->get_name(), "B");
    // A is 50 px away and B 1450 px, so a respawn at 600 can only come from the active point.
    P->set_position({-850, -11.1});  // A is much closer now, but no longer active
    step(2);
    P->Ecrasement();
    step(2);
    step_until([&] { return !P->mort; }, 300);
    EXPECT_NEAR(P->get_global_position().x, 600, 1.0);
    EXPECT_FALSE(P->is_in_group("player")) << "out of the group while invincible";
    step(60 * 3);
    EXPECT_TRUE(P->is_in_group("player"));
}

TEST_F(Damage, NoReturnPointRevivesInPlace) {
    level();
    Vector2 at = P->get_global_position();
    P->Ecrasement();
    step(2);
    step_until([&] { return !P->mort; }, 300);
    EXPECT_NEAR(P->get_global_position().x, at.x, 1.0);
    // Reviving without a return point puts the hero in the group at once, unlike a respawn, which
    // keeps him out for a while.
    EXPECT_TRUE(P->is_in_group("player"));
}

TEST_F(Damage, LastLifeGoneStaysDown) {
    setup();
    global->vie = 1;
    P->Ecrasement();
    // Four seconds were enough for the recoveries in VerbTable, so a hero still down here is not
    // coming back.
    step(60 * 4);
    EXPECT_TRUE(P->mort);
    EXPECT_EQ(global->vie, 0);
}

TEST_F(Damage, FallDeathRespawnsWithoutDyingAgain) {
    setup();
    P->set_position({0, -3000});
    step(2);
    P->jump_left = 0;  // both jumps spent: the descent is a Fall
    ASSERT_GE(step_until([&] { return P->mort; }, 300), 0);
    EXPECT_EQ(P->apparence, Player::Ecrase);
    step_until([&] { return !P->mort; }, 300);
    // The extra second lets him settle at the return point. If the long fall still counted there,
    // landing would kill him again and leave one life instead of two.
    step(60);
    EXPECT_FALSE(P->mort);
    EXPECT_EQ(global->vie, 2);
}

TEST_F(Damage, EatingRecoversAtTheEndOfTheMeal) {
    setup();
    P->Mange_tomate();
    // A meal uses the same mort flag as a death to hold the hero still, so mort alone does not
    // mean that he was hurt.
    EXPECT_TRUE(P->mort);
    step(2);
    EXPECT_EQ(P->anim_state(), "mange_tomate");
    step(90);
    EXPECT_FALSE(P->mort);
}

TEST_F(Damage, ImplantWalksRight) {
    setup();
    global->selected_item = "Parapluie";  // keeps the implant look
    P->implantation();
    step(30);
    EXPECT_EQ(P->apparence, Player::Implante);
    // No direction is pressed, so the speed to the right comes from the implant itself.
    EXPECT_GT(P->velocity.x, 10);
}

TEST_F(Damage, EatingWithoutItsAnimationRecoversAtOnce) {
    struct Case {
        const char* name;
        void (*eat)(Player*);
    };
    const Case cases[] = {
        {"tomate", [](Player* p) { p->Mange_tomate(); }},
        {"carotte", [](Player* p) { p->Mange_carotte(); }},
        {"ronce", [](Player* p) { p->Mange_ronce(); }},
        {"gelule", [](Player* p) { p->Mange_gelule(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setup();
        global->current_coins = 3;
        // A scene whose animation player has none of the meals: no end would ever come.
        P->get_node_as<AnimationPlayer>("AnimationPlayer")->set_library("");
        c.eat(P);
        // Checked before any frame runs: the meal has to release the hero within the call, as
        // there is no animation end to wait for.
        EXPECT_FALSE(P->mort);
        step(60 * 3);
        EXPECT_FALSE(P->mort);
        EXPECT_EQ(global->current_coins, 3) << "eating costs nothing";
        // A hero already down is not got up by a meal.
        P->electrocute();
        c.eat(P);
        EXPECT_TRUE(P->mort);
        // The electrocuted look must survive, so the meal is refused outright and does not replace
        // the state he is in.
        EXPECT_EQ(P->apparence, Player::Electrocute);
    }
}

TEST_F(Damage, ForcedMaskKnocksBackAtTwiceTheForce) {
    setup();
    Vector2 at = P->get_global_position();
    P->MasqueObligatoire({-120, -40});
    EXPECT_EQ(P->apparence, Player::Masque);
    EXPECT_TRUE(P->musele);
    EXPECT_FALSE(P->mort) << "masked, not down";
    EXPECT_TRUE(P->running(Player::T_TimerMasque));
    EXPECT_TRUE(P->is_impacted);
    // Both components are doubled: -120 becomes -240 and -40 becomes -80.
    EXPECT_NEAR(P->impact_velocity.x, -240, 1e-9);
    EXPECT_NEAR(P->impact_velocity.y, -80, 1e-9);
    EXPECT_DOUBLE_EQ(P->shake_strength, P->randomStrength) << "a full shake";

    // While the mask is on a second one does nothing: same knockback, same mask time.
    step(30);
    double left = t(Player::T_TimerMasque)->get_time_left();
    // The knockback has changed over the 30 frames, so its current value is sampled. No frame runs
    // before the comparison, which makes equality exact; an accepted second mask would give 1000.
    Vector2 kick = P->impact_velocity;
    P->MasqueObligatoire({500, 0});
    EXPECT_DOUBLE_EQ(t(Player::T_TimerMasque)->get_time_left(), left);
    EXPECT_EQ(P->impact_velocity.x, kick.x);

    step_until([&] { return !P->is_impacted; }, 120);
    EXPECT_LT(P->get_global_position().x, at.x - 30) << "pushed the way of the force";
    EXPECT_EQ(global->current_coins, 3);
}

TEST_F(Damage, ForcedMaskAlsoMuzzlesAHeroWhoIsDown) {
    setup();
    P->evanoui();
    // Being down does not stop this mask as it stops a meal: it replaces the fainting look,
    // muzzles the hero and still pushes him.
    P->MasqueObligatoire({0, -100});
    EXPECT_TRUE(P->musele);
    EXPECT_EQ(P->apparence, Player::Masque);
    EXPECT_TRUE(P->is_impacted);
}

TEST_F(Damage, CdromHitsFrightenThenKill) {
    setup();
    // A thrown CD-ROM counts its hit, then pushes.
    auto cd_hit = [&] {
        P->impact_cd();
        P->impact({360.555, 0});
    };
    cd_hit();
    EXPECT_EQ(P->cd_dans_ta_face, 1);
    EXPECT_EQ(P->apparence, Player::Peur);
    EXPECT_TRUE(P->mort);
    EXPECT_TRUE(P->is_impacted);
    step(2);
    EXPECT_EQ(global->current_coins, 2) << "fear costs a coin";
    EXPECT_EQ(global->vie, 3);
    cd_hit();  // while frightened: neither counted nor pushed again
    EXPECT_EQ(P->cd_dans_ta_face, 1);
    ASSERT_GE(step_until([&] { return !P->mort; }, 120), 0) << "up again in place";
    EXPECT_FALSE(P->is_impacted);

    cd_hit();
    EXPECT_EQ(P->cd_dans_ta_face, 2);
    // impact_cd has already put the hero down at the second count, so the impact right after it
    // finds him down and adds no push.
    EXPECT_FALSE(P->is_impacted) << "the second hit does not push";
    step(2);
    EXPECT_EQ(P->state, Player::Mort);
    EXPECT_EQ(global->vie, 2) << "the second hit costs a life";
    // Dying clears the count, so the next CD-ROM after the respawn is a first hit again.
    EXPECT_EQ(P->cd_dans_ta_face, 0);
    P->impact_cd();  // down: not counted
    EXPECT_EQ(P->cd_dans_ta_face, 0);
    ASSERT_GE(step_until([&] { return !P->mort; }, 300), 0);
    EXPECT_NEAR(P->get_global_position().x, -900, 1.0) << "respawned";
    EXPECT_EQ(global->vie, 2);
}
