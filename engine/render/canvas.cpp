/*
 * Holds the CPU-side textures with their load cache, the polygon triangulation, and the drawing
 * helpers shared by the canvas backends. The helpers work out vertices in local space and end in
 * draw_triangles or draw_rect_region, both virtual, so a backend has only those to supply for
 * shapes. Polygons pass through triangulate_polygon, which cleans the outline, tests it for
 * self-contact and then clips ears or falls back to a fan. Texture loads go through one
 * process-wide cache keyed by name, which remembers failures as well as successes.
 */
#include "engine/render/canvas.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/render/image.h"
#include "engine/render/stroke.h"

namespace mir {

// ---- Texture --------------------------------------------------------------------------------

namespace {

// The counter is atomic, so textures made on different threads still get different ids. Ids start
// at 1 and are not reused when a texture dies.
uint64_t next_texture_id() {
    static std::atomic<uint64_t> counter{1};
    return counter++;
}

constexpr uint32_t kMagenta = 0xffff00ff;

// A function-local static is built on first use, so the cache exists even if a load runs during
// static initialisation.
std::unordered_map<std::string, TexturePtr>& texture_cache() {
    static std::unordered_map<std::string, TexturePtr> cache;
    return cache;
}

TexturePtr make_placeholder(const std::string& path) {
    auto t = Texture::make(16, 16, kMagenta);
    t->path = path;
    t->placeholder = true;
    return t;
}

}  // namespace

Texture::Texture() : id(next_texture_id()) {}

// A size that is zero, negative or above kMaxSide still gives a texture object, but with width and
// height 0 and no pixels. Callers get no null to test for.
TexturePtr Texture::make(int w, int h, uint32_t fill) {
    auto t = std::make_shared<Texture>();
    if (w > 0 && h > 0 && w <= Image::kMaxSide && h <= Image::kMaxSide) {
        t->width = w;
        t->height = h;
        t->pixels.assign(size_t(w) * h, fill);
    }
    return t;
}

TexturePtr Texture::from_image(const Image& img) {
    auto t = std::make_shared<Texture>();
    t->width = img.width;
    t->height = img.height;
    t->pixels = img.pixels;
    return t;
}

TexturePtr Texture::placeholder_texture() {
    static TexturePtr p = make_placeholder("");
    return p;
}

// The result is cached whether or not the load worked, so a missing file is logged once and then
// keeps its placeholder until clear_cache, even if the file appears later. A refused name is never
// turned into a file path.
TexturePtr Texture::load(const std::string& name) {
    auto& cache = texture_cache();
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    TexturePtr t;
    if (!is_safe_relative_name(name)) {
        log_error("texture '" + name + "': not a content path; drawing a placeholder");
        t = make_placeholder(name);
    } else {
        Image img;
        std::string err;
        if (img.load_file(content_path(name), &err)) {
            t = from_image(img);
            t->path = name;
        } else {
            log_error("texture '" + name + "' cannot be loaded (" + err + "); drawing a placeholder");
            t = make_placeholder(name);
        }
    }
    cache.emplace(name, t);
    return t;
}

void Texture::clear_cache() { texture_cache().clear(); }

// Writes outside the image are ignored and leave the version alone. Each write inside bumps it,
// which is how a backend can tell that its uploaded copy is old.
void Texture::set_pixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    pixels[size_t(y) * width + x] = pack_color(c);
    mark_changed();
}

Color Texture::get_pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    return unpack_color(pixels[size_t(y) * width + x]);
}

// ---- triangulation --------------------------------------------------------------------------

namespace {

// The sign gives the winding, positive for clockwise on screen since y points down. For (0,0),
// (4,0), (0,4) the cross products sum to 16, so the area is 8.
double signed_area(const std::vector<Vector2>& p) {
    double a = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) a += p[i].cross(p[(i + 1) % n]);
    return a * 0.5;
}

// Tells on which side of the line a-b the point c lies. The narrow band around zero counts as
// collinear, so rounding noise does not pick a side.
int orient(Vector2 a, Vector2 b, Vector2 c) {
    double v = (b - a).cross(c - a);
    return v > 1e-12 ? 1 : v < -1e-12 ? -1 : 0;
}

