// Factory world 7's scripted events on a small level of its own: the music, the surveillance
// screens, the transformation machine, the brain in the tube, the robot pigs and the concrete
// walls.
#include <gtest/gtest.h>

#include "engine/anim/animation_player.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/render/camera_2d.h"
#include "engine/render/tile_map.h"
#include "engine/scene/timer.h"
#include "engine/ui/control.h"
#include "game/World/Usine-7.h"
#include "game/common/names.h"
#include "world_fixture.h"

namespace mir::test {
namespace {

using game::Usine_7;

// Answers every call the level makes of the boss, the pigs and the walls, and counts them.
class StandInProbe : public Node2D {
    MIR_CLASS(StandInProbe, Node2D)
public:
    // Each node of this type keeps its own counts, so the boss, the pig and every wall can share
    // one class and still be checked apart by their paths.
    int transitions = 0, wake_ups = 0, armed = 0;
    void trans_transition() { ++transitions; }
    void Activate() {}
    void Activate2() { ++wake_ups; }
    void feu() {}
    void Ca_va_peter() { ++armed; }
};
// The level finds these methods by name, so the strings must match the names it calls.
// "Test/Sonde" is the type that the JSON in level() gives its probes.
MIR_REGISTER_SCRIPT(StandInProbe, "Test/Sonde") {
    c.method("trans_transition", &StandInProbe::trans_transition);
    c.method("Activate", &StandInProbe::Activate);
    c.method("Activate2", &StandInProbe::Activate2);
    c.method("feu", &StandInProbe::feu);
    c.method("Ca_va_peter", &StandInProbe::Ca_va_peter);
}

// It is a Control because the tests also check its size and minimum size. The flag tells an
// ordinary screen from one switched to the other mode.
class StandInPhoneScreen : public Control {
    MIR_CLASS(StandInPhoneScreen, Control)
public:
    bool lapiwifi = false;
    void Mode_Lapiwifi() { lapiwifi = true; }
};
MIR_REGISTER_SCRIPT(StandInPhoneScreen, "Test/EcranPuce") {
    c.method("Mode_Lapiwifi", &StandInPhoneScreen::Mode_Lapiwifi);
}

// Builds an AnimationPlayer node as JSON, with an empty 0.2 s animation for each name. At 60 ticks
// a second that is 12 ticks, so a step(15) runs past the end of one and lets whatever follows it
// begin.
std::string anims(std::initializer_list<const char*> names) {
    std::string out;
    for (const char* n : names)
        out += std::string(out.empty() ? "" : ", ") + "\"" + n + R"(": {"length": 0.2, "tracks": []})";
    // The three closing braces end "animations", "properties" and the node itself, in that order.
    return R"({"type": "AnimationPlayer", "name": "AnimationPlayer", "properties": {"animations": {)" + out + "}}}";
}

// Returns the whole test level as scene JSON. The node names and paths are those the handlers and
// the tests look up, so renaming one here breaks both.
std::string level() {
    std::string sounds;
    for (const char* s : {"Ambiance1", "Ambiance2", "Ambiance3", "Zik", "Tube"})
        sounds += std::string(sounds.empty() ? "" : ", ") + R"({"type": "AudioStreamPlayer", "name": ")" + s +
                  R"(", "properties": {"stream": "sounds/click.wav"}})";
    // The wires loop and start by themselves, so finding them stopped in the first test shows that
    // the level stopped them.
    std::string wires;
    for (const char* w : {"fil_electrise", "fil_electrise2", "fil_electrise3", "fil_electrise4"})
        wires +=
            std::string(wires.empty() ? "" : ", ") + R"({"type": "AnimationPlayer", "name": ")" + w +
            R"(", "properties": {"animations": {"zap": {"length": 1, "loop": true, "tracks": []}}, "autoplay": "zap"}})";
    // Each timer's text begins with a comma because it is appended straight after the
    // AnimationPlayer from anims() in the same list of children. One-shot timers of 0.5 s last 30
    // ticks.
    std::string timers;
    for (int n = 1; n <= 3; ++n)
        timers += R"(, {"type": "Timer", "name": "Timer)" + std::to_string(n) +
                  R"(", "properties": {"one_shot": true, "wait_time": 0.5}})";
    // Links each timer's timeout to the root's handler of the same number: n = 2 joins
    // Lumiere_transhumanizator/Timer2 to _on_Timer2_timeout. Without these links the light would
    // not leave its first phase.
    std::string connections;
    for (int n = 1; n <= 3; ++n)
        connections += std::string(connections.empty() ? "" : ", ") + R"({"from": "Lumiere_transhumanizator/Timer)" +
                       std::to_string(n) + R"(", "signal": "timeout", "to": ".", "method": "_on_Timer)" +
                       std::to_string(n) + R"(_timeout"})";
    // The root sits at [100, 40], off the origin, so that tests can tell a node placed from the
    // root's position from one left at zero. CochonEnPanne is in the pigs' group but has none of
    // the probe's methods, so waking the group also meets a member that cannot answer. The walls
    // lie at several depths under BETON, with MurDehors outside it as the counter-example.
    return R"({"root": {"type": "World/Usine-7", "name": "Usine7", "groups": ["usine"], "properties": {"position": [100, 40]},
     "children": [
      {"type": "TileMap", "name": "Map", "properties": {"cells": [0, 0, 23]}},
      {"type": "Node2D", "name": "musique", "children": [)" +
           sounds + R"(]},
      {"type": "Node2D", "name": "Map_Fond", "children": [)" +
           wires + R"(]},
      {"type": "Node2D", "name": "Mob", "children": [{"type": "Node2D", "name": "cerveau", "children": [)" +
           anims({"arrive", "flotte", "fuite"}) + R"(]}]},
      {"type": "Node2D", "name": "Lumiere_transhumanizator", "children": [)" +
           anims({"phase0", "phase1", "phase2", "phase3"}) + timers + R"(]},
      {"type": "Node2D", "name": "Transhumanisator", "children": [{"type": "Camera2D", "name": "Camera2D"}]},
      {"type": "Node2D", "name": "Heros", "groups": ["player"], "children": [{"type": "Camera2D", "name": "Camera2D", "properties": {"current": true}}]},
      {"type": "Test/Sonde", "name": "Boss"},
      {"type": "Node2D", "name": "Caisse"},
      {"type": "Test/Sonde", "name": "Cochon", "groups": ["robopork"]},
      {"type": "Node2D", "name": "CochonEnPanne", "groups": ["robopork"]},
      {"type": "Node2D", "name": "BETON", "children": [
        {"type": "Test/Sonde", "name": "Mur1", "children": [{"type": "Test/Sonde", "name": "Mur1b"}]},
        {"type": "Node2D", "name": "Groupe", "children": [{"type": "Test/Sonde", "name": "Mur2"}]}]},
      {"type": "Test/Sonde", "name": "MurDehors"},
      {"type": "CanvasLayer", "name": "UI", "children": [{"type": "CenterContainer", "name": "CenterContainer"}]}
     ]},
     "connections": [)" +
           connections + "]}";
}

class Usine7Test : public WorldTest {
protected:
    // The small scenes are registered under the names the game code uses, so what the level
    // creates can be recognised by its class or counted by its group. The level itself must be
    // registered before load_level() asks for it.
    void SetUp() override {
        WorldTest::SetUp();
        auto& lib = SceneLibrary::get();
        lib.add_virtual(game::names::kChipPhoneScreen, R"({"root": {"type": "Test/EcranPuce", "name": "Menu_Bravo"}})");
        lib.add_virtual(game::names::kIntruderTarget,
                        R"({"root": {"type": "Node2D", "name": "Cible", "groups": ["cible"]}})");
        lib.add_virtual(game::names::kRunningBrain,
                        R"({"root": {"type": "Node2D", "name": "Cerveau", "groups": ["cerveau_fuyard"]}})");
        lib.add_virtual("Test/Usine7", level());
        load_level("Test/Usine7");
        // The cast gives null if the root was not built as Usine_7, which is what the first test's
        // ASSERT_TRUE(w) checks.
        w = dynamic_cast<Usine_7*>(scene());
        step(2);
    }
    AudioStreamPlayer* sound(const std::string& name) { return at<AudioStreamPlayer>("musique/" + name); }
    // Calls the area's handler directly, with no collision involved: enter("zone_surveillance",
    // "Heros") calls _on_zone_surveillance_body_entered with the node Heros. The handler has
    // therefore run by the time this returns, before any tick.
    void enter(const std::string& area, const std::string& body) {
        w->call("_on_" + area + "_body_entered", {Value(at(body))});
    }
    // Jumps to 0.02 s before the end, then runs three ticks, about 0.05 s, so the track finishes
    // and the level can react without the whole sound being played.
    void end_of(AudioStreamPlayer* p) {
        p->seek(p->get_stream()->get_length() - 0.02);
        step(3);
    }
    // Gathers the screens in child order, so index 1 is the later of two; children of other types
    // are left out.
    std::vector<StandInPhoneScreen*> screens() {
        std::vector<StandInPhoneScreen*> out;
        for (Node* n : at("UI/CenterContainer")->get_children())
            if (auto* s = dynamic_cast<StandInPhoneScreen*>(n)) out.push_back(s);
        return out;
    }
    // Reads the assigned animation, which remains after playback ends. The phases last 12 ticks
    // but are checked some 16 ticks after they start, when there is no longer a current one.
    std::string light() {
        return at<AnimationPlayer>("Lumiere_transhumanizator/AnimationPlayer")->get_assigned_animation();
    }
    std::string brain() { return at<AnimationPlayer>("Mob/cerveau/AnimationPlayer")->get_current_animation(); }
    Usine_7* w = nullptr;
};

TEST_F(Usine7Test, MusicAmbienceDrawsATrackAtEachEndAndTheFourthTrackFollowsItsAreas) {
    ASSERT_TRUE(w);
    // The level's JSON puts tile 23 in this cell, so reading 22 shows that the level replaced it
    // on loading.
    EXPECT_EQ(at<TileMap>("Map")->get_cell(0, 0), 22);
    EXPECT_TRUE(sound("Ambiance1")->is_playing());
    for (const char* wire : {"fil_electrise", "fil_electrise2", "fil_electrise3", "fil_electrise4"})
        EXPECT_FALSE(at<AnimationPlayer>(std::string("Map_Fond/") + wire)->is_playing()) << wire;
    // The next track is drawn, so each round first looks for the one now playing. Six rounds go
    // beyond the three tracks, which shows that the ambience does not run out.
    for (int i = 0; i < 6; ++i) {
        AudioStreamPlayer* now = nullptr;
        for (const char* a : {"Ambiance1", "Ambiance2", "Ambiance3"})
            if (sound(a)->is_playing()) now = sound(a);
        ASSERT_TRUE(now) << "an ambience track plays after each end";
        end_of(now);
    }
    // The crate is not in the "player" group and must leave the music alone; the hero's entry just
    // after it sets the flag.
    enter("Active_zik", "Caisse");
    EXPECT_FALSE(w->zik_activee);
    enter("Active_zik", "Heros");
    EXPECT_TRUE(w->zik_activee);
    EXPECT_TRUE(sound("Zik")->is_playing());
    end_of(sound("Zik"));
    EXPECT_TRUE(sound("Zik")->is_playing()) << "loops while set";
    enter("Stop_zik", "Heros");
    EXPECT_FALSE(w->zik_activee);
    EXPECT_FALSE(sound("Zik")->is_playing());
}

TEST_F(Usine7Test, EachSurveillanceAreaShowsOneScreenAndTheSecondComesInLapiwifiMode) {
    enter("zone_surveillance", "Heros");
    ASSERT_EQ(screens().size(), 1u);
    // Checked before any tick, so this is the position given during the handler's call, ahead of
    // any layout by the container.
    EXPECT_EQ(screens()[0]->get_position(), (Vector2{0, -300}));
    enter("zone_surveillance", "Heros");
    step();
    ASSERT_EQ(screens().size(), 1u) << "once per visit";
    EXPECT_FALSE(screens()[0]->lapiwifi);
    EXPECT_EQ(screens()[0]->get_size(), (Vector2{640, 360}));
    EXPECT_EQ(screens()[0]->get_custom_minimum_size(), (Vector2{640, 360}));
    auto markers = group("cible");
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0]->get_parent(), scene());
    // This is the marker's local position under the root, and it equals the root's own [100, 40].
    EXPECT_EQ(dynamic_cast<Node2D*>(markers[0])->get_position(), (Vector2{100, 40}));
    enter("zone_surveillance2", "Heros");
    enter("zone_surveillance2", "Heros");
    ASSERT_EQ(screens().size(), 2u);
    EXPECT_TRUE(screens()[1]->lapiwifi);
}

TEST_F(Usine7Test, TheEscapedBrainSilencesTheSecondSurveillanceAndTurnsTheFirstToLapiwifi) {
    // The capture has to exist before the first entry, or the message would be missed. The text is
    // matched letter for letter, spelling included.
    LogCapture log;
    enter("zone_cerveau_tube2", "Heros");
    enter("zone_cerveau_tube2", "Heros");
    step();
    EXPECT_EQ(log.count("cerveeau en fuite"), 1u);
    auto brains = group("cerveau_fuyard");
    ASSERT_EQ(brains.size(), 1u);
    EXPECT_EQ(brains[0]->get_parent(), at("Mob"));
    EXPECT_EQ(dynamic_cast<Node2D*>(brains[0])->get_position(), Usine_7::kSecondBrainAt);
    // The reverse of the previous test: with the brain gone, the second area adds no screen and
    // the first area's screen comes in the mode that the second would have used.
    enter("zone_surveillance2", "Heros");
    EXPECT_TRUE(screens().empty());
    enter("zone_surveillance", "Heros");
    ASSERT_EQ(screens().size(), 1u);
    EXPECT_TRUE(screens()[0]->lapiwifi);
}

TEST_F(Usine7Test, TheTransformationMachineRunsItsLightAndLendsItsCameraToTheHero) {
    enter("Transhumanisator", "Boss");
    EXPECT_EQ(at<StandInProbe>("Boss")->transitions, 1);
    EXPECT_EQ(light(), "phase1");
    auto* first = at<Timer>("Lumiere_transhumanizator/Timer1");
    EXPECT_FALSE(first->is_stopped());
    step(15);
    enter("Transhumanisator", "Heros");
    // After 15 ticks, 0.5 - 15/60 leaves 0.25 s; a timer restarted by the hero's entry would read
    // about 0.5 s.
    EXPECT_NEAR(first->get_time_left(), 0.25, 0.02) << "a running timer is not started again";
    EXPECT_TRUE(at<Camera2D>("Transhumanisator/Camera2D")->is_current());
    // Timer1 has about 15 ticks left here, so 31 ticks reach phase2 and stop short of the next
    // change. Each further 31 ticks crosses one more 30-tick timer, up to the return to phase0.
    for (const char* phase : {"phase2", "phase3", "phase0"}) {
        step(31);
        EXPECT_EQ(light(), phase);
    }
    w->call("_on_Transhumanisator_body_exited", {Value(at("Heros"))});
    EXPECT_TRUE(at<Camera2D>("Heros/Camera2D")->is_current());
}

TEST_F(Usine7Test, TheBrainArrivesFloatsAndFleesTheTube) {
    enter("zone_cerveau_tube", "Heros");
    EXPECT_TRUE(sound("Tube")->is_playing());
    EXPECT_EQ(brain(), "arrive");
    step(15);
    EXPECT_EQ(brain(), "flotte");
    // Written out in full because enter() builds only the names of entry handlers.
    w->call("_on_zone_cerveau_tube_body_exited", {Value(at("Heros"))});
    EXPECT_TRUE(w->cervo_fuite);
    EXPECT_EQ(brain(), "fuite");
    step(15);
    auto brains = group("cerveau_fuyard");
    ASSERT_EQ(brains.size(), 1u);
    // The fled brain is a sibling of the level, not its child, so its position is in the parent's
    // coordinates and must include the root's [100, 40], with the drop added to y.
    EXPECT_EQ(brains[0]->get_parent(), scene()->get_parent());
    EXPECT_EQ(dynamic_cast<Node2D*>(brains[0])->get_position(), (Vector2{100, 40 + Usine_7::kFledBrainDrop}));
    enter("zone_cerveau_tube", "Heros");
    EXPECT_NE(brain(), "arrive") << "an escaped brain does not come back";
}

TEST_F(Usine7Test, PigsWakeAndOnlyTheWallsUnderBETONAreArmed) {
    enter("zone_active_robopork", "Caisse");
    EXPECT_EQ(at<StandInProbe>("Cochon")->wake_ups, 0);
    enter("zone_active_robopork", "Heros");
    enter("zone_active_robopork", "Heros");
    EXPECT_EQ(at<StandInProbe>("Cochon")->wake_ups, 2) << "each entry; the pig answers once";
    enter("Zone_casse_beton", "Caisse");
    EXPECT_EQ(at<StandInProbe>("BETON/Mur1")->armed, 0);
    enter("Zone_casse_beton", "Cochon");
    // The three walls are a direct child of BETON, a wall inside another wall, and one below a
    // plain node. A count of exactly 1 shows that the search goes down through all of them and
    // arms none twice.
    for (const char* wall : {"BETON/Mur1", "BETON/Mur1/Mur1b", "BETON/Groupe/Mur2"})
        EXPECT_EQ(at<StandInProbe>(wall)->armed, 1) << wall;
    EXPECT_EQ(at<StandInProbe>("MurDehors")->armed, 0);
}

}  // namespace
}  // namespace mir::test
