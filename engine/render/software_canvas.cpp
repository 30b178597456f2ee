/*
 * Rasterises triangles and upright rectangles on the CPU into the target image, whose pixels hold
 * red in the lowest byte and alpha in the highest. Triangles are transformed, tinted and turned
 * into one span of pixels per row; rectangles without rotation or skew take a shorter road that
 * looks up texel columns and rows once. Both roads snap to the same 1/256 pixel grid, test pixel
 * centres and end in the same blend templates, so their edges agree. They read the canvas's
 * current transform, modulate and blend, and add the covered pixels to pixels_touched.
 */
#include "engine/render/software_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace mir {

namespace {

// Snapped, the limit is 2^28, so differences stay within 2^29 and a product within 2^58, leaving
// room to add or subtract two products.
constexpr double kCoordLimit = double(1 << 20);  // pixels; keeps fixed-point products in 64 bits
constexpr int kSub = 256;                        // sub-pixel steps

// Rounded x / 255 without a division, for x up to 255 * 255. For 200 * 128 = 25600 it gives 100.
inline uint32_t div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Colour factors in 1/256 units (1.0 = 256), clamped to 255.0 so products stay in 32 bits.
inline uint32_t to_c16(double v) {
    // Written as a negated test so that NaN also becomes 0; only positions are checked for being
    // finite.
    if (!(v > 0)) return 0;
    if (v > 65280.0) return 65280;
    return uint32_t(v + 0.5);  // NOLINT(bugprone-incorrect-roundings): never negative
}

// A flat colour channel (in 1/256 units) as a byte, rounded like pack_color.
inline uint32_t flat8(double v256) {
    double v = v256 / 256.0;
    if (!(v > 0)) return 0;
    if (v >= 1) return 255;
    return uint32_t(v * 255.0 + 0.5);  // NOLINT(bugprone-incorrect-roundings): never negative
}

// A factor of 256 leaves the byte unchanged and 128 turns 200 into 100. Factors above 256
// brighten, so 200 at 512 would be 400 and is cut to 255.
inline uint32_t mod8(uint32_t t, uint32_t c16) {
    uint32_t v = (t * c16 + 128) >> 8;
    return v > 255 ? 255 : v;
}

// Mode 0 mixes, 1 adds, 2 subtracts and 3 multiplies. The source colour is not premultiplied; it
// is weighted by a here. Modes 0 to 2 also build up the destination alpha, while mode 3 leaves it
// alone.
template <int Mode>
inline void blend(uint32_t& dst, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    if (a == 0) return;
    uint32_t d = dst;
    uint32_t dr = d & 255, dg = (d >> 8) & 255, db = (d >> 16) & 255, da = d >> 24;
    if constexpr (Mode == 0) {
        if (a == 255) {
            dst = r | g << 8 | b << 16 | 0xff000000u;
            return;
        }
        uint32_t ia = 255 - a;
        dr = div255(r * a + dr * ia);
        dg = div255(g * a + dg * ia);
        db = div255(b * a + db * ia);
        da = a + div255(da * ia);
    } else if constexpr (Mode == 1) {
        dr = std::min<uint32_t>(255, dr + div255(r * a));
        dg = std::min<uint32_t>(255, dg + div255(g * a));
        db = std::min<uint32_t>(255, db + div255(b * a));
        da = a + div255(da * (255 - a));
    } else if constexpr (Mode == 2) {
        // The channels are unsigned, so without the compare a result below 0 would wrap and spill
        // into the neighbouring channels when packed.
        uint32_t sr = div255(r * a), sg = div255(g * a), sb = div255(b * a);
        dr = dr > sr ? dr - sr : 0;
        dg = dg > sg ? dg - sg : 0;
        db = db > sb ? db - sb : 0;
        da = a + div255(da * (255 - a));
    } else {
        // The factor slides from 255 (no change) to the source colour as alpha grows. With r = 128
        // and a = 128 it is 64 + 127 = 191, so a destination of 200 becomes 150.
        uint32_t ia = 255 - a;
        dr = div255(dr * (div255(r * a) + ia));
        dg = div255(dg * (div255(g * a) + ia));
        db = div255(db * (div255(b * a) + ia));
    }
    dst = dr | dg << 8 | db << 16 | da << 24;
}

using BlendFn = void (*)(uint32_t&, uint32_t, uint32_t, uint32_t, uint32_t);

BlendFn blend_fn(int mode) {
    switch (mode) {
        case 1: return &blend<1>;
        case 2: return &blend<2>;
        case 3: return &blend<3>;
        default: return &blend<0>;
    }
}

template <int Mode>
void fill_span(uint32_t* row, int n, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    if constexpr (Mode == 0) {
        if (a == 255) {
            std::fill(row, row + n, r | g << 8 | b << 16 | 0xff000000u);
            return;
        }
    }
    for (int i = 0; i < n; ++i) blend<Mode>(row[i], r, g, b, a);
}

// White means that no tint applies, which drops the four multiplies per pixel. In mix mode an
// opaque texel is then copied whole, as its alpha byte is already 255.
template <int Mode, bool White>
void texture_span(uint32_t* row, int n, const uint32_t* src, const int* cols, const uint32_t* c16) {
    for (int i = 0; i < n; ++i) {
        uint32_t t = src[cols[i]];
        uint32_t ta = t >> 24;
        if (ta == 0) continue;
        if constexpr (White && Mode == 0) {
            if (ta == 255) {
                row[i] = t;
                continue;
            }
            blend<0>(row[i], t & 255, (t >> 8) & 255, (t >> 16) & 255, ta);
        } else {
            blend<Mode>(row[i], mod8(t & 255, c16[0]), mod8((t >> 8) & 255, c16[1]), mod8((t >> 16) & 255, c16[2]),
                        mod8(ta, c16[3]));
        }
    }
}

// Tests the tint once per row, so the pixel loop does not have to.
template <int Mode>
void texture_span_any(uint32_t* row, int n, const uint32_t* src, const int* cols, const uint32_t* c16) {
    bool white = c16[0] == 256 && c16[1] == 256 && c16[2] == 256 && c16[3] == 256;
    if (white) texture_span<Mode, true>(row, n, src, cols, c16);
    else texture_span<Mode, false>(row, n, src, cols, c16);
}

// Rounds to the nearest 1/256 pixel: 10.5 becomes 2688. Callers must rule out NaN first, since
// clamp lets it through.
inline int64_t snap(double v) { return std::llround(std::clamp(v, -kCoordLimit, kCoordLimit) * kSub); }

// floor(a / b) and ceil(a / b) for b > 0.
inline int64_t floor_div(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
// Integer division truncates toward zero, so negative values need a branch of their own:
// floor_div(-5, 2) is -3 and ceil_div(-5, 2) is -2.
inline int64_t ceil_div(int64_t a, int64_t b) { return a >= 0 ? (a + b - 1) / b : -((-a) / b); }

}  // namespace

void SoftwareCanvas::draw_triangles(const std::vector<Vertex>& v, const Texture* tex) {
    if (!target_ || target_->empty()) return;
    if (tex && (tex->width <= 0 || tex->height <= 0)) return;
    const double tw = tex ? tex->width : 1, th = tex ? tex->height : 1;
    const float m[4] = {modulate.r, modulate.g, modulate.b, modulate.a};
    // Written as i + 2 < size so that an empty list cannot underflow; one or two leftover vertices
    // are ignored.
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        ScreenVertex s[3];
        bool ok = true;
        for (int k = 0; k < 3; ++k) {
            const Vertex& in = v[i + k];
            Vector2 p = transform.xform(in.pos);
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) ok = false;
            s[k].x = p.x;
            s[k].y = p.y;
            const float c[4] = {in.color.r, in.color.g, in.color.b, in.color.a};
            for (int ch = 0; ch < 4; ++ch) s[k].c[ch] = c[ch] * m[ch] * 256.f;
            s[k].u = in.uv.x * tw;
            s[k].v = in.uv.y * th;
        }
        // One bad vertex drops its whole triangle, but the rest of the list is still drawn.
        if (!ok) continue;
        // Compares the tinted colours exactly. Equal corners let raster_triangle skip colour
        // interpolation and, without a texture, fill whole spans.
        bool flat = true;
        for (int ch = 0; ch < 4; ++ch)
            if (s[0].c[ch] != s[1].c[ch] || s[0].c[ch] != s[2].c[ch]) flat = false;
        raster_triangle(s[0], s[1], s[2], tex, flat);
    }
}

