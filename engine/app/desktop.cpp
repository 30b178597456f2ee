/*
 * Runs a scene tree in an SDL window. Opening saves the tree's draw-per-tick flag, turns it off
 * and builds an input translator that maps window positions into the viewport; closing puts the
 * flag back. An event meets quit and focus handling first, then the window, then the translator,
 * which feeds the tree's queue. The loop banks real time, spends it in fixed ticks and presents
 * after any that ran. The tree is borrowed, so it has to outlive the open window.
 */
#include "engine/app/desktop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/input/input.h"
#include "engine/input/sdl_input.h"
#include "engine/os/os.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl_window.h"
#include "engine/scene/scene_tree.h"

namespace mir {

Desktop::Desktop() : window_(std::make_unique<SdlWindow>()) {}

Desktop::~Desktop() { close(); }

SdlWindow& Desktop::window() { return *window_; }

SdlInput& Desktop::sdl_input() {
    // Outside an open window this makes a translator without the window mappings; open() installs
    // one that has them.
    if (!input_) input_ = std::make_unique<SdlInput>();
    return *input_;
}

bool Desktop::is_open() const { return tree_ && window_->is_open(); }

bool Desktop::open(SceneTree& tree, const DesktopOptions& opt, std::string* err) {
    // Reopening with the same tree must first hand its drawing flag back; otherwise the save below
    // would record the false set by the earlier open, and close() would restore that.
    close();
    SdlWindow::Options wo;
    wo.title = opt.title;
    wo.width = opt.width;
    wo.height = opt.height;
    wo.fullscreen = opt.fullscreen;
    wo.vsync = opt.vsync;
    if (!window_->open(wo, err)) return false;
    tree_ = &tree;
    vsync_ = opt.vsync;
    quit_ = false;
    window_->attach(tree);
    // Drawn once per shown frame by present(), not on every tick.
    drew_each_tick_ = tree.service<Renderer>().drawing_enabled;
    tree.service<Renderer>().drawing_enabled = false;
    OS::get().set_fullscreen(opt.fullscreen);

    controllers_ = SDL_WasInit(SDL_INIT_GAMECONTROLLER) || SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    SdlViewportMap map;
    SdlWindow* w = window_.get();
    map.window_to_viewport = [w](Vector2 p) { return w->window_to_viewport(p); };
    // Touches arrive as fractions of the window. With no usable window size they are scaled
    // straight to the viewport, so (0.5, 0.5) becomes (320, 180).
    map.touch_to_viewport = [w](Vector2 n) {
        int ww = 0, wh = 0;
        if (w->window()) SDL_GetWindowSize(w->window(), &ww, &wh);
        if (ww <= 0 || wh <= 0) return Vector2{n.x * 640, n.y * 360};
        return w->window_to_viewport({n.x * ww, n.y * wh});
    };
    input_ = std::make_unique<SdlInput>(std::move(map));
    if (controllers_) input_->open_connected_pads();
    return true;
}

void Desktop::close() {
    input_.reset();  // closes the controllers
    if (tree_) {
        window_->detach(*tree_);
        // Needs tree_, so it runs before the pointer is cleared; a second close finds null and
        // skips it.
        tree_->service<Renderer>().drawing_enabled = drew_each_tick_;
    }
    window_->close();
    tree_ = nullptr;
}

void Desktop::pump_events() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle_event(e);
}

void Desktop::handle_event(const SDL_Event& e) {
    if (!tree_) return;
    if (e.type == SDL_QUIT) {
        quit_ = true;
        return;
    }
    if (e.type == SDL_WINDOWEVENT && window_->window() && e.window.windowID == SDL_GetWindowID(window_->window())) {
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
        // Keys and buttons held when the focus goes would never see their release.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::of(*tree_).release_all();
    }
    // An event the window consumes never reaches the tree; the others are queued in the order the
    // translator yields them.
    if (window_->handle_event(e, *tree_)) return;
    for (const InputEvent& ev : sdl_input().translate(e)) tree_->push_event(ev);
}

void Desktop::present() {
    if (!is_open()) return;
    tree_->service<Renderer>().draw_frame();
    window_->present();
}

void Desktop::set_fullscreen(bool on) {
    // Through OS, so the flag game code reads stays right; its handler switches the window.
    if (is_open()) OS::get().set_fullscreen(on);
    else window_->set_fullscreen(on);
}

bool Desktop::is_fullscreen() const { return window_->is_fullscreen(); }

bool Desktop::should_quit() const { return quit_ || (tree_ && tree_->quit_requested()) || OS::get().quit_requested(); }

int Desktop::exit_code() const {
    // A quit asked through OS wins over the tree's, so its code is returned when both are pending.
    if (OS::get().quit_requested()) return OS::get().exit_code();
    if (tree_ && tree_->quit_requested()) return tree_->exit_code();
    return 0;
}

Vector2 Desktop::window_to_viewport(Vector2 p) const { return window_->window_to_viewport(p); }

int Desktop::run(long max_ticks, const std::function<bool(long)>& on_tick) {
    if (!is_open()) return exit_code();
    using Clock = std::chrono::steady_clock;
    constexpr int kMaxTicksPerFrame = 4;
    auto last = Clock::now();
    double acc = kTickDt;  // the first frame shows a ticked tree
    long ticks = 0;
    bool stop = false;
    while (!stop && !should_quit() && (max_ticks < 0 || ticks < max_ticks)) {
        pump_events();
        auto now = Clock::now();
        acc += std::chrono::duration<double>(now - last).count();
        last = now;
        // After a one-second stall the balance is cut to 4 ticks, about 67 ms, and the rest is
        // lost.
        acc = std::min(acc, kMaxTicksPerFrame * kTickDt);
        int n = 0;
        while (acc >= kTickDt && n < kMaxTicksPerFrame && !stop && !should_quit() &&
               (max_ticks < 0 || ticks < max_ticks)) {
            tree_->tick();
            acc -= kTickDt;
            ++n;
            ++ticks;
            if (on_tick && !on_tick(ticks)) stop = true;
        }
        // A frame only when the tree changed; then sleep until the next tick is due. Whether the
        // present waits for vsync is the driver's choice, so the loop never counts on it.
        if (n > 0) present();
        // With 5 ms left in acc, the next tick is due about 11.7 ms after `last`. Measuring from
        // `last` takes the time spent ticking and drawing out of the sleep.
        const auto due =
            last + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kTickDt - acc));
        if (!stop && due > Clock::now()) std::this_thread::sleep_until(due);
    }
    return exit_code();
}

}  // namespace mir
