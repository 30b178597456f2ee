/*
 * Translates between key, button and axis numbers and their names, and decides which numbers are
 * keys at all. Three constant tables hold the names, and a pair of template searches reads them in
 * either direction. Keys go further than the tables: an unlisted character key is named by its own
 * UTF-8 text, so the encoder and decoder here must agree for a name to lead back to its code.
 * Characters pass through key_from_char, which folds case, so that a letter has a single code.
 */
#include "engine/input/key_codes.h"

#include <cstdint>

namespace mir {

namespace {

// The names are string literals, so pointers returned from a table stay valid for the whole run.
struct NamedCode {
    int code;
    const char* name;
};

// Every listed key with its canonical name. Digits and letters are named by their character.
constexpr NamedCode kKeys[] = {
    {Key::Space, "Space"},
    {Key::Exclam, "Exclam"},
    {Key::QuoteDbl, "QuoteDbl"},
    {Key::NumberSign, "NumberSign"},
    {Key::Dollar, "Dollar"},
    {Key::Percent, "Percent"},
    {Key::Ampersand, "Ampersand"},
    {Key::Apostrophe, "Apostrophe"},
    {Key::ParenLeft, "ParenLeft"},
    {Key::ParenRight, "ParenRight"},
    {Key::Asterisk, "Asterisk"},
    {Key::Plus, "Plus"},
    {Key::Comma, "Comma"},
    {Key::Minus, "Minus"},
    {Key::Period, "Period"},
    {Key::Slash, "Slash"},
    {Key::Num0, "0"},
    {Key::Num1, "1"},
    {Key::Num2, "2"},
    {Key::Num3, "3"},
    {Key::Num4, "4"},
    {Key::Num5, "5"},
    {Key::Num6, "6"},
    {Key::Num7, "7"},
    {Key::Num8, "8"},
    {Key::Num9, "9"},
    {Key::Colon, "Colon"},
    {Key::Semicolon, "Semicolon"},
    {Key::Less, "Less"},
    {Key::Equal, "Equal"},
    {Key::Greater, "Greater"},
    {Key::Question, "Question"},
    {Key::At, "At"},
    {Key::A, "A"},
    {Key::B, "B"},
    {Key::C, "C"},
    {Key::D, "D"},
    {Key::E, "E"},
    {Key::F, "F"},
    {Key::G, "G"},
    {Key::H, "H"},
    {Key::I, "I"},
    {Key::J, "J"},
    {Key::K, "K"},
    {Key::L, "L"},
    {Key::M, "M"},
    {Key::N, "N"},
    {Key::O, "O"},
    {Key::P, "P"},
    {Key::Q, "Q"},
    {Key::R, "R"},
    {Key::S, "S"},
    {Key::T, "T"},
    {Key::U, "U"},
    {Key::V, "V"},
    {Key::W, "W"},
    {Key::X, "X"},
    {Key::Y, "Y"},
    {Key::Z, "Z"},
    {Key::BracketLeft, "BracketLeft"},
    {Key::Backslash, "Backslash"},
    {Key::BracketRight, "BracketRight"},
    {Key::Caret, "Caret"},
    {Key::Underscore, "Underscore"},
    {Key::QuoteLeft, "QuoteLeft"},
    {Key::BraceLeft, "BraceLeft"},
    {Key::Bar, "Bar"},
    {Key::BraceRight, "BraceRight"},
    {Key::Tilde, "Tilde"},
    {Key::Sterling, "Sterling"},
    {Key::Currency, "Currency"},
    {Key::Section, "Section"},
    {Key::Degree, "Degree"},
    {Key::TwoSuperior, "TwoSuperior"},
    {Key::Mu, "Mu"},
    {Key::Agrave, "Agrave"},
    {Key::Ccedilla, "Ccedilla"},
    {Key::Egrave, "Egrave"},
    {Key::Eacute, "Eacute"},
    {Key::Ugrave, "Ugrave"},

    {Key::Escape, "Escape"},
    {Key::Tab, "Tab"},
    {Key::Backspace, "Backspace"},
    {Key::Enter, "Enter"},
    {Key::Insert, "Insert"},
    {Key::Delete, "Delete"},
    {Key::Pause, "Pause"},
    {Key::PrintScreen, "PrintScreen"},
    {Key::Home, "Home"},
    {Key::End, "End"},
    {Key::Left, "Left"},
    {Key::Up, "Up"},
    {Key::Right, "Right"},
    {Key::Down, "Down"},
    {Key::PageUp, "PageUp"},
    {Key::PageDown, "PageDown"},
    {Key::Shift, "Shift"},
    {Key::Ctrl, "Ctrl"},
    {Key::Alt, "Alt"},
    {Key::Meta, "Meta"},
    {Key::AltGr, "AltGr"},
    {Key::CapsLock, "CapsLock"},
    {Key::NumLock, "NumLock"},
    {Key::ScrollLock, "ScrollLock"},
    {Key::Menu, "Menu"},
    {Key::F1, "F1"},
    {Key::F2, "F2"},
    {Key::F3, "F3"},
    {Key::F4, "F4"},
    {Key::F5, "F5"},
    {Key::F6, "F6"},
    {Key::F7, "F7"},
    {Key::F8, "F8"},
    {Key::F9, "F9"},
    {Key::F10, "F10"},
    {Key::F11, "F11"},
    {Key::F12, "F12"},
    {Key::Kp0, "Kp0"},
    {Key::Kp1, "Kp1"},
    {Key::Kp2, "Kp2"},
    {Key::Kp3, "Kp3"},
    {Key::Kp4, "Kp4"},
    {Key::Kp5, "Kp5"},
    {Key::Kp6, "Kp6"},
    {Key::Kp7, "Kp7"},
    {Key::Kp8, "Kp8"},
    {Key::Kp9, "Kp9"},
    {Key::KpPeriod, "KpPeriod"},
    {Key::KpDivide, "KpDivide"},
    {Key::KpMultiply, "KpMultiply"},
    {Key::KpSubtract, "KpSubtract"},
    {Key::KpAdd, "KpAdd"},
    {Key::KpEnter, "KpEnter"},
    {Key::KpEqual, "KpEqual"},
};

// These names are a separate space from the keys: "A" is code 0 here but 65 among the keys, so a
// name has to be looked up with the function for its device.
constexpr NamedCode kButtons[] = {
    {JoyButton::A, "A"},
    {JoyButton::B, "B"},
    {JoyButton::X, "X"},
    {JoyButton::Y, "Y"},
    {JoyButton::Back, "Back"},
    {JoyButton::Guide, "Guide"},
    {JoyButton::Start, "Start"},
    {JoyButton::LeftStick, "LS"},
    {JoyButton::RightStick, "RS"},
    {JoyButton::LeftShoulder, "LB"},
    {JoyButton::RightShoulder, "RB"},
    {JoyButton::DPadUp, "DPadUp"},
    {JoyButton::DPadDown, "DPadDown"},
    {JoyButton::DPadLeft, "DPadLeft"},
    {JoyButton::DPadRight, "DPadRight"},
};

constexpr NamedCode kAxes[] = {
    {JoyAxis::LeftX, "LX"},  {JoyAxis::LeftY, "LY"},       {JoyAxis::RightX, "RX"},
    {JoyAxis::RightY, "RY"}, {JoyAxis::TriggerLeft, "LT"}, {JoyAxis::TriggerRight, "RT"},
};

// Only ASCII letters are folded, independent of the locale. That is enough for the tables, whose
// names are plain ASCII.
char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool iequals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (ascii_lower(a[i]) != ascii_lower(b[i])) return false;
    return true;
}

// The array's length is deduced from the argument, so a table can grow without a count to update.
// The scan is linear and the first entry wins, so if a code were listed twice its first name would
// be the canonical one.
template <size_t N>
const char* name_in(const NamedCode (&table)[N], int code) {
    for (const auto& e : table)
        if (e.code == code) return e.name;
    return nullptr;
}

// The caller chooses the value for "not found" because 0 is a real button (A) and a real axis
// (LX). Those lookups pass -1, while keys can use Key::None, which is 0.
template <size_t N>
int code_in(const NamedCode (&table)[N], std::string_view name, int missing) {
    for (const auto& e : table)
        if (iequals(e.name, name)) return e.code;
    return missing;
}

// Leaves out the control characters (below 0x20, 0x7F, and 0x80 to 0x9F) and the surrogates, which
// are not characters on their own. Lower-case letters do pass, so this alone does not make a code
// a valid key.
bool is_character_range(int code) {
    return code >= 0x20 && code <= 0x10FFFF && code != 0x7F && !(code >= 0x80 && code < 0xA0) &&
           !(code >= 0xD800 && code <= 0xDFFF);
}

// Expects a code that has passed is_character_range, and checks nothing itself. For example 0xDF
// takes the two-byte branch: 0xC0 | 3 gives 0xC3 and 0x80 | 0x1F gives 0x9F.
std::string utf8_encode(uint32_t c) {
    std::string s;
    if (c < 0x80) {
        s += char(c);
    } else if (c < 0x800) {
        s += char(0xC0 | (c >> 6));
        s += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += char(0xE0 | (c >> 12));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    } else {
        s += char(0xF0 | (c >> 18));
        s += char(0x80 | ((c >> 12) & 0x3F));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    }
    return s;
}

// Decodes `s` when it is exactly one well-formed UTF-8 character; -1 otherwise.
int32_t utf8_single(std::string_view s) {
    if (s.empty()) return -1;
    auto b = [&](size_t i) { return uint8_t(s[i]); };
    size_t len;
    uint32_t c;
    // The leading byte's high bits give the length, and the mask keeps its payload. For the bytes
    // C3 A9, the length is 2 and c starts as 3; the loop then yields (3 << 6) | 0x29 = 0xE9.
    if (b(0) < 0x80) {
        len = 1;
        c = b(0);
    } else if ((b(0) & 0xE0) == 0xC0) {
        len = 2;
        c = b(0) & 0x1F;
    } else if ((b(0) & 0xF0) == 0xE0) {
        len = 3;
        c = b(0) & 0x0F;
    } else if ((b(0) & 0xF8) == 0xF0) {
        len = 4;
        c = b(0) & 0x07;
    } else return -1;
    // An exact length is required, so a longer word such as "ab" fails instead of being read as
    // its first letter. It also keeps the loop below inside the string.
    if (s.size() != len) return -1;
    for (size_t i = 1; i < len; ++i) {
        if ((b(i) & 0xC0) != 0x80) return -1;
        c = (c << 6) | (b(i) & 0x3F);
    }
    // Smallest code point that needs each length, indexed by length. C1 81 decodes to 0x41, which
    // is under the two-byte minimum of 0x80, so this second spelling of 'A' is refused.
    static constexpr uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kMin[len] || c > 0x10FFFF) return -1;  // overlong or out of range
    return int32_t(c);
}

}  // namespace

