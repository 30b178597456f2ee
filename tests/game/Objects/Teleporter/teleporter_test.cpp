// Teleporters, the vehicle tunnel and the level exits, over tiny scenes with stand-in bodies:
// a hero that only answers `teleport`, a wipe overlay that records its calls, and vehicles that
// count what the tunnel asks of them.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/log.h"
#include "engine/scene/node2d.h"
#include "engine/scene/scene_file.h"
#include "game/Objects/Teleporter/Tunnel_Teleporter.h"
#include "game/Objects/Teleporter/teleporters.h"
#include "game/common/names.h"
#include "game/common/node_util.h"
#include "game/support/game_fixture.h"

namespace mir::test {

// The wipe overlay: (time, call) of every open and close.
class RecordingWipe : public Node {
    MIR_CLASS(RecordingWipe, Node)
public:
    // Times come from the tree's clock, so a test subtracts its own start time before comparing.
    // The list keeps growing until a test clears it.
    std::vector<std::pair<double, std::string>> calls;
    // Both arguments are dropped: the tests check when and in what order the overlay is called,
    // not what it is called with.
    void open(double, double) { calls.emplace_back(get_tree()->time(), "open"); }
    void close(double, double) { calls.emplace_back(get_tree()->time(), "close"); }
};
// The quoted name is what scene JSON gives as "type". `level()` uses it to put this recorder at
// "UI/Transition".
MIR_REGISTER_SCRIPT(RecordingWipe, "Test/WipeRecorder") {
    c.method("open", &RecordingWipe::open);
    c.method("close", &RecordingWipe::close);
}

// An enemy car: its facing and whether the tunnel removed it.
class TunnelCar : public KinematicBody2D {
    MIR_CLASS(TunnelCar, KinematicBody2D)
public:
    // Starts at 1, so a car found with -1 must have been turned through `set_sens`.
    int64_t sens = 1;
    bool removed = false;
    void set_sens(int64_t s) { sens = s; }
    void supprimer_voiture() {
        // `queue_free` defers the deletion, so the flag is set first and can be read while the
        // node still exists.
        removed = true;
        queue_free();
    }
};
MIR_REGISTER_SCRIPT(TunnelCar, "Test/VoitureTunnel") {
    c.method("set_sens", &TunnelCar::set_sens);
    c.method("supprimer_voiture", &TunnelCar::supprimer_voiture);
}

// A ridden bicycle: rides once told to, frees itself when told to.
class TunnelBike : public KinematicBody2D {
    MIR_CLASS(TunnelBike, KinematicBody2D)
public:
    // False on a newly built bicycle, so true on the replacement shows that `Pilotage` was called
    // on that very instance.
    bool ridden = false;
    bool stopped = false;
    void Pilotage() { ridden = true; }
    void descative() { stopped = true; }
    void supprimer_velo() { queue_free(); }
};
MIR_REGISTER_SCRIPT(TunnelBike, "Test/VeloTunnel") {
    c.method("Pilotage", &TunnelBike::Pilotage);
    c.method("descative", &TunnelBike::descative);
    c.method("supprimer_velo", &TunnelBike::supprimer_velo);
}

namespace {

// Extents are half sizes: the box is 12 by 12 pixels, centred on the body. `body()` and the
// virtual car and bicycle scenes share it.
constexpr const char* kShape = R"({"type": "CollisionShape2D", "name": "C",
    "properties": {"shape": {"type": "rectangle", "extents": [6, 6]}}})";

// Returns one JSON node for the `nodes` list of `level()`. `groups` is pasted in as it stands, so
// it must already be a JSON array such as ["player"]; type and name are not escaped either.
std::string body(const std::string& type, const std::string& name, Vector2 at, const std::string& groups = "[]") {
    char pos[64];
    // %g prints at most six significant digits, so {95, 3} becomes "[95, 3]" and even extreme
    // values fit in the 64 characters.
    std::snprintf(pos, sizeof pos, "[%g, %g]", at.x, at.y);
    return R"({"type": ")" + type + R"(", "name": ")" + name + R"(", "groups": )" + groups +
           R"(, "properties": {"collision_layer": 2, "position": )" + pos + "}, \"children\": [" + kShape + "]}";
}

