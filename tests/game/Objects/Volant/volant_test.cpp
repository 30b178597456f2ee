// The handwheels: the step of each member, `inverse()` and the cooldown, the pitch and hue, the
// pollution wheels' closing and cut, their entry rules, and the contact rules on stand-ins.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_voice.h"
#include "engine/core/log.h"
#include "engine/physics/area_2d.h"
#include "engine/scene/scene_file.h"
#include "game/Objects/Volant/VolantMusic.h"
#include "game/Objects/Volant/VolantPollution.h"
#include "game/support/game_fixture.h"

namespace mir::test {

// A pollution source: counts what the wheels do to it.
class StandInSmoke : public Area2D {
    MIR_CLASS(StandInSmoke, Area2D)
public:
    // One counter per method, so a test can tell a cut by contact from a full stop.
    int coupe = 0, ouvre = 0, stops = 0;
    void coupe_pollution() { ++coupe; }
    void ouvre_pollution() { ++ouvre; }
    void stop_pollution() { ++stops; }
};
// Levels create the source by this type name, and the methods answer to the names given here.
MIR_REGISTER_SCRIPT(StandInSmoke, "Test/Fumee") {
    c.method("coupe_pollution", &StandInSmoke::coupe_pollution);
    c.method("ouvre_pollution", &StandInSmoke::ouvre_pollution);
    c.method("stop_pollution", &StandInSmoke::stop_pollution);
}

// A tempo trap, a dancer and a concrete wall.
class StandInBeat : public Area2D {
    MIR_CLASS(StandInBeat, Area2D)
public:
    // One class plays all three parts; the group and position given in the level decide which
    // method a wheel should call.
    int monte = 0, baisse = 0, booms = 0, tocs = 0;
    void monte_tempo() { ++monte; }
    void baisse_tempo() { ++baisse; }
    void _boom() { ++booms; }
    void Toc_toc_toc() { ++tocs; }
};
// The names have to match to the letter, capitals and leading underscore included, for a call by
// name to arrive.
MIR_REGISTER_SCRIPT(StandInBeat, "Test/Battement") {
    c.method("monte_tempo", &StandInBeat::monte_tempo);
    c.method("baisse_tempo", &StandInBeat::baisse_tempo);
    c.method("_boom", &StandInBeat::_boom);
    c.method("Toc_toc_toc", &StandInBeat::Toc_toc_toc);
}

class StandInWheelHero : public StandInMachineHero {
    MIR_CLASS(StandInWheelHero, StandInMachineHero)
public:
    int mini = 0;
    void apply_mini_shake() { ++mini; }
};
MIR_REGISTER_SCRIPT(StandInWheelHero, "Test/HerosVolant") {
    c.method("apply_mini_shake", &StandInWheelHero::apply_mini_shake);
}

namespace {

using game::Volant;
using game::VolantMusic;
using game::VolantMusicV2_Kick;
using game::VolantPollution;
using game::VolantPollutionGros;

class WheelTest : public GameTest {
protected:
    // A level root named `root` holding `nodes` (JSON, comma-separated) and the hero parked far off.
    Node* level(const std::string& nodes, const std::string& root = "Niveau") {
        // Numbers the levels so that no two share a name in the scene library.
        static int n = 0;
        const std::string name = "Test/Volants" + std::to_string(++n);
        // The root name is a parameter because the pollution wheels read it to choose their entry
        // rule. `nodes` follows a comma and must not be empty.
        SceneLibrary::get().add_virtual(name, R"({"root": {"type": "Node2D", "name": ")" + root + R"(", "children": [
          {"type": "Test/HerosVolant", "name": "Player", "properties": {"position": [-5000, 0], "collision_layer": 2},
           "children": [{"type": "CollisionShape2D", "name": "C", "properties": {"shape": {"type": "rectangle", "extents": [6, 11]}}}]},
          )" + nodes + "]}}");
        Node* r = load_level(name);
        step(1);
        return r;
    }
    static std::string wheel(const std::string& member, const std::string& name, const std::string& props = "",
                             Vector2 at = {0, 0}) {
        // `props` is raw JSON without braces; its comma is added only when there is something to
        // add.
        return R"({"instance": "Objects/Volant/)" + member + R"(", "name": ")" + name +
               R"(", "properties": {"position": [)" + std::to_string(at.x) + ", " + std::to_string(at.y) + "]" +
               (props.empty() ? "" : ", " + props) + "}}";
    }
    // A stand-in area of `type` on the pulse layer, at `at`.
    static std::string area(const std::string& type, const std::string& name, Vector2 at,
                            const std::string& groups = "[]") {
        // With mask 0 the area looks for nothing itself: contacts are noticed by the wheel that
        // finds it on its layer.
        return R"({"type": ")" + type + R"(", "name": ")" + name + R"(", "groups": )" + groups +
               R"(, "properties": {"collision_layer": 8, "collision_mask": 0, "position": [)" + std::to_string(at.x) +
               ", " + std::to_string(at.y) +
               R"(]}, "children": [{"type": "CollisionShape2D", "name": "C", "properties": {"shape": {"type": "circle", "radius": 4}}}]})";
    }
    template <class T = Node>
    T* at(const std::string& path) {
        return dynamic_cast<T*>(tree->current_scene()->get_node_or_null(path));
    }
    // `n` steps, each after the cooldown is over.
    static void turn(Volant* w, int n = 1) {
        for (int i = 0; i < n; ++i) {
            // A step taken during the cooldown is lost, so the timeout handler is called right
            // after each one. No frame runs, hence no contact is processed meanwhile.
            w->ouvre_porte();
            w->_on_Timer_timeout();
        }
    }
    // Steps frames until the cooldown of `w` has run out.
    void cool() { step(10); }
    double pitch(Volant* w, const std::string& sound) {
        auto* v = dynamic_cast<AudioVoice*>(w->get_node_or_null(sound));
        // -1 marks a missing voice; no clamped pitch equals it, so the comparisons fail instead of
        // crashing.
        return v ? v->get_pitch_scale() : -1;
    }
};

