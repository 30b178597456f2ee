// Activation zones over stand-in machines (`World/Test/Machine`: a counted start/stop, a looping
// sound, a timer, particles and a conveyor), with a body of "player" walked in and out.
#include <gtest/gtest.h>

#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/physics/collision_object_2d.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/render/particles.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/timer.h"
#include "game/UI/STOP_Node/ACTIVE_node.h"
#include "game/UI/STOP_Node/STOP_nodes.h"
#include "game/World/Test/Machine.h"
#include "game/support/game_fixture.h"

namespace mir::test {
namespace {

using game::Machine;

// A level made of one zone, numbered machines and a body is built from text, then the body is
// moved in and out while the machines are inspected. The zones find their targets through the
// group "etage", which the machines carry and the zone's properties name. Some forms work through
// the group one node at a time and others switch everything at once, so the number of ticks
// between a move and a check matters. The body starts far away at x = -3000, which also serves as
// the place to leave to.
class ActivationZones : public GameTest {
protected:
    void level(const std::string& zone, int machines = 3) {
        // Counts across all tests of the run, so each level is registered under a name of its own.
        static int n = 0;
        std::string name = "Test/ActivationLevel" + std::to_string(++n);
        // The zone text comes first and each machine adds a leading comma, so the text must hold
        // at least one node. It may hold several, separated by commas.
        std::string nodes = zone;
        for (int i = 0; i < machines; ++i)
            nodes += R"(, {"instance": "World/Test/Machine", "name": "M)" + std::to_string(i) +
                     R"(", "groups": ["etage"], "properties": {"position": [)" + std::to_string(i * 50) + ", 0]}}";
        SceneLibrary::get().add_virtual(name,
                                        R"({"root": {"type": "Node2D", "name": "Niveau", "children": [)" + nodes +
                                            R"(, {"type": "KinematicBody2D", "name": "Corps", "groups": ["player"],
              "properties": {"collision_layer": 2, "position": [-3000, 0]}, "children": [
              {"type": "CollisionShape2D", "name": "C", "properties": {"shape": {"type": "rectangle", "extents": [6, 6]}}}]}]}})");
        load_level(name);
    }
    Machine* m(int i) { return tree->current_scene()->get_node_as<Machine>("M" + std::to_string(i)); }
    // Only places the body; the zone notices the overlap on a later tick, so a step must follow.
    // It finds the body by the name "Corps" and fails once that is changed.
    void hero_at(double x) { tree->current_scene()->get_node_as<Node2D>("Corps")->set_global_position({x, 0}); }
    // Not the exact opposite of suspended(): a machine that is only partly switched satisfies
    // neither. Physics processing is not looked at here, so a test that cares has to check it
    // separately.
    static bool resumed(Machine* k) {
        return k->get_node_as<AudioStreamPlayer2D>("Son")->is_playing() && !k->get_node_as<Timer>("Timer")->paused &&
               k->get_node_as<StaticBody2D>("Tapis")->get_constant_linear_velocity() == Vector2(60, 0) &&
               k->get_node_as<CPUParticles2D>("Particles")->emitting;
    }
    static bool suspended(Machine* k) {
        return !k->is_processing_internal() && !k->is_physics_processing() &&
               !k->get_node_as<AudioStreamPlayer2D>("Son")->is_playing() && k->get_node_as<Timer>("Timer")->paused &&
               k->get_node_as<StaticBody2D>("Tapis")->get_constant_linear_velocity() == Vector2(0, 0) &&
               !k->get_node_as<CPUParticles2D>("Particles")->emitting;
    }
    static constexpr const char* kMain =
        R"({"instance": "UI/STOP_Node/ACTIVE_node_V2", "name": "Zone", "properties": {"target_group": "etage"}})";
};

}  // namespace