class Teleporters : public GameTest {
protected:
    // `nodes` is a comma-separated list of JSON nodes placed under the root. `ui_extra` follows
    // the Transition node inside "UI", so when it is not empty it must begin with a comma.
    Node* level(const std::string& nodes, const std::string& ui_extra = "") {
        // The counter outlives each test, so every call registers a new scene name in the shared
        // library and never collides with an earlier level.
        static int n = 0;
        std::string name = "Test/TeleportLevel" + std::to_string(++n);
        SceneLibrary::get().add_virtual(name, R"({"root": {"type": "Node2D", "name": "Niveau", "children": [
            {"type": "Node", "name": "UI", "children": [{"type": "Test/WipeRecorder", "name": "Transition"})" +
                                                  ui_extra + R"(]},
            )" + nodes + "]}}");
        Node* root = load_level(name);
        // Bodies that start inside an area are noticed during these two steps. A teleporter that
        // needs no jump may therefore have acted before `level()` returns, and anything it relies
        // on (virtual scenes, log capture) must be set up before the call.
        step(2);
        return root;
    }
    // Looked up afresh on each call from the current scene's root, so no pointer is carried over
    // from a level that has been replaced.
    Node* node(const std::string& n) { return tree->current_scene()->get_node(n); }
    template <class T = game::TeleporterCore>
    T* tp(const std::string& n) {
        return dynamic_cast<T*>(node(n));
    }
    Node2D* hero() { return dynamic_cast<Node2D*>(node("Player")); }
    RecordingWipe* wipe() { return dynamic_cast<RecordingWipe*>(node("UI/Transition")); }
    // The key is down for exactly one step. The release is not followed by a step, so the caller's
    // next `step` is the first one without the key.
    void jump() {
        press("jump");
        step();
        release("jump");
    }
    // Moves the hero out and back into the area around `at`.
    void walk_into(Vector2 at) {
        // The far corner lies outside the areas these tests use. The steps there let the exit
        // register; without them a hero already standing in the area would cause no new entry.
        hero()->set_global_position({-900, -900});
        step(2);
        hero()->set_global_position(at);
        step(2);
    }
    // Two teleporters of one type, A at the origin and B at x = 400, each naming the other by a
    // path relative to itself. `extra` lands inside the properties of both, so it must begin with
    // a comma.
    static std::string pair(const std::string& type, const std::string& extra = "") {
        return R"({"instance": "Objects/Teleporter/)" + type +
               R"(", "name": "A", "properties": {"destination": "../B")" + extra + R"(}},
            {"instance": "Objects/Teleporter/)" +
               type + R"(", "name": "B", "properties": {"position": [400, 0], "destination": "../A")" + extra + "}}";
    }
};

}  // namespace

TEST_F(Teleporters, JumpSendsToThePartnerWhichIgnoresTheArrivalOnce) {
    struct Case {
        const char* type;
        int ticks_to_arrive;  // the wipe form moves the hero as the circle is smallest
    };
    // At 60 steps a second, 62 ticks are just over the one second the wipe form takes before it
    // moves the hero. The plain area sends at once.
    for (Case c : {Case{"Assets/TeleporterArea", 1}, Case{"Teleporter_global", 62}}) {
        SCOPED_TRACE(c.type);
        level(pair(c.type) + ", " + body("Test/Player", "Player", {0, 0}, R"(["player"])"));
        auto* a = tp("A");
        auto* b = tp("B");
        // The hero and A both sit at the origin, so the steps in `level()` have already registered
        // him. Stopping here avoids a jump with nobody inside.
        ASSERT_EQ(a->inside.get(), hero());
        EXPECT_TRUE(game::util::is_shown(a, "JumpPrompt"));
        jump();
        EXPECT_FALSE(game::util::is_shown(a, "JumpPrompt"));
        step(c.ticks_to_arrive + 2);
        EXPECT_NEAR(hero()->get_global_position().x, 400, 1e-6);
        EXPECT_EQ(b->buffer, 0) << "the arrival mark is spent on arrival";
        EXPECT_FALSE(b->inside) << "no prompt for the body that just arrived";
        walk_into({400, 0});
        EXPECT_EQ(b->inside.get(), hero());
        EXPECT_TRUE(game::util::is_shown(b, "JumpPrompt"));
    }
}

