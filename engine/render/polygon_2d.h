// Polygon2D: a filled outline, flat colour or per-vertex colours, optionally textured. `uv` holds
// texture coordinates in texture pixels (one per point); without them the texture is laid over
// the polygon with `texture_offset` and `texture_scale`. A non-simple outline fills as a fan.
#pragma once

#include "engine/render/value_util.h"
#include "engine/scene/node2d.h"

namespace mir {

class Polygon2D : public Node2D {
    MIR_CLASS(Polygon2D, Node2D)
public:
    std::vector<Vector2> polygon;
    std::vector<Vector2> uv;
    std::vector<Color> vertex_colors;
    Color color{1, 1, 1, 1};
    Vector2 offset{};
    Vector2 texture_offset{};
    Vector2 texture_scale{1, 1};

    void set_texture(const std::string& content_path) { texture_.set(content_path); }
    void set_texture(TexturePtr t) { texture_.set(std::move(t)); }
    const std::string& texture_path() const { return texture_.path; }

    void draw(Canvas& c) override;

private:
    TextureSlot texture_;
};

}  // namespace mir
