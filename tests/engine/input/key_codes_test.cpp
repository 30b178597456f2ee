/*
 * Checks the lookup between key, pad button and pad axis codes and their names, then the
 * translation of SDL events into engine events. The SDL tests build their events by hand with
 * small helpers, so they need no window or device. Key events go through the free function
 * event_from_sdl. Pads and fingers go through an SdlInput object, whose slot numbers depend on the
 * events it has already been given, so the order of calls in those tests matters.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/input/key_codes.h"
#include "engine/input/sdl_input.h"

using namespace mir;

// Saved binding tables hold these numbers: they must never move.
TEST(KeyCodes, NumbersAreStable) {
    struct Case {
        int code;
        int number;
        const char* name;
    };
    const Case cases[] = {
        {Key::A, 65, "A"},
        {Key::Z, 90, "Z"},
        {Key::Num0, 48, "0"},
        {Key::Space, 32, "Space"},
        {Key::Semicolon, 59, "Semicolon"},
        {Key::Eacute, 0xC9, "Eacute"},
        {Key::TwoSuperior, 0xB2, "TwoSuperior"},
        {Key::Escape, 0x200001, "Escape"},
        {Key::Enter, 0x200004, "Enter"},
        {Key::Tab, 0x200002, "Tab"},
        {Key::Left, 0x20000B, "Left"},
        {Key::Up, 0x20000C, "Up"},
        {Key::Right, 0x20000D, "Right"},
        {Key::Down, 0x20000E, "Down"},
        {Key::Shift, 0x200011, "Shift"},
        {Key::F1, 0x200041, "F1"},
        {Key::F12, 0x20004C, "F12"},
        {Key::Kp0, 0x200080, "Kp0"},
        {Key::KpEnter, 0x20008F, "KpEnter"},
    };
    // The number is written out as a literal so that a change to the constant fails here.
    // Comparing the constant only with itself would let a renumbering through.
    for (const auto& c : cases) {
        EXPECT_EQ(c.code, c.number) << c.name;
        EXPECT_EQ(key_name(c.code), c.name);
    }
    EXPECT_EQ(JoyButton::A, 0);
    EXPECT_EQ(JoyButton::Y, 3);
    EXPECT_EQ(JoyButton::DPadRight, 14);
    EXPECT_EQ(JoyAxis::TriggerRight, 5);
}

// Sweeps the code ranges instead of listing keys, so a key added with a name that does not read
// back, or that another code already uses, fails without a new row here.
TEST(KeyCodes, EveryNameRoundTrips) {
    int named = 0;
    auto check = [&](int code) {
        std::string n = key_name(code);
        // Codes without a name are gaps in the numbering and are passed over, not failed.
        if (n.empty()) return;
        ++named;
        EXPECT_EQ(key_from_name(n), code) << n;
    };
    for (int c = 0; c < 0x250; ++c) check(c);
    for (int c = Key::SpecialBase; c < Key::SpecialBase + 0x100; ++c) check(c);
    // Because unnamed codes are skipped, the two loops would also pass if key_name returned
    // nothing at all. This floor rules that out.
    EXPECT_GT(named, 150);
    // Buttons and axes have no gaps: no index below Count is skipped, so each needs a name that
    // leads back to it.
    for (int b = 0; b < JoyButton::Count; ++b) EXPECT_EQ(joy_button_from_name(joy_button_name(b)), b);
    for (int a = 0; a < JoyAxis::Count; ++a) EXPECT_EQ(joy_axis_from_name(joy_axis_name(a)), a);
}

TEST(KeyCodes, NamesAndCharacters) {
    struct Case {
        const char* name;
        int code;
    };
    // Lookup ignores case and also takes the character itself as UTF-8. For the unlisted letter,
    // the bytes C3 B1 decode to U+00F1, whose capital is U+00D1, hence 0xD1. Unknown, empty or
    // malformed text gives Key::None.
    const Case cases[] = {
        {"a", Key::A},
        {"space", Key::Space},
        {"ESCAPE", Key::Escape},
        {";", Key::Semicolon},
        {"\xC3\xA9", Key::Eacute},  // "é" types the É key
        {"\xC3\x89", Key::Eacute},  // "É"
        {"\xC3\xB1", 0xD1},         // an unlisted letter: its capital's code point
        {"bogus", Key::None},
        {"", Key::None},
        {"\xC3", Key::None},
        {"\xC0\xAF", Key::None},  // truncated, overlong
    };
    for (const auto& c : cases) EXPECT_EQ(key_from_name(c.name), c.code) << c.name;

    EXPECT_EQ(key_name(0xD1), "\xC3\x91");  // unlisted character key: the character itself
    EXPECT_EQ(key_name(0), "");
    EXPECT_EQ(key_name('a'), "");  // keys are stored upper case
    EXPECT_EQ(key_name(Key::SpecialBase + 0x99), "");
    // 0xD800 is a surrogate, which has no valid UTF-8 form, so there is no character to return as
    // its name.
    EXPECT_EQ(key_name(0xD800), "");
    EXPECT_FALSE(is_valid_key(-5));
    EXPECT_EQ(joy_button_from_name("lb"), JoyButton::LeftShoulder);
    // Failure is -1 because 0 is a real button, JoyButton::A.
    EXPECT_EQ(joy_button_from_name("Z"), -1);
    EXPECT_EQ(joy_axis_name(17), "");
}

// ---- SDL translation ------------------------------------------------------------------------

namespace {

// Takes the keycode and the scancode separately, so a test can pair a character with a physical
// position that differs from the US layout.
SDL_Event key_event(Uint32 type, SDL_Keycode sym, SDL_Scancode sc, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = sc;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event pad_button(SDL_JoystickID id, int button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = id;
    e.cbutton.button = Uint8(button);
    return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    // Every finger is on the same touch device, so only fingerId tells them apart.
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

}  // namespace

TEST(SdlInput, KeysReadByCharacter) {
    struct Case {
        SDL_Keycode sym;
        SDL_Scancode sc;
        int code;
    };
    // The keycode, which follows the layout, normally decides. The scancode takes over in two
    // situations: when SDL gives no keycode, and for keypad keys, where Num Lock changes the
    // keycode (SDLK_KP_1 or SDLK_END) but the key must stay Kp1.
    const Case cases[] = {
        {SDLK_z, SDL_SCANCODE_W, Key::Z},  // French layout: the key left of E types Z
        {SDLK_w, SDL_SCANCODE_W, Key::W},
        {SDLK_SEMICOLON, SDL_SCANCODE_SEMICOLON, Key::Semicolon},
        {0xE9, SDL_SCANCODE_2, Key::Eacute},                         // "é" on a French keyboard
        {SDLK_UNKNOWN, SDL_SCANCODE_LEFTBRACKET, Key::BracketLeft},  // dead key: by position
        {SDLK_KP_1, SDL_SCANCODE_KP_1, Key::Kp1},
        {SDLK_END, SDL_SCANCODE_KP_1, Key::Kp1},  // Num Lock off: still the keypad key
        {SDLK_RETURN, SDL_SCANCODE_RETURN, Key::Enter},
        {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, Key::Shift},
        {SDLK_F5, SDL_SCANCODE_F5, Key::F5},
        {SDLK_UP, SDL_SCANCODE_UP, Key::Up},
        {SDLK_DELETE, SDL_SCANCODE_DELETE, Key::Delete},
    };
    for (const auto& c : cases) {
        auto ev = event_from_sdl(key_event(SDL_KEYDOWN, c.sym, c.sc));
        // Stops the test when no event came back, since the lines below read through ev.
        ASSERT_TRUE(ev) << c.sym;
        EXPECT_EQ(ev->kind, InputEvent::Kind::Key);
        EXPECT_EQ(ev->code, c.code) << c.sym;
        EXPECT_TRUE(ev->pressed);
    }
    // A repeat of a held key still produces an event, marked as an echo so that it can be told
    // from a first press.
    auto rep = event_from_sdl(key_event(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A, true));
    ASSERT_TRUE(rep);
    EXPECT_TRUE(rep->echo);
    auto up = event_from_sdl(key_event(SDL_KEYUP, SDLK_a, SDL_SCANCODE_A));
    ASSERT_TRUE(up);
    EXPECT_FALSE(up->pressed);
    SDL_Event other{};
    other.type = SDL_WINDOWEVENT;
    EXPECT_FALSE(event_from_sdl(other));
}

TEST(SdlInput, PadsGetStableSlotsAndReleaseOnUnplug) {
    LogCapture log;
    SdlInput in;
    // No "device added" event is sent first: a pad takes the lowest free slot at its first button
    // event. SDL's id 42 becomes device 0, and 43 becomes device 1.
    auto a = in.translate(pad_button(42, SDL_CONTROLLER_BUTTON_A, true));
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].device, 0);
    EXPECT_EQ(a[0].code, JoyButton::A);
    EXPECT_EQ(in.translate(pad_button(43, SDL_CONTROLLER_BUTTON_Y, true))[0].device, 1);

    SDL_Event axis{};
    axis.type = SDL_CONTROLLERAXISMOTION;
    axis.caxis.which = 42;
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    // The lowest 16-bit value must give exactly -1. Dividing by 32767 alone would give about
    // -1.00003.
    axis.caxis.value = -32768;
    auto ax = in.translate(axis);
    ASSERT_EQ(ax.size(), 1u);
    EXPECT_DOUBLE_EQ(ax[0].axis_value, -1.0);

    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = 42;
    // SDL's event only says that the pad is gone. The releases are made from what SdlInput
    // remembers of pad 42, so a button held at that moment does not stay down in the game.
    auto rel = in.translate(removed);
    ASSERT_EQ(rel.size(), 2u);  // button A up, stick back to the centre
    EXPECT_EQ(rel[0].kind, InputEvent::Kind::JoyButton);
    EXPECT_FALSE(rel[0].pressed);
    EXPECT_EQ(rel[0].device, 0);
    EXPECT_EQ(rel[1].kind, InputEvent::Kind::JoyAxis);
    EXPECT_EQ(rel[1].axis_value, 0.0);
    EXPECT_EQ(in.pad_count(), 1);
    // A pad plugged in now takes the free slot 0; pad 43 keeps 1.
    EXPECT_EQ(in.translate(pad_button(44, SDL_CONTROLLER_BUTTON_B, true))[0].device, 0);
    EXPECT_EQ(in.translate(pad_button(43, SDL_CONTROLLER_BUTTON_Y, false))[0].device, 1);
}

TEST(SdlInput, TouchInViewportPixelsWithSmallFingerIndices) {
    SdlInput in;
    // SDL gives touch positions as fractions of the window. With the default mapping, 0.5 and 0.25
    // land on 320 and 90, which fits a 640 by 360 viewport.
    auto down = in.translate(finger(SDL_FINGERDOWN, 987654321, 0.5f, 0.25f));
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0].kind, InputEvent::Kind::Touch);
    EXPECT_EQ(down[0].device, 0);
    EXPECT_NEAR(down[0].position.x, 320, 1e-3);
    EXPECT_NEAR(down[0].position.y, 90, 1e-3);
    EXPECT_EQ(in.translate(finger(SDL_FINGERDOWN, 5, 0.1f, 0.1f))[0].device, 1);
    EXPECT_FALSE(in.translate(finger(SDL_FINGERUP, 987654321, 0.5f, 0.25f))[0].pressed);
    EXPECT_TRUE(in.translate(finger(SDL_FINGERUP, 777, 0.5f, 0.5f)).empty());  // never seen down

    // Replaces the default mapping from here on, so the next touch at (1, 1) lands on (100, 50).
    in.viewport_map().touch_to_viewport = [](Vector2 n) { return Vector2{n.x * 100, n.y * 50}; };
    auto again = in.translate(finger(SDL_FINGERDOWN, 11, 1.0f, 1.0f));
    EXPECT_EQ(again[0].device, 0);  // the lifted finger's index is free again
    EXPECT_NEAR(again[0].position.x, 100, 1e-3);

    SDL_Event synth{};
    synth.type = SDL_MOUSEBUTTONDOWN;
    synth.button.which = SDL_TOUCH_MOUSEID;
    synth.button.button = SDL_BUTTON_LEFT;
    EXPECT_TRUE(in.translate(synth).empty());  // SDL's mouse copy of a touch
    // The same event with an ordinary mouse id does come through, which shows that only the id
    // caused the drop above.
    synth.button.which = 0;
    auto click = in.translate(synth);
    ASSERT_EQ(click.size(), 1u);
    EXPECT_EQ(click[0].code, MouseButton::Left);
}