TEST_F(Teleporters, WipeSequencesOfAJumpAndOfAUse) {
    level(pair("Teleporter_global") + ", " + body("Test/Player", "Player", {0, 0}, R"(["player"])"));
    // Rounds to tenths of a second so that a tick of drift does not matter: 1.817 becomes 18.17,
    // then 18, then 1.8. The result is the same double as the literal 1.8, so exact comparison
    // works.
    auto timeline = [&](double t0) {
        std::vector<std::pair<double, std::string>> out;
        for (auto& [t, what] : wipe()->calls) out.emplace_back(std::round((t - t0) * 10) / 10, what);
        return out;
    };
    double t0 = tree->time();
    jump();
    double moved = -1;
    for (int i = 0; i < 200; ++i) {
        // 300 lies between the ends at 0 and 400, so the first tick beyond it is the move. If the
        // hero never moves, -1 remains and the later check fails.
        if (moved < 0 && hero()->get_global_position().x > 300) moved = tree->time() - t0;
        step();
    }
    using Calls = std::vector<std::pair<double, std::string>>;
    EXPECT_EQ(timeline(t0), (Calls{{0.0, "close"}, {1.8, "open"}}));
    EXPECT_NEAR(moved, 1.0, 0.05);

    // The hand's use from B back to A: closed once more before the sending starts.
    wipe()->calls.clear();
    // The start time is taken again because the tree's clock runs on from the jump.
    t0 = tree->time();
    tp("B")->ouvre_porte();
    moved = -1;
    for (int i = 0; i < 240; ++i) {
        step();
        if (moved < 0 && hero()->get_global_position().x < 100) moved = tree->time() - t0;
    }
    // The jump's close and open, 1.8 s apart, appear twice with one second between them: 0.0 with
    // 1.8, and 1.0 with 2.8. The move comes one second after the second close, as it does in the
    // jump.
    EXPECT_EQ(timeline(t0), (Calls{{0.0, "close"}, {1.0, "close"}, {1.8, "open"}, {2.8, "open"}}));
    EXPECT_NEAR(moved, 2.0, 0.05);
}

TEST_F(Teleporters, ASecondUseDuringASequenceIsIgnored) {
    level(pair("Teleporter_global") + ", " + body("Test/Player", "Player", {0, 0}, R"(["player"])"));
    auto* a = tp("A");
    auto* b = tp("B");
    a->ouvre_porte();
    // Half a second in: after the first close and before the second one at 1.0 s.
    step(30);
    a->ouvre_porte();  // mid-sequence
    // A second accepted use would raise the mark to 2. One would then be left after the arrival,
    // and the next real entry into B would be ignored.
    EXPECT_EQ(b->buffer, 1);
    // With the 30 steps before, this makes about 3.8 s, past the last open at 2.8 s.
    step(200);
    EXPECT_NEAR(hero()->get_global_position().x, 400, 1e-6);
    EXPECT_EQ(b->buffer, 0) << "marked once, spent on arrival";
    EXPECT_EQ(wipe()->calls.size(), 4u);
    walk_into({400, 0});
    EXPECT_EQ(b->inside.get(), hero()) << "a later entry is not swallowed";
}

TEST_F(Teleporters, MissingPartnerOrNoTeleportSendsNobody) {
    // Capturing starts before the level is built, because A needs no jump and reports its error
    // during the steps inside `level()`.
    LogCapture log;
    level(R"({"instance": "Objects/Teleporter/Assets/TeleporterArea", "name": "A",
                "properties": {"destination": "../Nulle_part", "require_jump": false}},
             {"instance": "Objects/Teleporter/Assets/TeleporterArea", "name": "C",
                "properties": {"position": [200, 0], "require_jump": false}}, )" +
          body("Test/Player", "Player", {0, 0}, R"(["player"])"));
    EXPECT_TRUE(log.contains("Error: Destination node not found"));
    EXPECT_NEAR(hero()->get_global_position().x, 0, 1e-6);
    walk_into({200, 0});
    EXPECT_TRUE(log.contains("Error: No destination selected"));
    // 200 is where `walk_into` put the hero, so he was left in place.
    EXPECT_NEAR(hero()->get_global_position().x, 200, 1e-6);
}

TEST_F(Teleporters, SwitchedOnFormWaitsForActivationAndSwitchesItsPartnerOn) {
    // The parent at x = 1000 makes B's own position (50) differ from its global one (1050), so the
    // landing point shows which of them was used.
    level(R"({"type": "Node2D", "name": "Salle", "properties": {"position": [1000, 0]}, "children": [
               {"instance": "Objects/Teleporter/TeleporterArea_activable", "name": "B",
                "properties": {"position": [50, 0], "destination": "../../A", "require_jump": false}}]},
             {"instance": "Objects/Teleporter/TeleporterArea_activable", "name": "A",
              "properties": {"destination": "../Salle/B", "require_jump": false}}, )" +
          body("Test/Player", "Player", {0, 0}, R"(["player"])"));
    auto* a = tp<game::TeleporterArea_activable>("A");
    auto* b = tp<game::TeleporterArea_activable>("Salle/B");
    // The hero has stood in A since the level was built and no jump is required, so only the
    // missing activation holds him back.
    EXPECT_NEAR(hero()->get_global_position().x, 0, 1e-6) << "off: nothing happens";
    a->activation();
    // A fresh entry after the activation, since the hero was already inside A when it was switched
    // on.
    walk_into({0, 0});
    EXPECT_TRUE(b->activated);
    // Placed at the partner's position within its parent: (50, 0), not its global (1050, 0).
    EXPECT_NEAR(hero()->get_global_position().x, 50, 1e-6);
}

