// The giant pig robot and the running brain: the wake-up orders, the shot cycle and the triple
// bomb, fire up to 225 and ignored while the head is red, a robot freed mid-fire or mid-salvo,
// the foundry's choices, water before the hero was in the circuits, the brain drone once; the
// brain's jumps, its turn-about at a left wall and after four tries at a right one, its speed
// zone, its stains and its contact with the robot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "boss_fixture.h"
#include "engine/anim/animation_player.h"
#include "engine/audio/audio_voice.h"
#include "engine/core/serialize.h"
#include "engine/os/os.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/timer.h"
#include "game/Mob/Cerveau.h"
#include "game/Mob/Puce.h"
#include "game/Mob/Robopork.h"
#include "game/Objects/Armes/Bombe.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir {
namespace {

using game::Cerveau;
using game::Robopork;

// A concrete wall that counts its bursts and knocks.
class CountingWall : public StaticBody2D {
    MIR_CLASS(CountingWall, StaticBody2D)
public:
    int bursts = 0, knocks = 0;
    void feu() { ++bursts; }
    void Toc_toc_toc_Tranquille() { ++knocks; }
};
MIR_REGISTER_SCRIPT(CountingWall, "Test/CountingWall") {
    c.method("feu", &CountingWall::feu);
    c.method("Toc_toc_toc_Tranquille", &CountingWall::Toc_toc_toc_Tranquille);
}

// A grown bramble, and a brain that only counts its burns.
class Bramble : public StaticBody2D {
    MIR_CLASS(Bramble, StaticBody2D)
public:
    int seeds = 0;
    void graine() { ++seeds; }
};
MIR_REGISTER_SCRIPT(Bramble, "Test/Bramble") { c.method("graine", &Bramble::graine); }

class RoboporkTest : public test::BossTest {
protected:
    Robopork* robopork(const std::string& extra = "", Vector2 hero_at = {-700, -20}) {
        std::string nodes = at(game::names::kRobopork, "Robopork", {0, -40}) +
                            R"(, {"type": "Test/CountingWall", "name": "Mur", "groups": ["laisse_beton", "nom_beton"],
                                  "properties": {"position": [0, -500], "collision_layer": 0}})";
        if (!extra.empty()) nodes += ", " + extra;
        arena(nodes, hero_at);
        auto* r = get<Robopork>("Robopork");
        r->rng().set_seed(5);
        return r;
    }
    CountingWall* wall() { return get<CountingWall>("Mur"); }
    AnimationPlayer* anims(Robopork* r) { return r->get_node_as<AnimationPlayer>("AnimationPlayer"); }
    size_t bombs() { return everywhere(game::names::kBomb).size(); }
    size_t chips() { return everywhere(game::names::kChipProjectile).size(); }
    Cerveau* brain(Vector2 p) {
        auto made = SceneLibrary::get().instance(game::names::kRunningBrain);
        auto* b = dynamic_cast<Cerveau*>(tree->current_scene()->add_child(std::move(made)));
        b->set_global_position(p);
        return b;
    }
};

TEST_F(RoboporkTest, TheWakeUpOrders) {
    struct Row {
        const char* calls;  // b: the brain's step, h: the hero's
        const char* anims;  // the animation after each call ("=" unchanged)
        int64_t steps;
        bool sound;  // the wake-up sound was heard
    };
    const Row rows[] = {{"bh", "activation_cerveau_1 activation_cerveau", 2, false},
                        {"hb", "= activation_cerveau", 2, true},
                        {"bbh", "activation_cerveau_1 activation_cerveau =", 3, true},
                        {"hh", "= =", 1, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.calls);
        Robopork* r = robopork();
        EXPECT_EQ(playing(r), "desactive");
        std::string seen;
        for (const char* c = row.calls; *c; ++c) {
            const std::string before = playing(r);
            if (*c == 'b') r->Activate();
            else r->Activate2();
            if (!seen.empty()) seen += " ";
            seen += playing(r) == before ? "=" : playing(r);
        }
        EXPECT_EQ(seen, row.anims);
        EXPECT_EQ(r->activation_step, row.steps);
        EXPECT_EQ(dynamic_cast<AudioVoice*>(r->get_node("Son_Reveil"))->is_playing(), row.sound);
        EXPECT_FALSE(r->activation);
    }
    Robopork* r = robopork();
    r->Activate();
    r->Activate2();
    finish(r);  // "activation_cerveau" ends: awake, a wander choice, the walls burst
    EXPECT_TRUE(r->activation);
    EXPECT_EQ(wall()->bursts, 1);
    EXPECT_TRUE(playing(r) == "marche" || playing(r) == "rotation") << playing(r);
}

