/*
 * Turns SDL events into InputEvents in two layers. Free functions map keys, axis readings and
 * positions without keeping state; SdlInput::translate runs event_from_sdl first, then replaces
 * SDL's device ids with slot numbers from pads_ and fingers_. Slots are found by linear search,
 * freed by clearing in_use and reused later; the vectors never shrink, so an index stays valid
 * while its pad or finger is present. Device added and removed events bypass event_from_sdl
 * because they open and close controllers. Each pad slot remembers its held buttons and axis
 * values so that unplugging can undo them.
 */
#include "engine/input/sdl_input.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/input/key_codes.h"

namespace mir {

namespace {

// Viewport size assumed for touches when the map has no touch function; a touch at (0.5, 0.5) then
// lands on (320, 180).
constexpr Vector2 kDefaultViewport{640, 360};

// Looks only at the scancode. Key::None doubles as "not a keypad key", and key_from_sdl tests the
// result as a boolean, so Key::None has to stay zero.
int keypad_key(SDL_Scancode sc) {
    switch (sc) {
        case SDL_SCANCODE_KP_0: return Key::Kp0;
        case SDL_SCANCODE_KP_1: return Key::Kp1;
        case SDL_SCANCODE_KP_2: return Key::Kp2;
        case SDL_SCANCODE_KP_3: return Key::Kp3;
        case SDL_SCANCODE_KP_4: return Key::Kp4;
        case SDL_SCANCODE_KP_5: return Key::Kp5;
        case SDL_SCANCODE_KP_6: return Key::Kp6;
        case SDL_SCANCODE_KP_7: return Key::Kp7;
        case SDL_SCANCODE_KP_8: return Key::Kp8;
        case SDL_SCANCODE_KP_9: return Key::Kp9;
        case SDL_SCANCODE_KP_PERIOD: return Key::KpPeriod;
        case SDL_SCANCODE_KP_DIVIDE: return Key::KpDivide;
        case SDL_SCANCODE_KP_MULTIPLY: return Key::KpMultiply;
        case SDL_SCANCODE_KP_MINUS: return Key::KpSubtract;
        case SDL_SCANCODE_KP_PLUS: return Key::KpAdd;
        case SDL_SCANCODE_KP_ENTER: return Key::KpEnter;
        case SDL_SCANCODE_KP_EQUALS: return Key::KpEqual;
        default: return Key::None;
    }
}

// Matches keys that are named rather than typed. Left and right Shift, Ctrl, Alt and GUI keys
// share one code each, so the side is lost here.
int special_key(SDL_Keycode sym) {
    switch (sym) {
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_RETURN:
        case SDLK_RETURN2: return Key::Enter;
        case SDLK_INSERT: return Key::Insert;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_PAUSE: return Key::Pause;
        case SDLK_PRINTSCREEN: return Key::PrintScreen;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_LEFT: return Key::Left;
        case SDLK_UP: return Key::Up;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_DOWN: return Key::Down;
        case SDLK_PAGEUP: return Key::PageUp;
        case SDLK_PAGEDOWN: return Key::PageDown;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Key::Ctrl;
        case SDLK_LALT:
        case SDLK_RALT: return Key::Alt;
        case SDLK_LGUI:
        case SDLK_RGUI: return Key::Meta;
        case SDLK_MODE: return Key::AltGr;
        case SDLK_CAPSLOCK: return Key::CapsLock;
        case SDLK_NUMLOCKCLEAR: return Key::NumLock;
        case SDLK_SCROLLLOCK: return Key::ScrollLock;
        case SDLK_APPLICATION:
        case SDLK_MENU: return Key::Menu;
        default: break;
    }
    // Both numberings run without gaps from F1 to F12, so the offset carries over: SDLK_F3 is
    // SDLK_F1 + 2 and gives Key::F1 + 2. F13 and above fall through to Key::None.
    if (sym >= SDLK_F1 && sym <= SDLK_F12) return Key::F1 + int(sym - SDLK_F1);
    return Key::None;
}

// The character a key position types on a US keyboard, for keys without a usable keycode.
int us_position_key(SDL_Scancode sc) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return Key::A + int(sc - SDL_SCANCODE_A);
    // SDL's scancodes put 0 after 9, not before 1, so the range covers 1 to 9 and 0 has its own
    // case below.
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return Key::Num1 + int(sc - SDL_SCANCODE_1);
    switch (sc) {
        case SDL_SCANCODE_0: return Key::Num0;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_MINUS: return Key::Minus;
        case SDL_SCANCODE_EQUALS: return Key::Equal;
        case SDL_SCANCODE_LEFTBRACKET: return Key::BracketLeft;
        case SDL_SCANCODE_RIGHTBRACKET: return Key::BracketRight;
        case SDL_SCANCODE_BACKSLASH: return Key::Backslash;
        case SDL_SCANCODE_NONUSBACKSLASH: return Key::Less;
        case SDL_SCANCODE_SEMICOLON: return Key::Semicolon;
        case SDL_SCANCODE_APOSTROPHE: return Key::Apostrophe;
        case SDL_SCANCODE_GRAVE: return Key::QuoteLeft;
        case SDL_SCANCODE_COMMA: return Key::Comma;
        case SDL_SCANCODE_PERIOD: return Key::Period;
        case SDL_SCANCODE_SLASH: return Key::Slash;
        default: return Key::None;
    }
}

// Expects window fractions, not pixels; the fallback multiplies them by the default viewport size.
Vector2 to_viewport_touch(const SdlViewportMap& map, Vector2 normalised) {
    return map.touch_to_viewport ? map.touch_to_viewport(normalised)
                                 : Vector2{normalised.x * kDefaultViewport.x, normalised.y * kDefaultViewport.y};
}

// Expects window pixels. Without a mapping function they pass through unscaled, whatever the real
// window size is.
Vector2 to_viewport_window(const SdlViewportMap& map, Vector2 window) {
    return map.window_to_viewport ? map.window_to_viewport(window) : window;
}

// Scales SDL's signed 16-bit reading. The divisor is the positive limit, so 32767 gives exactly
// 1.0, while -32768 gives slightly less than -1 and needs the clamp. Triggers are cut at 0, so a
// negative reading counts as not pulled.
double axis_value(int axis, Sint16 raw) {
    double v = double(raw) / 32767.0;
    if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT)
        return std::clamp(v, 0.0, 1.0);
    return std::clamp(v, -1.0, 1.0);
}

}  // namespace

