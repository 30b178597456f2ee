// The viruses, the factory door and the tentacle: the damage table, the mask sequence, the ball
// righting itself and leaving angry, the behaviour draws on and off screen, the waves, one chip
// however many deaths, the ring of masks, the big virus's differences and probes, the slow ball
// waiting once for its bounce sound, the door's single virus and the tentacle.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

#include "enemy_fixture.h"
#include "engine/os/random.h"
#include "engine/physics/collision_object_2d.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Mob/Covid.h"
#include "game/Mob/TentaculeCovid.h"
#include "game/World/decors/usine/PorteUsine.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir {
namespace {

using game::Covid;
constexpr double kFrame = 1.0 / 60;

// Each call to virus() builds a level through enemies() and looks the virus up by name afterwards,
// so a test that loops has to use the pointer from its latest call.
class VirusTest : public test::EnemyTest {
protected:
    // By default the virus stands 250 px to the right of the hero; tests that care about aim or
    // about falling pass their own positions.
    Covid* virus(const char* scene = game::names::kVirus, Vector2 at = {-100, -8}, Vector2 hero_at = {-350, -40}) {
        enemies(RobotTest::at(scene, "Virus", at), hero_at);
        return get<Covid>("Virus");
    }
    // Looks at the direct children of the tree's root, not inside the level, since that is where
    // fired masks are expected. Nodes already queued for deletion are skipped, so a mask dismissed
    // by one check is not counted by the next. The cast is unchecked: the scene path given must
    // have a Node2D at its top.
    std::vector<Node2D*> in_root(const std::string& scene) {
        std::vector<Node2D*> out;
        for (Node* n : tree->root()->get_children())
            if (n->scene_file_path() == scene && !n->is_queued_for_deletion()) out.push_back(static_cast<Node2D*>(n));
        return out;
    }
    static std::string anim(Covid* v) { return game::util::current_animation(v, "AnimationPlayer"); }
    static Color tint(Covid* v) { return v->get_node_as<CanvasItem>("Sprite")->modulate; }
};

// A mask or a stomp costs 1 life and the umbrella 0.5. Starting from 0.5, the umbrella leaves
// exactly 0 and that already kills, while a mask leaves -0.5: the count is not clamped. A blow
// that kills must not also leave the virus a ball.
TEST_F(VirusTest, DamageTable) {
    struct Row {
        const char* blow;
        double lives;
        double left;  // lives after it
        bool ball, dies;
    };
    const Row rows[] = {
        {"mask", 5, 4, true, false},      {"stomp", 5, 4, true, false},      {"umbrella", 5, 4.5, false, false},
        {"mask", 0.5, -0.5, false, true}, {"stomp", 0.5, -0.5, false, true}, {"umbrella", 0.5, 0, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.blow) + " from " + std::to_string(row.lives));
        Covid* v = virus();
        v->vie = row.lives;
        const std::string b = row.blow;
        if (b == "mask") v->MasqueObligatoire({100, 0});
        else if (b == "stomp") v->_on_ZoneTete_body_entered(enemy_hero());
        else v->coup_parapluie();
        // One frame has to pass before counting, because the ring of masks is added at the end of
        // the frame.
        step(1);
        EXPECT_DOUBLE_EQ(v->vie, row.left);
        EXPECT_EQ(v->Mode_BALLE, row.ball);
        EXPECT_EQ(v->dead, row.dies);
        if (row.dies) {
            EXPECT_EQ(anim(v), "dead");
        }
        if (b == "stomp") {
            EXPECT_EQ(enemy_hero()->jumps, 1) << "the stomp bounces the hero";
        }
        // A walking virus struck or stomped alive fires the ring of eight.
        const size_t ring = (b == "mask" || row.dies) ? 0 : 8;
        EXPECT_EQ(in_root(game::names::kMask).size(), ring);
        // These masks hang from the root rather than from the level, so they are dismissed here to
        // keep them out of the next row's count.
        for (Node2D* m : in_root(game::names::kMask)) m->queue_free();
    }
}