TEST_F(Teleporters, SupermarketDoorPicksAnotherDoorOrNobody) {
    {
        LogCapture log;
        level(R"({"instance": "Objects/Teleporter/Teleporter_supermache", "name": "Seule",
                  "properties": {"require_jump": false}}, )" +
              body("Test/Player", "Player", {0, 0}, R"(["player"])"));
        EXPECT_TRUE(log.contains("Error: No valid destination found (all are excluded or only self exists)"));
        // 200 steps outlast a whole wipe sequence, so a delayed move would show up too.
        step(200);
        EXPECT_NEAR(hero()->get_global_position().x, 0, 1e-6);
    }
    level(R"({"instance": "Objects/Teleporter/Teleporter_supermache", "name": "A"},
             {"instance": "Objects/Teleporter/Teleporter_supermache", "name": "B", "properties": {"position": [400, 0]}},
             {"instance": "Objects/Teleporter/Teleporter_supermache", "name": "C", "properties": {"position": [800, 0]}})");
    auto* a = tp<game::Teleporter_supermache>("A");
    std::set<Node*> picked;
    // Forty draws make it very unlikely that one of two evenly drawn doors is missed. The set
    // would also hold A itself or a null if either were ever returned.
    for (int i = 0; i < 40; ++i) picked.insert(a->pick());
    EXPECT_EQ(picked, (std::set<Node*>{node("B"), node("C")}));
}

TEST_F(Teleporters, TunnelCarriesACarAndCoolsDownBothEnds) {
    // Registered before `level()`, because the tunnel takes the car and builds its replacement
    // from this scene during the steps in there.
    SceneLibrary::get().add_virtual(
        game::names::kEnemyCar,
        R"({"root": {"type": "Test/VoitureTunnel", "name": "Voiture", "groups": ["voiture_ennemis"],
                                       "properties": {"collision_layer": 2}, "children": [)" +
            std::string(kShape) + "]}}");
    level(R"({"instance": "Objects/Teleporter/Tunnel_Teleporter", "name": "A", "properties": {"destination": "../B"}},
             {"instance": "Objects/Teleporter/Tunnel_Teleporter", "name": "B",
              "properties": {"position": [600, 0], "scale": [-1, 1], "destination": "../A"}}, )" +
          body("Test/VoitureTunnel", "Voiture", {0, 0}, R"(["voiture_ennemis"])"));
    auto* a = tp<game::Tunnel_Teleporter>("A");
    auto* b = tp<game::Tunnel_Teleporter>("B");
    auto cars = group("voiture_ennemis");
    // Guards the `cars[0]` below, which would be out of range on an empty group.
    ASSERT_EQ(cars.size(), 1u) << "the old car is removed, one new car made";
    auto* fresh = dynamic_cast<TunnelCar*>(cars[0]);
    ASSERT_NE(fresh, nullptr);
    // B is mirrored: 32 pixels to its left, 20 below, turned.
    EXPECT_NEAR(fresh->get_position().x, 600 - 32, 1e-6);
    EXPECT_NEAR(fresh->get_position().y, 20, 1e-6);
    EXPECT_EQ(fresh->sens, -1);
    EXPECT_TRUE(a->cooling_down());
    EXPECT_TRUE(b->cooling_down());
    // Another car driven into A while it cools down stays where it is.
    auto* other = dynamic_cast<TunnelCar*>(
        tree->current_scene()->add_child(SceneLibrary::get().instance(game::names::kEnemyCar)));
    // Placed on A's centre, the spot from which the first car was carried off within two steps.
    other->set_global_position({0, 0});
    step(2);
    // The flag is the telling check. The count below could not reveal a swap, since one car
    // removed and one made also leaves two.
    EXPECT_FALSE(other->removed);
    EXPECT_EQ(group("voiture_ennemis").size(), 2u);
}