// The order of the four lookups matters. The keypad goes first so that position wins over keycode,
// and named keys go before characters because Delete has keycode 0x7F, which would pass the
// character range test. The US position is the last resort and may itself give Key::None.
int key_from_sdl(SDL_Keycode sym, SDL_Scancode scancode) {
    if (int kp = keypad_key(scancode)) return kp;
    if (int sp = special_key(sym)) return sp;
    // Keycodes with SDLK_SCANCODE_MASK set stand for keys without a character, and those below
    // 0x20 are control codes; neither may reach key_from_char.
    if (sym >= 0x20 && sym < SDLK_SCANCODE_MASK)
        if (int c = key_from_char(char32_t(sym))) return c;
    return us_position_key(scancode);
}

std::optional<InputEvent> event_from_sdl(const SDL_Event& e, const SdlViewportMap& map) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            int code = key_from_sdl(e.key.keysym.sym, e.key.keysym.scancode);
            // A key without a code yields no event at all, so callers never see a key event with
            // Key::None.
            if (code == Key::None) return std::nullopt;
            InputEvent ev = InputEvent::key(code, e.type == SDL_KEYDOWN);
            ev.echo = e.key.repeat != 0;
            return ev;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return InputEvent::joy_button(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN, e.cbutton.which);
        case SDL_CONTROLLERAXISMOTION:
            return InputEvent::joy_axis(e.caxis.axis, axis_value(e.caxis.axis, e.caxis.value), e.caxis.which);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            Vector2 pos = to_viewport_window(map, {double(e.button.x), double(e.button.y)});
            return InputEvent::mouse_button(e.button.button, pos, e.type == SDL_MOUSEBUTTONDOWN);
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            Vector2 w{double(e.motion.x), double(e.motion.y)};
            Vector2 pos = to_viewport_window(map, w);
            // Maps the start and end points separately and subtracts, rather than mapping the
            // relative motion itself. A mapping with an offset, such as a letterbox border, would
            // otherwise add that offset to the motion.
            Vector2 before = to_viewport_window(map, w - Vector2{double(e.motion.xrel), double(e.motion.yrel)});
            return InputEvent::mouse_motion(pos, pos - before);
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP: {
            Vector2 pos = to_viewport_touch(map, {e.tfinger.x, e.tfinger.y});
            // SDL finger ids are 64-bit; the mask keeps the low 31 bits, so the result fits a
            // non-negative int. Two ids can share those bits, which is why SdlInput::translate
            // looks fingers up by the full id.
            return InputEvent::touch(int(e.tfinger.fingerId & 0x7FFFFFFF), pos, e.type == SDL_FINGERDOWN);
        }
        case SDL_FINGERMOTION: {
            Vector2 n{e.tfinger.x, e.tfinger.y};
            Vector2 pos = to_viewport_touch(map, n);
            Vector2 before = to_viewport_touch(map, n - Vector2{e.tfinger.dx, e.tfinger.dy});
            return InputEvent::drag(int(e.tfinger.fingerId & 0x7FFFFFFF), pos, pos - before);
        }
        default: return std::nullopt;
    }
}

