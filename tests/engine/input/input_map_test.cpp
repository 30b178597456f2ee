/*
 * Checks the table that ties action names to input events, on a bare InputMap without a scene
 * tree. An action must exist before events can be bound to it, and a refused binding logs a line
 * and leaves the list as it was. Keys and buttons match whether pressed or released, while an axis
 * also needs the right direction. match_event() adds the pressed state and strength that
 * event_is_action() leaves out.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/input/input_map.h"
#include "engine/input/key_codes.h"

using namespace mir;

TEST(InputMap, AddEraseHas) {
    InputMap m;
    m.add_action("jump");
    m.add_action("pause");
    EXPECT_TRUE(m.has_action("jump"));
    EXPECT_FALSE(m.has_action("fly"));
    EXPECT_EQ(m.get_actions(), (std::vector<std::string>{"jump", "pause"}));

    EXPECT_TRUE(m.action_add_event("jump", InputEvent::key(Key::Space, true)));
    EXPECT_TRUE(m.action_add_event("jump", InputEvent::key(Key::L, true)));
    EXPECT_TRUE(m.action_add_event("jump", InputEvent::joy_button(JoyButton::A, true, 0)));
    EXPECT_TRUE(m.action_add_event("jump", InputEvent::key(Key::Space, false)));  // already bound: kept once
    ASSERT_EQ(m.get_action_list("jump").size(), 3u);
    EXPECT_EQ(m.get_action_list("jump")[1].code, Key::L);
    EXPECT_TRUE(m.action_has_event("jump", InputEvent::joy_button(JoyButton::A, true, 0)));
    EXPECT_FALSE(m.action_has_event("jump", InputEvent::joy_button(JoyButton::A, true, 1)));  // other pad

    EXPECT_TRUE(m.action_erase_event("jump", InputEvent::key(Key::Space, true)));
    // Erasing what is no longer bound only returns false; the two other bindings stay.
    EXPECT_FALSE(m.action_erase_event("jump", InputEvent::key(Key::Space, true)));
    EXPECT_EQ(m.get_action_list("jump").size(), 2u);
    // Drops the bindings but keeps the action, unlike erase_action() below, after which the name
    // is unknown and its list reads as empty.
    m.action_erase_events("jump");
    EXPECT_TRUE(m.get_action_list("jump").empty());
    EXPECT_TRUE(m.has_action("jump"));

    m.erase_action("jump");
    EXPECT_FALSE(m.has_action("jump"));
    EXPECT_EQ(m.get_actions(), (std::vector<std::string>{"pause"}));
    EXPECT_TRUE(m.get_action_list("jump").empty());
}

TEST(InputMap, RefusesWhatCannotBeBound) {
    InputMap m;
    m.add_action("jump");
    LogCapture log;
    // Five refusals in a row: an unknown action, mouse motion, an action bound to an action, a
    // negative key code and an axis at 0. Each costs one log line, hence the count of 5.
    EXPECT_FALSE(m.action_add_event("fly", InputEvent::key(Key::A, true)));
    EXPECT_FALSE(m.action_add_event("jump", InputEvent::mouse_motion({}, {})));
    EXPECT_FALSE(m.action_add_event("jump", InputEvent::action_event("jump", true)));
    EXPECT_FALSE(m.action_add_event("jump", InputEvent::key(-3, true)));
    EXPECT_FALSE(m.action_add_event("jump", InputEvent::joy_axis(JoyAxis::LeftX, 0.0)));  // no direction
    EXPECT_EQ(log.lines().size(), 5u);
    EXPECT_TRUE(m.get_action_list("jump").empty());
    m.action_set_deadzone("jump", 7.0);  // hostile value: kept within range
    // The dead zone must stay below 1, because strength is divided by 1 minus the dead zone.
    EXPECT_LT(m.action_get_deadzone("jump"), 1.0);
}

TEST(InputMap, EventMatching) {
    InputMap m;
    m.add_action("left", 0.3);
    // The sign of the stored value gives the direction, and a device of -1 stands for any pad:
    // pads 2 and 0 both match below. The touch binding uses -1 the same way, so finger 4 matches.
    m.action_add_event("left", InputEvent::joy_axis(JoyAxis::LeftX, -1.0, -1));  // any pad
    m.action_add_event("left", InputEvent::touch(-1, {}, true));

    EXPECT_TRUE(m.event_is_action(InputEvent::joy_axis(JoyAxis::LeftX, -0.8, 2), "left"));
    // 0.1 lies on the right-hand side but within 0.3 of the centre, so it still concerns "left";
    // otherwise a stick let go would leave the action held.
    EXPECT_TRUE(m.event_is_action(InputEvent::joy_axis(JoyAxis::LeftX, 0.1, 0), "left"));   // centre: a release
    EXPECT_FALSE(m.event_is_action(InputEvent::joy_axis(JoyAxis::LeftX, 0.8, 0), "left"));  // the other way
    EXPECT_FALSE(m.event_is_action(InputEvent::joy_axis(JoyAxis::LeftY, -0.8, 0), "left"));
    EXPECT_TRUE(m.event_is_action(InputEvent::touch(4, {10, 10}, true), "left"));
    // An action event matches by its name and needs no binding.
    EXPECT_TRUE(m.event_is_action(InputEvent::action_event("left", true), "left"));
    EXPECT_FALSE(m.event_is_action(InputEvent::key(Key::Left, true), "left"));

    auto hit = m.match_event(InputEvent::joy_axis(JoyAxis::LeftX, -0.65, 0), "left");
    ASSERT_EQ(hit.size(), 1u);
    EXPECT_TRUE(hit[0].pressed);
    // Strength is rescaled to climb from 0 at the edge of the dead zone to 1 at full tilt, so it
    // does not leap when the stick leaves the zone: 0.35 / 0.7 = 0.5.
    EXPECT_NEAR(hit[0].strength, 0.5, 1e-9);  // (0.65 - 0.3) / (1 - 0.3)
    auto inside = m.match_event(InputEvent::joy_axis(JoyAxis::LeftX, -0.3, 0), "left");
    ASSERT_EQ(inside.size(), 1u);
    EXPECT_FALSE(inside[0].pressed);  // at the dead zone: not past it
}

TEST(InputMap, DefaultsAreTheInterfaceActions) {
    InputMap m;
    // Prepared before the defaults arrive: a changed ui_accept has to be reset, while jump, which
    // is no interface action, has to stay.
    m.add_action("ui_accept");
    m.action_add_event("ui_accept", InputEvent::key(Key::X, true));
    m.add_action("jump");
    m.load_defaults();
    EXPECT_TRUE(m.has_action("jump"));  // the game's actions are left alone
    for (const char* a : {"ui_up", "ui_down", "ui_left", "ui_right", "ui_accept", "ui_cancel", "ui_focus_next"})
        EXPECT_TRUE(m.has_action(a)) << a;
    EXPECT_FALSE(m.action_has_event("ui_accept", InputEvent::key(Key::X, true)));  // reset to defaults
    EXPECT_TRUE(m.event_is_action(InputEvent::key(Key::Enter, true), "ui_accept"));
    EXPECT_TRUE(m.event_is_action(InputEvent::key(Key::Space, true), "ui_accept"));
    // Pad 3 matches as well, so the default button is not tied to the first pad.
    EXPECT_TRUE(m.event_is_action(InputEvent::joy_button(JoyButton::A, true, 3), "ui_accept"));
    EXPECT_TRUE(m.event_is_action(InputEvent::key(Key::Escape, true), "ui_cancel"));
    EXPECT_TRUE(m.event_is_action(InputEvent::key(Key::Tab, true), "ui_focus_next"));
    EXPECT_TRUE(m.event_is_action(InputEvent::key(Key::Up, true), "ui_up"));
    EXPECT_TRUE(m.event_is_action(InputEvent::joy_button(JoyButton::DPadLeft, true, 0), "ui_left"));
    // LeftY grows downwards, so a positive value belongs to ui_down.
    EXPECT_TRUE(m.event_is_action(InputEvent::joy_axis(JoyAxis::LeftY, 0.9, 0), "ui_down"));
}
