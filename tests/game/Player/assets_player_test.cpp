// The lighter hero form: what it does differently from the hero, and that it moves the same.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/log.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/timer.h"
#include "game/Player/Assets/Player.h"
#include "hero_fixture.h"

using namespace mir;
using namespace mir::test;
using game::Player;
using game::PlayerAssets;

namespace {

class AssetsHero : public HeroTest {
protected:
    // The fixture's level with the lighter form in place of the hero.
    PlayerAssets* form_level(const std::string& extra = "", Vector2 at = {0, -12}, int settle = 10) {
        // Counts up over the whole run, since one test may load several levels and each is
        // registered in the library under its name.
        static int n = 0;
        std::string name = "Test/AssetsHeroLevel" + std::to_string(++n);
        std::string text =
            R"({"root": {"type": "Node2D", "name": "Niveau", "children": [)" + box("Sol", -2000, 0, 2000, 40);
        // The extra nodes go between the floor and the hero as ready JSON, with the joining comma
        // added only when there are some.
        if (!extra.empty()) text += ",\n" + extra;
        text += ",\n" + inst("Player/Assets/Player", "Player", at) + "]}}";
        SceneLibrary::get().add_virtual(name, text);
        Node* root = load_level(name);
        EXPECT_NE(root, nullptr);
        // Without a root F is null. The EXPECT that follows reports it but doesn't stop the test.
        F = root ? root->get_node_as<PlayerAssets>("Player") : nullptr;
        EXPECT_NE(F, nullptr);
        // The hero is placed above the floor; these frames let him come to rest before a test
        // acts.
        step(settle);
        return F;
    }
    // Read by property name, as a script would, so this also checks the form's own numbering and
    // not just a C++ member.
    int64_t form_state() const { return F->get("state").as_int(); }
    int64_t form_look() const { return F->get("apparence").as_int(); }

    // Points into the level loaded last; form_level() sets it anew each time, so a pointer kept
    // from before must not be used.
    PlayerAssets* F = nullptr;
};

}  // namespace

TEST_F(AssetsHero, JumpHeightIsTheHerosOwn) {
    for (bool hold : {true, false}) {
        SCOPED_TRACE(hold);
        level();
        // Measured before form_level() replaces the level that P lives in; only the number is
        // carried over.
        double hero = peak_rise(P, hold);
        form_level();
        EXPECT_NEAR(peak_rise(F, hold), hero, 1e-6);
        // About -426.67, upwards being negative.
        EXPECT_DOUBLE_EQ(F->jump_velocity, -2.0 * 64.0 / 0.3);
    }
}

TEST_F(AssetsHero, EveryDescentIsFallWithNoLanding) {
    form_level();
    tap("jump");
    step(2);
    EXPECT_EQ(F->jump_left, 1);
    EXPECT_EQ(form_state(), PlayerAssets::Jump);
    // Waits until he is well into the descent, past the slow top of the jump.
    step_until([&] { return F->velocity.y > 50; }, 60);
    step(1);
    // One jump left, and still a fall: its own numbering through the property and the query.
    EXPECT_EQ(form_state(), PlayerAssets::Fall);
    EXPECT_EQ(F->get_state(), PlayerAssets::Fall);
    EXPECT_EQ(F->call("get_state").as_int(), PlayerAssets::Fall);
    EXPECT_TRUE(F->running(PlayerAssets::T_TimerChute)) << "the fall timer starts on a first-jump descent";
    // Straight from the fall to standing: no landing state between.
    int64_t before_landing = -1;
    step_until(
        [&] {
            // Overwritten in every airborne frame, so it ends up holding the last state before the
            // floor. It would stay at -1, which no check accepts, if he were never seen in the
            // air.
            if (!F->is_on_floor()) before_landing = form_state();
            return F->is_on_floor();
        },
        120);
    EXPECT_EQ(before_landing, PlayerAssets::Fall);
    step(1);
    EXPECT_EQ(form_state(), PlayerAssets::Idle);
    // Two frames more, in case a landing state came late.
    step(2);
    EXPECT_EQ(form_state(), PlayerAssets::Idle);
    EXPECT_FALSE(F->running(PlayerAssets::T_TimerChute));
}