// Tests only the bounding box, so the answer holds only for a point already known to be collinear
// with a and b.
bool on_segment(Vector2 a, Vector2 b, Vector2 p) {
    return std::min(a.x, b.x) - 1e-12 <= p.x && p.x <= std::max(a.x, b.x) + 1e-12 &&
           std::min(a.y, b.y) - 1e-12 <= p.y && p.y <= std::max(a.y, b.y) + 1e-12;
}

// Contact at a single end point counts as touching, so a caller must leave out edges that share a
// vertex. The first test finds proper crossings; the four after it find collinear overlaps and
// ends resting on the other segment.
bool segments_touch(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    int o1 = orient(a, b, c), o2 = orient(a, b, d), o3 = orient(c, d, a), o4 = orient(c, d, b);
    if (o1 != o2 && o3 != o4) return true;
    if (o1 == 0 && on_segment(a, b, c)) return true;
    if (o2 == 0 && on_segment(a, b, d)) return true;
    if (o3 == 0 && on_segment(c, d, a)) return true;
    if (o4 == 0 && on_segment(c, d, b)) return true;
    return false;
}

// Drops repeated neighbours and a closing copy of the first point, keeping index links.
std::vector<int> clean_indices(const std::vector<Vector2>& pts) {
    // The result indexes into pts, so colours and texture coordinates can still be looked up by
    // the original number. Points A, A, B, C, A give 0, 2, 3. Non-finite points are left out, and
    // points within 1e-9 of each other count as the same.
    std::vector<int> idx;
    for (int i = 0; i < int(pts.size()); ++i) {
        if (!std::isfinite(pts[i].x) || !std::isfinite(pts[i].y)) continue;
        if (!idx.empty() && (pts[i] - pts[idx.back()]).length_squared() <= 1e-18) continue;
        idx.push_back(i);
    }
    while (idx.size() > 1 && (pts[idx.front()] - pts[idx.back()]).length_squared() <= 1e-18) idx.pop_back();
    return idx;
}

// Compares each pair of edges that are not neighbours, so the cost grows with the square of the
// count. At the 4096 limit that is about 8 million pairs; a larger outline is reported as not
// simple without being tested.
bool simple_indexed(const std::vector<Vector2>& pts, const std::vector<int>& idx) {
    size_t n = idx.size();
    if (n < 3) return false;
    if (n > 4096) return false;  // too big to check; drawn as a fan
    for (size_t i = 0; i < n; ++i) {
        Vector2 a = pts[idx[i]], b = pts[idx[(i + 1) % n]];
        for (size_t j = i + 1; j < n; ++j) {
            if (j == i + 1 || (i == 0 && j == n - 1)) continue;  // neighbours share a point
            if (segments_touch(a, b, pts[idx[j]], pts[idx[(j + 1) % n]])) return false;
        }
    }
    return true;
}

// Works for either winding: the point is outside only when the three cross products have mixed
// signs. A point on the border counts as inside.
bool point_in_triangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    double d1 = (b - a).cross(p - a), d2 = (c - b).cross(p - b), d3 = (a - c).cross(p - c);
    bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

}  // namespace

bool polygon_is_simple(const std::vector<Vector2>& pts) { return simple_indexed(pts, clean_indices(pts)); }

