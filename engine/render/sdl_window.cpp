/*
 * Opens an SDL window with its renderer, hands a scene tree a backend that draws into a texture,
 * and copies that texture to the screen scaled and centred. open() comes first, then attach(),
 * which needs the renderer. After that handle_event() and present() run each loop, and detach()
 * must precede close(), which destroys the renderer the backend draws with. Sizes are renderer
 * output pixels, so mouse points are converted before the letterbox is undone.
 */
#include "engine/render/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/os/os.h"
#include "engine/render/view.h"
#include "engine/scene/scene_tree.h"

namespace mir {

// A 1366 x 768 window gives min(2, 2) = 2, so a 1280 x 720 frame at (43, 24). A 600 x 300 window
// gives 0, raised to 1, and the offset becomes (-20, -30), which crops the frame evenly.
Rect2 letterbox_rect(Vector2 window) {
    int sx = int(window.x) / kViewportWidth, sy = int(window.y) / kViewportHeight;
    int s = std::max(1, std::min(sx, sy));
    Vector2 size{double(kViewportWidth * s), double(kViewportHeight * s)};
    return {{std::floor((window.x - size.x) / 2), std::floor((window.y - size.y) / 2)}, size};
}

SdlWindow::~SdlWindow() { close(); }

bool SdlWindow::open(const Options& opt, std::string* err) {
    close();
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (err) *err = std::string("cannot start SDL video: ") + SDL_GetError();
        return false;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (opt.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(opt.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               std::max(1, opt.width), std::max(1, opt.height), flags);
    if (!window_) {
        if (err) *err = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    Uint32 rflags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (opt.vsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
    renderer_ = SDL_CreateRenderer(window_, -1, rflags);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) {
        // The message is read before close(), whose SDL calls could replace it.
        if (err) *err = std::string("cannot create a renderer: ") + SDL_GetError();
        close();
        return false;
    }
    fullscreen_ = opt.fullscreen;
    SDL_SetWindowMinimumSize(window_, kViewportWidth / 2, kViewportHeight / 2);
    return true;
}

void SdlWindow::close() {
    // The backend belongs to a tree's Renderer; it must not be used after its SDL_Renderer goes.
    backend_ = nullptr;
    // The renderer goes before the window it draws to. The nulls below let close() run again, as
    // open() and the destructor rely on.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
}

void SdlWindow::attach(SceneTree& tree) {
    if (!renderer_) return;
    auto b = std::make_unique<SdlBackend>(renderer_);
    // On failure the unique_ptr frees the new backend and the tree keeps the one it had.
    if (!b->ok()) {
        log_error("SDL renderer has no frame target; drawing stays in software");
        return;
    }
    backend_ = b.get();
    tree.service<Renderer>().set_backend(std::move(b));
    tree.service<ViewService>().set_window_size(window_size());
    OS::get().set_fullscreen_handler([this](bool on) { set_fullscreen(on); });
}

void SdlWindow::detach(SceneTree& tree) {
    // Replaces the backend only if the tree still uses ours. After close() backend_ is null and
    // the swap would be skipped.
    if (backend_ && &tree.service<Renderer>().backend() == backend_)
        tree.service<Renderer>().set_backend(std::make_unique<SoftwareBackend>());
    backend_ = nullptr;
    OS::get().set_fullscreen_handler(nullptr);
}

void SdlWindow::present() {
    if (!renderer_) return;
    // The frame texture may still be the render target; without this the clear would wipe the
    // frame.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (backend_ && backend_->target()) {
        Rect2 r = frame_rect();
        SDL_Rect dst{int(r.position.x), int(r.position.y), int(r.size.x), int(r.size.y)};
        // Copies the pixels as they are, so alpha below 255 in the frame does not darken it
        // against the black.
        SDL_SetTextureBlendMode(backend_->target(), SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, backend_->target(), nullptr, &dst);
    }
    SDL_RenderPresent(renderer_);
}

void SdlWindow::set_fullscreen(bool on) {
    if (!window_) {
        fullscreen_ = on;
        return;
    }
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log_error(std::string("cannot change full screen: ") + SDL_GetError());
        return;
    }
    fullscreen_ = on;
}

bool SdlWindow::handle_event(const SDL_Event& e, SceneTree& tree) {
    // Reset events name no window, so they are handled before the window id test.
    if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
        if (backend_) backend_->reset();
        return true;
    }
    if (e.type != SDL_WINDOWEVENT || !window_ || e.window.windowID != SDL_GetWindowID(window_)) return false;
    if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
        tree.service<ViewService>().set_window_size(window_size());
    return true;
}

Vector2 SdlWindow::window_size() const {
    if (!renderer_) return {1280, 720};
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) SDL_GetWindowSize(window_, &w, &h);
    return {double(w), double(h)};
}

Rect2 SdlWindow::frame_rect() const { return letterbox_rect(window_size()); }

Vector2 SdlWindow::window_to_viewport(Vector2 p) const {
    // Mouse events come in window points; the frame rect is in drawable pixels (high-dpi).
    Vector2 px = p;
    if (window_ && renderer_) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        Vector2 out = window_size();
        // On a high-dpi display with 1280 x 720 points and 2560 x 1440 pixels, point (640, 360)
        // becomes pixel (1280, 720) and then viewport (320, 180). Points over the bars give
        // results outside the viewport, unclamped.
        if (ww > 0 && wh > 0) px = {p.x * out.x / ww, p.y * out.y / wh};
    }
    Rect2 r = frame_rect();
    return {(px.x - r.position.x) * kViewportWidth / r.size.x, (px.y - r.position.y) * kViewportHeight / r.size.y};
}

}  // namespace mir