// Solves the three edge functions for the first and last covered pixel of each row instead of
// testing every pixel. The vertices are taken by value because b and c may be swapped.
void SoftwareCanvas::raster_triangle(ScreenVertex a, ScreenVertex b, ScreenVertex c, const Texture* tex,
                                     bool flat_color) {
    Image& img = *target_;
    int64_t X[3] = {snap(a.x), snap(b.x), snap(c.x)};
    int64_t Y[3] = {snap(a.y), snap(b.y), snap(c.y)};
    // Twice the signed area in sub-pixel units. Returning on 0 also keeps darea, the divisor of
    // the planes below, away from 0.
    int64_t area = (X[1] - X[0]) * (Y[2] - Y[0]) - (Y[1] - Y[0]) * (X[2] - X[0]);
    if (area == 0) return;
    // Swapping two corners makes either winding positive, so one sign test serves all edges. The
    // snapped positions must be swapped along with the vertices.
    if (area < 0) {
        std::swap(b, c);
        std::swap(X[1], X[2]);
        std::swap(Y[1], Y[2]);
        area = -area;
    }
    const ScreenVertex* sv[3] = {&a, &b, &c};

    int64_t minX = std::min({X[0], X[1], X[2]}), maxX = std::max({X[0], X[1], X[2]});
    int64_t minY = std::min({Y[0], Y[1], Y[2]}), maxY = std::max({Y[0], Y[1], Y[2]});
    // Pixels whose centre (p * 256 + 128) can lie inside.
    int x0 = int(std::max<int64_t>(0, ceil_div(minX - 128, kSub)));
    // With maxX at 10.0 pixels, (2560 - 128) / 256 = 9.5 floors to 9, the last pixel whose centre
    // lies left of it.
    int x1 = int(std::min<int64_t>(img.width - 1, floor_div(maxX - 128, kSub)));
    int y0 = int(std::max<int64_t>(0, ceil_div(minY - 128, kSub)));
    int y1 = int(std::min<int64_t>(img.height - 1, floor_div(maxY - 128, kSub)));
    if (x0 > x1 || y0 > y1) return;

    // Edge functions E_i(P) = dx * (Py - Ay) - dy * (Px - Ax), positive inside.
    int64_t edx[3], edy[3], bias[3];
    // A centre exactly on an edge counts only for top and left edges; the bias of -1 makes the
    // other edges strict, as E is an integer. Triangles sharing an edge run it in opposite
    // directions, so just one of them owns such pixels. Otherwise translucent quads would blend
    // twice along the diagonal or show gaps.
    for (int i = 0; i < 3; ++i) {
        int j = (i + 1) % 3;
        edx[i] = X[j] - X[i];
        edy[i] = Y[j] - Y[i];
        bool top_left = edy[i] < 0 || (edy[i] == 0 && edx[i] > 0);
        bias[i] = top_left ? 0 : -1;
    }

    // Attribute planes over the snapped positions, in pixels.
    const double fx0 = double(X[0]) / kSub, fy0 = double(Y[0]) / kSub;
    const double ex1 = double(X[1] - X[0]) / kSub, ey1 = double(Y[1] - Y[0]) / kSub;
    const double ex2 = double(X[2] - X[0]) / kSub, ey2 = double(Y[2] - Y[0]) / kSub;
    const double darea = ex1 * ey2 - ex2 * ey1;
    struct Plane {
        double a0, dx, dy;
        double at(double x, double y, double fx, double fy) const { return a0 + dx * (x - fx) + dy * (y - fy); }
    };
    // Finds the plane through three corner values. Values 0, 10, 0 at (0, 0), (10, 0), (0, 10)
    // give dx = 1 and dy = 0.
    auto plane = [&](double v0, double v1, double v2) {
        Plane p;
        p.a0 = v0;
        p.dx = ((v1 - v0) * ey2 - (v2 - v0) * ey1) / darea;
        p.dy = ((v2 - v0) * ex1 - (v1 - v0) * ex2) / darea;
        return p;
    };
    Plane pu{}, pv{}, pc[4]{};
    if (tex) {
        pu = plane(a.u, b.u, c.u);
        pv = plane(a.v, b.v, c.v);
    }
    uint32_t flat16[4] = {to_c16(a.c[0]), to_c16(a.c[1]), to_c16(a.c[2]), to_c16(a.c[3])};
    if (!flat_color)
        for (int ch = 0; ch < 4; ++ch) pc[ch] = plane(sv[0]->c[ch], sv[1]->c[ch], sv[2]->c[ch]);

    BlendFn bl = blend_fn(blend);
    const int tw = tex ? tex->width : 1, th = tex ? tex->height : 1;
    const uint32_t* tp = tex ? tex->pixels.data() : nullptr;

    for (int py = y0; py <= y1; ++py) {
        int64_t Py = int64_t(py) * kSub + 128, Px = int64_t(x0) * kSub + 128;
        int64_t kl = 0, kr = x1 - x0;
        for (int i = 0; i < 3 && kl <= kr; ++i) {
            // e is the edge value at the row's first candidate pixel and changes by s per pixel,
            // so the pixels with e + k * s >= 0 are wanted. A rising edge raises kl: e = -1200 and
            // s = 512 give k >= 3. A falling edge lowers kr. With s = 0 the edge is horizontal and
            // takes or rejects the whole row.
            int64_t e = edx[i] * (Py - Y[i]) - edy[i] * (Px - X[i]) + bias[i];
            int64_t s = -edy[i] * kSub;
            if (s > 0) {
                if (e < 0) kl = std::max(kl, ceil_div(-e, s));
            } else if (s < 0) {
                // kl is never below 0, so -1 empties the row.
                if (e < 0) kr = -1;
                else kr = std::min(kr, floor_div(e, -s));
            } else if (e < 0) {
                kr = -1;
            }
        }
        if (kl > kr) continue;
        int sx = x0 + int(kl), ex = x0 + int(kr);
        uint32_t* row = img.pixels.data() + size_t(py) * img.width;
        double cy = py + 0.5, cx = sx + 0.5;
        if (!tex && flat_color) {
            uint32_t r = flat8(a.c[0]), g = flat8(a.c[1]), b = flat8(a.c[2]), al = flat8(a.c[3]);
            switch (blend) {
                case 1: fill_span<1>(row + sx, ex - sx + 1, r, g, b, al); break;
                case 2: fill_span<2>(row + sx, ex - sx + 1, r, g, b, al); break;
                case 3: fill_span<3>(row + sx, ex - sx + 1, r, g, b, al); break;
                default: fill_span<0>(row + sx, ex - sx + 1, r, g, b, al); break;
            }
            pixels_touched += uint64_t(ex - sx + 1);
            continue;
        }
        double u = tex ? pu.at(cx, cy, fx0, fy0) : 0, vv = tex ? pv.at(cx, cy, fx0, fy0) : 0;
        double cc[4];
        if (!flat_color)
            for (int ch = 0; ch < 4; ++ch) cc[ch] = pc[ch].at(cx, cy, fx0, fy0);
        for (int px = sx; px <= ex; ++px) {
            // Without a texture an opaque white texel stands in, so the tint alone gives the
            // colour.
            uint32_t t = 0xffffffffu;
            if (tex) {
                // Coordinates outside the texture repeat its border texels.
                int tx = std::clamp(int(std::floor(u)), 0, tw - 1), ty = std::clamp(int(std::floor(vv)), 0, th - 1);
                t = tp[size_t(ty) * tw + tx];
                u += pu.dx;
                vv += pv.dx;
            }
            uint32_t c16[4];
            if (flat_color) {
                c16[0] = flat16[0], c16[1] = flat16[1], c16[2] = flat16[2], c16[3] = flat16[3];
            } else {
                for (int ch = 0; ch < 4; ++ch) {
                    c16[ch] = to_c16(cc[ch]);
                    cc[ch] += pc[ch].dx;
                }
            }
            // Skips only after u, vv and cc have stepped; an earlier skip would shift all later
            // pixels of the row.
            if ((t >> 24) == 0) continue;
            bl(row[px], mod8(t & 255, c16[0]), mod8((t >> 8) & 255, c16[1]), mod8((t >> 16) & 255, c16[2]),
               mod8(t >> 24, c16[3]));
        }
        pixels_touched += uint64_t(ex - sx + 1);
    }
}

