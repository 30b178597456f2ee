// The input state as game nodes see it: events injected by replay, by action_press and as device
// events, read from physics_process and process tick by tick.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/key_codes.h"
#include "engine/input/replay.h"
#include "engine/scene/scene_tree.h"

using namespace mir;

namespace {

// What one action reads at one moment. The defaulted == covers all four members and compares
// strength with no tolerance, so rescaled strengths are better checked with EXPECT_NEAR.
struct Seen {
    bool pressed = false, just_pressed = false, just_released = false;
    double strength = 0;
    bool operator==(const Seen&) const = default;
};

// Records what one action reads in every tick, in physics_process and in process.
class Probe : public Node {
public:
    // Switches on the three callbacks that fill the records below.
    explicit Probe(std::string action) : Node("Probe"), action_(std::move(action)) {
        set_physics_process(true);
        set_process(true);
        set_process_input(true);
    }
    // Both callbacks file their reading under the same tick number, so the tests can compare
    // physics and process entry by entry.
    void physics_process(double) override { physics[get_tree()->frame()] = read(); }
    void process(double) override { idle[get_tree()->frame()] = read(); }
    // Records when the events themselves reach the node, apart from the state that read() polls.
    void input(const InputEvent& e) override {
        if (e.is_action_pressed(action_)) pressed_events.push_back(get_tree()->frame());
        if (e.is_action_released(action_)) released_events.push_back(get_tree()->frame());
    }
    // Indexing a tick that was never recorded creates a default Seen, which equals kIdle.
    std::map<uint64_t, Seen> physics, idle;
    std::vector<uint64_t> pressed_events, released_events;

private:
    Seen read() const {
        const Input& in = Input::of(*get_tree());
        // Filled by position in the order of Seen's members; the first three are all bool, so
        // reordering them there would swap flags with no error from the compiler.
        return {in.is_action_pressed(action_), in.is_action_just_pressed(action_), in.is_action_just_released(action_),
                in.get_action_strength(action_)};
    }
    std::string action_;
};

class InputState : public ::testing::Test {
protected:
    InputState() : in(Input::of(tree)) {
        // "jump" and "left" get two keys each, so that two inputs can hold one action; "null" and
        // "right" start without bindings.
        for (const char* a : {"jump", "left", "right", "null"}) in.map().add_action(a);
        in.map().action_add_event("jump", InputEvent::key(Key::Space, true));
        in.map().action_add_event("jump", InputEvent::key(Key::L, true));
        in.map().action_add_event("left", InputEvent::key(Key::Left, true));
        in.map().action_add_event("left", InputEvent::key(Key::A, true));
    }
    Probe* probe(const std::string& action) { return tree.root()->make_child<Probe>(action); }
    // Each script line is a tick number, an action and press or release. A failed parse ends
    // play() but not the calling test, as ASSERT_TRUE only returns from the function it stands in.
    void play(const std::string& text) {
        ReplayScript s;
        ASSERT_TRUE(s.parse(text, "test", &in.map())) << s.error_text();
        tree.service<ReplayPlayer>().start(std::move(s));
    }

    // Must stay declared before the reference below: members are built in declaration order, and
    // the constructor looks up Input through the tree.
    SceneTree tree;
    Input& in;
};

// The four readings of an action driven at full strength, in the order it goes through them. The
// two edge states last one tick; a tap within a single tick fits none of these and is spelled out
// in its own test.
constexpr Seen kIdle{false, false, false, 0.0};
constexpr Seen kJustPressed{true, true, false, 1.0};
constexpr Seen kHeld{true, false, false, 1.0};
constexpr Seen kJustReleased{false, false, true, 0.0};

}  // namespace