// The rows follow pitch = 1 - angle / 400 and hue = 0.66 x that value: 180 gives 0.55 and 0.363,
// -7 gives 1.0175 and 0.67155.
TEST(WheelFormulas, PitchIsClampedForThePlayerAndHueWraps) {
    const struct {
        double angle, pitch, hue;
    } table[] = {{0, 1.0, 0.66}, {180, 0.55, 0.363}, {350, 0.125, 0.0825}, {360, 0.1, 0.066}, {-7, 1.0175, 0.67155}};
    for (auto r : table) {
        EXPECT_NEAR(Volant::player_pitch(r.angle), r.pitch, 1e-9) << r.angle;
        EXPECT_NEAR(Volant::hue_for(r.angle), r.hue, 1e-9) << r.angle;
    }
    // Outside the useful range the raw pitch goes wrong: 402 gives -0.005 and -1000 gives 3.5. The
    // pitch is clamped, while the hue wraps into 0 to 1, with 1 itself excluded.
    for (double a : {402.0, 450.0, 5000.0, -1000.0, -100000.0}) {
        EXPECT_GE(Volant::player_pitch(a), Volant::kMinPitch) << a;
        EXPECT_LE(Volant::player_pitch(a), Volant::kMaxPitch) << a;
        EXPECT_GE(Volant::hue_for(a), 0.0) << a;
        EXPECT_LT(Volant::hue_for(a), 1.0) << a;
    }
}