TEST_F(ActivationZones, MainFormStartsSuspendedAndResumesOneNodeEveryTenthOfASecond) {
    level(kMain);
    step(1);
    EXPECT_TRUE(suspended(m(0)));
    EXPECT_TRUE(resumed(m(1))) << "one node per 0.1 s";
    // Fifteen ticks in all are enough for the three machines to have had their turn.
    step(14);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(suspended(m(i))) << i;
    // The count is taken once everything is suspended; a timer still running would raise it during
    // the next 60 ticks.
    const int64_t ticks = m(0)->ticks;
    step(60);
    EXPECT_EQ(m(0)->ticks, ticks) << "a suspended timer does not fire";

    hero_at(0);
    step(2);
    auto* zone = tree->current_scene()->get_node_as<game::ACTIVE_node_V2>("Zone");
    EXPECT_TRUE(zone->player_in_area);
    EXPECT_TRUE(suspended(m(0))) << "the resume pass waits 0.1 s";
    // Ten ticks after the move the first machine has resumed and the third has not, which shows
    // the pass going through the group in order.
    step(8);
    EXPECT_TRUE(resumed(m(0)));
    EXPECT_TRUE(suspended(m(2)));
    step(14);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(resumed(m(i))) << i;
        // One stop and one start each: neither pass handled a machine twice.
        EXPECT_EQ(m(i)->stops, 1);
        EXPECT_EQ(m(i)->starts, 1);
        EXPECT_TRUE(m(i)->is_physics_processing());
    }
}

TEST_F(ActivationZones, LeavingWithinATenthEndsResumed) {
    level(kMain);
    step(30);
    hero_at(0);
    // The body is gone again before the first machine's turn. The machines still end up running
    // with nobody in the zone, and 60 ticks leave time for a later suspend pass to show itself.
    step(2);
    hero_at(-3000);
    step(60);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(resumed(m(i))) << i;
}

TEST_F(ActivationZones, ResumeRestartsOnlyWhatTheSuspendStoppedAndSkipsFreedNodes) {
    level(kMain);
    step(30);
    hero_at(0);
    step(40);
    // Silenced while the machine runs, so the following suspend finds nothing to stop and the
    // resume must not start it. The conveyor of the same machine does come back.
    m(1)->get_node_as<AudioStreamPlayer2D>("Son")->stop();  // silent of its own
    hero_at(-3000);
    step(40);
    // Freed while suspended, so the zone may still hold it in its list when the next resume pass
    // begins.
    m(0)->queue_free();
    hero_at(0);
    step(2);
    step(7);  // 0.1 s after the entry: the freed node is passed over at once
    // The second start of M1 has already happened by the first turn: the freed node did not use up
    // a tenth of a second.
    EXPECT_EQ(m(1)->starts, 2);
    step(20);
    EXPECT_FALSE(m(1)->get_node_as<AudioStreamPlayer2D>("Son")->is_playing());
    EXPECT_TRUE(m(2)->get_node_as<AudioStreamPlayer2D>("Son")->is_playing());
    EXPECT_EQ(m(1)->get_node_as<StaticBody2D>("Tapis")->get_constant_linear_velocity(), Vector2(60, 0));
}

TEST_F(ActivationZones, SimplestFormSwitchesPerFrameProcessingOnly) {
    LogCapture log;
    level(R"({"instance": "UI/STOP_Node/ACTIVE_node", "name": "Zone", "properties": {"group_name": "etage"}})");
    step(2);
    EXPECT_TRUE(resumed(m(0))) << "nothing on entering the tree";
    // Switched on by hand so that the last check means something: still true after a full visit,
    // it shows that this form leaves physics processing alone.
    m(0)->set_physics_process(true);
    hero_at(0);
    step(2);
    hero_at(-3000);
    step(2);
    EXPECT_TRUE(log.contains("player rentre dans la zone d'activation"));
    // The two spaces after "quitte" are part of the expected text.
    EXPECT_TRUE(log.contains("player quitte  la zone d'activation"));
    EXPECT_FALSE(m(0)->is_processing());
    // The machine's child is switched off too, so the change reaches below the group member
    // itself.
    EXPECT_FALSE(m(0)->get_node("Timer")->is_processing());
    EXPECT_TRUE(m(0)->is_physics_processing());
}