void SoftwareCanvas::draw_rect_region(const Rect2& dst, const Texture* tex, const Rect2& src, Color col, bool flip_h,
                                      bool flip_v) {
    if (!target_ || target_->empty()) return;
    if (tex && (tex->width <= 0 || tex->height <= 0)) return;
    const Transform2D& t = transform;
    if (t.x.y != 0.0 || t.y.x != 0.0) {  // rotated or skewed: the general road
        Canvas::draw_rect_region(dst, tex, src, col, flip_h, flip_v);
        return;
    }
    Image& img = *target_;
    double sx0 = t.origin.x + t.x.x * dst.position.x, sx1 = t.origin.x + t.x.x * dst.end().x;
    double sy0 = t.origin.y + t.y.y * dst.position.y, sy1 = t.origin.y + t.y.y * dst.end().y;
    if (!std::isfinite(sx0) || !std::isfinite(sx1) || !std::isfinite(sy0) || !std::isfinite(sy1)) return;
    // A negative scale mirrors the rectangle. The ends are put in order for the loops and the flip
    // is toggled, so the image stays mirrored.
    if (sx0 > sx1) std::swap(sx0, sx1), flip_h = !flip_h;
    if (sy0 > sy1) std::swap(sy0, sy1), flip_v = !flip_v;
    // Snap like the triangle road, then cover pixel centres in [x0, x1) x [y0, y1).
    int64_t X0 = snap(sx0), X1 = snap(sx1), Y0 = snap(sy0), Y1 = snap(sy1);
    int px0 = int(std::max<int64_t>(0, ceil_div(X0 - 128, kSub)));
    // Both ends use the same rounding, so neighbours meet without overlap or gap: a shared edge at
    // 5.5 gives (1408 - 128) / 256 = 5, where one rectangle stops and the next starts.
    int px1 = int(std::min<int64_t>(img.width, ceil_div(X1 - 128, kSub)));  // exclusive
    int py0 = int(std::max<int64_t>(0, ceil_div(Y0 - 128, kSub)));
    int py1 = int(std::min<int64_t>(img.height, ceil_div(Y1 - 128, kSub)));
    // A width or height that snaps to 0 leaves here too, so fw and fh below are never 0.
    if (px0 >= px1 || py0 >= py1) return;

    const float m[4] = {modulate.r * col.r, modulate.g * col.g, modulate.b * col.b, modulate.a * col.a};
    uint32_t c16[4];
    for (int ch = 0; ch < 4; ++ch) c16[ch] = to_c16(double(m[ch]) * 256.0);
    const int n = px1 - px0;
    pixels_touched += uint64_t(n) * uint64_t(py1 - py0);

    if (!tex) {
        uint32_t r = flat8(double(m[0]) * 256.0), g = flat8(double(m[1]) * 256.0), b = flat8(double(m[2]) * 256.0),
                 a = flat8(double(m[3]) * 256.0);
        for (int py = py0; py < py1; ++py) {
            uint32_t* row = img.pixels.data() + size_t(py) * img.width + px0;
            switch (blend) {
                case 1: fill_span<1>(row, n, r, g, b, a); break;
                case 2: fill_span<2>(row, n, r, g, b, a); break;
                case 3: fill_span<3>(row, n, r, g, b, a); break;
                default: fill_span<0>(row, n, r, g, b, a); break;
            }
        }
        return;
    }

    // Texel column and row of each covered pixel, sampled at the pixel centre.
    const double fx0 = double(X0) / kSub, fw = double(X1 - X0) / kSub;
    const double fy0 = double(Y0) / kSub, fh = double(Y1 - Y0) / kSub;
    const int tw = tex->width, th = tex->height;
    // Limits sampling to texels the source region touches, so neighbours in a sprite sheet do not
    // bleed in. A region from 16 to 32 allows 16 to 31; one thinner than a texel still keeps one.
    int lo_x = std::clamp(int(std::floor(src.position.x)), 0, tw - 1);
    int hi_x = std::clamp(int(std::ceil(src.end().x)) - 1, lo_x, tw - 1);
    int lo_y = std::clamp(int(std::floor(src.position.y)), 0, th - 1);
    int hi_y = std::clamp(int(std::ceil(src.end().y)) - 1, lo_y, th - 1);
    int cols[1024];
    int row_buf[1024];
    // Must come before the loops below, which would otherwise write past the two 1024-entry
    // arrays.
    if (n > 1024 || py1 - py0 > 1024) {  // larger than any target we make: take the general road
        Canvas::draw_rect_region(dst, tex, src, col, flip_h, flip_v);
        return;
    }
    for (int i = 0; i < n; ++i) {
        // Measured from the unclipped edge fx0, so a rectangle cut off at the left still starts at
        // the right texel. For texels 16 to 32 drawn 32 pixels wide from 0, pixel 5 has f = 5.5 /
        // 32 and u = 18.75, texel 18; flipped, u is 29.25, texel 29.
        double f = (px0 + i + 0.5 - fx0) / fw;
        double u = flip_h ? src.end().x - f * src.size.x : src.position.x + f * src.size.x;
        cols[i] = std::clamp(int(std::floor(u)), lo_x, hi_x);
    }
    for (int j = 0; j < py1 - py0; ++j) {
        double f = (py0 + j + 0.5 - fy0) / fh;
        double v = flip_v ? src.end().y - f * src.size.y : src.position.y + f * src.size.y;
        row_buf[j] = std::clamp(int(std::floor(v)), lo_y, hi_y);
    }
    for (int py = py0; py < py1; ++py) {
        uint32_t* row = img.pixels.data() + size_t(py) * img.width + px0;
        // Several target rows may share one source row when the image is scaled up.
        const uint32_t* srow = tex->pixels.data() + size_t(row_buf[py - py0]) * tw;
        switch (blend) {
            case 1: texture_span_any<1>(row, n, srow, cols, c16); break;
            case 2: texture_span_any<2>(row, n, srow, cols, c16); break;
            case 3: texture_span_any<3>(row, n, srow, cols, c16); break;
            default: texture_span_any<0>(row, n, srow, cols, c16); break;
        }
    }
}

}  // namespace mir