TEST_F(WheelTest, MusicalWheelsClimbTo360AndComeBackDown) {
    // Placed away from the origin and 100 apart, with the hero far off, so that only turn() moves
    // the wheels.
    level(wheel("VolantMusic", "M", "", {0, -300}) + ", " + wheel("VolantMusicV2", "V2", "", {100, -300}) + ", " +
          wheel("VolantMusicV2_Kick", "K", "", {200, -300}) + ", " + wheel("VolantTempoTrappe", "T", "", {300, -300}));
    for (const char* name : {"M", "V2", "K", "T"}) {
        auto* w = at<Volant>(name);
        const double start = w->angle_rotation;  // the kick wheel steps once as the level starts
        EXPECT_EQ(start, std::string(name) == "K" ? 7.0 : 0.0) << name;
        // 51 steps of 7 from 0, or 50 for the kick wheel that already stands at 7: both divisions
        // come out even.
        turn(w, int((357 - start) / 7));
        EXPECT_EQ(w->angle_rotation, 357.0) << name;
        turn(w);
        // 357 + 7 would be 364: the angle stops at 360 and the direction of the next steps flips.
        EXPECT_EQ(w->angle_rotation, 360.0) << name;
        EXPECT_TRUE(w->reverse_rotation) << name;
        turn(w);
        EXPECT_EQ(w->angle_rotation, 353.0) << name;
        // The two flags tell which way the last step went; the contact rules depend on them.
        EXPECT_TRUE(w->retourne && !w->tourne) << name;
        EXPECT_NEAR(pitch(w, "son1"), Volant::player_pitch(353), 1e-9) << name;
        // Coming down, 50 steps lead from 353 to 3, and the 51st would give -4: it stops at 0 and
        // the wheel climbs again.
        turn(w, 51);
        EXPECT_EQ(w->angle_rotation, 0.0) << name;
        EXPECT_FALSE(w->reverse_rotation) << name;
    }
    EXPECT_NEAR(at<Node2D>("M/VueMetreVolant_aiguille")->get_rotation_degrees(), 90.0, 1e-9);
}

TEST_F(WheelTest, InverseFlipsAtOnceButTheStepWaitsForTheCooldown) {
    LogCapture log;
    level(wheel("VolantMusic", "M"));
    auto* w = at<Volant>("M");
    w->inverse();
    EXPECT_TRUE(log.contains("inverse le volant"));
    // 0 - 7: a reversed step from the bottom goes below zero instead of stopping there.
    EXPECT_EQ(w->angle_rotation, -7.0);
    EXPECT_NEAR(pitch(w, "son1"), 1.0175, 1e-9);
    w->inverse();  // in the cooldown: the direction flips back, no step
    EXPECT_EQ(w->angle_rotation, -7.0);
    EXPECT_EQ(w->sens_rotation, 1);
    w->ouvre_porte();  // still cooling: lost
    EXPECT_EQ(w->angle_rotation, -7.0);
    // Here the real timer has to end the cooldown over ten frames; turn() would skip just what is
    // being tested.
    cool();
    // The direction is back to 1 since the second inverse(), so -7 + 7 = 0.
    w->ouvre_porte();
    EXPECT_EQ(w->angle_rotation, 0.0);
}

TEST_F(WheelTest, PollutionWheelClosesAt350AndStaysAt357) {
    level(wheel("VolantPollution", "P"));
    auto* w = at<VolantPollution>("P");
    // 49 x 7 = 343, one step short of closing.
    turn(w, 49);
    EXPECT_FALSE(w->ferme);
    turn(w);
    EXPECT_EQ(w->angle_rotation, 350.0);
    EXPECT_TRUE(w->ferme);
    EXPECT_NEAR(pitch(w, "son_tourne"), 0.125, 1e-9);
    // Closed at 350, the wheel still takes one more step; past that, neither steps nor inverse()
    // move it.
    turn(w);
    EXPECT_EQ(w->angle_rotation, 357.0);
    turn(w, 5);
    EXPECT_EQ(w->angle_rotation, 357.0) << "stuck whatever the hand does";
    w->inverse();
    EXPECT_EQ(w->angle_rotation, 357.0);

    level(wheel("VolantPollution", "P", R"("accordage": 70)"));
    w = at<VolantPollution>("P");
    // Set by hand, so the expected 70 - 7 = 63 does not rest on how the wheel starts.
    w->angle_rotation = 70;
    w->inverse();
    EXPECT_EQ(w->angle_rotation, 63.0) << "at 353 or less a reversed step lowers the angle";
}

