// Translation of SDL2 events into our InputEvents, for the desktop front end.
//
// Keyboard: by the key's character, not its position. The binding tables are written per keyboard
// language ("Z" moves up on a French keyboard, "W" on an English one), so the key that types "Z"
// must read as Key::Z whatever its place. Character keys therefore come from SDL's layout-aware
// keycode (letters upper-cased, see key_codes.h); keys whose keycode is unknown (dead keys on some
// systems) fall back to the character their position types on a US keyboard; the keypad always
// reads by position, so Num Lock does not change it. Key repeats are marked `echo`.
//
// Game controllers (SDL's controller database, standard layout): buttons and axes keep SDL's
// numbers (key_codes.h); sticks read -1..1, triggers 0..1. Raw joysticks that SDL does not know
// as controllers are ignored.
//
// Mouse buttons and motion, and touch fingers, come in viewport pixels through the mapping given
// (by default the window is taken to be the 640 x 360 viewport). Mouse events that SDL synthesises
// from touches are dropped, so a touch is not seen twice.
#pragma once

#include <SDL.h>

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/input_event.h"

namespace mir {

struct SdlViewportMap {
    // Window pixels to viewport pixels (mouse). Unset: identity.
    std::function<Vector2(Vector2)> window_to_viewport;
    // A touch position in window fractions (0..1 on each axis) to viewport pixels.
    // Unset: scaled onto 640 x 360.
    std::function<Vector2(Vector2)> touch_to_viewport;
};

// Our key code for an SDL key (Key::None when it has no place in our numbering).
int key_from_sdl(SDL_Keycode sym, SDL_Scancode scancode);

// Translates one SDL event, or nothing for events that are not input. Stateless: pad events carry
// SDL's joystick instance id as `device` and touches SDL's finger id; SdlInput turns those into
// small stable indices and should be what the front end uses.
std::optional<InputEvent> event_from_sdl(const SDL_Event& e, const SdlViewportMap& map = {});

// The front end's translator: opens controllers as they are plugged in and numbers pads and
// fingers from 0 (the lowest free index; a pad plugged back in takes the first free slot, so
// "pad 0" stays the first pad connected).
class SdlInput {
public:
    explicit SdlInput(SdlViewportMap map = {});
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Opens every controller already connected (needs SDL_INIT_GAMECONTROLLER).
    void open_connected_pads();
    // The input events of one SDL event: none, one, or, when a pad is unplugged, the releases of
    // whatever it still held so no action stays stuck.
    std::vector<InputEvent> translate(const SDL_Event& e);

    SdlViewportMap& viewport_map() { return map_; }
    int pad_count() const;

private:
    struct Pad {
        SDL_JoystickID id = -1;
        SDL_GameController* controller = nullptr;
        bool in_use = false;
        std::vector<int> held_buttons;
        double axes[SDL_CONTROLLER_AXIS_MAX] = {};
    };
    struct Finger {
        SDL_TouchID touch = 0;
        SDL_FingerID id = 0;
        bool in_use = false;
    };
    int pad_slot(SDL_JoystickID id, bool create);
    void open_pad(int device_index);
    std::vector<InputEvent> close_pad(SDL_JoystickID id);
    int finger_slot(SDL_TouchID touch, SDL_FingerID id, bool create);

    SdlViewportMap map_;
    std::vector<Pad> pads_;
    std::vector<Finger> fingers_;
};

}  // namespace mir
