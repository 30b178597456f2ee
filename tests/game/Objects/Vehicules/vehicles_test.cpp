// The hero's bicycles and cars over a tiny level (a floor, the vehicle, an item pad that counts
// its refreshes): the gear factor, the groups through boarding, getting off and the eject timer,
// road accidents, the tunnel's deletion, the car's brake presses and skid, getting off without
// boarding again, the exhaust puffs and the electric car's own keys.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/os/os.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/timer.h"
#include "game/Objects/Vehicules/Bicycle.h"
#include "game/Objects/Vehicules/Car.h"
#include "game/common/node_util.h"
#include "game/support/game_fixture.h"

namespace mir::test {

// An item pad: counts the vehicles' refreshes.
class CountingPad : public Node {
    MIR_CLASS(CountingPad, Node)
public:
    // Both counts start at 0 with each freshly loaded level, so a test reads the total since
    // loading, boarding included.
    int styles = 0, displays = 0;
    void check_manette_style() { ++styles; }
    void update_display() { ++displays; }
};
// level() creates the pad by this type name, and the two methods are bound under the names that a
// call by name has to use.
MIR_REGISTER_SCRIPT(CountingPad, "Test/ManetteCompte") {
    c.method("check_manette_style", &CountingPad::check_manette_style);
    c.method("update_display", &CountingPad::update_display);
}

namespace {

using game::Bicycle;
using game::Car;

// Each test loads a level without a hero and seats the rider by calling Pilotage() directly, so a
// "Player" found later was put there by the vehicle.
class Vehicles : public GameTest {
protected:
    // The car reads the OS millisecond clock: headless, it follows the tree's frames.
    void SetUp() override {
        GameTest::SetUp();
        OS::get().set_headless(true);
    }
    void TearDown() override {
        // The OS object is shared by the whole process, so the flag is put back or later tests
        // would inherit it.
        OS::get().set_headless(was_headless_);
        GameTest::TearDown();
    }
    // Initialised when the fixture is constructed, before SetUp() turns headless on, so it holds
    // the earlier value.
    bool was_headless_ = OS::get().is_headless();

    // A floor, the pad and `nodes`; the vehicles stand at the origin.
    Node* level(const std::string& nodes) {
        // The scene library outlives a level, so the running number gives every level a name of
        // its own.
        static int n = 0;
        const std::string name = "Test/Vehicules" + std::to_string(++n);
        // `nodes` is pasted after a comma inside the children array: it must hold at least one
        // JSON object and no trailing comma.
        SceneLibrary::get().add_virtual(name, R"({"root": {"type": "Node2D", "name": "Niveau", "children": [
          {"type": "Test/ManetteCompte", "name": "Manette_action", "groups": ["manette_action"]},
          {"type": "StaticBody2D", "name": "Sol", "properties": {"position": [0, 40], "collision_layer": 1}, "children": [
            {"type": "CollisionShape2D", "name": "C", "properties": {"shape": {"type": "rectangle", "extents": [3000, 20]}}}]},
          )" + nodes + "]}}");
        Node* r = load_level(name);
        // Two frames pass before the test gets the level, so frame counts in the tests start after
        // them.
        step(2);
        return r;
    }
    static std::string vehicle(const char* scene, const char* name, double x = 0) {
        return std::string(R"({"instance": "Objects/Vehicules/)") + scene + R"(", "name": ")" + name +
               R"(", "properties": {"position": [)" + std::to_string(x) + R"(, 0]}})";
    }
    // Gives null for a missing node, which is how the deletion test sees that a bicycle is gone.
    Node* node(const std::string& n) { return tree->current_scene()->get_node_or_null(n); }
    template <class T>
    T* get(const std::string& n) {
        // Null for a missing node and also for one of another type.
        return dynamic_cast<T*>(node(n));
    }
    CountingPad* pad() { return get<CountingPad>("Manette_action"); }
    Node2D* new_hero() {
        // Only direct children of the level root are searched, by name and class together; null
        // means that nobody has got off yet.
        for (Node* c : tree->current_scene()->get_children())
            if (c->get_name() == "Player" && c->class_name() == "Player/Player") return dynamic_cast<Node2D*>(c);
        return nullptr;
    }
    void tap(const std::string& a) {
        // The key goes up after the frame, so that frame sees it down and the next one sees it
        // released. The effect of the press can be read straight after the call.
        press(a);
        step();
        release(a);
    }
    bool mode() const { return global->is_vehicule_mode_active(); }
};