TEST_F(RoboporkTest, EightCallsMakeAShotCycleEndingInATripleBomb) {
    Robopork* r = robopork("", {-300, -20});
    std::string kinds;
    for (int call = 0; call < 8; ++call) {
        const size_t b = bombs(), c = chips();
        r->shoot_puce();
        kinds += bombs() > b ? "B" : chips() > c ? "c" : "-";
    }
    EXPECT_EQ(kinds[0], 'c');
    for (int i : {1, 2}) EXPECT_TRUE(kinds[size_t(i)] == 'c' || kinds[size_t(i)] == 'B') << kinds;
    EXPECT_EQ(kinds.substr(3), "BBBB-");
    EXPECT_EQ(r->compte_tir, 0);
    const size_t before = bombs();
    step();
    EXPECT_EQ(bombs(), before + 1);
    run(0.2);
    EXPECT_EQ(bombs(), before + 2);
    run(0.4);
    EXPECT_EQ(bombs(), before + 3);
    const auto all = everywhere(game::names::kBomb);
    const Vector2 p{-300, -20};
    const Vector2 want[] = {p, p + Vector2{0, -100}, p + Vector2{50, -200}};
    for (int i = 0; i < 3; ++i) {
        auto* bomb = dynamic_cast<game::Bombe*>(all[all.size() - 3 + size_t(i)]);
        ASSERT_TRUE(bomb->target_position.has_value());
        EXPECT_NEAR(bomb->target_position->distance_to(want[i]), 0, 1e-6) << i;
    }
}

TEST_F(RoboporkTest, WithoutAHeroShotsCountButFireNothingAndAFreedRobotDropsItsSalvo) {
    Robopork* r = robopork();
    boss_hero()->remove_from_group("player");
    for (int i = 0; i < 3; ++i) r->shoot_puce();
    EXPECT_EQ(r->compte_tir, 3);
    EXPECT_EQ(chips() + bombs(), 0u);
    boss_hero()->add_to_group("player");
    r->Multibombe();
    r->feu();
    r->queue_free();
    run(1.5);  // the salvo and the red flashes were Robopork's own waits
    EXPECT_EQ(bombs(), 0u);
}

TEST_F(RoboporkTest, FireSpeedsItUpTo225AndIsIgnoredWhileTheHeadIsRed) {
    Robopork* r = robopork();
    const int64_t speeds[] = {175, 200, 225, 225};
    for (int64_t want : speeds) {
        r->feu();
        EXPECT_EQ(r->speed, want);
        r->feu();  // the head is still red
        EXPECT_EQ(r->speed, want);
        run(0.05);
        EXPECT_NE(r->get_node_as<CanvasItem>("Tete")->modulate.g, 1.0);  // flashing red
        run(1.2);  // the sixth flash has restarted "surchauffe"
        EXPECT_EQ(playing(r), "surchauffe");
        EXPECT_FALSE(r->bougeable);
        run(0.8);  // Timer_tete_rouge is out: the head in its colour again
        EXPECT_EQ(r->get_node_as<CanvasItem>("Tete")->modulate.g, 1.0);
    }
    EXPECT_NEAR(r->animation_speed(), 1.3, 1e-9);
    r->feu_final();
    EXPECT_EQ(r->animation_speed(), 1.0);
    r->get_node_as<Timer>("Timer_tete_rouge")->stop();
    r->feu();  // in the foundry fire does nothing
    EXPECT_EQ(r->speed, 225);
    EXPECT_EQ(playing(r), "debat");
}

