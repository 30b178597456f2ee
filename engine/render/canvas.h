// Canvas: the drawing interface every CanvasItem's `draw` receives. One implementation draws
// through SDL_Renderer (desktop), one into an offscreen RGBA surface (headless, exact pixels).
//
// Coordinates are in the item's local space: the renderer sets the item's full transform
// (item -> canvas -> camera view -> logical viewport 640 x 360) before calling `draw`.
// Colours carry alpha; `modulate` of the item is already applied by the renderer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/rect2.h"
#include "engine/core/value.h"

namespace mir {

// A CPU-side RGBA8 image; backends upload and cache it. Loaded by content path
// ("sprites/hero.png") through Texture::load, which caches and never returns null: a missing
// or corrupt file prints one line and gives the magenta placeholder.
class Texture {
public:
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0xAABBGGRR little-endian RGBA bytes, row-major
    std::string path;
    bool placeholder = false;
    uint64_t version = 0;  // bumped when pixels change (image built pixel by pixel)

    static std::shared_ptr<Texture> load(const std::string& content_path);
    static std::shared_ptr<Texture> make(int w, int h, uint32_t fill = 0);
    void set_pixel(int x, int y, Color c);
    Color get_pixel(int x, int y) const;
    void mark_changed() { ++version; }
};
using TexturePtr = std::shared_ptr<Texture>;

class Font;  // engine/render/text.h
using FontPtr = std::shared_ptr<Font>;

struct Vertex {
    Vector2 pos;
    Color color{1, 1, 1, 1};
    Vector2 uv;  // 0..1 texture coordinates
};

class Canvas {
public:
    virtual ~Canvas() = default;

    // The primitive every other call reduces to: triangles (3 vertices each), optionally textured.
    virtual void draw_triangles(const std::vector<Vertex>& v, const Texture* tex) = 0;

    // Helpers built on draw_triangles (implemented once in canvas.cpp).
    void draw_line(Vector2 a, Vector2 b, Color c, double width = 1.0);
    void draw_rect(const Rect2& r, Color c, bool filled = true, double width = 1.0);
    void draw_circle(Vector2 center, double radius, Color c);
    void draw_arc(Vector2 center, double radius, double start_angle, double end_angle, int points, Color c,
                  double width = 1.0);
    // A non-simple outline is filled as a fan from its centre.
    void draw_polygon(const std::vector<Vector2>& pts, const std::vector<Color>& colors,
                      const std::vector<Vector2>& uvs = {}, const Texture* tex = nullptr);
    void draw_colored_polygon(const std::vector<Vector2>& pts, Color c) { draw_polygon(pts, {c}); }
    void draw_polyline(const std::vector<Vector2>& pts, Color c, double width = 1.0, bool round_joints = false);
    void draw_texture(const Texture& tex, Vector2 pos, Color modulate = {1, 1, 1, 1});
    // src in texture pixels; flips mirror the source inside dst.
    void draw_texture_rect_region(const Texture& tex, const Rect2& dst, const Rect2& src,
                                  Color modulate = {1, 1, 1, 1}, bool flip_h = false, bool flip_v = false);
    // Text through the font cache (engine/render/text.h); pos is the top-left of the first line.
    virtual void draw_string(const Font& font, Vector2 pos, const std::string& utf8, Color c);

    // Set by the renderer before each item; callers rarely need them.
    Transform2D transform;
    Color modulate{1, 1, 1, 1};
    int blend = 0;  // 0 mix, 1 add, 2 sub, 3 mul
};

}  // namespace mir
