#include "engine/render/tile_map.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/log.h"
#include "engine/render/view.h"

namespace mir {

// ---- TileSet --------------------------------------------------------------------------------

namespace {

int tiles_along(int sheet, double tile, int sep, int margin) {
    if (!(tile >= 1) || sheet <= 0) return 0;
    double avail = sheet - 2.0 * margin + sep;
    if (avail < tile) return 0;
    return int(std::floor(avail / (tile + sep)));
}

}  // namespace

int TileSet::columns() const {
    const Texture* t = texture();
    if (!t || t->placeholder) return 0;
    return tiles_along(t->width, tile_size.x, separation, margin);
}

int TileSet::rows() const {
    const Texture* t = texture();
    if (!t || t->placeholder) return 0;
    return tiles_along(t->height, tile_size.y, separation, margin);
}

Rect2 TileSet::region(int id) const {
    int cols = columns();
    if (!has_tile(id) || cols <= 0) return {};
    int cx = id % cols, cy = id / cols;
    return {margin + cx * (tile_size.x + separation), margin + cy * (tile_size.y + separation), tile_size.x,
            tile_size.y};
}

// ---- TileMap --------------------------------------------------------------------------------

TileMap::TileMap() : tile_set(std::make_shared<TileSet>()) {}

void TileMap::grow_to(int x, int y) {
    if (w_ > 0 && x >= ox_ && y >= oy_ && x < ox_ + w_ && y < oy_ + h_) return;
    int nx0, ny0, nx1, ny1;  // exclusive end
    if (w_ == 0) {
        nx0 = x, ny0 = y, nx1 = x + 1, ny1 = y + 1;
    } else {
        nx0 = std::min(ox_, x), ny0 = std::min(oy_, y);
        nx1 = std::max(ox_ + w_, x + 1), ny1 = std::max(oy_ + h_, y + 1);
        // Grow by at least half again so cells set one by one along an edge stay cheap.
        if (nx0 < ox_) nx0 = std::max(-kMaxCoord, std::min(nx0, ox_ - w_ / 2));
        if (nx1 > ox_ + w_) nx1 = std::min(kMaxCoord + 1, std::max(nx1, ox_ + w_ + w_ / 2));
        if (ny0 < oy_) ny0 = std::max(-kMaxCoord, std::min(ny0, oy_ - h_ / 2));
        if (ny1 > oy_ + h_) ny1 = std::min(kMaxCoord + 1, std::max(ny1, oy_ + h_ + h_ / 2));
    }
    int nw = nx1 - nx0, nh = ny1 - ny0;
    std::vector<int> next(size_t(nw) * size_t(nh), kInvalidCell);
    for (int row = 0; row < h_; ++row)
        std::memcpy(next.data() + size_t(oy_ + row - ny0) * nw + (ox_ - nx0), cells_.data() + size_t(row) * w_,
                    size_t(w_) * sizeof(int));
    cells_.swap(next);
    ox_ = nx0, oy_ = ny0, w_ = nw, h_ = nh;
}

void TileMap::shrink_if_empty() {
    if (used_ == 0) {
        cells_.clear();
        ox_ = oy_ = w_ = h_ = 0;
    }
}

void TileMap::set_cell(int x, int y, int id) {
    if (x < -kMaxCoord || y < -kMaxCoord || x > kMaxCoord || y > kMaxCoord) {
        log_error("TileMap '" + get_name() + "': cell (" + std::to_string(x) + ", " + std::to_string(y) +
                  ") is out of range");
        return;
    }
    if (id < 0) id = kInvalidCell;
    if (id == kInvalidCell) {
        int lx = x - ox_, ly = y - oy_;
        if (unsigned(lx) >= unsigned(w_) || unsigned(ly) >= unsigned(h_)) return;
        int& c = cells_[size_t(ly) * w_ + lx];
        if (c != kInvalidCell) --used_, c = kInvalidCell;
        shrink_if_empty();
        return;
    }
    grow_to(x, y);
    int& c = cells_[size_t(y - oy_) * w_ + (x - ox_)];
    if (c == kInvalidCell) ++used_;
    c = id;
}

void TileMap::clear() {
    cells_.clear();
    ox_ = oy_ = w_ = h_ = 0;
    used_ = 0;
}

void TileMap::get_cells_rect(const Rect2i& r, int* out) const {
    if (r.empty()) return;
    for (int row = 0; row < r.h; ++row) {
        int* dst = out + size_t(row) * r.w;
        int y = r.y + row;
        if (y < oy_ || y >= oy_ + h_) {
            std::fill(dst, dst + r.w, kInvalidCell);
            continue;
        }
        int a = std::max(r.x, ox_), b = std::min(r.x + r.w, ox_ + w_);
        if (a >= b) {
            std::fill(dst, dst + r.w, kInvalidCell);
            continue;
        }
        std::fill(dst, dst + (a - r.x), kInvalidCell);
        std::memcpy(dst + (a - r.x), cells_.data() + size_t(y - oy_) * w_ + (a - ox_), size_t(b - a) * sizeof(int));
        std::fill(dst + (b - r.x), dst + r.w, kInvalidCell);
    }
}

std::vector<int> TileMap::get_cells_rect(const Rect2i& r) const {
    std::vector<int> out(r.empty() ? 0 : size_t(r.w) * size_t(r.h));
    get_cells_rect(r, out.data());
    return out;
}

void TileMap::set_cells_rect(const Rect2i& r, const int* ids) {
    if (r.empty()) return;
    if (r.x < -kMaxCoord || r.y < -kMaxCoord || r.x + r.w - 1 > kMaxCoord || r.y + r.h - 1 > kMaxCoord) {
        log_error("TileMap '" + get_name() + "': cell rectangle is out of range");
        return;
    }
    bool any = false;
    for (size_t i = 0, n = size_t(r.w) * r.h; i < n && !any; ++i) any = ids[i] >= 0;
    if (any) {
        grow_to(r.x, r.y);
        grow_to(r.x + r.w - 1, r.y + r.h - 1);
    }
    for (int row = 0; row < r.h; ++row) {
        int y = r.y + row;
        if (y < oy_ || y >= oy_ + h_) continue;  // only reached when every id is -1
        for (int col = 0; col < r.w; ++col) {
            int x = r.x + col;
            if (x < ox_ || x >= ox_ + w_) continue;
            int id = ids[size_t(row) * r.w + col];
            if (id < 0) id = kInvalidCell;
            int& c = cells_[size_t(y - oy_) * w_ + (x - ox_)];
            used_ += size_t(c == kInvalidCell && id != kInvalidCell);
            used_ -= size_t(c != kInvalidCell && id == kInvalidCell);
            c = id;
        }
    }
    shrink_if_empty();
}

std::vector<Vector2i> TileMap::get_used_cells() const {
    std::vector<Vector2i> out;
    out.reserve(used_);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (cells_[size_t(y) * w_ + x] != kInvalidCell) out.push_back({x + ox_, y + oy_});
    return out;
}

std::vector<Vector2i> TileMap::get_used_cells_by_id(int id) const {
    std::vector<Vector2i> out;
    if (id < 0) return out;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (cells_[size_t(y) * w_ + x] == id) out.push_back({x + ox_, y + oy_});
    return out;
}

Rect2i TileMap::get_used_rect() const {
    if (used_ == 0) return {};
    int x0 = w_, y0 = h_, x1 = -1, y1 = -1;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (cells_[size_t(y) * w_ + x] != kInvalidCell) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    return {x0 + ox_, y0 + oy_, x1 - x0 + 1, y1 - y0 + 1};
}

Vector2 TileMap::world_to_map(Vector2 local) const {
    double cx = cell_size.x > 0 ? cell_size.x : 1, cy = cell_size.y > 0 ? cell_size.y : 1;
    return {std::floor(local.x / cx), std::floor(local.y / cy)};
}

Array TileMap::cells_to_array() const {
    Array a;
    for (Vector2i c : get_used_cells()) {
        a.push_back(c.x);
        a.push_back(c.y);
        a.push_back(get_cell(c.x, c.y));
    }
    return a;
}

void TileMap::cells_from_array(const Array& a) {
    clear();
    if (a.size() % 3 != 0)
        log_error("TileMap '" + get_name() + "': cells wants [x, y, id] triples; the last " +
                  std::to_string(a.size() % 3) + " value(s) are ignored");
    for (size_t i = 0; i + 2 < a.size(); i += 3) {
        if (!a[i].is_number() || !a[i + 1].is_number() || !a[i + 2].is_number()) {
            log_error("TileMap '" + get_name() + "': cells holds a value that is not a number; skipped");
            continue;
        }
        set_cell(int(a[i].as_int()), int(a[i + 1].as_int()), int(a[i + 2].as_int()));
    }
}

void TileMap::draw(Canvas& c) {
    last_drawn_ = 0;
    if (used_ == 0 || !(cell_size.x > 0) || !(cell_size.y > 0)) return;
    // Visible cells: the screen's corners brought back into map space.
    Transform2D inv = c.transform.affine_inverse();
    Vector2 corners[4] = {inv.xform({0, 0}), inv.xform({double(kViewportWidth), 0}),
                          inv.xform({0, double(kViewportHeight)}),
                          inv.xform({double(kViewportWidth), double(kViewportHeight)})};
    double lx = corners[0].x, hx = lx, ly = corners[0].y, hy = ly;
    for (Vector2 p : corners)
        lx = std::min(lx, p.x), hx = std::max(hx, p.x), ly = std::min(ly, p.y), hy = std::max(hy, p.y);
    if (!std::isfinite(lx) || !std::isfinite(hx) || !std::isfinite(ly) || !std::isfinite(hy)) return;
    auto cell_floor = [](double v, double s) { return std::clamp(std::floor(v / s), -1e9, 1e9); };
    int cx0 = std::max(ox_, int(cell_floor(lx, cell_size.x)) - 1);
    int cx1 = std::min(ox_ + w_ - 1, int(cell_floor(hx, cell_size.x)) + 1);
    int cy0 = std::max(oy_, int(cell_floor(ly, cell_size.y)) - 1);
    int cy1 = std::min(oy_ + h_ - 1, int(cell_floor(hy, cell_size.y)) + 1);
    if (cx0 > cx1 || cy0 > cy1) return;

    const Texture* sheet = tile_set->texture();
    const int cols = tile_set->columns();
    const int count = tile_set->tile_count();
    const Texture& ph = *Texture::placeholder_texture();
    const Rect2 ph_src{{0, 0}, ph.size()};
    const Color white{1, 1, 1, 1};
    const Vector2 ts = tile_set->tile_size;
    for (int y = cy0; y <= cy1; ++y) {
        const int* row = cells_.data() + size_t(y - oy_) * w_;
        for (int x = cx0; x <= cx1; ++x) {
            int id = row[x - ox_];
            if (id == kInvalidCell) continue;
            Rect2 dst{x * cell_size.x, y * cell_size.y, cell_size.x, cell_size.y};
            if (sheet && id < count) {
                int sx = id % cols, sy = id / cols;
                Rect2 src{tile_set->margin + sx * (ts.x + tile_set->separation),
                          tile_set->margin + sy * (ts.y + tile_set->separation), ts.x, ts.y};
                // A tile taller or wider than its cell hangs over the cell's top-left corner downward.
                dst.size = ts;
                dst.position.y += cell_size.y - ts.y;
                c.draw_rect_region(dst, sheet, src, white, false, false);
            } else {
                c.draw_rect_region(dst, &ph, ph_src, white, false, false);
            }
            ++last_drawn_;
        }
    }
}

MIR_REGISTER_ENGINE(TileMap, "TileMap") {
    c.property("cell_size", &TileMap::cell_size);
    c.property(
        "tile_set", [](const TileMap& m) { return Value(m.tile_set->texture_path()); },
        [](TileMap& m, const Value& v) { m.tile_set->set_texture(v.as_string()); }, Value::Type::String);
    c.property(
        "tile_size", [](const TileMap& m) { return Value(m.tile_set->tile_size); },
        [](TileMap& m, const Value& v) { m.tile_set->tile_size = v.as_vector2(); }, Value::Type::Vector2);
    c.property(
        "tile_separation", [](const TileMap& m) { return Value(m.tile_set->separation); },
        [](TileMap& m, const Value& v) { m.tile_set->separation = int(v.as_int()); }, Value::Type::Int);
    c.property(
        "tile_margin", [](const TileMap& m) { return Value(m.tile_set->margin); },
        [](TileMap& m, const Value& v) { m.tile_set->margin = int(v.as_int()); }, Value::Type::Int);
    c.property(
        "cells", [](const TileMap& m) { return Value(m.cells_to_array()); },
        [](TileMap& m, const Value& v) { m.cells_from_array(v.as_array()); }, Value::Type::Array);
    c.method("get_cell", &TileMap::get_cell);
    c.method("set_cell", &TileMap::set_cell);
    c.method("get_cellv", &TileMap::get_cellv);
    c.method("set_cellv", &TileMap::set_cellv);
    c.method("clear", &TileMap::clear);
    c.method("map_to_world", &TileMap::map_to_world);
    c.method("world_to_map", &TileMap::world_to_map);
    c.method_raw("get_used_cells", [](TileMap& m, const Args&) {
        Array a;
        for (Vector2i p : m.get_used_cells()) a.push_back(Vector2(p.x, p.y));
        return Value(a);
    });
    c.method_raw("get_used_cells_by_id", [](TileMap& m, const Args& args) {
        Array a;
        for (Vector2i p : m.get_used_cells_by_id(args.empty() ? -1 : int(args[0].as_int())))
            a.push_back(Vector2(p.x, p.y));
        return Value(a);
    });
    c.method_raw("get_used_rect", [](TileMap& m, const Args&) {
        Rect2i r = m.get_used_rect();
        return rect_to_value(Rect2(r.x, r.y, r.w, r.h));
    });
}

}  // namespace mir
