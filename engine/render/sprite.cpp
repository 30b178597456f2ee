/*
 * Chooses which part of a texture to show and where to put it, then hands both rectangles to the
 * canvas. The current cell is held as one row-major index, which the setters keep inside the
 * hframes by vframes grid. source_rect() turns that index into texture pixels, get_rect() takes
 * its size for the local box, and draw() passes the two on together. The registration block at the
 * end binds property and method names to these same functions, so values set by name get the same
 * range checks.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace mir {

void Sprite::set_texture(const std::string& content_path) {
    texture_.set(content_path);
    emit_signal("texture_changed");
}

void Sprite::set_texture(TexturePtr t) {
    texture_.set(std::move(t));
    emit_signal("texture_changed");
}

// A smaller grid pulls the frame back to its last cell: with 4x1 and frame 3, setting 2 gives
// min(3, 1) = 1. The index is kept, not the column and row, and no frame_changed is emitted.
void Sprite::set_hframes(int n) {
    hframes_ = std::clamp(n, 1, 4096), frame_ = std::min(frame_, hframes_ * vframes_ - 1);
}
void Sprite::set_vframes(int n) {
    vframes_ = std::clamp(n, 1, 4096), frame_ = std::min(frame_, hframes_ * vframes_ - 1);
}

void Sprite::set_frame(int f) {
    if (f < 0 || f >= hframes_ * vframes_) {
        log_error("Sprite '" + get_name() + "': frame " + std::to_string(f) + " out of range 0.." +
                  std::to_string(hframes_ * vframes_ - 1));
        return;
    }
    if (f == frame_) return;
    frame_ = f;
    emit_signal("frame_changed");
}

void Sprite::set_frame_coords(Vector2 c) {
    // Fractions are cut off, so (2.9, 1) in a grid 4 wide is cell (2, 1), frame 1 * 4 + 2 = 6.
    // Each axis is checked by itself, because x = 4 would otherwise slide into the next row.
    int x = int(c.x), y = int(c.y);
    if (x < 0 || y < 0 || x >= hframes_ || y >= vframes_) {
        log_error("Sprite '" + get_name() + "': frame coordinates out of range");
        return;
    }
    set_frame(y * hframes_ + x);
}

Rect2 Sprite::source_rect() const {
    if (!texture_) return {};
    // A missing picture shows its whole magenta box, never one cell of it.
    if (texture_.tex->placeholder) return {{0, 0}, texture_.tex->size()};
    Rect2 base = region_enabled ? region_rect : Rect2{{0, 0}, texture_.tex->size()};
    // A 64x32 base cut 4x2 has 16x16 cells, and frame 6 (column 2, row 1) starts at (32, 16).
    // Uneven divisions stay fractional.
    Vector2 fs{base.size.x / hframes_, base.size.y / vframes_};
    const int col = frame_ % hframes_, row = frame_ / hframes_;
    return {base.position + Vector2{fs.x * col, fs.y * row}, fs};
}

Rect2 Sprite::get_rect() const {
    Vector2 size = source_rect().size;
    // The box of a missing picture takes the sprite's size where the scene gives it (its region).
    if (texture_ && texture_.tex->placeholder && region_enabled && region_rect.size.x > 0 && region_rect.size.y > 0)
        size = region_rect.size;
    Vector2 pos = offset;
    // Half the size is floored so an odd size keeps whole-pixel edges: width 15 starts at -7, not
    // -7.5.
    if (centered) pos -= Vector2{std::floor(size.x / 2), std::floor(size.y / 2)};
    return {pos, size};
}

void Sprite::draw(Canvas& c) {
    if (!texture_) return;
    Rect2 src = source_rect();
    if (src.size.x <= 0 || src.size.y <= 0) return;
    c.draw_texture_rect_region(*texture_.tex, get_rect(), src, {1, 1, 1, 1}, flip_h, flip_v);
}

MIR_REGISTER_ENGINE(Sprite, "Sprite") {
    c.property(
        "texture", &Sprite::texture_path, [](Sprite& s, const Value& v) { s.set_texture(v.as_string()); },
        Value::Type::String);
    c.property("centered", &Sprite::centered);
    c.property("offset", &Sprite::offset);
    c.property("flip_h", &Sprite::flip_h);
    c.property("flip_v", &Sprite::flip_v);
    c.property(
        "hframes", &Sprite::get_hframes, [](Sprite& s, const Value& v) { s.set_hframes(int(v.as_int())); },
        Value::Type::Int);
    c.property(
        "vframes", &Sprite::get_vframes, [](Sprite& s, const Value& v) { s.set_vframes(int(v.as_int())); },
        Value::Type::Int);
    // The range depends on the grid, so hframes and vframes must be set first: a new sprite is 1x1
    // and refuses every frame but 0.
    c.property(
        "frame", &Sprite::get_frame, [](Sprite& s, const Value& v) { s.set_frame(int(v.as_int())); }, Value::Type::Int);
    c.property(
         "frame_coords", &Sprite::get_frame_coords,
         [](Sprite& s, const Value& v) { s.set_frame_coords(v.as_vector2()); }, Value::Type::Vector2)
        .derived();
    c.property("region_enabled", &Sprite::region_enabled);
    c.property(
        "region_rect", [](const Sprite& s) { return rect_to_value(s.region_rect); },
        [](Sprite& s, const Value& v) { s.region_rect = rect_from_value(v); }, Value::Type::Array);
    c.method_raw("set_texture", [](Sprite& s, const Args& a) {
        s.set_texture(a.empty() ? std::string() : a[0].as_string());
        return Value();
    });
    c.method("get_frame", &Sprite::get_frame);
    c.method_raw("set_frame", [](Sprite& s, const Args& a) {
        if (!a.empty()) s.set_frame(int(a[0].as_int()));
        return Value();
    });
    c.method_raw("get_rect", [](Sprite& s, const Args&) { return rect_to_value(s.get_rect()); });
    c.signal("frame_changed");
    c.signal("texture_changed");
}

}  // namespace mir