// ---- SdlInput ---------------------------------------------------------------------------------

SdlInput::SdlInput(SdlViewportMap map) : map_(std::move(map)) {}

// Slots can have a null controller: freed ones, and those made by pad_slot for a pad that was
// never opened.
SdlInput::~SdlInput() {
    for (auto& p : pads_)
        if (p.controller) SDL_GameControllerClose(p.controller);
}

int SdlInput::pad_count() const {
    return int(std::count_if(pads_.begin(), pads_.end(), [](const Pad& p) { return p.in_use; }));
}

// Returns the slot of a live pad or, with create set, claims the first free slot, growing the
// vector only when none is free. With pads in slots 0 and 1, unplugging the first and adding
// another gives the newcomer slot 0 while the second keeps 1. Growing may move the elements, so no
// Pad reference should be held across a creating call.
int SdlInput::pad_slot(SDL_JoystickID id, bool create) {
    for (size_t i = 0; i < pads_.size(); ++i)
        if (pads_[i].in_use && pads_[i].id == id) return int(i);
    if (!create) return -1;
    auto free_slot = std::find_if(pads_.begin(), pads_.end(), [](const Pad& p) { return !p.in_use; });
    if (free_slot == pads_.end()) free_slot = pads_.insert(pads_.end(), Pad{});
    *free_slot = Pad{};
    free_slot->id = id;
    free_slot->in_use = true;
    return int(free_slot - pads_.begin());
}

// Takes a device index, which is only meaningful while the device list is unchanged; pads are
// tracked by the instance id instead, which lasts for the whole connection.
void SdlInput::open_pad(int device_index) {
    if (!SDL_IsGameController(device_index)) return;
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device_index);
    if (id >= 0 && pad_slot(id, false) >= 0) return;  // already open (added at start and announced)
    SDL_GameController* gc = SDL_GameControllerOpen(device_index);
    if (!gc) {
        log_warning(std::string("cannot open game controller: ") + SDL_GetError());
        return;
    }
    // Reads the id again from the opened device, since the earlier query can return a negative
    // value.
    id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gc));
    int slot = pad_slot(id, true);
    pads_[size_t(slot)].controller = gc;
    const char* name = SDL_GameControllerName(gc);
    print_line("Game controller " + std::to_string(slot) + " connected: " + (name ? name : "?"));
}