TEST_F(AssetsHero, GlideSinksAtATwentiethOfFallGravityWithJumpOnly) {
    struct Case {
        const char* name;
        const char* hold1;
        const char* hold2;
        bool umbrella;
        bool glides;
    };
    for (Case c :
         {Case{"jump", "jump", nullptr, false, true}, Case{"umbrella, jump and down", "jump", "down", true, true},
          Case{"up alone", "up", nullptr, false, false}}) {
        SCOPED_TRACE(c.name);
        form_level();
        if (c.umbrella) {
            global->add_item("parapluie");
            global->selected_item = "Parapluie";
            step();
            ASSERT_EQ(form_look(), PlayerAssets::Parapluie);
        }
        // Every case takes off with the jump key; what is held afterwards is what differs.
        press("jump");
        step(2);
        // "up alone" has to let go of jump here, or the jump key would still be held and the glide
        // could come from it.
        if (std::string(c.hold1) != "jump") release("jump");
        press(c.hold1);
        if (c.hold2) press(c.hold2);
        ASSERT_GE(step_until([&] { return F->velocity.y > 20; }, 90), 0);
        // A few frames beyond the threshold, so that the state has settled before it is read.
        step(3);
        if (c.glides) {
            EXPECT_EQ(form_state(), PlayerAssets::Glide);
            // One twentieth of the fall gravity, asked for while gliding; the same call in another
            // state may answer differently.
            EXPECT_DOUBLE_EQ(F->get_gravity(), F->fall_gravity / 20.0);
            EXPECT_NEAR(F->velocity.y, 52.24, 0.01);
        } else {
            EXPECT_EQ(form_state(), PlayerAssets::Fall);
        }
        // Let go of everything, or a held key would carry over into the next case.
        release(c.hold1);
        if (c.hold2) release(c.hold2);
        release("jump");
    }
}

TEST_F(AssetsHero, UpJumpsOnlyAgainstAWall) {
    for (bool wall : {true, false}) {
        SCOPED_TRACE(wall);
        // The wall begins 30 px to the right of the start and stands 200 px high. Without it he
        // simply runs on over the long floor.
        form_level(wall ? box("Mur", 30, -200, 60, 0) : "");
        press("right");  // held: pushing against the wall
        step(40);
        ASSERT_TRUE(F->is_on_floor());
        // Checks the setup itself: "up" proves nothing unless he touches the wall in one case and
        // not in the other.
        EXPECT_EQ(F->is_on_wall(), wall);
        tap("up");
        step(1);
        // A negative y velocity is a rise, so this asks for a jump with the wall and for none
        // without it.
        EXPECT_EQ(F->velocity.y < 0, wall);
        release("right");
    }
}

TEST_F(AssetsHero, AnswersOnlyItsOwnVerbs) {
    form_level();
    for (const char* verb :
         {"death", "teleport", "roundup", "electrocute", "implantation", "petrocontact", "petrocontact_stop",
          "Arrosoir", "force_jump", "boost", "check_abilities", "has_item", "initialize", "in_water", "is_player",
          "get_state", "get_gravity", "calculate_gravity_normal", "calculate_wind"})
        EXPECT_TRUE(F->has_method(verb)) << verb;
    for (const char* verb :
         {"Pause_post_dialogue", "impact", "MasqueObligatoire", "evanoui", "BainddAcide", "Ecrasement", "feu",
          "Mange_tomate", "acide", "get_zone_retour_plus_proche", "Telepuce", "Mode_Radio_Cassettte_ON",
          "mirdolan_danse_boom", "apply_shake", "move_camera_up_and_zoom", "_on_TimerRetourCassette_timeout"})
        EXPECT_FALSE(F->has_method(verb)) << verb;
    EXPECT_FALSE(F->has_property("is_impacted"));
    // A timer the form doesn't have reads as null, which is how the missing features are
    // recognised.
    EXPECT_EQ(F->timer(PlayerAssets::T_TimerPause), nullptr) << "no pause after dialogs";
    EXPECT_EQ(F->timer(PlayerAssets::T_TimerInvincible), nullptr) << "no invincibility";
}

TEST_F(AssetsHero, SicknessEndsInAWalkAndASecondSprayKills) {
    form_level();
    F->roundup();
    step(2);
    EXPECT_EQ(form_state(), PlayerAssets::Mort);
    EXPECT_EQ(form_look(), PlayerAssets::Malade);
    EXPECT_EQ(global->current_coins, 3) << "a first spray is free";
    // Stopped before its handler is called by hand, so that the timer can't end the sickness a
    // second time.
    F->timer(PlayerAssets::T_MaladeTimer)->stop();
    F->_on_MaladeTimer_timeout();
    EXPECT_FALSE(F->mort);
    EXPECT_EQ(form_look(), PlayerAssets::Normal);
    EXPECT_EQ(F->anim_state(), "walk");
    step(2);

    // The second spray comes after the first sickness has ended, so it is the count kept from
    // before that makes it deadly.
    F->roundup();
    step(2);
    EXPECT_EQ(form_look(), PlayerAssets::Roundup);
    EXPECT_TRUE(F->mort);
    // Long enough for a loss repeated each frame to show: the coins must go from 3 to 2 and no
    // further.
    step(120);
    EXPECT_EQ(global->current_coins, 2) << "a coin, once";
    EXPECT_EQ(global->vie, 3);
    EXPECT_EQ(F->roundup_count, 2) << "the count stays";
    EXPECT_TRUE(F->running(PlayerAssets::T_TimerMort)) << "held while the look lasts";
}