TEST_F(VirusTest, MaskHitsInARow) {
    Covid* v = virus();
    const Color before = tint(v);
    v->MasqueObligatoire({500, 200});
    EXPECT_TRUE(v->Mode_BALLE);
    // The push is twice the vector given: {500, 200} becomes {1000, 400}.
    EXPECT_EQ(v->velocity, (Vector2{1000, 400})) << "the first makes a pushed ball";
    EXPECT_FALSE(v->impact);
    EXPECT_NEAR(tint(v).r, 1.0, 1e-6);
    EXPECT_NEAR(tint(v).g, before.g - 10.0 / 255, 1e-6);
    // A small speed written by hand makes a second push visible: if the next hit pushed again, the
    // velocity could not still be {3, 0}.
    v->velocity = {3, 0};
    v->MasqueObligatoire({500, 200});
    EXPECT_EQ(v->compte, 2) << "the second, while a ball, only reddens";
    EXPECT_EQ(v->velocity, (Vector2{3, 0}));
    EXPECT_NEAR(tint(v).g, before.g - 20.0 / 255, 1e-6);
    // The count of 2 outlives the ball mode, which is what sends the next hit down the branch
    // without a push.
    v->Mode_BALLE = false;  // it has walked again
    v->MasqueObligatoire({500, 200});
    EXPECT_TRUE(v->Mode_BALLE) << "the next makes a ball without a push and resets the count";
    EXPECT_EQ(v->compte, 0);
    EXPECT_EQ(v->velocity, (Vector2{3, 0}));
    // A second umbrella blow before `impact` clears does nothing.
    v->impact = false;
    v->coup_parapluie();
    // Read after the first blow, which did cost lives. No frame runs between the two blows, so
    // nothing has had time to clear `impact`.
    const double lives = v->vie;
    v->coup_parapluie();
    EXPECT_EQ(v->vie, lives);
    // Acid darkens, never below 0.
    for (int i = 0; i < 30; ++i) v->acide();
    // The exact comparison holds because the colour stops at 0; a plain subtraction repeated 30
    // times would end below it or slightly off.
    EXPECT_EQ(tint(v).r, 0.f);
    EXPECT_EQ(tint(v).b, 0.f);
}

TEST_F(VirusTest, AnAskewBallRightsItselfAndWalksOnAngry) {
    Covid* v = virus(game::names::kVirus, {-100, -200});  // in the air, its rays touch nothing
    // With the physics step off, the timeouts called by hand are what turns the ball: 4 times 2.5
    // gives the 10 degrees expected.
    v->set_physics_process(false);
    v->Mode_BALLE = true;
    for (int i = 0; i < 4; ++i) v->_on_TimerBalle_timeout();
    EXPECT_NEAR(v->get_rotation_degrees(), 10, 1e-9) << "2.5 degrees per timeout";
    EXPECT_TRUE(v->Mode_BALLE);
    // On the floor it settles, leaves the ball angry, facing +1, and walks at 100.
    v->set_rotation(0);
    v->set_position({-100, -8});
    v->set_physics_process(true);
    // step_until gives a negative number when the condition is not met in time, so ASSERT_GE
    // against 0 means "it happened within 600 frames", ten seconds here.
    ASSERT_GE(step_until([&] { return !v->Mode_BALLE; }, 600), 0);
    EXPECT_TRUE(v->Mode_VENERE);
    EXPECT_EQ(v->direction, 1);
    EXPECT_EQ(v->get_rotation(), 0);
    // The angry mode is set when the ball ends, but the walking speed is checked one physics step
    // later.
    step(1);
    EXPECT_EQ(v->speed, 100);
}

