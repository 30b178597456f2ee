// Renderer: the tree service that draws the tree once a tick (`tree->service<Renderer>()`).
//
// Order: the world canvas first (through the current camera), then each CanvasLayer by `layer`
// (equal layers in tree order); inside a canvas by effective z index, then tree order (an item
// with `show_behind_parent` before its parent). Hidden items are skipped; `modulate` tints an item
// and its children, `self_modulate` the item only; `blend_mode` picks mix, add, sub or mul.
// After the last canvas at or below the environment's `canvas_max_layer` the glow pass runs
// (WorldEnvironment), so a HUD above it stays sharp.
//
// Backends: the software rasteriser (default; exact, used headless and for golden images) and
// SDL_Renderer (the desktop front end installs it). `capture()` returns the last drawn frame the
// right way up; `save_png` writes it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/glow.h"
#include "engine/render/image.h"
#include "engine/render/software_canvas.h"
#include "engine/scene/canvas_item.h"
#include "engine/scene/scene_tree.h"

namespace mir {

class CanvasLayer;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual const char* name() const = 0;
    // Starts a 640 x 360 frame cleared to `clear`; the canvas stays valid until end_frame.
    virtual Canvas& begin_frame(Color clear) = 0;
    // Adds the glow of what has been drawn so far.
    virtual void apply_glow(const GlowSettings& g) = 0;
    virtual void end_frame() = 0;
    // The last finished frame, top row first.
    virtual Image read_frame() = 0;
};

class SoftwareBackend : public RenderBackend {
public:
    SoftwareBackend();
    const char* name() const override { return "software"; }
    Canvas& begin_frame(Color clear) override;
    void apply_glow(const GlowSettings& g) override;
    void end_frame() override {}
    Image read_frame() override { return frame_; }
    const Image& frame() const { return frame_; }
    SoftwareCanvas& canvas() { return canvas_; }

private:
    Image frame_;
    SoftwareCanvas canvas_;
};

// One item of a frame's draw list, in drawing order.
struct DrawItem {
    CanvasItem* item = nullptr;
    const CanvasLayer* layer = nullptr;  // null: the world canvas
    int layer_index = 0;
    int z = 0;
    Color modulate{1, 1, 1, 1};  // inherited modulate (self_modulate not included)
};

// Every visible canvas item of the tree in drawing order (the UI hit-tests it backwards).
std::vector<DrawItem> collect_draw_list(SceneTree& tree);

class Renderer : public TreeService {
public:
    Renderer();
    ~Renderer() override;

    void set_backend(std::unique_ptr<RenderBackend> b);
    RenderBackend& backend() { return *backend_; }

    // Drawing every tick can be switched off (headless runs that only want some frames); the
    // view, cameras and notifiers keep running either way.
    bool drawing_enabled = true;
    Color clear_color{0.0745f, 0.0706f, 0.1176f, 1.f};

    // Functions run before every drawn frame, after the view is refreshed and before the draw
    // list is built (the ui module lays out its controls here). Register once per program, e.g.
    // from a static initialiser; they run for every tree.
    using BeforeDrawHook = void (*)(SceneTree&);
    static void add_before_draw_hook(BeforeDrawHook h);

    void on_draw() override;
    // Draws the tree now.
    void draw_frame();
    uint64_t frames_drawn() const { return frames_drawn_; }
    size_t items_drawn() const { return items_drawn_; }

    // The last drawn frame, top row first (a blank frame when nothing was drawn yet).
    Image capture();
    // The screen as it shows now: draws the tree first unless this tick was already drawn
    // (headless runs draw only on demand). What a game script's "viewport capture" gets.
    Image capture_screen();
    // Saves the last drawn frame as PNG; false and `err` when the path cannot be written.
    bool save_png(const std::string& path, std::string* err = nullptr);
    // capture_screen() saved as PNG (the app's --screenshot FRAME:FILE).
    bool screenshot(const std::string& path, std::string* err = nullptr);

private:
    std::unique_ptr<RenderBackend> backend_;
    uint64_t frames_drawn_ = 0;
    size_t items_drawn_ = 0;
    int64_t drawn_tick_ = -1;  // tree frame of the last draw
};

// Environment settings of the screen: the glow. The first one in the tree is used.
class WorldEnvironment : public Node {
    MIR_CLASS(WorldEnvironment, Node)
public:
    bool glow_enabled = true;
    double glow_intensity = 1.0;
    double glow_bloom = 0.0;
    double glow_hdr_threshold = 0.8;
    double glow_strength = 1.0;
    int canvas_max_layer = 0;

    GlowSettings glow() const;
    static WorldEnvironment* find(SceneTree& tree);
    void enter_tree() override { add_to_group(kGroup); }
    static constexpr const char* kGroup = "_world_environment";
};

}  // namespace mir