// Growth is checked as a frame count. The counts match 5 % a frame for the first bicycle (0.1 x
// 1.05^95 is about 10.3, 94 frames give 9.8) and 10 % for the second (1.1 x 1.1^24 is about 10.8,
// 23 frames give 9.85).
TEST_F(Vehicles, GearGrowsToTheCapBrakesInTwoFramesAndHoldsWithBothKeys) {
    struct Case {
        const char* scene;
        double start;
        int frames_to_cap;
    };
    for (Case c : {Case{"VeloPeujo", 0.1, 95}, Case{"VeloPeujo_v3", 1.1, 24}}) {
        SCOPED_TRACE(c.scene);
        level(vehicle(c.scene, "Velo"));
        auto* bike = get<Bicycle>("Velo");
        ASSERT_NE(bike, nullptr);
        bike->Pilotage();
        EXPECT_DOUBLE_EQ(bike->boite_vitesse, c.start);
        press("action");
        // The limit of 200 frames keeps a gear that stops growing from hanging the test: the count
        // is then wrong instead.
        const int frames = step_until([&] { return bike->boite_vitesse >= 10.0; }, 200);
        EXPECT_EQ(frames, c.frames_to_cap);
        release("action");
        press("right_item");
        step();
        EXPECT_NEAR(bike->boite_vitesse, 1.0, 1e-9) << "one braking frame: 10 -> 1";
        step();
        EXPECT_NEAR(bike->boite_vitesse, 0.1, 1e-9) << "a second: back to the floor";
        press("action");
        step(10);
        EXPECT_NEAR(bike->boite_vitesse, 0.1, 1e-9) << "pedalling and braking together";
        // Both keys go up and a frame passes before the next case, so no held key leaks into the
        // next level.
        release("action");
        release("right_item");
        step();
    }
}

TEST_F(Vehicles, DriveNeverPushesAWheelPastTheSpinLimit) {
    level(vehicle("VeloPeujo", "Velo"));
    auto* bike = get<Bicycle>("Velo");
    bike->Pilotage();
    press("action");
    press("right");
    double fastest = 0;
    for (int i = 0; i < 120; ++i) {
        step();
        // The peak starts at 0 and only larger values replace it, so wheels turning the other way
        // would leave it at 0 and fail the check below.
        for (const NodeRef& r : bike->roues)
            if (auto* w = r.as<RigidBody2D>()) fastest = std::max(fastest, w->get_angular_velocity());
    }
    EXPECT_GT(fastest, 20.0) << "the wheels turn clockwise when driving right";
    // Set by hand to the limit: the frame that follows, with both keys still held, may keep or
    // slow the wheels but not speed them up.
    for (const NodeRef& r : bike->roues) r.as<RigidBody2D>()->set_angular_velocity(70);
    step();
    for (const NodeRef& r : bike->roues)
        EXPECT_LE(r.as<RigidBody2D>()->get_angular_velocity(), 70.0) << "no drive above the limit";
    // Driving right leaves the bicycle with -1, while the car of the skid test has 1 when it faces
    // right. The sign cannot be read the same way for both.
    EXPECT_EQ(bike->sens, -1);
    EXPECT_TRUE(bike->jump_avant);
}