TEST_F(RoboporkTest, TheFoundryWaterAndTheBrainDrone) {
    Robopork* r = robopork();
    r->electricite();  // the hero has not been inside the circuits yet
    EXPECT_FALSE(r->eau_dans_les_circuit);
    EXPECT_EQ(playing(r), "desactive");
    r->_on_Zone_Electrik_body_entered(boss_hero());
    r->electricite();
    EXPECT_EQ(playing(r), "electrize");
    finish(r);  // outside the foundry its end changes nothing
    EXPECT_FALSE(r->fin);
    r->feu_final();
    EXPECT_TRUE(r->dans_la_fonderie);
    EXPECT_EQ(playing(r), "debat");
    r->Activate();
    r->Activate2();
    EXPECT_EQ(r->activation_step, 0);
    finish(r);  // "debat" ends: the foundry choice, water in the circuits: "electrize"
    EXPECT_EQ(playing(r), "electrize");
    finish(r);
    EXPECT_TRUE(r->fin);
    EXPECT_EQ(playing(r), "electrize2");
    const auto drones = everywhere(game::names::kBrainDrone);
    ASSERT_EQ(drones.size(), 1u);
    EXPECT_NEAR(drones[0]->get_global_position().distance_to(r->get_global_position() + Vector2{0, -32}), 0, 1e-6);
    r->Cerveau_Fuite();
    r->randomizator_final();
    EXPECT_EQ(everywhere(game::names::kBrainDrone).size(), 1u);
    EXPECT_EQ(playing(r), "electrize2");
}

TEST_F(RoboporkTest, TheFoundryChoicesAreTheFourOfItsTable) {
    Robopork* r = robopork("", {-300, -20});
    r->feu_final();
    std::set<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        const size_t b = bombs(), c = chips();
        finish(r);
        const std::string next = playing(r);
        const bool shot = chips() > c || bombs() > b;
        run(0.7);
        const bool triple = bombs() >= b + 3;
        EXPECT_TRUE(next == "debat" || next == "grosse_surchauffe") << next;
        seen.insert(next + (triple ? "+3" : shot ? "+1" : ""));
        EXPECT_FALSE(r->bougeable);
        game::util::play_animation(r, "AnimationPlayer", next.c_str());
    }
    // A shot that closes the cycle of eight is a triple bomb ("debat+3").
    for (const char* want : {"debat", "debat+1", "grosse_surchauffe", "grosse_surchauffe+3"}) EXPECT_TRUE(seen.count(want)) << want;
    for (const std::string& got : seen)
        EXPECT_TRUE(got == "debat" || got == "debat+1" || got == "debat+3" || got == "grosse_surchauffe" ||
                    got == "grosse_surchauffe+3")
            << got;
}

TEST_F(RoboporkTest, TheHeroInZoneColleIsChasedOnceAndTheStepsShakeHim) {
    Robopork* r = robopork();
    put_hero({-200, -20});  // into ZoneColle while it sleeps
    EXPECT_TRUE(r->chasse_player);
    EXPECT_TRUE(r->attaque);
    EXPECT_EQ(r->player_reference.get(), boss_hero());
    EXPECT_FALSE(anims(r)->is_playing());  // "desactive" stopped
    EXPECT_EQ(game::util::current_animation(r, "Lumiere/AnimationPlayer"), "light");
    EXPECT_EQ(r->velocity.x, 0);  // asleep: it does not move
    for (int i = 0; i < 8; ++i) r->tremblement();
    EXPECT_EQ(boss_hero()->mini_shakes, 2);
    EXPECT_EQ(wall()->knocks, 8);
    r->activation = true;
    r->bougeable = true;
    step();
    EXPECT_EQ(r->velocity.x, -150);  // toward the hero
}