TEST_F(VirusTest, DrawsShootOnlyOnScreen) {
    // A fixed seed makes the 300 draws of each pass repeatable, so whether a given animation turns
    // up does not vary from run to run.
    seed_shared_rng(3);
    const std::set<std::string> shots = {"tir", "tir_player"};
    for (bool on_screen : {false, true}) {
        SCOPED_TRACE(on_screen ? "on screen" : "off screen");
        Covid* v = virus();
        v->set_physics_process(false);
        auto* tir = v->get_node_as<Timer>("TimerTir");
        std::set<std::string> seen;
        for (int i = 0; i < 300; ++i) {
            // Stopped before each draw, so that a running timer afterwards can only have been
            // started by this draw.
            tir->stop();
            v->player_cible = on_screen;
            v->randomizator();
            seen.insert(anim(v));
            EXPECT_EQ(v->bougeabe, anim(v) == "marche");
            if (shots.count(anim(v))) {
                EXPECT_FALSE(tir->is_stopped());
            }
            if (!on_screen) {
                EXPECT_TRUE(tir->is_stopped());
            }
        }
        // The sum is compared with 0 first, and that truth value with on_screen: at least one kind
        // of shot must appear on screen and none off it.
        EXPECT_EQ(seen.count("tir") + seen.count("tir_player") > 0, on_screen);
        EXPECT_TRUE(seen.count("marche") && seen.count("mechant") && seen.count("idle_court"));
    }
    // Off screen it still shoots at a hero entering `ZoneTir`.
    Covid* v = virus();
    v->player_cible = false;
    v->_on_ZoneTir_body_entered(enemy_hero());
    EXPECT_EQ(anim(v), "tir");
    EXPECT_FALSE(v->bougeabe);
}

TEST_F(VirusTest, WavesThatKill) {
    struct Row {
        const char* entry;
        bool kills;
    };
    // A wave reaches a mob through a method bearing the wave's name. The virus is immune to a wave
    // by not having that method, so adding one of the last four names to it would change this
    // table.
    const Row rows[] = {{"desimplantation_rouge", true},
                        {"desimplantation_bleue", true},
                        {"desimplantation_verte", true},
                        {"desimplantation_jaune", true},
                        {"desimplantation_blanche", true},
                        {"desimplantation", true},
                        {"desimplantation_violette", false},
                        {"desimplantation_orange", false},
                        {"feu", false},
                        {"electricite", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.entry);
        Covid* v = virus();
        // Starting as a ball lets the check below show that death also ends the ball mode, while a
        // harmless wave leaves it as it was.
        v->Mode_BALLE = true;
        EXPECT_EQ(v->has_method(row.entry), row.kills);
        if (v->has_method(row.entry)) v->call(row.entry);
        step(1);
        EXPECT_EQ(v->dead, row.kills);
        EXPECT_EQ(v->Mode_BALLE, !row.kills);
        EXPECT_EQ(enemy_hero()->shakes, row.kills ? 1 : 0);
        EXPECT_EQ(enemy_hero()->recalls, row.kills ? 1 : 0);
    }
}

TEST_F(VirusTest, OneChipHoweverManyDeaths) {
    Covid* v = virus();
    // Half a life makes the mask fatal at once, so the wave and the stomp strike a virus that is
    // already dying. That gives the three shakes expected below.
    v->vie = 0.5;
    v->MasqueObligatoire({1, 0});
    v->call("desimplantation_verte");
    v->_on_ZoneTete_body_entered(enemy_hero());
    step(1);
    EXPECT_EQ(enemy_hero()->shakes, 3) << "every death shakes and recalls again";
    EXPECT_EQ(enemy_hero()->jumps, 1) << "a dying virus still bounces the hero";
    ASSERT_GE(step_until([&] { return get("Virus") == nullptr; }, 120), 0);
    // The node has gone from the tree, so the pointer must not be used again.
    v = nullptr;
    EXPECT_EQ(made_from(game::names::kChip).size(), 1u);
}