// Follows one bicycle through free, ridden, just left and boardable again. While ridden, VeloPeujo
// swaps "velo" for "player"; VeloPeujo_v3 keeps "vehicule" and stays out of "player".
TEST_F(Vehicles, GroupsThroughBoardingGettingOffAndTheEjectTimer) {
    struct Case {
        const char* scene;
        const char* board_group;
        bool in_player;
    };
    for (Case c : {Case{"VeloPeujo", "velo", true}, Case{"VeloPeujo_v3", "vehicule", false}}) {
        SCOPED_TRACE(c.scene);
        level(vehicle(c.scene, "Velo"));
        auto* bike = get<Bicycle>("Velo");
        EXPECT_TRUE(bike->is_in_group(c.board_group));
        bike->Pilotage();
        EXPECT_EQ(bike->is_in_group(c.board_group), !c.in_player) << "the older form keeps it while ridden";
        EXPECT_TRUE(bike->is_in_group("velo_player"));
        EXPECT_EQ(bike->is_in_group("player"), c.in_player);
        // A value other than the starting gear, so that a reset on getting off would show.
        bike->boite_vitesse = 3.0;
        press("left_item");
        step();
        release("left_item");
        Node2D* hero = new_hero();
        ASSERT_NE(hero, nullptr) << "a new hero stands where the bicycle is";
        EXPECT_NEAR(hero->get_position().x, bike->get_position().x, 2.0);
        EXPECT_FALSE(bike->ya_ti_un_pilote);
        // Right after getting off it is in none of its groups, neither ridden nor boardable, until
        // the eject timer gives the boarding group back.
        EXPECT_FALSE(bike->is_in_group("velo_player") || bike->is_in_group("player") ||
                     bike->is_in_group(c.board_group));
        EXPECT_FALSE(mode());
        EXPECT_DOUBLE_EQ(bike->boite_vitesse, 3.0) << "getting off keeps the gear";
        // One refresh of each kind for the whole ride; a second one, at boarding for instance,
        // would make it 2.
        EXPECT_EQ(pad()->styles, 1);
        EXPECT_EQ(pad()->displays, 1);
        step(2);
        EXPECT_FALSE(bike->ya_ti_un_pilote) << "the new hero on the bicycle does not board it";
        // Restarted with a short delay so that the five frames below outlast it.
        bike->get_node_as<Timer>("TimerEjecte")->start(0.05);
        step(5);
        EXPECT_TRUE(bike->is_in_group(c.board_group)) << "boardable again";
        EXPECT_FALSE(bike->ya_ti_un_pilote) << "the hero still on it waits to touch it anew";
    }
}

TEST_F(Vehicles, EjectTimerLeavesVehicleModeOnWhileAnotherBicycleIsRidden) {
    // B stands 600 away, out of reach of the hero who gets off A at the origin.
    level(vehicle("VeloPeujo", "A") + "," + vehicle("VeloPeujo", "B", 600));
    auto* a = get<Bicycle>("A");
    auto* b = get<Bicycle>("B");
    a->Pilotage();
    a->SortieVoiture();
    step();
    b->Pilotage();
    EXPECT_TRUE(mode());
    // The handler is called directly, so the timeout surely falls while B is ridden. It must give
    // A its group back without clearing the mode that B still needs.
    a->_on_TimerEjecte_timeout();
    EXPECT_TRUE(mode()) << "B is still ridden";
    EXPECT_TRUE(a->is_in_group("velo"));
}

TEST_F(Vehicles, RoadAccidentThrowsTheRiderOffAboveTheBicycleAtTheEndOfTheFrame) {
    level(vehicle("VeloPeujo", "Velo"));
    auto* bike = get<Bicycle>("Velo");
    // Without a rider the call must create no hero, even after the frame has ended.
    bike->accident_de_la_route();
    step();
    EXPECT_EQ(new_hero(), nullptr) << "nobody rides: nothing happens";
    bike->Pilotage();
    bike->boite_vitesse = 4.0;
    bike->accident_de_la_route();
    EXPECT_EQ(new_hero(), nullptr) << "the hero arrives at the end of the frame";
    // The bicycle leaves "player" inside the call, while the hero only comes later: for the rest
    // of this frame the group is empty.
    EXPECT_TRUE(group("player").empty());
    step();
    Node2D* hero = new_hero();
    ASSERT_NE(hero, nullptr);
    // The y axis points down, so -60 puts the hero above the bicycle.
    EXPECT_NEAR(hero->get_position().y - bike->get_position().y, -60, 3.0);
    EXPECT_TRUE(hero->get("mort").as_bool()) << "thrown off";
    EXPECT_FALSE(mode());
    EXPECT_DOUBLE_EQ(bike->boite_vitesse, 4.0);
    EXPECT_FALSE(bike->is_in_group("velo"));
    // The bicycle is out of "velo" and the timer that will make it boardable again is running.
    EXPECT_FALSE(bike->get_node_as<Timer>("TimerEjecte")->is_stopped());
}