TEST_F(RoboporkTest, ItsZonesOutsideAndInsideTheFoundry) {
    Robopork* r = robopork(R"({"type": "Test/CountingWall", "name": "Sol_feu", "groups": ["sol"],
                               "properties": {"position": [0, -600], "collision_layer": 0}},
                              {"type": "Test/Bramble", "name": "Ronce", "groups": ["ronce"],
                               "properties": {"position": [0, -700], "collision_layer": 0}},
                              {"type": "Test/CountingWall", "name": "Cerveau", "groups": ["cerveau"],
                               "properties": {"position": [0, -800], "collision_layer": 0}})");
    test::BossHero* hero = boss_hero();
    auto* ground = get<CountingWall>("Sol_feu");
    auto* brain = get<CountingWall>("Cerveau");
    r->_on_Zone_Pied_body_entered(hero);
    EXPECT_EQ(hero->crushes, 1);
    r->_on_Zone_Casse_Mur_body_entered(hero);
    EXPECT_TRUE(r->attaque);
    r->_on_Zone_Casse_Mur_body_entered(ground);
    EXPECT_EQ(ground->bursts, 1);
    r->_on_Zone_Flamme_body_entered(hero);
    EXPECT_EQ(hero->burns, 1);
    r->_on_Zone_Flamme_body_entered(r);  // its own flames spare it
    EXPECT_EQ(r->speed, 150);
    r->_on_Zone_Centre_Pied_body_entered(get("Ronce"));
    EXPECT_EQ(playing(r), "ronce");
    EXPECT_EQ(get<Bramble>("Ronce")->seeds, 1);
    EXPECT_FALSE(r->bougeable);
    r->_on_Zone_Rotation_body_entered(hero);
    EXPECT_EQ(playing(r), "rotation");
    EXPECT_TRUE(r->regarde_a_gauche);
    finish(r);
    EXPECT_EQ(r->get_scale().x, -1);  // it faces the other way, zones and all
    EXPECT_EQ(playing(r), "idle");
    r->_on_Visibilite_screen_exited();
    EXPECT_FALSE(r->attaque);
    r->_on_Visibilite_screen_entered();
    EXPECT_TRUE(r->attaque);
    r->_on_ZoneColle_body_entered(brain);  // the brain in a zone wakes it at once and burns
    EXPECT_TRUE(r->activation);
    EXPECT_EQ(brain->bursts, 1);
    EXPECT_FALSE(r->chasse_player);

    r->feu_final();
    r->_on_Zone_Pied_body_entered(hero);
    r->_on_Zone_Casse_Mur_body_entered(ground);
    r->_on_Zone_Centre_Pied_body_entered(get("Ronce"));
    r->_on_ZoneColle_body_entered(hero);
    EXPECT_EQ(hero->crushes, 1);
    EXPECT_EQ(ground->bursts, 1);
    EXPECT_EQ(get<Bramble>("Ronce")->seeds, 1);
    EXPECT_FALSE(r->chasse_player);
    r->_on_Zone_Flamme_body_entered(hero);  // the flames still burn in the foundry
    EXPECT_EQ(hero->burns, 2);
    r->_on_Zone_Proche_body_entered(hero);
    EXPECT_TRUE(r->player_proche);
    r->_on_Zone_Proche_body_exited(hero);
    EXPECT_FALSE(r->player_proche);
}

TEST_F(RoboporkTest, SavedWakeUpFieldsOfTheWrongTypeKeepTheirDefaults) {
    Robopork* r = robopork();
    r->Activate();
    r->Activate2();
    finish(r);
    ASSERT_TRUE(r->activation);
    global->Save();
    step(2);
    // The record as a damaged save would hold it: every wake-up field of the wrong type.
    Dictionary file = read_save();
    Dictionary worlds = file.get("worlds").as_dict();
    Dictionary world = worlds.get("Usine6").as_dict();
    Array enemies = world.get("ennemis").as_array();
    ASSERT_EQ(enemies.size(), 1u);
    Dictionary record = enemies[0].as_dict();
    Dictionary props = record.get("properties").as_dict();
    EXPECT_EQ(props.get("activation_step").as_int(), 2);
    props.set("activation", "oui");
    props.set("activation_step", "deux");
    props.set("player_activ", Vector2(1, 1));
    record.set("properties", props);
    enemies[0] = record;
    world.set("ennemis", enemies);
    worlds.set("Usine6", world);
    file.set("worlds", worlds);
    ASSERT_TRUE(store_value_file(OS::get().user_path("save.dat"), file));
    robopork();
    global->on_world_entered("Usine6");
    step(2);
    const auto found = group("robopork");
    ASSERT_EQ(found.size(), 1u);
    auto* again = dynamic_cast<Robopork*>(found[0]);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->activation);
    EXPECT_EQ(again->activation_step, 0);
    EXPECT_FALSE(again->player_activ);
    EXPECT_EQ(playing(again), "desactive");
}

TEST(BrainJumps, HeightsComeFromTheSquareRootOf1600h) {
    Cerveau b;
    const double heights[] = {33, 67, 97, 130, 130};
    const double speeds[] = {-229.8, -327.4, -394.0, -456.1, -456.1};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Cerveau::jump_height(i), heights[i]);
        EXPECT_NEAR(b.take_off(heights[i]), speeds[i], 0.05);
    }
    EXPECT_EQ(Cerveau::jump_height(-1), 33);
}