TEST_F(InputState, ReplayEdgesShowDuringTheirTickOnly) {
    Probe* p = probe("jump");
    play("3 jump press\n6 jump release\n");
    tree.step(8);
    // Ticks count from 0: the press shows its edge in 3 and holds through 4 and 5, the release
    // shows its edge in 6, and 7 is idle again.
    const Seen expected[] = {kIdle, kIdle, kIdle, kJustPressed, kHeld, kHeld, kJustReleased, kIdle};
    for (uint64_t f = 0; f < 8; ++f) {
        EXPECT_EQ(p->physics[f], expected[f]) << "physics, tick " << f;
        EXPECT_EQ(p->idle[f], expected[f]) << "process, tick " << f;
    }
    EXPECT_EQ(p->pressed_events, std::vector<uint64_t>{3});
    EXPECT_EQ(p->released_events, std::vector<uint64_t>{6});
    EXPECT_TRUE(tree.service<ReplayPlayer>().finished());
}

TEST_F(InputState, TapWithinOneTickIsNotLost) {
    Probe* p = probe("jump");
    play("2 jump press\n2 jump release\n");
    tree.step(4);
    // Both edges show in one tick although the action ends up not pressed, so a node that polls
    // once per tick still learns of the tap.
    EXPECT_EQ(p->physics[2], (Seen{false, true, true, 0.0}));
    EXPECT_EQ(p->physics[3], kIdle);
}

TEST_F(InputState, EdgesAndHeldActionsSurviveASceneChange) {
    auto first = std::make_unique<Node>("First");
    Probe* old_probe = first->make_child<Probe>("jump");
    tree.set_current_scene(std::move(first));
    play("1 left press\n3 jump press\n4 left release\n");
    tree.step(2);
    // old_probe belongs to the first scene, so it is read before the change replaces that scene.
    EXPECT_EQ(old_probe->physics[1].just_pressed, false);

    // The change requested in tick 2 is applied at its end; the new scene's first tick is 3.
    auto second = std::make_unique<Node>("Second");
    Probe* jump = second->make_child<Probe>("jump");
    Probe* left = second->make_child<Probe>("left");
    tree.change_scene_to(std::move(second));
    // Runs ticks 2, 3 and 4, so the new probes record 3 and 4. The jump press falls on their first
    // tick, and left was pressed back in tick 1, which is why it reads as held without an edge.
    tree.step(3);
    EXPECT_EQ(jump->physics[3], kJustPressed);
    EXPECT_EQ(left->physics[3], kHeld);  // pressed in the old scene, still held
    EXPECT_EQ(left->physics[4], kJustReleased);
}

TEST_F(InputState, ActionPressTakesTheDevicePath) {
    Probe* p = probe("jump");
    in.action_press("jump", 0.7);
    EXPECT_FALSE(in.is_action_pressed("jump"));  // queued like a device event: applied at the next tick
    tree.tick();
    EXPECT_EQ(p->physics[0], (Seen{true, true, false, 0.7}));
    EXPECT_EQ(p->pressed_events, std::vector<uint64_t>{0});  // nodes saw the event as well

    // A key holding the same action keeps it pressed after action_release.
    tree.push_event(InputEvent::key(Key::Space, true));
    tree.tick();
    // The 0.7 press and the key at 1.0 both hold jump now: the strength reads 1.0, and there is no
    // new edge because the action was already pressed.
    EXPECT_EQ(p->physics[1], (Seen{true, false, false, 1.0}));
    in.action_release("jump");
    tree.tick();
    EXPECT_EQ(p->physics[2], kHeld);
    tree.push_event(InputEvent::key(Key::Space, false));
    tree.tick();
    EXPECT_EQ(p->physics[3], kJustReleased);
    EXPECT_FALSE(in.is_key_pressed(Key::Space));
}

