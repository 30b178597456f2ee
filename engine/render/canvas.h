// Canvas: the drawing interface every CanvasItem's `draw` receives. One implementation draws
// through SDL_Renderer (desktop), one into an offscreen RGBA image (headless, exact pixels).
//
// Coordinates are in the item's local space: the renderer sets the item's full transform
// (item -> canvas -> camera view -> logical viewport 640 x 360) before calling `draw`.
// Colours carry alpha; `modulate` of the item is already applied by the renderer. Colour
// channels above 1 brighten (a texel times 2 is twice as bright, clamped to white).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/rect2.h"
#include "engine/core/value.h"

namespace mir {

struct Image;

// A CPU-side RGBA8 image; backends upload and cache it. Loaded by content path
// ("sprites/hero.png") through Texture::load, which caches and never returns null: a missing
// or corrupt file prints one line and gives the magenta placeholder.
class Texture {
public:
    Texture();
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0xAABBGGRR little-endian RGBA bytes, row-major
    std::string path;
    bool placeholder = false;
    uint64_t version = 0;  // bumped when pixels change (image built pixel by pixel)
    const uint64_t id;     // unique per texture for the whole run (backend caches key on it)

    static std::shared_ptr<Texture> load(const std::string& content_path);
    static std::shared_ptr<Texture> make(int w, int h, uint32_t fill = 0);
    static std::shared_ptr<Texture> from_image(const Image& img);
    // The shared 16 x 16 magenta box drawn for anything that failed to load.
    static std::shared_ptr<Texture> placeholder_texture();
    // Drops cached loads (tests that rewrite files); textures in use stay alive.
    static void clear_cache();
    void set_pixel(int x, int y, Color c);
    Color get_pixel(int x, int y) const;
    void mark_changed() { ++version; }
    Vector2 size() const { return {double(width), double(height)}; }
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

    // The primitive every other call reduces to: triangles (3 vertices each) in local space,
    // optionally textured. Backends apply `transform`, `modulate` and `blend`.
    virtual void draw_triangles(const std::vector<Vertex>& v, const Texture* tex) = 0;
    // An axis-aligned local rectangle filled with a region of `tex` (texture pixels; flips mirror
    // the source inside dst) or with a flat colour when `tex` is null. The default draws two
    // triangles; backends take a faster road when the transform keeps it axis-aligned.
    virtual void draw_rect_region(const Rect2& dst, const Texture* tex, const Rect2& src, Color c, bool flip_h,
                                  bool flip_v);

    // Helpers built on the two primitives (implemented once in canvas.cpp).
    void draw_line(Vector2 a, Vector2 b, Color c, double width = 1.0);
    void draw_rect(const Rect2& r, Color c, bool filled = true, double width = 1.0);
    void draw_circle(Vector2 center, double radius, Color c);
    void draw_arc(Vector2 center, double radius, double start_angle, double end_angle, int points, Color c,
                  double width = 1.0);
    // A simple outline (convex or not) is triangulated; a non-simple one is filled as a fan from
    // its centre. `colors` holds one colour for all points or one per point.
    void draw_polygon(const std::vector<Vector2>& pts, const std::vector<Color>& colors,
                      const std::vector<Vector2>& uvs = {}, const Texture* tex = nullptr);
    void draw_colored_polygon(const std::vector<Vector2>& pts, Color c) { draw_polygon(pts, {c}); }
    void draw_polyline(const std::vector<Vector2>& pts, Color c, double width = 1.0, bool round_joints = false);
    void draw_texture(const Texture& tex, Vector2 pos, Color modulate = {1, 1, 1, 1});
    // src in texture pixels; flips mirror the source inside dst.
    void draw_texture_rect_region(const Texture& tex, const Rect2& dst, const Rect2& src, Color modulate = {1, 1, 1, 1},
                                  bool flip_h = false, bool flip_v = false);
    // Text through the font cache (engine/render/text.h); pos is the top-left of the first line.
    virtual void draw_string(const Font& font, Vector2 pos, const std::string& utf8, Color c);
    // Covers `rect` except an ellipse of radii `radius` around `center` (the circle wipe).
    void draw_cover_outside_ellipse(const Rect2& rect, Vector2 center, Vector2 radius, Color c);

    // Set by the renderer before each item; callers rarely need them.
    Transform2D transform;
    Color modulate{1, 1, 1, 1};
    int blend = 0;  // 0 mix, 1 add, 2 sub, 3 mul (BlendMode order)
};

// Triangulates a polygon into index triples: ear clipping for a simple outline, a fan from the
// centre (returned as an extra point at index pts.size()) otherwise. Exposed for tests.
struct Triangulation {
    std::vector<int> indices;
    bool fan = false;
    Vector2 fan_center;
};
Triangulation triangulate_polygon(const std::vector<Vector2>& pts);
bool polygon_is_simple(const std::vector<Vector2>& pts);

}  // namespace mir