TEST_F(RoboporkTest, TheBrainClimbsARightWallByRisingJumpsThenTurnsAbout) {
    arena("", {-700, -20});
    Cerveau* b = brain({770, -8});
    b->Inversion();  // facing the right wall
    std::vector<double> take_offs;
    bool was_jumping = false;
    for (int i = 0; i < 600 && b->direction.x > 0; ++i) {
        step();
        if (b->is_jumping && !was_jumping) take_offs.push_back(b->velocity.y);
        was_jumping = b->is_jumping;
    }
    ASSERT_EQ(take_offs.size(), 5u);
    const double want[] = {-229.8, -327.4, -394.0, -456.1, -327.4};
    // Seen after the frame's gravity and move; the heights are 60 px/s or more apart.
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(take_offs[size_t(i)], want[i], 30) << i;
    EXPECT_EQ(b->direction.x, -1);
    EXPECT_EQ(b->speed, 90);  // 100 at the turn, less the frame's slowing
}

TEST_F(RoboporkTest, TheBrainTurnsAtOnceAtALeftWallAndSlowsDown) {
    arena("", {700, -20});
    Cerveau* b = brain({-760, -8});
    const int frames = step_until([&] { return b->direction.x > 0; }, 600);
    ASSERT_GE(frames, 0);
    EXPECT_EQ(b->jump_attempts, 1);
    EXPECT_TRUE(b->is_jumping);
    EXPECT_NEAR(b->speed, 100, 10);
    step(8);
    EXPECT_EQ(b->speed, 20);
    put_hero({b->get_global_position().x + 40, -20});  // into the turn zone, while Timerbloque runs
    EXPECT_EQ(b->direction.x, 1);
}

TEST_F(RoboporkTest, TheSpeedZoneAddsTenAFrameWithinItsBounds) {
    arena("", {700, -20});
    Cerveau* b = brain({0, -8});
    b->acceleration = true;
    step(27);
    EXPECT_EQ(b->speed, 290);
    step();
    EXPECT_EQ(b->speed, 300);
    step(5);
    EXPECT_EQ(b->speed, 300);
    EXPECT_EQ(b->sprite_speed(), 15);
    b->acceleration = false;
    step(24);
    EXPECT_EQ(b->speed, 60);
    EXPECT_EQ(b->sprite_speed(), 3);
    step(10);
    EXPECT_EQ(b->speed, 20);
}

TEST_F(RoboporkTest, TheBrainsThreeStainTriggers) {
    arena(R"({"type": "StaticBody2D", "name": "Flaque", "groups": ["sol"],
              "properties": {"position": [-100, -8], "collision_layer": 4, "collision_mask": 0},
              "children": [{"type": "CollisionShape2D", "name": "S", "properties": {"shape": {"type": "rectangle",
              "extents": [2, 2]}}}]},
             {"type": "Area2D", "name": "Bord", "groups": ["sol"],
              "properties": {"position": [-300, -8], "collision_layer": 1, "collision_mask": 0},
              "children": [{"type": "CollisionShape2D", "name": "S", "properties": {"shape": {"type": "rectangle",
              "extents": [2, 2]}}}]})",
          {700, -20});
    Cerveau* b = brain({0, -8});
    // Stains fade away on their own (and a new one may take a gone one's address): count every
    // one seen, by handles that die with their node.
    std::vector<NodeRef> seen;
    auto stains = [&] {
        for (Node2D* n : made_from(game::names::kWhiteTrace))
            if (std::none_of(seen.begin(), seen.end(), [&](const NodeRef& r) { return r.get() == n; }))
                seen.emplace_back(n);
        return seen.size();
    };
    step(10);
    EXPECT_EQ(stains(), 0u);
    b->acceleration = true;  // to the puddle (a "sol" body) and the edge (a "sol" area) quickly
    ASSERT_GE(step_until([&] { return stains() >= 1; }, 120), 0);
    EXPECT_LT(b->get_global_position().x, -80);
    ASSERT_GE(step_until([&] { return stains() >= 2; }, 120), 0);  // the edge: a stain and its sound
    EXPECT_LT(b->get_global_position().x, -280);
    EXPECT_TRUE(dynamic_cast<AudioVoice*>(b->get_node("Son2"))->is_playing());
    b->acceleration = false;
    const size_t before = stains();
    for (int i = 0; i < 100; ++i) {
        step();
        stains();
    }
    EXPECT_GT(stains(), before);  // TimerDegouline ran out on the floor
}

TEST_F(RoboporkTest, TheBrainWakesTheRobotAndIsGone) {
    Robopork* r = robopork();
    Cerveau* b = brain({400, -8});
    const NodeRef ref(b);
    ASSERT_GE(step_until([&] { return !ref; }, 600), 0);
    EXPECT_TRUE(r->activation || r->activation_step == 1);
    EXPECT_FALSE(r->chasse_player);
}

}  // namespace
}  // namespace mir