TEST_F(VirusTest, TheRingAimsAtTheHeroAndEveryFortyFiveDegrees) {
    // The hero is 200 px straight above the virus. With y pointing down, that direction is an
    // angle of -pi/2.
    Covid* v = virus(game::names::kVirus, {-100, -8}, {-100, -208});
    v->shoot_smiley();
    EXPECT_TRUE(in_root(game::names::kMask).empty()) << "added at the end of the frame";
    step(1);
    std::vector<Node2D*> ring = in_root(game::names::kMask);
    ASSERT_EQ(ring.size(), 8u);
    EXPECT_NEAR(ring[0]->get_rotation(), -std::numbers::pi / 2, 1e-9) << "mask 0 at the hero, straight up";
    for (int i = 1; i < 8; ++i) {
        // Masks 1 to 7 point at fixed angles of i times 45 degrees, whatever the hero's place. The
        // remainder folds whole turns away, so 225 degrees and -135 degrees count as the same
        // heading.
        EXPECT_NEAR(std::remainder(ring[i]->get_rotation() - i * std::numbers::pi / 4, 2 * std::numbers::pi), 0, 1e-9)
            << i;
    }
    // Without a hero nothing is fired.
    for (Node2D* m : ring) m->queue_free();
    // The hero node still exists; leaving the "player" group is enough for the virus to find
    // nobody to aim at.
    enemy_hero()->remove_from_group("player");
    v->shoot_smiley();
    v->TIR();
    step(1);
    EXPECT_TRUE(in_root(game::names::kMask).empty());
    v->Tir_Player();
    EXPECT_EQ(in_root(game::names::kFlyingMask).size(), 1u) << "the screen mask needs no hero";
}

TEST_F(VirusTest, TheBigVirusDifferences) {
    Covid* g = virus(game::names::kBigVirus, {-100, -16});
    EXPECT_EQ(g->speed, 100);
    EXPECT_EQ(g->vie, 9);
    EXPECT_TRUE(g->bougeabe);
    g->turn_around();
    EXPECT_EQ(g->get_scale().x, 1) << "its body never mirrors";
    step(1);
    EXPECT_TRUE(g->get_node_as<Sprite>("Sprite")->flip_h);
    // With the body unmirrored, the shot zone has to be mirrored by itself to stay in front of the
    // virus.
    EXPECT_EQ(g->get_node_as<Node2D>("ZoneTir")->get_scale().x, -1);
    g->Tir_Player();
    EXPECT_TRUE(in_root(game::names::kFlyingMask).empty());
    g->MasqueObligatoire({100, 0});
    EXPECT_FALSE(g->Mode_BALLE) << "its first mask hit pushes it but it walks on";
    g->Mode_VENERE = true;
    step(1);
    // Anger doubles its walking speed, from 100 to 200.
    EXPECT_EQ(g->speed, 200);
    g->vie = 0.5;
    g->coup_parapluie();
    EXPECT_TRUE(g->dead) << "the umbrella kills it at once";
}

TEST_F(VirusTest, TheBigVirusWalksStraightOnOpenFloorAndTurnsAtTheWall) {
    Covid* g = virus(game::names::kBigVirus, {-100, -16});
    // Its shot zone on a layer, as a level may put it: its own probes must still skip it.
    g->get_node_as<CollisionObject2D>("ZoneTir")->set_collision_layer(4);
    step(10);  // landed
    const int64_t heading = g->direction;
    double x = g->get_global_position().x;
    for (int i = 0; i < 60; ++i) {
        step(1);
        ASSERT_EQ(g->direction, heading) << "frame " << i;
        if (g->bougeabe) {
            // At speed 100 a frame covers about 1.67 px. Frames in which a draw has made it stand
            // still are left out by the test on `bougeabe`.
            EXPECT_NEAR(g->get_global_position().x - x, double(heading) * g->speed / 60, 0.5);
        }
        x = g->get_global_position().x;
    }
    EXPECT_FALSE(g->probe(g->get_global_position() + Vector2{32.0 * double(heading), 0}))
        << "its own zones are not in the way";
    EXPECT_TRUE(g->probe({310, -50})) << "the wall is";
}