// Cuts off one convex corner at a time until a triangle is left, so a simple outline of n cleaned
// points gives n - 2 triangles. Fewer than three usable points, or a flat outline, give an empty
// result, which callers must expect.
Triangulation triangulate_polygon(const std::vector<Vector2>& pts) {
    Triangulation t;
    std::vector<int> idx = clean_indices(pts);
    if (idx.size() < 3) return t;
    // Clears triangles already clipped before filling, so a fallback halfway through does not
    // cover an area twice. The centre is the mean of the cleaned points, and its index is one past
    // the last input point.
    auto fan = [&] {
        t.indices.clear();
        t.fan = true;
        Vector2 c;
        for (int i : idx) c += pts[i];
        t.fan_center = c / double(idx.size());
        int center = int(pts.size());
        for (size_t i = 0; i < idx.size(); ++i) {
            t.indices.push_back(center);
            t.indices.push_back(idx[i]);
            t.indices.push_back(idx[(i + 1) % idx.size()]);
        }
        return t;
    };
    if (!simple_indexed(pts, idx)) return fan();
    std::vector<Vector2> ring;
    ring.reserve(idx.size());
    for (int i : idx) ring.push_back(pts[i]);
    if (std::fabs(signed_area(ring)) < 1e-12) return t;  // flat: nothing to fill
    // Multiplying by the sign makes convex corners positive for both windings, so the outline need
    // not be reversed.
    double sign = signed_area(ring) > 0 ? 1.0 : -1.0;
    std::vector<int> v = idx;
    size_t guard = 0;
    while (v.size() > 3) {
        bool clipped = false;
        size_t n = v.size();
        for (size_t i = 0; i < n; ++i) {
            int ia = v[(i + n - 1) % n], ib = v[i], ic = v[(i + 1) % n];
            Vector2 a = pts[ia], b = pts[ib], c = pts[ic];
            double cr = (b - a).cross(c - b) * sign;
            if (cr <= 1e-12) continue;  // reflex or flat corner
            bool empty = true;
            // A corner may be cut off only if no other remaining vertex lies in its triangle;
            // otherwise the cut would cross the outline.
            for (size_t j = 0; j < n && empty; ++j) {
                int k = v[j];
                if (k == ia || k == ib || k == ic) continue;
                if (point_in_triangle(pts[k], a, b, c)) empty = false;
            }
            if (!empty) continue;
            t.indices.insert(t.indices.end(), {ia, ib, ic});
            v.erase(v.begin() + long(i));
            clipped = true;
            // The search starts again after each cut, because the erase changed both the count and
            // the neighbours.
            break;
        }
        if (!clipped || ++guard > 100000) return fan();  // numerically stuck: fill as a fan
    }
    t.indices.insert(t.indices.end(), {v[0], v[1], v[2]});
    return t;
}

// ---- helpers --------------------------------------------------------------------------------

void Canvas::draw_rect_region(const Rect2& dst, const Texture* tex, const Rect2& src, Color c, bool flip_h,
                              bool flip_v) {
    // With no texture, or an empty one, the coordinates just span 0 to 1. Otherwise texture pixels
    // are divided by the size: a region from x 16 to 32 in a 64 wide texture gives 0.25 to 0.5,
    // and a horizontal flip swaps the two while the rectangle stays put.
    Vector2 uv0, uv1{1, 1};
    if (tex && tex->width > 0 && tex->height > 0) {
        uv0 = {src.position.x / tex->width, src.position.y / tex->height};
        uv1 = {src.end().x / tex->width, src.end().y / tex->height};
    }
    if (flip_h) std::swap(uv0.x, uv1.x);
    if (flip_v) std::swap(uv0.y, uv1.y);
    Vector2 p0 = dst.position, p1 = dst.end();
    std::vector<Vertex> v = {
        {p0, c, uv0}, {{p1.x, p0.y}, c, {uv1.x, uv0.y}}, {p1, c, uv1}, {p0, c, uv0},
        {p1, c, uv1}, {{p0.x, p1.y}, c, {uv0.x, uv1.y}},
    };
    draw_triangles(v, tex);
}

void Canvas::draw_line(Vector2 a, Vector2 b, Color c, double width) {
    // Written as a negated test so that NaN also falls back to 1.
    if (!(width > 0)) width = 1.0;
    Vector2 d = (b - a).normalized();
    if (d == Vector2{}) return;
    // Half the width goes to each side of the line. The ends stop exactly at a and b, with no
    // caps.
    Vector2 n = d.tangent() * (width * 0.5);
    std::vector<Vertex> v = {{a + n, c, {}}, {b + n, c, {}}, {b - n, c, {}},
                             {a + n, c, {}}, {b - n, c, {}}, {a - n, c, {}}};
    draw_triangles(v, nullptr);
}

void Canvas::draw_rect(const Rect2& r, Color c, bool filled, double width) {
    if (filled) {
        draw_rect_region(r, nullptr, {}, c, false, false);
        return;
    }
    if (!(width > 0)) width = 1.0;
    double h = width * 0.5;
    Vector2 p = r.position, s = r.size;
    // Top and bottom span the corners; the sides fit between them, so nothing is drawn twice.
    draw_rect_region({p.x - h, p.y - h, s.x + width, width}, nullptr, {}, c, false, false);
    // The border is centred on the rectangle's edge. For a 10 x 10 rectangle at the origin with
    // width 2, the top strip starts at (-1, -1) and is 12 wide, and each side starts at y 1 and is
    // 8 high.
    draw_rect_region({p.x - h, p.y + s.y - h, s.x + width, width}, nullptr, {}, c, false, false);
    if (s.y - width > 0) {
        draw_rect_region({p.x - h, p.y + h, width, s.y - width}, nullptr, {}, c, false, false);
        draw_rect_region({p.x + s.x - h, p.y + h, width, s.y - width}, nullptr, {}, c, false, false);
    }
}