TEST_F(InputState, SeveralInputsOnOneAction) {
    Probe* p = probe("left");
    tree.push_event(InputEvent::key(Key::Left, true));
    tree.push_event(InputEvent::key(Key::Left, true));  // a repeat the front end did not mark: no new edge later
    tree.tick();
    tree.push_event(InputEvent::key(Key::A, true));
    // This repeat is marked as one. Neither kind of repeat counts as a second hold, so a single
    // release lets each key go.
    InputEvent echo = InputEvent::key(Key::A, true);
    echo.echo = true;
    tree.push_event(echo);
    tree.tick();
    tree.push_event(InputEvent::key(Key::Left, false));
    tree.tick();
    tree.push_event(InputEvent::key(Key::A, false));
    tree.tick();
    // Only the first press and the last release make edges: Left goes down in tick 0, A joins in
    // 1, Left leaves in 2 and A in 3.
    EXPECT_EQ(p->physics[0], kJustPressed);
    EXPECT_EQ(p->physics[1], kHeld);
    EXPECT_EQ(p->physics[2], kHeld);  // A still holds it
    EXPECT_EQ(p->physics[3], kJustReleased);
}

TEST_F(InputState, UnboundAndUnknownActions) {
    tree.push_event(InputEvent::key(Key::Left, true));
    tree.tick();
    EXPECT_EQ(in.get_action_strength("null"), 0.0);
    EXPECT_FALSE(in.is_action_pressed("null"));
    // The axis is the second action's strength minus the first's: 0 for the unbound "null" minus 1
    // for "left" gives -1.
    EXPECT_EQ(in.get_axis("left", "null"), -1.0);  // the hero's one-sided axis query

    // Four uses of the same unknown name, the queued press included, share one log line; the reads
    // fall back to not pressed and 0.
    LogCapture log;
    EXPECT_FALSE(in.is_action_pressed("fly"));
    EXPECT_FALSE(in.is_action_just_pressed("fly"));
    EXPECT_EQ(in.get_action_strength("fly"), 0.0);
    in.action_press("fly");
    tree.tick();
    EXPECT_EQ(log.count("unknown action 'fly'"), 1u);  // once per name
}

// Reads keep what they found of the map only while no action is added or erased: an action
// erased while held reads as unknown, and reads its state again once it is back.
TEST_F(InputState, ActionsErasedAndAddedBackBetweenReads) {
    in.map().action_add_event("left", InputEvent::key(Key::A, true));
    EXPECT_FALSE(in.is_action_pressed("left"));  // read idle before any press
    tree.push_event(InputEvent::key(Key::A, true));
    tree.tick();
    EXPECT_TRUE(in.is_action_pressed("left"));
    LogCapture log;
    // No tick runs from here to the end of the test, so each read has to notice the change of the
    // map by itself instead of waiting for a new frame.
    in.map().erase_action("left");
    EXPECT_FALSE(in.is_action_pressed("left"));
    EXPECT_EQ(log.count("unknown action 'left'"), 1u);
    in.map().add_action("left");
    // Only the name is added back, not its bindings, so the press comes from the state kept for
    // the action while A is still down.
    EXPECT_TRUE(in.is_action_pressed("left"));
    in.map().clear();
    EXPECT_FALSE(in.is_action_pressed("left"));
    EXPECT_FALSE(in.is_action_pressed("jump"));
}

TEST_F(InputState, AxisDeadZoneAndStrength) {
    in.map().action_set_deadzone("right", 0.2);
    in.map().action_set_deadzone("left", 0.2);
    in.map().action_add_event("right", InputEvent::joy_axis(JoyAxis::LeftX, 1.0, 0));
    in.map().action_add_event("left", InputEvent::joy_axis(JoyAxis::LeftX, -1.0, 0));
    // Pushes one stick position and runs the tick that applies it, so the reads after each call
    // see the edges of that tick alone.
    auto stick = [&](double v) {
        tree.push_event(InputEvent::joy_axis(JoyAxis::LeftX, v, 0));
        tree.tick();
    };
    stick(0.15);
    EXPECT_FALSE(in.is_action_pressed("right"));
    EXPECT_EQ(in.get_action_strength("right"), 0.0);
    stick(0.6);
    EXPECT_TRUE(in.is_action_just_pressed("right"));
    EXPECT_NEAR(in.get_action_strength("right"), 0.5, 1e-9);  // (0.6 - 0.2) / 0.8
    EXPECT_NEAR(in.get_axis("left", "right"), 0.5, 1e-9);
    stick(-1.0);  // swung across the centre in one event
    // One event has to end one action and start the opposite one in the same tick; if it only
    // reached "left", "right" would stay held.
    EXPECT_TRUE(in.is_action_just_released("right"));
    EXPECT_TRUE(in.is_action_just_pressed("left"));
    EXPECT_DOUBLE_EQ(in.get_axis("left", "right"), -1.0);
    EXPECT_DOUBLE_EQ(in.get_joy_axis(0, JoyAxis::LeftX), -1.0);
    stick(0.0);
    EXPECT_TRUE(in.is_action_just_released("left"));
    EXPECT_EQ(in.get_axis("left", "right"), 0.0);
}