int key_from_char(char32_t c) {
    uint32_t u = uint32_t(c);
    if (u >= 'a' && u <= 'z') return int(u - 'a' + 'A');
    // Latin-1 lower-case letters sit 0x20 above their capitals (0xF7 is the division sign).
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return int(u - 0x20);
    // A value above 0x10FFFF, a surrogate or a control character ends up as Key::None.
    return is_character_range(int(u)) ? int(u) : Key::None;
}

// Special codes count only if listed, so SpecialBase itself is not a key. A character code must be
// unchanged by key_from_char, which rules out 'a' (it folds to 'A'). The range test comes first so
// that negative codes never reach the conversion.
bool is_valid_key(int code) {
    if (code >= Key::SpecialBase) return name_in(kKeys, code) != nullptr;
    return is_character_range(code) && key_from_char(char32_t(code)) == code;
}

std::string key_name(int code) {
    if (const char* n = name_in(kKeys, code)) return n;
    // The bound keeps unlisted special codes away from the encoder, which handles only Unicode
    // values.
    if (code < Key::SpecialBase && is_valid_key(code)) return utf8_encode(uint32_t(code));
    return {};
}

int key_from_name(std::string_view name) {
    // One-byte names skip the table because the character route gives the same codes: "a" becomes
    // 65 and "5" becomes 0x35. Longer names try the table first, then may still be one multi-byte
    // character, as "é" is with its two bytes.
    if (name.size() > 1) {
        int code = code_in(kKeys, name, Key::None);
        if (code != Key::None) return code;
    }
    int32_t c = utf8_single(name);
    return c < 0 ? int(Key::None) : key_from_char(char32_t(c));
}

std::string joy_button_name(int button) {
    // The null result must be replaced before it reaches std::string, which cannot be built from a
    // null pointer.
    const char* n = name_in(kButtons, button);
    return n ? n : "";
}

int joy_button_from_name(std::string_view name) { return code_in(kButtons, name, -1); }

std::string joy_axis_name(int axis) {
    const char* n = name_in(kAxes, axis);
    return n ? n : "";
}

int joy_axis_from_name(std::string_view name) { return code_in(kAxes, name, -1); }

}  // namespace mir