void Canvas::draw_circle(Vector2 center, double radius, Color c) {
    if (!(radius > 0) || !std::isfinite(radius)) return;
    constexpr int kSegments = 64;
    std::vector<Vertex> v;
    v.reserve(kSegments * 3);
    Vector2 prev = center + Vector2{radius, 0};
    for (int i = 1; i <= kSegments; ++i) {
        double a = 2 * M_PI * i / kSegments;
        // The last point repeats the first one exactly instead of using the cosine and sine of a
        // full turn, so rounding leaves no sliver in the rim.
        Vector2 next =
            i == kSegments ? center + Vector2{radius, 0} : center + Vector2{std::cos(a), std::sin(a)} * radius;
        v.push_back({center, c, {}});
        v.push_back({prev, c, {}});
        v.push_back({next, c, {}});
        prev = next;
    }
    draw_triangles(v, nullptr);
}

void Canvas::draw_arc(Vector2 center, double radius, double start_angle, double end_angle, int points, Color c,
                      double width) {
    // `points` counts both ends of the arc, so at least two are needed, and the division by points
    // - 1 below cannot be by zero. Five points from 0 to pi lie pi / 4 apart.
    if (points < 2 || !std::isfinite(radius) || !std::isfinite(start_angle) || !std::isfinite(end_angle)) return;
    points = std::min(points, 4096);
    std::vector<Vector2> pts;
    pts.reserve(size_t(points));
    for (int i = 0; i < points; ++i) {
        double a = start_angle + (end_angle - start_angle) * i / (points - 1);
        pts.push_back(center + Vector2{std::cos(a), std::sin(a)} * radius);
    }
    draw_polyline(pts, c, width);
}

void Canvas::draw_polygon(const std::vector<Vector2>& pts, const std::vector<Color>& colors,
                          const std::vector<Vector2>& uvs, const Texture* tex) {
    Triangulation t = triangulate_polygon(pts);
    if (t.indices.empty()) return;
    // A colour list shorter than the points repeats its last entry, and an empty one means white.
    // Missing texture coordinates become (0, 0).
    auto color_at = [&](int i) -> Color {
        if (colors.empty()) return {1, 1, 1, 1};
        if (colors.size() == 1) return colors[0];
        return colors[std::min(size_t(i), colors.size() - 1)];
    };
    auto uv_at = [&](int i) -> Vector2 { return i < int(uvs.size()) ? uvs[i] : Vector2{}; };
    Vertex center;
    // The fan's centre has no entry in the caller's lists, so it takes the mean colour and texture
    // coordinate of the points. Two red and two blue corners give a centre of (0.5, 0, 0.5).
    if (t.fan) {
        center.pos = t.fan_center;
        float r = 0, g = 0, b = 0, a = 0;
        Vector2 uv;
        int n = 0;
        for (int i = 0; i < int(pts.size()); ++i) {
            Color col = color_at(i);
            r += col.r, g += col.g, b += col.b, a += col.a;
            uv += uv_at(i);
            ++n;
        }
        const float count = float(n);
        center.color = {r / count, g / count, b / count, a / count};
        center.uv = uv / double(n);
    }
    std::vector<Vertex> v;
    v.reserve(t.indices.size());
    // An index equal to pts.size() stands for the fan's centre and must not be used to read pts.
    for (int i : t.indices) v.push_back(i == int(pts.size()) ? center : Vertex{pts[i], color_at(i), uv_at(i)});
    draw_triangles(v, tex);
}

void Canvas::draw_polyline(const std::vector<Vector2>& pts, Color c, double width, bool round_joints) {
    if (!(width > 0)) width = 1.0;
    StrokeStyle style;
    style.width = width;
    style.joint = round_joints ? JointMode::Round : JointMode::Bevel;
    style.joints = round_joints;
    std::vector<Vertex> v;
    build_stroke(pts, style, c, v);
    if (!v.empty()) draw_triangles(v, nullptr);
}

void Canvas::draw_texture(const Texture& tex, Vector2 pos, Color mod) {
    draw_rect_region({pos, tex.size()}, &tex, {{0, 0}, tex.size()}, mod, false, false);
}