void SdlInput::open_connected_pads() {
    for (int i = 0, n = SDL_NumJoysticks(); i < n; ++i) open_pad(i);
}

// Builds the release events before the slot is reset, because the reset wipes the held buttons and
// axes they are made from. An unknown id gives an empty list.
std::vector<InputEvent> SdlInput::close_pad(SDL_JoystickID id) {
    std::vector<InputEvent> out;
    int slot = pad_slot(id, false);
    if (slot < 0) return out;
    Pad& p = pads_[size_t(slot)];
    for (int b : p.held_buttons) out.push_back(InputEvent::joy_button(b, false, slot));
    for (int a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a)
        if (p.axes[a] != 0) out.push_back(InputEvent::joy_axis(a, 0.0, slot));
    if (p.controller) SDL_GameControllerClose(p.controller);
    p = Pad{};
    print_line("Game controller " + std::to_string(slot) + " disconnected");
    return out;
}

// A finger is identified by touch device and finger id together, as two touch devices may use the
// same finger id. Free slots are reused as in pad_slot.
int SdlInput::finger_slot(SDL_TouchID touch, SDL_FingerID id, bool create) {
    for (size_t i = 0; i < fingers_.size(); ++i)
        if (fingers_[i].in_use && fingers_[i].touch == touch && fingers_[i].id == id) return int(i);
    if (!create) return -1;
    auto free_slot = std::find_if(fingers_.begin(), fingers_.end(), [](const Finger& f) { return !f.in_use; });
    if (free_slot == fingers_.end()) free_slot = fingers_.insert(fingers_.end(), Finger{});
    *free_slot = Finger{touch, id, true};
    return int(free_slot - fingers_.begin());
}

std::vector<InputEvent> SdlInput::translate(const SDL_Event& e) {
    switch (e.type) {
        // For an added event SDL puts a device index in `which`; for a removed event it is the
        // instance id. That is why the two handlers take different arguments.
        case SDL_CONTROLLERDEVICEADDED: open_pad(e.cdevice.which); return {};
        case SDL_CONTROLLERDEVICEREMOVED: return close_pad(e.cdevice.which);
        default: break;
    }
    // Translating first means that ignored events return before any slot is claimed.
    auto ev = event_from_sdl(e, map_);
    if (!ev) return {};
    switch (e.type) {
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            // A pad whose "added" event was missed still gets a slot at its first event.
            int slot = pad_slot(e.cbutton.which, true);
            auto& held = pads_[size_t(slot)].held_buttons;
            // Erasing before adding keeps a button in the list at most once, so a repeated press
            // still leads to a single release on unplugging.
            held.erase(std::remove(held.begin(), held.end(), ev->code), held.end());
            if (ev->pressed) held.push_back(ev->code);
            ev->device = slot;
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            int slot = pad_slot(e.caxis.which, true);
            // The bounds check protects the fixed-size array; an axis outside it is still sent on,
            // but is not remembered for close_pad.
            if (ev->code >= 0 && ev->code < SDL_CONTROLLER_AXIS_MAX)
                pads_[size_t(slot)].axes[ev->code] = ev->axis_value;
            ev->device = slot;
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Down and motion may claim a slot; a lift may only find one.
            int slot = finger_slot(e.tfinger.touchId, e.tfinger.fingerId, e.type != SDL_FINGERUP);
            if (slot < 0) return {};  // lift of a finger never seen down
            // The slot is free from here on, but its index still goes out with this event so that
            // the release matches the earlier press.
            if (e.type == SDL_FINGERUP) fingers_[size_t(slot)].in_use = false;
            ev->device = slot;
            break;
        }
        default: break;
    }
    return {*ev};
}

}  // namespace mir