// From 0, 50 steps give 350; from 3, 49 give 346 and the 50th 353. From 355, one step stops at
// 360, 52 come down to 0 (the last one from 3), and 50 climb to 350.
TEST_F(WheelTest, LargeWheelCutsOnTheStepsOfItsTuning) {
    const struct {
        int accordage, steps_to_cut;
        double cut_at;
    } table[] = {{0, 50, 350}, {3, 50, 353}, {355, 1 + 52 + 50, 350}};
    // The wheel sits inside "Salle" while the sources hang from the root, so they must be found by
    // group and not among its siblings.
    for (auto r : table) {
        LogCapture log;
        level(R"({"type": "Node2D", "name": "Salle", "children": [)" +
              wheel("VolantPollutionGros", "G",
                    R"("accordage": )" + std::to_string(r.accordage) + R"(, "Monde_a_debloquer": "usine2")") +
              R"(]}, {"instance": "Objects/Volant/BRUME_Noire", "name": "BRUME_Noire"},
              {"type": "Test/Fumee", "name": "F1", "groups": ["fumee_noire"]}, {"type": "Test/Fumee", "name": "F2", "groups": ["fumee_noire"]})");
        auto* w = at<VolantPollutionGros>("Salle/G");
        // One step short: the wheel tuned to 355 has by now been at 360 and come back through 353
        // without cutting, since only the climb counts.
        turn(w, r.steps_to_cut - 1);
        EXPECT_FALSE(w->pollution_coupee) << r.accordage;
        EXPECT_FALSE(global->is_world_unlocked("usine2"));
        turn(w);
        EXPECT_TRUE(w->pollution_coupee) << r.accordage;
        EXPECT_EQ(w->angle_rotation, r.cut_at) << r.accordage;
        EXPECT_TRUE(global->is_world_unlocked("usine2"));
        // Exactly one stop for each source.
        EXPECT_EQ(at<StandInSmoke>("F1")->stops, 1);
        EXPECT_EQ(at<StandInSmoke>("F2")->stops, 1);
        EXPECT_TRUE(log.contains("BRUME NOIRE coupée"));
        EXPECT_TRUE(log.contains("usine2 a été débloquée"));
        turn(w, 3);
        EXPECT_EQ(w->angle_rotation, r.cut_at) << "a cut wheel ignores the hand";
        // Unlocked worlds outlive the level, and a large wheel whose world is open starts cut:
        // without this the next row would begin finished.
        global->block_world("usine2");
    }
}

TEST_F(WheelTest, LargeWheelTurnedBackwardPastTheTopKeepsAPlayablePitch) {
    // Tuned close to the top, so that a single step reaches 360 and starts the way back.
    level(wheel("VolantPollutionGros", "G", R"("accordage": 355)"));
    auto* w = at<VolantPollutionGros>("G");
    turn(w);  // 360, turning back
    // The reversed step already raises the angle to 367; ten more make 437, where the unclamped
    // pitch would be about -0.09.
    w->inverse();
    w->_on_Timer_timeout();
    turn(w, 10);  // going down with sens -1 raises the angle
    EXPECT_GT(w->angle_rotation, 402.0);
    EXPECT_GE(pitch(w, "son_tourne"), Volant::kMinPitch);
}

TEST_F(WheelTest, EntryRulesFollowTheNextWorld) {
    // Stays unlocked for the whole test, the large wheel at the end included.
    global->unlock_world("usine4");
    // "Usine3": its next world "usine4" is unlocked: closed at 359 with its contact on.
    level(wheel("VolantPollution", "P") + ", " + area("Test/Fumee", "F", {0, 0}), "Usine3");
    auto* w = at<VolantPollution>("P");
    EXPECT_EQ(w->angle_rotation, 359.0);
    EXPECT_TRUE(w->ferme);
    // The source lies on the wheel from the start, so the contact is made without anyone turning
    // it.
    step(2);
    EXPECT_EQ(at<StandInSmoke>("F")->coupe, 1);
    EXPECT_EQ(at<StandInSmoke>("F")->stops, 1);
    // The last world and an unknown name leave the wheel at its tuning.
    for (const char* root : {"Usine7", "Atelier", "Usine5"}) {
        level(wheel("VolantPollution", "P"), root);
        EXPECT_EQ(at<VolantPollution>("P")->angle_rotation, 0.0) << root;
        EXPECT_FALSE(at<VolantPollution>("P")->ferme) << root;
    }
    // A large wheel whose world is unlocked starts cut, wherever its sources are.
    level(R"({"type": "Test/Fumee", "name": "Avant", "groups": ["fumee_noire"]}, )" +
          wheel("VolantPollutionGros", "G", R"("Monde_a_debloquer": "usine4")") +
          R"(, {"type": "Test/Fumee", "name": "Apres", "groups": ["fumee_noire"]})");
    EXPECT_TRUE(at<VolantPollutionGros>("G")->pollution_coupee);
    // One source comes before the wheel in the child list and one after it: the cut must not
    // depend on that order.
    EXPECT_EQ(at<StandInSmoke>("Avant")->stops, 1);
    EXPECT_EQ(at<StandInSmoke>("Apres")->stops, 1);
}

