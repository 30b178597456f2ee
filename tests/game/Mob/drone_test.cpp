// The war drones and their bullet: the shooting schedule, the hover point, the disco pause, the
// short circuit and crash, the electric touch in every state, the bullet's hit order, its one
// push in four, and bullets freed off screen and with their level; the brain drone's exits and
// flower.
#include <gtest/gtest.h>

#include "enemy_fixture.h"
#include "engine/core/log.h"
#include "engine/os/random.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Mob/Drone/Tir_Drone.h"
#include "game/Mob/Drone_Guerre.h"
#include "game/Mob/Drone_Guerre_cerveau.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir {
namespace {

using game::Drone_Guerre;
using game::DroneBase;
using game::Tir_Drone;

// One frame at 60 a second: the delta for process() calls made by hand, and the tolerance unit for
// timer checks.
constexpr double kFrame = 1.0 / 60;

class DroneTest : public test::EnemyTest {
protected:
    // Builds a whole new level around one drone, so pointers to a drone or hero from an earlier
    // call must not be used after it.
    Drone_Guerre* drone(const char* scene = game::names::kWarDrone, Vector2 at = {0, -200}) {
        enemies(at_drone(scene, at));
        return get<Drone_Guerre>("Drone");
    }
    static std::string at_drone(const char* scene, Vector2 at) { return RobotTest::at(scene, "Drone", at); }
    Timer* timer(Node* d, const char* name) { return d->get_node_as<Timer>(name); }
    // Bullets in the tree's root.
    int bullets() { return int(roots(game::names::kDroneBullet).size()); }
    // A node queued for deletion stays among the children until the queue is flushed, so it is
    // skipped here and counts as gone already.
    std::vector<Node*> roots(const std::string& scene) {
        std::vector<Node*> out;
        for (Node* n : tree->root()->get_children())
            if (n->scene_file_path() == scene && !n->is_queued_for_deletion()) out.push_back(n);
        return out;
    }
};

TEST_F(DroneTest, LockOnBurstsOfNineAndATimerThatSurvivesTheLoss) {
    // The waits are random; the seed makes each run draw the same ones, while the checks below
    // still accept the whole permitted range.
    seed_shared_rng(5);
    Drone_Guerre* d = drone();
    test::EnemyHero* h = enemy_hero();
    Timer* tir = timer(d, "TimerTir");
    d->_on_Zone_Follow_body_entered(h);
    ASSERT_FALSE(tir->is_stopped());
    // The first wait lies between 0.5 and 2 seconds, give or take the one frame that may already
    // have been counted.
    EXPECT_GE(tir->get_time_left(), 0.5 - kFrame);
    EXPECT_LE(tir->get_time_left(), 2.0 + kFrame);
    EXPECT_GE(d->FOLLOW_HEIGHT, 32);
    EXPECT_LE(d->FOLLOW_HEIGHT, 128);

    // 130 frames are about 2.17 seconds, just over the longest first wait of 2 seconds, so the
    // timeout must fall inside them.
    ASSERT_GE(step_until([&] { return d->shooting; }, 130), 0);
    // The timeout has started the timer again with a longer wait, 1 to 15 seconds; the lower bound
    // allows for the frames already run.
    EXPECT_GE(tir->get_time_left(), 1.0 - 2 * kFrame);
    EXPECT_LE(tir->get_time_left(), 15.0);
    tir->stop();  // the burst alone from here
    // shots_fired() is a running total over all drones, so the burst is measured as a difference
    // from here.
    const int64_t before = DroneBase::shots_fired();
    std::vector<int> frames;
    for (int f = 1; f <= 150; ++f) {
        // Read before the step, so that a change is put down to frame f itself. Nine shots 12
        // frames apart end near frame 108, well inside the 150 frames.
        const int64_t n = DroneBase::shots_fired();
        step();
        if (DroneBase::shots_fired() != n) frames.push_back(f);
    }
    // Must stay an ASSERT: without a shot, `frames` would be empty and front() below undefined.
    ASSERT_EQ(DroneBase::shots_fired() - before, 9);
    EXPECT_NEAR(frames.front(), 12, 1);
    for (size_t i = 1; i < frames.size(); ++i) EXPECT_NEAR(frames[i] - frames[i - 1], 12, 1);
    EXPECT_FALSE(d->shooting);
    EXPECT_GT(bullets(), 0);

    // A timeout mid-burst starts it afresh.
    d->_on_TimerTir_timeout();
    // At 12 frames a shot, 40 frames fire about three. total_shots counts what is left of the
    // burst, so it has dropped below 9, and the next timeout puts it back to 9.
    step(40);
    EXPECT_LT(d->total_shots, 9);
    d->_on_TimerTir_timeout();
    EXPECT_EQ(d->total_shots, 9);
    EXPECT_TRUE(d->shooting);

    // Lost: the burst stops, the timer runs on; back again, no new first wait.
    tir->start(5.0);
    d->_on_Zone_Follow_body_exited(h);
    EXPECT_EQ(d->player.get(), nullptr);
    EXPECT_FALSE(d->shooting);
    EXPECT_EQ(d->total_shots, 9);
    EXPECT_FALSE(tir->is_stopped());
    step(60);
    d->_on_Zone_Follow_body_entered(h);
    // 5 seconds less 60 frames leaves 4. A new first wait would be 2 seconds at most, so this
    // value shows that the second lock-on left the running timer alone.
    EXPECT_NEAR(tir->get_time_left(), 4.0, 2 * kFrame);
    // A timeout with nobody locked leaves the timer idle.
    d->_on_Zone_Follow_body_exited(h);
    // Stopped by hand first, so that a restart made by the handler would show.
    tir->stop();
    d->_on_TimerTir_timeout();
    EXPECT_TRUE(tir->is_stopped());
    EXPECT_FALSE(d->shooting);
}

TEST_F(DroneTest, HoversStillInsideTheDeadZoneAndClimbsAtHalfSpeed) {
    Drone_Guerre* d = drone();
    test::EnemyHero* h = enemy_hero();
    d->_on_Zone_Follow_body_entered(h);
    // Fixed by hand to make the hover point known: 50 px above a hero at (0, -100) is (0, -150).
    d->FOLLOW_WEIGHT = 0;
    d->FOLLOW_HEIGHT = 50;
    h->set_global_position({0, -100});
    d->set_global_position({20, -170});  // 28 px from the hover point (0, -150)
    d->process(kFrame);
    EXPECT_EQ(d->velocity, Vector2{});
    EXPECT_EQ(game::util::current_animation(d, "AnimationPlayer"), "idle");
    d->set_global_position({0, -20});  // straight below it: a climb
    d->process(kFrame);
    // The drone is 130 px below the point and y grows downward, so a climb is a negative y
    // velocity, here at half the speed.
    EXPECT_NEAR(d->velocity.y, -d->speed / 2, 1e-6);
    EXPECT_NEAR(d->velocity.x, 0, 1e-6);
    d->set_global_position({-200, -150});  // to its left: full speed, facing right (mirrored)
    d->process(kFrame);
    // 200 px to the left at the same height leaves a purely horizontal flight, which is not halved
    // as the climb is.
    EXPECT_NEAR(d->velocity.x, d->speed, 1e-6);
    EXPECT_EQ(d->current_direction, -1);
    EXPECT_EQ(d->get_scale().x, -1);
}

TEST_F(DroneTest, DiscoPauseOnceTakesTheCassetteBackAndEndsInABurst) {
    Drone_Guerre* d = drone();
    test::EnemyHero* h = enemy_hero();
    // Waves reach their targets by method name, so lacking the method is what makes the drone
    // immune to these five.
    for (const char* e : {"desimplantation_violette", "desimplantation_bleue", "desimplantation_verte",
                          "desimplantation_blanche", "feu"})
        EXPECT_FALSE(d->has_method(e)) << e;
    d->_on_Zone_Follow_body_entered(h);
    Timer* bug = timer(d, "Timer_Bug");
    d->call("desimplantation_orange");
    // `attaque` is false for as long as the pause lasts and turns true again at its end, which is
    // what the wait further down looks for.
    EXPECT_FALSE(d->attaque);
    EXPECT_EQ(h->recalls, 1);
    EXPECT_EQ(game::util::current_animation(d, "AnimationPlayer"), "idle_disco");
    // Lets the pause timer run down a little; right after the first wave, a restart by the second
    // could not be told from no restart.
    step(30);
    const double left = bug->get_time_left();
    d->call("desimplantation_rouge");  // a second wave changes nothing
    d->call("desimplantation_jaune");
    // Exact equality is right here: no frame runs between the two readings, so only a restart
    // could change the value.
    EXPECT_EQ(bug->get_time_left(), left);
    EXPECT_EQ(h->recalls, 1);
    // The pause neither turns to face nor steps a burst (a `TimerTir` timeout may arm one).
    const int64_t shots = DroneBase::shots_fired();
    step(30);
    EXPECT_EQ(game::util::current_animation(d, "AnimationPlayer"), "idle_disco");
    EXPECT_EQ(DroneBase::shots_fired(), shots);
    // The length of the pause is not pinned down; it only has to end within 600 frames, ten
    // seconds.
    ASSERT_GE(step_until([&] { return d->attaque; }, 600), 0);
    EXPECT_TRUE(d->shooting) << "the end of the pause fires at the hero still in the zone";
    EXPECT_FALSE(d->choix_random) << "the next pause draws its movement again";
    EXPECT_EQ(d->total_shots, 9);
}

TEST_F(DroneTest, WaterBreaksItAndItsNextCrashExplodesIt) {
    Drone_Guerre* d = drone();
    test::EnemyHero* h = enemy_hero();
    Node* floor = get("Sol");
    // The same floor contact is made twice in this test: it does nothing now and explodes the
    // drone once electricite() has broken it.
    d->_on_zone_crash_entered(floor);
    EXPECT_FALSE(d->drone_explose) << "a sound drone does not crash";
    d->electricite();
    EXPECT_TRUE(d->drone_casse);
    // Broken: no lock-on, no turn, no shot.
    d->_on_Zone_Follow_body_entered(h);
    EXPECT_EQ(d->player.get(), nullptr);
    d->_on_ZOneRetourne_body_entered(h);
    EXPECT_EQ(d->current_direction, 1);
    // With no time left on its direction, the broken drone picks a new one in the next process().
    // The pick is random, so only what holds for each choice is checked: 0.3 of the speed, and
    // never upward.
    d->direction_timer = 0;
    d->process(kFrame);
    EXPECT_NEAR(d->velocity.length(), d->speed * 0.3, 1e-6);
    EXPECT_TRUE(d->velocity.y >= 0) << "left, right or down";
    d->_on_zone_crash_entered(floor);
    EXPECT_TRUE(d->drone_explose);
    EXPECT_EQ(game::util::current_animation(d, "AnimationPlayer"), "explosion");
    d->call("desimplantation_rouge");
    EXPECT_TRUE(d->attaque) << "an exploding drone ignores the waves";
    // The drone leaves the tree once the explosion is over, within two seconds; `d` must not be
    // used after this line.
    EXPECT_GE(step_until([&] { return get("Drone") == nullptr; }, 120), 0);
}

TEST_F(DroneTest, ItsTouchElectrocutesInEveryState) {
    struct Row {
        const char* state;
        // The lambdas below capture nothing, so they convert to this plain function pointer.
        void (*enter)(Drone_Guerre&);
    };
    const Row rows[] = {
        {"patrol", [](Drone_Guerre&) {}},
        {"disco", [](Drone_Guerre& d) { d.wave(); }},
        {"broken", [](Drone_Guerre& d) { d.electricite(); }},
        {"exploding",
         [](Drone_Guerre& d) {
             // The order matters: a crash explodes only a drone that is already broken. The drone
             // itself stands in for the body it runs into.
             d.electricite();
             d._on_zone_crash_entered(&d);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        // A fresh level for each row brings a new hero with his count at 0, so exactly one
        // electrocution is expected each time.
        Drone_Guerre* d = drone();
        row.enter(*d);
        d->_on_zone_electrik_body_entered(enemy_hero());
        EXPECT_EQ(enemy_hero()->electrocutions, 1);
    }
}

TEST_F(DroneTest, BulletHitsInOrderAndPushesOneHeroInFour) {
    // The second body is called `Sol_` because the level already has a `Sol`. Both are handed to
    // the bullet's handler by hand rather than met in flight.
    enemies(thing("Blob", "blob") + ",\n" + thing("Sol_", "sol"));
    // Puts a bullet in the tree's root, where bullets() looks for those of a drone. The tree owns
    // it; the returned pointer is only borrowed.
    auto fire = [&](Vector2 dir) {
        std::unique_ptr<Node> n = instance_scene(game::names::kDroneBullet);
        auto* b = static_cast<Tir_Drone*>(tree->root()->add_child(std::move(n)));
        b->direction = dir;
        return b;
    };
    // One bullet serves both hits: `impact` must still be false after the blob for the floor's hit
    // to prove anything.
    Tir_Drone* b = fire({1, 0});
    b->_on_Zone_body_entered(get("Blob"));
    EXPECT_FALSE(b->impact) << "a blob is hit and the bullet flies on";
    b->_on_Zone_body_entered(get("Sol_"));
    EXPECT_TRUE(b->impact);

    seed_shared_rng(11);
    test::EnemyHero* h = enemy_hero();
    // One in four of 400 is 100 pushes, and 61 to 139 pass. The standard deviation is about 8.7,
    // so the margin is over four of them, and the seed keeps the result repeatable.
    const int kShots = 400;
    for (int i = 0; i < kShots; ++i) fire(i % 2 ? Vector2{-0.6, 0.8} : Vector2{0, 1})->_on_Zone_body_entered(h);
    EXPECT_GT(h->impacts.size(), size_t(kShots / 4 - 40));
    EXPECT_LT(h->impacts.size(), size_t(kShots / 4 + 40));
    // The push follows one axis only: the slanted (-0.6, 0.8) gives (-4000, 0), sideways by the
    // sign of x although y is larger, and the vertical (0, 1) gives (0, 4000).
    for (Vector2 f : h->impacts) EXPECT_TRUE(f == (Vector2{-4000, 0}) || f == (Vector2{0, 4000})) << f.x << "," << f.y;
}

TEST_F(DroneTest, LostBulletsGoOffScreenAndWithTheirLevel) {
    enemies("");
    std::unique_ptr<Node> n = instance_scene(game::names::kDroneBullet);
    // Taken before the move below; the pointer stays good because the tree then owns the same
    // node.
    auto* far = static_cast<Tir_Drone*>(n.get());
    // Flying up from 5000 px above the origin, it moves ever further from the floor, so no hit can
    // be what frees it.
    far->direction = {0, -1};
    far->set_position({0, -5000});
    tree->root()->add_child(std::move(n));
    // Both ends count: the bullet must be gone within 240 frames, but not before 170, nearly three
    // seconds, so it is not dropped at once.
    EXPECT_GE(step_until([&] { return roots(game::names::kDroneBullet).empty(); }, 240), 170);

    // Fired by the level: gone with it.
    Drone_Guerre* d = drone();
    d->_on_Zone_Follow_body_entered(enemy_hero());
    // Skips the random wait of the timer; the first shot comes about 12 frames later, inside the
    // 30 allowed.
    d->start_burst();
    ASSERT_GE(step_until([&] { return bullets() > 0; }, 30), 0);
    // The bullets sit in the tree's root, outside the level's own nodes, so replacing the level
    // does not remove them by itself; the two frames let their deletion go through.
    enemies("");
    step(2);
    EXPECT_EQ(bullets(), 0);
}

TEST_F(DroneTest, BrainDroneFliesExitToExitAndAFlowerStopsIt) {
    // The groups set the order of the exits: the one in "sortie" is the first target and the one
    // in "sortie2" the second, on opposite sides of the drone.
    const std::string exits =
        R"({"type": "Test/ExitStandIn", "name": "A", "groups": ["sortie"], "properties": {"position": [200, -200]}},
           {"type": "Test/ExitStandIn", "name": "B", "groups": ["sortie2"], "properties": {"position": [-200, -200]}},
           {"type": "Area2D", "name": "Fleur", "groups": ["fleur"]})";
    enemies(at_drone(game::names::kBrainDrone, {0, -200}) + ",\n" + exits);
    auto* d = get<game::Drone_Guerre_cerveau>("Drone");
    auto* a = get<test::ExitStandIn>("A");
    auto* b = get<test::ExitStandIn>("B");
    EXPECT_EQ(d->target.get(), a);
    EXPECT_EQ(a->activations, 1);
    step(30);
    // 30 frames are half a second, so the drone has covered 20 px from x = 0.
    EXPECT_NEAR(d->get_global_position().x, 40 * 0.5, 1.5) << "40 px/s toward the first exit";
    // One call does three things: it moves the drone to the given point, makes the second exit its
    // target and switches that exit on.
    d->teleport({180, -200});
    EXPECT_TRUE(d->teleporte);
    EXPECT_EQ(d->target.get(), b);
    EXPECT_EQ(b->activations, 1);
    EXPECT_EQ(d->get_global_position(), (Vector2{180, -200}));
    step(30);
    EXPECT_LT(d->get_global_position().x, 180);
    // Watered: it flies on but fires nothing.
    d->electricite();
    d->_on_Zone_Follow_body_entered(enemy_hero());
    EXPECT_EQ(d->player.get(), nullptr);
    d->_on_zone_crash_fleur_entered(get("Fleur"));
    EXPECT_TRUE(d->dead);
    EXPECT_TRUE(d->drone_explose);
    const Vector2 at = d->get_global_position();
    step(5);
    // The flower stops it for good: neither five frames nor a teleport moves it from the spot it
    // held when it died.
    EXPECT_EQ(d->get_global_position(), at);
    d->teleport({0, 0});
    EXPECT_EQ(d->get_global_position(), at) << "a dead drone does not teleport";
    EXPECT_GE(step_until([&] { return get("Drone") == nullptr; }, 120), 0);
}

// Bare scenes: each missing part is named once, and what needs it is skipped without a crash; a
// virus or a drone with no animation to wait for dies at once.
TEST_F(DroneTest, BareScenesNameWhatTheyLackAndRunWithoutIt) {
    struct Row {
        const char* script;
        const char* lacks;  // one of the parts the script reads
    };
    const Row rows[] = {{game::names::kWarDrone, "TimerTir"},      {game::names::kBrainDrone, "zone_crash_fleur"},
                        {game::names::kDroneBullet, "Son_Impact"}, {game::names::kVirus, "TimerBalle"},
                        {game::names::kBigVirus, "RayCastSol1"},   {game::names::kFactoryDoor, "AnimationPlayer"},
                        {game::names::kVirusTentacle, "Collision"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.script);
        // A scene made of the script's own type with no child nodes, so every node the script
        // looks up is absent.
        const std::string name = std::string("Test/Bare") + row.script;
        SceneLibrary::get().add_virtual(name, R"({"root": {"type": ")" + std::string(row.script) +
                                                  R"(", "name": "Bare", "properties": {"position": [0, -100]}}})");
        // The capture starts before the level is built, since the lookups are logged while the
        // node enters the tree.
        LogCapture log;
        enemies(RobotTest::at(name, "Bare", {0, -100}));
        Node* bare = get("Bare");
        ASSERT_NE(bare, nullptr);
        EXPECT_EQ(log.count(std::string("no node ") + row.lacks), 1u);
        for (const char* entry : {"electricite", "desimplantation_rouge", "MasqueObligatoire", "coup_parapluie",
                                  "_on_TimerTir_timeout", "_on_TimerBalle_timeout", "BOUM", "grovid_dead"})
            if (bare->has_method(entry)) {
                // The one entry point of the list that is given an argument, a direction.
                if (std::string(entry) == "MasqueObligatoire") bare->call(entry, {Value(Vector2{1, 0})});
                else bare->call(entry);
            }
        step(30);
        EXPECT_EQ(log.count(std::string("no node ") + row.lacks), 1u) << "said once";
        // The std::string makes this a comparison of the text; two plain char pointers would be
        // compared by address.
        if (std::string(row.script) == game::names::kVirus) {
            EXPECT_EQ(get("Bare"), nullptr) << "without its \"dead\" animation a virus drops its chip at once";
            EXPECT_EQ(made_from(game::names::kChip).size(), 1u);
        }
        if (std::string(row.lacks) == "AnimationPlayer") {
            EXPECT_EQ(made_from(game::names::kVirus).size(), 0u) << "a door that cannot open lets nothing out";
        }
    }
}

}  // namespace
}  // namespace mir