TEST_F(InputState, ErasingABindingWhileHeldDoesNotStick) {
    tree.push_event(InputEvent::key(Key::Space, true));
    tree.tick();
    ASSERT_TRUE(in.is_action_pressed("jump"));
    // Remapping "jump" to X while Space is down.
    in.map().action_erase_events("jump");
    in.map().action_add_event("jump", InputEvent::key(Key::X, true));
    // Space is no longer bound to jump, so looking this release up in the map would find nothing,
    // yet the action it was holding must still be let go.
    tree.push_event(InputEvent::key(Key::Space, false));
    tree.tick();
    EXPECT_FALSE(in.is_action_pressed("jump"));
    EXPECT_TRUE(in.is_action_just_released("jump"));
    tree.push_event(InputEvent::key(Key::X, true));
    tree.tick();
    EXPECT_TRUE(in.is_action_just_pressed("jump"));
}

TEST_F(InputState, ReleaseAllAndGamepadDevice) {
    in.map().action_add_event("jump", InputEvent::joy_button(JoyButton::A, true, 0));
    tree.push_event(InputEvent::joy_button(JoyButton::A, true, 1));  // pad 1: not bound
    tree.tick();
    EXPECT_FALSE(in.is_action_pressed("jump"));
    // Button state is kept for each pad even without a binding, so pad 1 reads as pressed while
    // jump does not.
    EXPECT_TRUE(in.is_joy_button_pressed(1, JoyButton::A));
    tree.push_event(InputEvent::joy_button(JoyButton::A, true, 0));
    tree.tick();
    EXPECT_TRUE(in.is_action_just_pressed("jump"));
    // An extra tick that puts the press edge in the past, leaving the release as the only edge to
    // look for.
    tree.tick();
    in.release_all();  // focus lost between ticks: the release belongs to the coming tick
    // The level falls at once, but the edge is held back for the next tick, where nodes that poll
    // in their callbacks can see it.
    EXPECT_FALSE(in.is_action_pressed("jump"));
    EXPECT_FALSE(in.is_action_just_released("jump"));
    tree.tick();
    EXPECT_TRUE(in.is_action_just_released("jump"));
    EXPECT_FALSE(in.is_joy_button_pressed(0, JoyButton::A));
}

TEST(InputTree, EachTreeStartsClean) {
    {
        // This tree goes away with jump still held and its map changed, so anything shared between
        // trees would show up in the next one.
        SceneTree t;
        Input& in = Input::of(t);
        in.map().add_action("jump");
        in.action_press("jump");
        t.step(3);
        EXPECT_TRUE(in.is_action_pressed("jump"));
    }
    SceneTree t;
    Input& in = Input::of(t);
    EXPECT_FALSE(in.map().has_action("jump"));
    // Interface actions are there in a new tree without a call to load_defaults().
    EXPECT_TRUE(in.map().has_action("ui_accept"));
    // With the first tree gone, current() must refer to the Input of the tree built after it.
    EXPECT_EQ(&Input::current(), &in);
}