// B and a foreign timer in the "Timers" group are the witnesses: a deletion that went by group
// instead of by ownership would hit them.
TEST_F(Vehicles, TunnelDeletionFreesOnlyItsOwnWheelsAndTimers) {
    level(vehicle("VeloPeujo", "A") + "," + vehicle("VeloPeujo", "B", 600) +
          R"(, {"type": "Timer", "name": "Horloge", "groups": ["Timers"], "properties": {"wait_time": 5}})");
    auto* a = get<Bicycle>("A");
    auto* b = get<Bicycle>("B");
    auto* other_timer = get<Timer>("Horloge");
    other_timer->start();
    a->Pilotage();
    // Two calls by name: the first, spelled this way, leads to the flag checked below, the second
    // removes the bicycle.
    a->call("descative");
    step(3);
    EXPECT_TRUE(a->vassfairesupprimer);
    a->call("supprimer_velo");
    step();
    // `a` now points to a freed node, so the check looks the name up again instead of using the
    // pointer.
    EXPECT_EQ(node("A"), nullptr);
    EXPECT_EQ(b->roues.size(), 2u);
    // A NodeRef tests false once its node is gone.
    for (const NodeRef& w : b->roues) EXPECT_TRUE(w) << "the other bicycle keeps its wheels";
    EXPECT_FALSE(other_timer->is_stopped());
    EXPECT_NEAR(b->calculate_vehicle_speed(), 0.0, 1.0);
}

// Traces the gear as 6 / 1.2 = 5, then 5 x 0.1 = 0.5, then 0.5 x 0.1 = 0.05, which the floor lifts
// to 0.1.
TEST_F(Vehicles, CarPressesGearDownThenDoubleBrakeWithinThreeTenths) {
    level(vehicle("VoitureBricoltou", "Voiture"));
    auto* car = get<Car>("Voiture");
    car->Pilotage();
    car->boite_vitesse = 6.0;
    step(30);  // past any earlier press
    tap("right_item");
    EXPECT_NEAR(car->boite_vitesse, 5.0, 1e-9) << "one press: / 1.2";
    step(5);
    tap("right_item");
    EXPECT_NEAR(car->boite_vitesse, 0.5, 1e-9) << "a second within 0.3 s: x 0.1";
    // The window counts from the latest press, so the third press is still a double one.
    step(5);
    tap("right_item");
    EXPECT_NEAR(car->boite_vitesse, 0.1, 1e-9) << "a third within 0.3 s of the second: again";
    // Still set after tap(), since the last frame run was the one with the key down.
    EXPECT_GT(car->brake_force, 0.0);
    step();
    EXPECT_DOUBLE_EQ(car->brake_force, 0.0) << "cleared in a frame without a press";
    // Back to 6 so the two outcomes differ: a single press gives 5, a double one would give 0.6.
    car->boite_vitesse = 6.0;
    step(30);
    tap("right_item");
    EXPECT_NEAR(car->boite_vitesse, 5.0, 1e-9) << "a press after 0.3 s is single again";
}

TEST_F(Vehicles, ReleasingLeftWhileRightIsHeldSkids) {
    level(vehicle("VoitureBricoltou", "Voiture"));
    auto* car = get<Car>("Voiture");
    car->Pilotage();
    press("right");
    press("left");
    // Both keys down is not enough for a skid; the release of one while the other stays down
    // starts it.
    step(3);
    EXPECT_FALSE(car->demi_tour);
    release("left");
    step();
    EXPECT_TRUE(car->demi_tour);
    EXPECT_EQ(car->sens, 1);
    EXPECT_TRUE(game::util::is_shown(car, "RenaultF4Miroir")) << "facing right";
    release("right");
    step_until([&] { return !car->demi_tour; }, 120);
    EXPECT_FALSE(car->demi_tour) << "the skid ends with TimerDerape";
}

