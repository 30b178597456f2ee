// SoftwareCanvas: the exact rasteriser behind headless runs and golden images.
//
// Triangles are snapped to 1/256 pixel, covered by pixel centre with the top-left rule (shared
// edges are drawn once, no gaps), textures are sampled nearest (pixel art stays crisp) and every
// blend is done in integers, so the same frame gives the same bytes on every run.
// Axis-aligned textured rectangles (sprites, tiles, glyphs) take a blitting road that covers the
// same pixels as the triangle road would.
#pragma once

#include "engine/render/canvas.h"
#include "engine/render/image.h"

namespace mir {

class SoftwareCanvas : public Canvas {
public:
    explicit SoftwareCanvas(Image* target = nullptr) : target_(target) {}
    void set_target(Image* target) { target_ = target; }
    Image* target() const { return target_; }

    void draw_triangles(const std::vector<Vertex>& v, const Texture* tex) override;
    void draw_rect_region(const Rect2& dst, const Texture* tex, const Rect2& src, Color c, bool flip_h,
                          bool flip_v) override;

    // Pixels written since the last reset (benchmarks and tests of culling).
    uint64_t pixels_touched = 0;

private:
    struct ScreenVertex {
        double x, y;
        float c[4];
        double u, v;
    };
    void raster_triangle(ScreenVertex a, ScreenVertex b, ScreenVertex c, const Texture* tex, bool flat_color);
    Image* target_;
};

}  // namespace mir
