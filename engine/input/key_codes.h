// Our own stable numbering of keyboard keys, gamepad buttons, gamepad axes and mouse buttons.
//
// Binding tables are saved with these numbers, so a number, once given, never changes.
//
// Keyboard keys come in two ranges:
//
//   * Character keys: the Unicode code point of the character the key types, letters in upper
//     case (ASCII and Latin-1 letters; other scripts keep the code point they type).
//     'A'..'Z' are 65..90, '0'..'9' are 48..57, Space 32, Semicolon 59, and the keys of a
//     French keyboard read the same way: Eacute 0xC9 (the "é" key), Agrave 0xC0, Ugrave 0xD9,
//     TwoSuperior 0xB2 ("²"), Ampersand 38... Any printable code point that is not a
//     lower-case letter is a valid key code, named or not.
//   * Other keys (arrows, Enter, Escape, modifiers, function keys, keypad): 0x200000 and up,
//     above every Unicode code point, listed below.
//
// Gamepad buttons and axes follow the standard controller layout (bottom face button A, right B,
// left X, top Y; sticks and triggers as six axes), numbered as SDL's game controller API numbers
// them. Mouse buttons are 1 left, 2 middle, 3 right, 4 and 5 the side buttons.
//
// Names: every listed key, button and axis has one canonical name ("A", "Space", "Left", "F1",
// "KpEnter", "Semicolon"). `key_from_name` also accepts names in any letter case and a single
// character ("a", ";", "é"); `key_name` of an unlisted character key is that character in UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace mir {

namespace Key {
enum : int {
    None = 0,

    // ---- character keys (code point of the character, letters upper case) ----
    Space = 0x20,
    Exclam = 0x21,
    QuoteDbl = 0x22,
    NumberSign = 0x23,
    Dollar = 0x24,
    Percent = 0x25,
    Ampersand = 0x26,
    Apostrophe = 0x27,
    ParenLeft = 0x28,
    ParenRight = 0x29,
    Asterisk = 0x2A,
    Plus = 0x2B,
    Comma = 0x2C,
    Minus = 0x2D,
    Period = 0x2E,
    Slash = 0x2F,
    Num0 = 0x30,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    Colon = 0x3A,
    Semicolon = 0x3B,
    Less = 0x3C,
    Equal = 0x3D,
    Greater = 0x3E,
    Question = 0x3F,
    At = 0x40,
    A = 0x41,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    BracketLeft = 0x5B,
    Backslash = 0x5C,
    BracketRight = 0x5D,
    Caret = 0x5E,
    Underscore = 0x5F,
    QuoteLeft = 0x60,
    BraceLeft = 0x7B,
    Bar = 0x7C,
    BraceRight = 0x7D,
    Tilde = 0x7E,
    Sterling = 0xA3,
    Currency = 0xA4,
    Section = 0xA7,
    Degree = 0xB0,
    TwoSuperior = 0xB2,
    Mu = 0xB5,
    Agrave = 0xC0,
    Ccedilla = 0xC7,
    Egrave = 0xC8,
    Eacute = 0xC9,
    Ugrave = 0xD9,

    // ---- other keys ----
    SpecialBase = 0x200000,
    Escape = 0x200001,
    Tab = 0x200002,
    Backspace = 0x200003,
    Enter = 0x200004,
    Insert = 0x200005,
    Delete = 0x200006,
    Pause = 0x200007,
    PrintScreen = 0x200008,
    Home = 0x200009,
    End = 0x20000A,
    Left = 0x20000B,
    Up = 0x20000C,
    Right = 0x20000D,
    Down = 0x20000E,
    PageUp = 0x20000F,
    PageDown = 0x200010,
    Shift = 0x200011,  // either shift key
    Ctrl = 0x200012,   // either control key
    Alt = 0x200013,    // either alt key
    Meta = 0x200014,   // either system ("windows") key
    AltGr = 0x200015,
    CapsLock = 0x200016,
    NumLock = 0x200017,
    ScrollLock = 0x200018,
    Menu = 0x200019,

    F1 = 0x200041,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,

    Kp0 = 0x200080,
    Kp1,
    Kp2,
    Kp3,
    Kp4,
    Kp5,
    Kp6,
    Kp7,
    Kp8,
    Kp9,
    KpPeriod = 0x20008A,
    KpDivide = 0x20008B,
    KpMultiply = 0x20008C,
    KpSubtract = 0x20008D,
    KpAdd = 0x20008E,
    KpEnter = 0x20008F,
    KpEqual = 0x200090,
};
}  // namespace Key

namespace JoyButton {
enum : int {
    A = 0,
    B = 1,
    X = 2,
    Y = 3,
    Back = 4,
    Guide = 5,
    Start = 6,
    LeftStick = 7,
    RightStick = 8,
    LeftShoulder = 9,
    RightShoulder = 10,
    DPadUp = 11,
    DPadDown = 12,
    DPadLeft = 13,
    DPadRight = 14,
    Count = 15,
};
}  // namespace JoyButton

namespace JoyAxis {
enum : int {
    LeftX = 0,
    LeftY = 1,
    RightX = 2,
    RightY = 3,
    TriggerLeft = 4,
    TriggerRight = 5,
    Count = 6,
};
}  // namespace JoyAxis

namespace MouseButton {
enum : int { Left = 1, Middle = 2, Right = 3, X1 = 4, X2 = 5 };
}  // namespace MouseButton

// Canonical name of a key code; an unlisted character key gives its character in UTF-8, anything
// else (0, negative, unassigned special codes, surrogates) the empty string.
std::string key_name(int code);
// Key code of a name (canonical name in any case, or one UTF-8 character); Key::None if unknown.
int key_from_name(std::string_view name);
// Whether `code` names a key: a listed special key or a character key.
bool is_valid_key(int code);
// The key code a character gives (letters to upper case); Key::None for control characters.
int key_from_char(char32_t c);

// "A", "B", "X", "Y", "Back", "Guide", "Start", "LS", "RS", "LB", "RB", "DPadUp", "DPadDown",
// "DPadLeft", "DPadRight"; empty for an unknown number.
std::string joy_button_name(int button);
int joy_button_from_name(std::string_view name);  // -1 if unknown (any letter case)

// "LX", "LY", "RX", "RY", "LT", "RT"; empty for an unknown number.
std::string joy_axis_name(int axis);
int joy_axis_from_name(std::string_view name);  // -1 if unknown (any letter case)

}  // namespace mir