TEST_F(ActivationZones, AllAtOnceFormsDisableShapesAndPauseSounds) {
    struct Case {
        const char* form;
        bool sound_goes_on;  // paused only, it resumes where it was; stopped, it restarts
    };
    for (Case c : {Case{"ACTIVE_node_V2_old", false}, Case{"ACTIVE_node_V2_test", true}}) {
        SCOPED_TRACE(c.form);
        level(std::string(R"({"instance": "UI/STOP_Node/)") + c.form +
              R"(", "name": "Zone", "properties": {"target_group": "etage"}})");
        hero_at(100);
        // Lets the sound play beyond 0.3 s before it is interrupted. Two ticks after the return, a
        // position above 0.3 is possible only if it went on from there; a restarted sound has
        // barely begun.
        step(30);
        hero_at(-3000);
        step(2);
        // These pointers are used again after the return, as the zone switches the same nodes and
        // does not replace them.
        auto* shape = m(0)->get_node_as<CollisionShapeBase>("Tapis/CollisionShape2D");
        auto* son = m(0)->get_node_as<AudioStreamPlayer2D>("Son");
        EXPECT_TRUE(shape->is_disabled());
        EXPECT_TRUE(son->get_stream_paused());
        EXPECT_EQ(m(0)->get_node_as<StaticBody2D>("Tapis")->get_constant_linear_velocity(), Vector2(0, 0));
        hero_at(100);
        step(2);
        EXPECT_FALSE(shape->is_disabled());
        EXPECT_FALSE(son->get_stream_paused());
        EXPECT_TRUE(son->is_playing());
        EXPECT_EQ(son->get_playback_position() > 0.3, c.sound_goes_on) << son->get_playback_position();
        EXPECT_EQ(m(0)->get_node_as<StaticBody2D>("Tapis")->get_constant_linear_velocity(), Vector2(60, 0));
    }
}

}  // namespace mir::test

namespace mir::test {

TEST_F(ActivationZones, OverlapZoneRunsItsMachinesThroughChargeThenWaitsForTheHeroByName) {
    SceneLibrary::get().add_virtual("Test/Carton",
                                    R"({"root": {"type": "KinematicBody2D", "name": "Carton", "groups": ["carton"],
        "properties": {"collision_layer": 1}, "children": [
        {"type": "CollisionShape2D", "name": "C", "properties": {"shape": {"type": "rectangle", "extents": [6, 6]}}},
        {"type": "Timer", "name": "Timer", "properties": {"wait_time": 0.2, "autostart": true}}]}})");
    // Passes two nodes as the zone text and asks for no machines, so the carton's timer is the
    // only thing to watch.
    level(R"({"instance": "UI/STOP_Node/STOP_nodes", "name": "Zone"}, {"instance": "Test/Carton", "name": "Carton"})",
          0);
    auto* timer = tree->current_scene()->get_node_as<Timer>("Carton/Timer");
    auto* zone = tree->current_scene()->get_node_as<game::STOP_nodes>("Zone");
    // The carton lies in the zone from the start and nobody walks in, so player_in_area is true
    // here because of the animation and not because of a hero.
    step(45);  // "ouvre" has ended: the machines run while "charge" plays
    EXPECT_TRUE(zone->player_in_area);
    EXPECT_FALSE(timer->paused);
    step(60);  // "charge" has ended
    EXPECT_FALSE(zone->player_in_area);
    EXPECT_TRUE(timer->paused);

    // A ridden bicycle is not the hero; the hero's own node is.
    auto* body = tree->current_scene()->get_node_as<Node2D>("Corps");
    // The body is in the group "player" but is named "Corps", and the timer stays paused: group
    // membership is not enough.
    hero_at(0);
    step(2);
    EXPECT_TRUE(timer->paused);
    hero_at(-3000);
    step(2);
    // Renamed while outside, so that the zone sees a fresh entry under the new name. From here on
    // hero_at() would no longer find the body, hence the move through the pointer.
    body->set_name("Player");
    body->set_global_position({0, 0});
    step(2);
    EXPECT_TRUE(zone->player_in_area);
    EXPECT_FALSE(timer->paused);
}

}  // namespace mir::test