TEST_F(Vehicles, GettingOffACarDoesNotBoardItAgainUntilTheHeroLeftIt) {
    level(vehicle("VoitureBricoltou", "Voiture"));
    auto* car = get<Car>("Voiture");
    car->Pilotage();
    // Switched on by hand, so that the false read after getting off shows a real change.
    global->set_vehicule_mode(true);
    press("left_item");
    step();
    release("left_item");
    Node2D* hero = new_hero();
    ASSERT_NE(hero, nullptr);
    EXPECT_NEAR(hero->get_position().x - car->get_position().x, 20, 2.0);
    EXPECT_FALSE(mode());
    step(20);
    EXPECT_FALSE(car->ya_ti_un_pilote) << "standing on it does not board it";
    // The same hero object must still be there; a boarding followed by another exit would have
    // replaced it.
    ASSERT_EQ(new_hero(), hero);
    // Boarding needs a new contact, so the hero is first carried out of reach, with frames for the
    // exit to register, then set back on the car wherever it now stands.
    hero->set_position({car->get_position().x + 400, hero->get_position().y});
    step(3);
    hero->set_position(car->get_position() + Vector2{0, -4});
    step(3);
    EXPECT_TRUE(car->ya_ti_un_pilote) << "touching it anew boards it";
}

TEST_F(Vehicles, ExhaustPuffsFreeThemselves) {
    level(vehicle("VoitureBricoltou", "Voiture"));
    auto* car = get<Car>("Voiture");
    car->Pilotage();
    press("action");
    size_t most = 0;
    auto puffs = [&] {
        size_t n = 0;
        // The puffs are children of the level root and not of the car; each match adds 1.
        for (Node* c : tree->current_scene()->get_children())
            n += c->class_name() == "World/decors/elements/PotEchappement";
        return n;
    };
    // With one puff a frame and none freed, the count would reach 300, so the upper bound of 120
    // proves that they go away during the ride.
    for (int i = 0; i < 300; ++i) {
        step();
        most = std::max(most, puffs());
    }
    EXPECT_GT(most, 10u) << "one puff a frame while accelerating";
    EXPECT_LT(most, 120u) << "each frees itself when its smoke is spent";
    release("action");
    step(120);
    EXPECT_EQ(puffs(), 0u);
}

TEST_F(Vehicles, ElectricCarGetsOffOnJumpAndGearsDownOnLeftItem) {
    level(vehicle("VoitureTesla", "Tesla"));
    auto* car = get<Car>("Tesla");
    // The key works although no method is exposed under its name.
    EXPECT_FALSE(car->has_method("jump"));
    car->Pilotage();
    car->boite_vitesse = 6.0;
    press("left_item");
    // Held for two frames without a new press: 6 / 1.2 / 1.2 is about 4.17. On the other car this
    // key gets the hero off.
    step(2);
    release("left_item");
    EXPECT_NEAR(car->boite_vitesse, 6.0 / 1.44, 1e-9) << "gears down in every frame held";
    EXPECT_TRUE(car->ya_ti_un_pilote);
    press("right_item");
    // Two frames of braking are enough to go from about 4.17 to the floor.
    step(2);
    release("right_item");
    EXPECT_NEAR(car->boite_vitesse, 0.1, 1e-9);
    press("jump");
    step();
    release("jump");
    EXPECT_FALSE(car->ya_ti_un_pilote);
    EXPECT_NE(new_hero(), nullptr);
    EXPECT_EQ(pad()->displays, 1) << "the first pad only";
}

TEST_F(Vehicles, BricoltouAccidentSendsItBack) {
    level(vehicle("VoitureBricoltou", "Voiture"));
    auto* car = get<Car>("Voiture");
    car->set_linear_velocity({120, 0});
    car->call("ACCIDENT");
    // Read without stepping a frame: the velocity is reversed inside the call itself.
    EXPECT_NEAR(car->get_linear_velocity().x, -120, 1e-6);
}

}  // namespace
}  // namespace mir::test
