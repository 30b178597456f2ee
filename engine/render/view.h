// The logical viewport (640 x 360) and what the current camera shows.
//
// ViewService is the tree service that keeps `tree.view()` up to date: every tick, before
// anything is drawn, it takes the current Camera2D's view (identity when no camera is current),
// then tells the visibility notifiers whether they are on screen. It does not draw, so it also
// runs in headless tests that never create a Renderer: cameras, notifiers and enablers behave the
// same with or without pictures.
//
// Coordinates: "screen" means logical viewport pixels (0..640, 0..360), the space of mouse and
// touch events. Each canvas item draws on a canvas: the world canvas (seen through the camera) or
// a CanvasLayer (screen space unless it follows the viewport).
#pragma once

#include <vector>

#include "engine/core/rect2.h"
#include "engine/scene/canvas_item.h"
#include "engine/scene/scene_tree.h"

namespace mir {

class Camera2D;
class CanvasLayer;
class VisibilityNotifier2D;

constexpr int kViewportWidth = 640;
constexpr int kViewportHeight = 360;

// The root viewport as an object scripts connect to: "size_changed" is emitted when the window
// size changes (the logical size stays 640 x 360; the window scales it).
class Viewport : public Object {
    MIR_CLASS(Viewport, Object)
public:
    Vector2 get_size() const { return {kViewportWidth, kViewportHeight}; }
    Rect2 get_visible_rect() const { return {{0, 0}, get_size()}; }
    Vector2 get_mouse_position() const { return mouse_position; }
    Vector2 window_size{1280, 720};
    Vector2 mouse_position;  // last pointer position in viewport pixels
};

// The service also keeps the pointer: every mouse or touch event that reaches the ui stage
// moves it, and CanvasItem::get_global_mouse_position reads it through mouse_in_canvas (the
// service installs that conversion when it is made).
class ViewService : public TreeService {
public:
    ViewService();

    Viewport& viewport() { return viewport_; }
    Vector2 size() const { return viewport_.get_size(); }
    // The window's size in pixels changed: emits "size_changed" on the viewport.
    void set_window_size(Vector2 px);
    void set_pointer_position(Vector2 viewport_px) { viewport_.mouse_position = viewport_px; }

    // ---- cameras ----
    Camera2D* current_camera() const;
    void camera_make_current(Camera2D* cam);
    // Releases `cam` if it is the current camera; no-op otherwise.
    void camera_release(Camera2D* cam);
    // Recomputes tree.view() from the current camera now.
    void refresh_view();

    // ---- notifiers ----
    void add_notifier(VisibilityNotifier2D* n);
    void remove_notifier(VisibilityNotifier2D* n);
    // Checks every notifier against the screen now (the tick does it before drawing).
    void update_notifiers();

    void on_draw() override;
    void on_ui_input(const InputEvent& e) override;

private:
    Viewport viewport_;
    NodeRef current_;
    std::vector<NodeRef> notifiers_;
};

// The service of the tree `n` is in, or of the running tree (null when there is none).
ViewService* view_service_of(const Node* n);

// The CanvasLayer a node draws on (its nearest CanvasLayer ancestor), or null for the world.
CanvasLayer* canvas_layer_of(const Node* n);
// Canvas -> screen for the canvas `n` draws on: its layer's transform, or the camera's view.
Transform2D canvas_to_screen(const Node* n);
// The same once the layer is known (null: the world of `n`'s tree).
Transform2D layer_to_screen(const CanvasLayer* layer, const Node* n);
// The full item -> screen transform.
Transform2D item_to_screen(const CanvasItem* item);
// World (canvas) <-> screen conversions through the current camera.
Vector2 world_to_screen(const SceneTree& tree, Vector2 world);
Vector2 screen_to_world(const SceneTree& tree, Vector2 screen);
// The pointer in an item's canvas coordinates (what get_global_mouse_position returns).
Vector2 mouse_in_canvas(const CanvasItem* item);

}  // namespace mir
