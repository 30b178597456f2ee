// SdlWindow: the desktop window and its SDL_Renderer, for the app's main loop.
//
//   SdlWindow win;
//   std::string err;
//   if (!win.open({}, &err)) { ...fall back to headless... }
//   win.attach(tree);                  // the tree's Renderer draws through SDL from now on
//   loop: for each SDL_Event e: win.handle_event(e, tree);   // resizes, exposes
//         ticks...; tree draws in its draw phase (Renderer::on_draw)
//         win.present();               // the 640 x 360 frame, integer-scaled and letterboxed
//   win.toggle_fullscreen();           // the "fullscreen" action / --fullscreen
//
// The frame is drawn into a 640 x 360 target texture; present() scales it by the largest whole
// factor that fits the window (at least 1) and centres it on black bars. A window size change
// tells the tree's ViewService, which emits "size_changed" on the Viewport. OS::set_fullscreen
// reaches the window through attach() (it installs the OS full-screen handler).
#pragma once

#include <string>

#include "engine/core/rect2.h"
#include "engine/render/sdl_backend.h"

struct SDL_Window;
union SDL_Event;

namespace mir {

class SceneTree;

class SdlWindow {
public:
    struct Options {
        std::string title;
        int width = 1280, height = 720;
        bool fullscreen = false;
        bool vsync = true;
    };

    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Opens the window and an accelerated renderer (software renderer when none); false with a
    // message when there is no display.
    bool open(const Options& opt, std::string* err = nullptr);
    void close();
    bool is_open() const { return window_ != nullptr; }

    // Gives `tree`'s Renderer an SdlBackend on this window and routes OS full screen here.
    // The window must outlive the tree's use of it (call detach or destroy the tree first).
    void attach(SceneTree& tree);
    void detach(SceneTree& tree);

    // Shows the last drawn frame.
    void present();

    void set_fullscreen(bool on);
    bool is_fullscreen() const { return fullscreen_; }
    void toggle_fullscreen() { set_fullscreen(!fullscreen_); }

    // Window events (size changes, device resets). True when the event was a window event.
    bool handle_event(const SDL_Event& e, SceneTree& tree);

    // Window size in pixels (drawable size).
    Vector2 window_size() const;
    // Where the 640 x 360 frame lands in the window, and the matching conversion of window
    // pixels to viewport pixels (for mouse input).
    Rect2 frame_rect() const;
    Vector2 window_to_viewport(Vector2 window_px) const;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    SdlBackend* backend() const { return backend_; }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SdlBackend* backend_ = nullptr;  // owned by the attached tree's Renderer
    bool fullscreen_ = false;
};

// The letterbox rectangle of a 640 x 360 frame in a window of `window` pixels: the largest
// whole scale that fits (at least 1, so a window smaller than the frame crops it), centred.
Rect2 letterbox_rect(Vector2 window);

}  // namespace mir
