/*
 * Turns a polygon's points, colours and optional texture into the arrays for one draw_polygon
 * call. The registration at the end exposes the same fields as properties, converting the lists to
 * and from Value.
 */
#include "engine/render/polygon_2d.h"

namespace mir {

void Polygon2D::draw(Canvas& c) {
    if (polygon.size() < 3) return;
    std::vector<Vector2> pts = polygon;
    // Only the drawn copy is shifted; the texture coordinates below use the unshifted points, so
    // the texture travels with the outline.
    for (Vector2& p : pts) p += offset;
    std::vector<Color> cols;
    if (vertex_colors.empty()) {
        cols.push_back(color);
    } else {
        // A short colour list repeats its last entry for the remaining points, and surplus entries
        // are ignored.
        for (size_t i = 0; i < pts.size(); ++i)
            cols.push_back((i < vertex_colors.size() ? vertex_colors[i] : vertex_colors.back()) * color);
    }
    const Texture* tex = texture_.get();
    std::vector<Vector2> uvs;
    if (tex && tex->width > 0 && tex->height > 0) {
        Vector2 ts = tex->size();
        // A zero scale counts as 1, which avoids a division by zero.
        Vector2 sc{texture_scale.x != 0 ? texture_scale.x : 1.0, texture_scale.y != 0 ? texture_scale.y : 1.0};
        for (size_t i = 0; i < polygon.size(); ++i) {
            Vector2 rel = polygon[i] - texture_offset;
            // Chosen per point, so points beyond the end of uv fall back to the computed position.
            // Point (30, 10) with texture offset (10, 0) and scale (2, 1) gives pixel (10, 10), or
            // (0.5, 0.5) in a 20 x 20 texture.
            Vector2 px = i < uv.size() ? uv[i] : Vector2{rel.x / sc.x, rel.y / sc.y};
            uvs.push_back({px.x / ts.x, px.y / ts.y});
        }
    }
    c.draw_polygon(pts, cols, uvs, tex);
}

MIR_REGISTER_ENGINE(Polygon2D, "Polygon2D") {
    c.property(
        "polygon", [](const Polygon2D& p) { return points_to_value(p.polygon); },
        [](Polygon2D& p, const Value& v) { p.polygon = points_from_value(v); }, Value::Type::Array);
    c.property(
        "uv", [](const Polygon2D& p) { return points_to_value(p.uv); },
        [](Polygon2D& p, const Value& v) { p.uv = points_from_value(v); }, Value::Type::Array);
    c.property(
        "vertex_colors", [](const Polygon2D& p) { return colors_to_value(p.vertex_colors); },
        [](Polygon2D& p, const Value& v) { p.vertex_colors = colors_from_value(v); }, Value::Type::Array);
    c.property("color", &Polygon2D::color);
    c.property("offset", &Polygon2D::offset);
    c.property("texture_offset", &Polygon2D::texture_offset);
    c.property("texture_scale", &Polygon2D::texture_scale);
    c.property(
        "texture", &Polygon2D::texture_path, [](Polygon2D& p, const Value& v) { p.set_texture(v.as_string()); },
        Value::Type::String);
}

}  // namespace mir