TEST_F(Teleporters, TunnelReplacesARiddenBicycle) {
    SceneLibrary::get().add_virtual(
        game::names::kRiddenBicycle,
        R"({"root": {"type": "Test/VeloTunnel", "name": "Velo", "groups": ["player", "velo_player"],
                                       "properties": {"collision_layer": 2}, "children": [)" +
            std::string(kShape) + "]}}");
    level(R"({"instance": "Objects/Teleporter/Tunnel_Teleporter", "name": "A", "properties": {"destination": "../B"}},
             {"instance": "Objects/Teleporter/Tunnel_Teleporter", "name": "B", "properties": {"position": [600, 0], "destination": "../A"}}, )" +
          body("Test/VeloTunnel", "Velo", {0, 0}, R"(["player", "velo_player"])"));
    auto bikes = group("velo_player");
    ASSERT_EQ(bikes.size(), 1u);
    auto* fresh = dynamic_cast<TunnelBike*>(bikes[0]);
    // The scene creates the bicycle unridden, so the tunnel must have started the ride on the new
    // one.
    EXPECT_TRUE(fresh->ridden);
    // Exactly B's position: the bicycle gets none of the 32 and 20 pixel shift seen with the car.
    EXPECT_NEAR(fresh->get_global_position().x, 600, 1e-6);
    // Old and new bicycle both belong to "player", so a count of one shows that the old one is
    // gone.
    EXPECT_EQ(group("player").size(), 1u);
}

TEST_F(Teleporters, JumplessTunnelDoesNotSendTheHeroBack) {
    level(R"({"instance": "Objects/Teleporter/Tunnel_Teleporter", "name": "A", "properties": {"destination": "../B"}},
             {"instance": "Objects/Teleporter/Tunnel_Teleporter", "name": "B", "properties": {"position": [600, 0], "destination": "../A"}}, )" +
          body("Test/Player", "Player", {0, 0}, R"(["player"])"));
    // The hero stays on B all this time, so a return trip would happen here if the end of a
    // cool-down counted him as a new arrival.
    step(200);  // past both cool-downs
    EXPECT_NEAR(hero()->get_global_position().x, 600, 1e-6);
    // The position alone is not enough: going there, back and there again would also end at 600,
    // but with three teleports.
    EXPECT_EQ(dynamic_cast<StandInPlayer*>(hero())->teleports.size(), 1u);
    EXPECT_FALSE(hero()->is_in_group("teleported"));
}

}  // namespace mir::test

namespace mir::test {

TEST_F(Teleporters, LimboExitLoadsTheHiddenSaveOnce) {
    Node* saved = load_level("Test/Niveau");
    // Copied by value, because the node it comes from is replaced when the next level loads.
    const std::string saved_root = saved->get_name();
    global->save_cachee();
    step(2);
    // Set to true so that finding it false afterwards proves the exit cleared it.
    global->mode_run = true;
    // Starts after the save, so the count below covers what is logged from the exit level onwards.
    LogCapture log;
    level(R"({"instance": "Objects/Teleporter/Change_Scene_limbes", "name": "Sortie"}, )" +
          body("Test/Player", "Player", {0, 0}, R"(["player"])"));
    EXPECT_FALSE(global->mode_run);
    // Leaves room for the scene change to finish, and for a second load to show up in the count if
    // the exit fired again.
    step(4);
    EXPECT_EQ(log.count("global charge save cachée"), 1u);
    EXPECT_EQ(tree->current_scene()->get_name(), saved_root);
}

TEST_F(Teleporters, EndOfStageExitShowsOneReportAndTheFollower) {
    // Both scenes must be registered before `level()`, since the hero starts within reach of the
    // exit and sets it off during the steps in there.
    SceneLibrary::get().add_virtual(game::names::kStageReport, R"({"root": {"type": "Control", "name": "Bravo"}})");
    SceneLibrary::get().add_virtual(game::names::kIntruderTarget, R"({"root": {"type": "Node2D", "name": "Cible"}})");
    // The hero stands at (95, 3) rather than on the exit's centre at (100, 0), so the follower's
    // position tells the two apart.
    level(
        R"({"instance": "Objects/Teleporter/Change_Scene_Fin_Stage", "name": "Sortie", "properties": {"position": [100, 0]}}, )" +
            body("Test/Player", "Player", {95, 3}, R"(["player"])"),
        R"(, {"type": "CenterContainer", "name": "CenterContainer"})");
    Node* holder = node("UI/CenterContainer");
    ASSERT_EQ(holder->get_child_count(), 1u);
    EXPECT_EQ(holder->get_child(0)->get("rect_min_size"), Value(tree->view().viewport_size));
    auto* follower = dynamic_cast<Node2D*>(node("Sortie")->get_node_or_null("Cible"));
    ASSERT_NE(follower, nullptr);
    // Compared globally because the follower is a child of the exit: its local position there
    // would be (-5, 3).
    EXPECT_EQ(follower->get_global_position(), Vector2(95, 3));
    walk_into({95, 3});
    EXPECT_EQ(holder->get_child_count(), 1u) << "one report while it shows";
}

}  // namespace mir::test