TEST_F(VirusTest, ASlowBallWaitsOnceForALongBounceSound) {
    Covid* v = virus(game::names::kVirus, {-100, -200});
    v->set_physics_process(false);
    v->Mode_BALLE = true;
    // Without gravity, and with Balle called by hand, the damping is the one thing that could
    // change the horizontal speed of 3.
    v->gravity = 0;
    v->velocity = {3, 0};
    Node* sound = v->get_node_or_null("Son_Rebond");
    sound->call("play");
    ASSERT_TRUE(sound->call("is_playing").as_bool());
    for (int i = 0; i < 30; ++i) v->Balle(kFrame);
    EXPECT_TRUE(v->waiting_for_sound());
    EXPECT_DOUBLE_EQ(v->velocity.x, 3) << "no damping while the sound plays";
    sound->call("stop");
    sound->emit_signal("finished");
    // One damping gives 2.85. Had each of the 30 waiting frames left its own damping pending, the
    // speed would have dropped to about 0.64.
    EXPECT_DOUBLE_EQ(v->velocity.x, 3 * 0.95) << "damped once, not once per waiting frame";
    EXPECT_FALSE(v->waiting_for_sound());
}

TEST_F(VirusTest, TheDoorLetsOneVirusOutOnce) {
    enemies(RobotTest::at(game::names::kFactoryDoor, "Porte", {-100, -16}));
    auto* door = get<game::PorteUsine>("Porte");
    EXPECT_EQ(game::util::current_animation(door, "AnimationPlayer"), "bloquee");
    door->_on_Zone_body_entered(get("Sol"));
    EXPECT_FALSE(door->ouverte) << "only the hero opens it";
    door->_on_Zone_body_entered(enemy_hero());
    EXPECT_TRUE(door->ouverte);
    // The virus comes out some time after the door starts opening, so the test waits for
    // `mob_lance` rather than looking at once.
    ASSERT_GE(step_until([&] { return door->mob_lance; }, 120), 0);
    ASSERT_EQ(made_from(game::names::kVirus).size(), 1u);
    EXPECT_EQ(made_from(game::names::kVirus)[0]->get_position(), (door->get_position() + Vector2{48, 0}));
    // Ending the opening animation again and having the hero come back must not release a second
    // virus, even after 120 more frames.
    door->_on_AnimationPlayer_animation_finished("ouvre");
    door->_on_Zone_body_entered(enemy_hero());
    step(120);
    EXPECT_EQ(made_from(game::names::kVirus).size(), 1u);
}

TEST_F(VirusTest, TheTentacleDrawsBackWhileTouched) {
    enemies(RobotTest::at(game::names::kVirusTentacle, "Tentacule", {-100, -12}));
    auto* t = get<game::TentaculeCovid>("Tentacule");
    Node* sound = t->get_node_or_null("Son");
    const double p0 = sound->get("pitch_scale").as_float();
    EXPECT_GE(p0, 0.6);
    EXPECT_LE(p0, 3);
    t->_on_Collision_body_entered(enemy_hero());
    EXPECT_FALSE(t->tentacule_sorti);
    EXPECT_EQ(game::util::current_animation(t, "AnimationPlayer"), "rentree");
    t->_on_Collision_body_exited(enemy_hero());
    EXPECT_TRUE(t->tentacule_sorti);
    EXPECT_EQ(game::util::current_animation(t, "AnimationPlayer"), "ouvert");
    // The sound takes another pitch when the tentacle is touched and let go, so the starting value
    // does not stay for good.
    EXPECT_NE(sound->get("pitch_scale").as_float(), p0);
}

}  // namespace
}  // namespace mir