TEST_F(AssetsHero, TimerMortEndOnlyCountsLives) {
    // A return point 600 px to the left of the hero: if he were sent back to it, his position
    // would give it away.
    form_level(inst("Objects/Zone_Retour/Zone_Retour", "A", {-600, -24}));
    tree->current_scene()->get_node("A")->add_to_group("zone_retour");
    Vector2 at = F->get_global_position();
    F->petrocontact();
    // Starts listening before the death, so that no message is missed.
    LogCapture log;
    step_until([&] { return F->mort; }, 200);
    step(2);
    EXPECT_EQ(global->current_coins, 2);
    ASSERT_TRUE(F->running(PlayerAssets::T_TimerMort));
    // The timer is seen running first; otherwise this wait could be met by a timer that never
    // started.
    step_until([&] { return !F->running(PlayerAssets::T_TimerMort); }, 200);
    step(2);
    EXPECT_TRUE(log.contains("vie=3"));
    EXPECT_TRUE(F->mort) << "no respawn";
    // Within 1 px of where he stood before, and so nowhere near the return point at -600.
    EXPECT_NEAR(F->get_global_position().x, at.x, 1.0);
    EXPECT_FALSE(F->running(PlayerAssets::T_TimerInvincible));
    EXPECT_TRUE(F->is_in_group("player"));
}

TEST_F(AssetsHero, PlantingTakesOneSeedAndEndsAtOnce) {
    form_level();
    global->add_item_graine("fleur");
    global->add_item_graine("tomate");
    // Two different seeds share the one count, which is what planting draws on.
    ASSERT_EQ(global->get_item_count("graine"), 2);
    global->selected_item = "Graine";
    step();
    tap("action");
    EXPECT_EQ(global->get_item_count("graine"), 1);
    // Already over after the single tap, with no planting state to wait for.
    EXPECT_FALSE(F->action);
    EXPECT_EQ(form_state(), PlayerAssets::Idle);
    EXPECT_FALSE(F->get_node_as<Node2D>("Sprite/colision_main")->is_visible());
    int dahlias = 0;
    // Looks among the hero's siblings, since the plant is added to the level and not to the hero,
    // and knows it by its scene path.
    for (Node* n : F->get_parent()->get_children()) dahlias += n->scene_file_path() == "Objects/Plantes/Dahlia";
    EXPECT_EQ(dahlias, 1) << "the dahlia planted beside the hero";
    // Half a second more, to show that no late action starts.
    step(30);
    EXPECT_EQ(form_state(), PlayerAssets::Idle);
}

TEST_F(AssetsHero, LookFromTheSelection) {
    struct Case {
        const char* selected;
        const char* owned;
        // What the hero owns, or null for nothing. The pairs with and without it show that a
        // selected tool changes the look only when owned.
        int64_t before;
        int64_t after;
    };
    // Three outcomes: a tool with its own look puts it on, "Main" and owned seeds return to
    // Normal, and the rest keep the look he had. "Cassette" keeps it even when owned.
    const Case cases[] = {
        {"Arrosoir", "arrosoir", PlayerAssets::Normal, PlayerAssets::Arroseur},
        {"Arrosoir", nullptr, PlayerAssets::Combinaison, PlayerAssets::Combinaison},
        {"Main", nullptr, PlayerAssets::Parapluie, PlayerAssets::Normal},
        {"Graine", "graine", PlayerAssets::Parapluie, PlayerAssets::Normal},
        {"Graine", nullptr, PlayerAssets::Parapluie, PlayerAssets::Parapluie},
        {"Parapluie", "parapluie", PlayerAssets::Normal, PlayerAssets::Parapluie},
        {"Combinaison", "combinaison", PlayerAssets::Normal, PlayerAssets::Combinaison},
        {"Cassette", "cassette", PlayerAssets::Parapluie, PlayerAssets::Parapluie},
        {"Bouche", nullptr, PlayerAssets::Combinaison, PlayerAssets::Combinaison},
    };
    form_level();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.selected) + (c.owned ? " owned" : ""));
        // All cases share one level, so the inventory, the selection and the look are each set
        // again, or one case would leak into the next.
        global->inventory = Dictionary();
        if (c.owned) global->inventory.set(c.owned, 1);
        global->selected_item = c.selected;
        // Set last, just before the step, so the look read afterwards is the result of one frame's
        // choice from this starting point.
        F->set("apparence", c.before);
        step();
        EXPECT_EQ(form_look(), c.after);
    }
}