void Canvas::draw_texture_rect_region(const Texture& tex, const Rect2& dst, const Rect2& src, Color mod, bool flip_h,
                                      bool flip_v) {
    draw_rect_region(dst, &tex, src, mod, flip_h, flip_v);
}

void Canvas::draw_cover_outside_ellipse(const Rect2& rect, Vector2 center, Vector2 radius, Color c) {
    if (rect.size.x <= 0 || rect.size.y <= 0) return;
    if (!(radius.x > 0) || !(radius.y > 0) || !rect.has_point(center)) {
        // With no ellipse left to spare, the whole rectangle is covered, as at the closed end of a
        // wipe.
        if (!(radius.x > 0) || !(radius.y > 0)) draw_rect(rect, c);
        return;
    }
    Vector2 corners[4] = {rect.position, {rect.end().x, rect.position.y}, rect.end(), {rect.position.x, rect.end().y}};
    auto inside = [&](Vector2 p) {
        Vector2 d = p - center;
        return (d.x / radius.x) * (d.x / radius.x) + (d.y / radius.y) * (d.y / radius.y) <= 1.0;
    };
    // An ellipse is convex, so when it holds all four corners it holds the whole rectangle and
    // nothing is left to cover.
    if (inside(corners[0]) && inside(corners[1]) && inside(corners[2]) && inside(corners[3])) return;

    // Rays from the centre: evenly spaced plus one through each corner, so the outer ends of two
    // neighbouring rays always lie on the same side of the rectangle.
    constexpr int kRays = 128;
    std::vector<double> angles;
    angles.reserve(kRays + 4);
    for (int i = 0; i < kRays; ++i) angles.push_back(-M_PI + 2 * M_PI * i / kRays);
    for (Vector2 k : corners) angles.push_back((k - center).angle());
    std::sort(angles.begin(), angles.end());
    // A corner ray can coincide with an even one: in a square around its centre, the corner at pi
    // / 4 matches ray 80. Merging them avoids an empty slice.
    angles.erase(std::unique(angles.begin(), angles.end(), [](double a, double b) { return b - a < 1e-12; }),
                 angles.end());

    // Gives the distance along d to the nearest side that the ray faces. This needs the centre
    // inside the rectangle, as tested above. From the middle of 640 x 360, a ray at 45 degrees
    // meets the bottom at about 255 before the right side at about 453. Components near zero are
    // skipped to avoid dividing by them.
    auto rect_exit = [&](Vector2 d) {
        double t = 1e300;
        if (d.x > 1e-15) t = std::min(t, (rect.end().x - center.x) / d.x);
        if (d.x < -1e-15) t = std::min(t, (rect.position.x - center.x) / d.x);
        if (d.y > 1e-15) t = std::min(t, (rect.end().y - center.y) / d.y);
        if (d.y < -1e-15) t = std::min(t, (rect.position.y - center.y) / d.y);
        return t;
    };
    auto ellipse_exit = [&](Vector2 d) {
        // The distance at which the scaled vector reaches length 1: with radii (100, 50), a ray
        // straight down gives 50.
        return 1.0 / std::sqrt((d.x / radius.x) * (d.x / radius.x) + (d.y / radius.y) * (d.y / radius.y));
    };
    std::vector<Vector2> inner, outer;
    for (double a : angles) {
        Vector2 d{std::cos(a), std::sin(a)};
        double to = rect_exit(d);
        // Where the ellipse reaches past the rectangle, the inner point is held at the outer one,
        // so the slice shrinks to nothing there instead of folding outwards.
        double ti = std::min(to, ellipse_exit(d));
        inner.push_back(center + d * ti);
        outer.push_back(center + d * to);
    }
    std::vector<Vertex> v;
    v.reserve(angles.size() * 6);
    for (size_t i = 0, n = angles.size(); i < n; ++i) {
        // The wrap joins the last ray to the first and closes the ring. Each slice is a quad
        // between two neighbouring rays, so the ellipse's edge is approximated by straight chords.
        size_t j = (i + 1) % n;
        v.push_back({inner[i], c, {}});
        v.push_back({outer[i], c, {}});
        v.push_back({outer[j], c, {}});
        v.push_back({inner[i], c, {}});
        v.push_back({outer[j], c, {}});
        v.push_back({inner[j], c, {}});
    }
    draw_triangles(v, nullptr);
}

}  // namespace mir
