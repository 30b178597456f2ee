// Conversions between Values (scene files, by-name calls) and the render module's types.
// A rectangle is an Array [x, y, w, h]; point lists are Arrays of Vector2 (an [x, y] Array is
// taken as a point too); a texture is its content path.
#pragma once

#include <vector>

#include "engine/core/rect2.h"
#include "engine/core/value.h"
#include "engine/render/canvas.h"

namespace mir {

Rect2 rect_from_value(const Value& v);
Value rect_to_value(const Rect2& r);
Vector2 point_from_value(const Value& v);
std::vector<Vector2> points_from_value(const Value& v);
Value points_to_value(const std::vector<Vector2>& pts);
std::vector<Color> colors_from_value(const Value& v);
Value colors_to_value(const std::vector<Color>& cols);

// A texture slot set by content path: "" clears it; a bad path gives the placeholder.
struct TextureSlot {
    TexturePtr tex;
    std::string path;
    void set(const std::string& p) {
        path = p;
        tex = p.empty() ? nullptr : Texture::load(p);
    }
    void set(TexturePtr t) {
        tex = std::move(t);
        path = tex ? tex->path : std::string();
    }
    const Texture* get() const { return tex.get(); }
    explicit operator bool() const { return tex != nullptr; }
};

}  // namespace mir
