// Desktop: the window front end. It owns the SDL window (engine/render/sdl_window.h), turns SDL
// events into the tree's input events, draws and shows frames, and runs the fixed 60 Hz loop.
//
//   SceneTree tree;                 // declared first: the tree must outlive the Desktop
//   start_tree(tree, opt, hooks);
//   Desktop desk;
//   std::string err;
//   if (!desk.open(tree, {hooks.title, 1280, 720, opt.fullscreen}, &err)) { ...headless... }
//   int code = desk.run(opt.frames, [&](long tick) { return take_screenshots(tick); });
//
// or, driving the loop by hand:
//
//   while (!desk.should_quit()) {
//       desk.pump_events();         // SDL events -> tree.push_event (applied at the next tick)
//       tree.tick();
//       desk.present();             // draws the tree as it is now and shows it
//   }
//
// Input. Keys, mouse, touches and game controllers go through SdlInput (engine/input/
// sdl_input.h); mouse positions are converted from window points to the 640 x 360 viewport
// through the letterbox (so a click lands on the control drawn under it), and touches from
// window fractions the same way. Controllers plugged in later are opened as they arrive. When the
// window loses the keyboard focus every held input is let go (Input::release_all), so no action
// stays stuck while the player is elsewhere.
//
// Full screen. `set_fullscreen` / `toggle_fullscreen` switch the window (desktop-sized full
// screen); OS::set_fullscreen reaches the window too while it is open, so game code can switch it.
// The "fullscreen" action is the game's to handle (its run state toggles OS full screen from
// unhandled input), so the front end does not toggle on it a second time.
//
// Drawing. While open, the tree's Renderer draws through SDL_Renderer and does not draw on each
// tick; `present` draws once and shows the frame scaled by a whole factor and letterboxed, so a
// drawn frame costs one draw however many ticks the loop ran for it.
//
// Quitting. `should_quit` is true once the window was closed (or SDL asked to quit), or the tree
// or OS::quit asked for it; `exit_code` is then the tree's (or OS's) code, 0 for a closed window.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/value.h"

union SDL_Event;

namespace mir {

class SceneTree;
class SdlInput;
class SdlWindow;

struct DesktopOptions {
    std::string title;
    int width = 1280, height = 720;
    bool fullscreen = false;
    bool vsync = true;
};

class Desktop {
public:
    Desktop();
    ~Desktop();  // closes the window (the tree must still exist)
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // Opens the window for `tree` and routes its drawing and input here. False with a message
    // when there is no display or no renderer (the caller can fall back to headless).
    bool open(SceneTree& tree, const DesktopOptions& opt = {}, std::string* err = nullptr);
    // Gives drawing back to the software renderer and closes the window. Idempotent.
    void close();
    bool is_open() const;

    // Handles every pending SDL event; input is queued into the tree for its next tick.
    void pump_events();
    // Handles one SDL event (pump_events calls it; tests feed it synthetic events).
    void handle_event(const SDL_Event& e);
    // Draws the tree now and shows the frame.
    void present();

    void set_fullscreen(bool on);
    bool is_fullscreen() const;
    void toggle_fullscreen() { set_fullscreen(!is_fullscreen()); }

    bool should_quit() const;
    int exit_code() const;

    // Window points to viewport pixels (the mapping mouse events use).
    Vector2 window_to_viewport(Vector2 window_point) const;

    // The fixed-step loop: events, then ticks from a real-time accumulator (at most 4 a drawn
    // frame; time beyond that is dropped, so a stall never fast-forwards the game), then one
    // present when anything ticked, then a sleep until the next tick is due (with or without
    // vsync, so an idle screen leaves the processor alone). Stops when should_quit, after
    // `max_ticks` ticks (< 0: no limit), or when `on_tick` (called after each tick with the tick
    // count from 1) returns false. Returns exit_code().
    int run(long max_ticks = -1, const std::function<bool(long)>& on_tick = {});

    SdlWindow& window();
    SdlInput& sdl_input();

private:
    SceneTree* tree_ = nullptr;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<SdlInput> input_;
    bool quit_ = false;
    bool vsync_ = true;
    bool controllers_ = false;
    bool drew_each_tick_ = true;
};

}  // namespace mir