TEST_F(WheelTest, ContactRulesOnStandIns) {
    level(wheel("VolantMusic", "M", R"("selected_sound": 4)", {0, -200}) + ", " +
          wheel("VolantTempoTrappe", "T", "", {300, -200}) + ", " + wheel("VolantMusicV2_Kick", "K", "", {600, -200}) +
          R"(, {"type": "Test/Battement", "name": "Mur", "groups": ["beton"]},
              {"type": "Test/Battement", "name": "Danseur", "groups": ["danseur"]}, )" +
          area("Test/Battement", "Trappe", {300, 500}, R"(["tempo"])") + ", " + area("Test/Fumee", "Fumee", {0, 500}) +
          ", " + area("Test/Battement", "Kick", {600, 500}));
    auto* hero = at<StandInWheelHero>("Player");
    // The hero brushing the concrete wheel: sound, shake, dance and a knock on the wall.
    hero->set_global_position({0, -200});
    // A moved body needs frames before its contact is reported; every move in this test is
    // followed by two.
    step(2);
    EXPECT_EQ(hero->mini, 1);
    EXPECT_EQ(hero->danses, 1);
    EXPECT_EQ(at<StandInBeat>("Mur")->tocs, 1);
    EXPECT_EQ(hero->volants, 1) << "and he takes the wheel in the holding area";
    hero->set_global_position({-5000, 0});
    step(2);
    EXPECT_EQ(hero->devolants, 1);

    // Pollution on the musical wheel: cut while going up, opened while going down.
    turn(at<Volant>("M"));
    at<Node2D>("Fumee")->set_global_position({0, -200});
    step(2);
    EXPECT_EQ(at<StandInSmoke>("Fumee")->coupe, 1);

    // The tempo trap: faster after a step up, slower after a step down.
    turn(at<Volant>("T"));
    at<Node2D>("Trappe")->set_global_position({300, -200});
    step(2);
    EXPECT_EQ(at<StandInBeat>("Trappe")->monte, 1);
    // Taken away first: only a fresh entry triggers the rule again.
    at<Node2D>("Trappe")->set_global_position({300, 500});
    step(2);
    // Set directly instead of climbing to 360; the next step then goes down, from 7 to 0.
    at<Volant>("T")->reverse_rotation = true;
    turn(at<Volant>("T"));
    at<Node2D>("Trappe")->set_global_position({300, -200});
    step(2);
    EXPECT_EQ(at<StandInBeat>("Trappe")->baisse, 1);

    // A kick: the hero shakes and the dancers dance.
    const int danses = hero->danses;
    at<Node2D>("Kick")->set_global_position({600, -200});
    step(2);
    EXPECT_EQ(hero->danses, danses + 1);
    EXPECT_EQ(at<StandInBeat>("Danseur")->booms, 1);
}

TEST_F(WheelTest, AWheelWithoutItsSoundSaysSoOnceAndTurnsSilently) {
    LogCapture log;
    // Created by "type" and not by "instance": the node comes without the scene's children, its
    // sounds included. Index 2 stands for son3, as the names count from 1.
    level(R"({"type": "Objects/Volant/VolantMusic", "name": "Nu", "properties": {"selected_sound": 2}})");
    EXPECT_EQ(log.count("pas de son son3"), 1u);
    auto* w = at<Volant>("Nu");
    turn(w, 3);
    EXPECT_EQ(w->angle_rotation, 21.0);
    // Still one after three steps: the report is made at loading, not at each turn.
    EXPECT_EQ(log.count("pas de son"), 1u);
}

}  // namespace
}  // namespace mir::test
