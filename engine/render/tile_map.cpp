/*
 * Turns a sheet texture into numbered tiles and draws a grid of those tile ids, some of them
 * animated. The tile set works out regions and keeps animations sorted by id; the map keeps its
 * cells row by row in one growing box, with an origin that may be negative and a count of filled
 * cells. Edits normalise negative ids to kInvalidCell and keep that count exact, since an empty
 * map is recognised by it. Drawing cuts the box down to the cells on screen, swaps animated ids
 * for the frame due on the map's clock, then draws sheet regions or a placeholder. The
 * registration at the end exposes the same operations as properties and methods.
 */
#include "engine/render/tile_map.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/log.h"
#include "engine/core/value.h"
#include "engine/render/view.h"

namespace mir {

// ---- TileSet --------------------------------------------------------------------------------

namespace {

// Counts whole tiles along one side of the sheet. One separation is added to the space because the
// last tile needs none after it: sheet 100, tile 16, separation 2, margin 1 gives 100 / 18, so 5
// tiles.
int tiles_along(int sheet, double tile, int sep, int margin) {
    // Written as a negated comparison so that a NaN tile size is refused too.
    if (!(tile >= 1) || sheet <= 0) return 0;
    double avail = sheet - 2.0 * margin + sep;
    if (avail < tile) return 0;
    return int(std::floor(avail / (tile + sep)));
}

}  // namespace

// A missing or placeholder texture counts as no sheet and gives 0, which region() tests before
// dividing by the column count.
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

// Ids run left to right, then down. With 5 columns, 16-pixel tiles, separation 2 and margin 1, id
// 7 is column 2, row 1, at (37, 19). An id outside the sheet gives an empty rectangle.
Rect2 TileSet::region(int id) const {
    int cols = columns();
    if (!has_tile(id) || cols <= 0) return {};
    int cx = id % cols, cy = id / cols;
    return {margin + cx * (tile_size.x + separation), margin + cy * (tile_size.y + separation), tile_size.x,
            tile_size.y};
}

// ---- animated tiles ---------------------------------------------------------------------------

namespace {

// Animated ids beyond any sheet are refused while the sheet is not loaded (bounds the lookup
// table the draw builds).
constexpr int kMaxAnimatedId = 1 << 16;

void refuse_animation(const std::string& owner, int id, const std::string& why) {
    log_error(owner + ": tile " + std::to_string(id) + "'s animation " + why + "; the tile stays still");
}

// A whole number of the scene values, kept in a range that no cast overflows.
int bounded_int(const Value& v) {
    // Callers check is_number() first. A value such as 3000000000 is held at 1 << 30, and a
    // fraction is cut toward zero.
    const double d = v.is_int() ? double(v.as_int()) : v.as_float();
    return d > double(1 << 30) ? (1 << 30) : d < -double(1 << 30) ? -(1 << 30) : int(d);
}

}  // namespace

// Binary search, so anims_ must stay sorted by id with one entry per id; set_animation_frames
// keeps it that way. The pointer leads into anims_ and may dangle once an animation is added or
// removed.
const TileSet::Animation* TileSet::find_animation(int id) const {
    auto it = std::lower_bound(anims_.begin(), anims_.end(), id, [](const Animation& a, int v) { return a.id < v; });
    return it != anims_.end() && it->id == id ? &*it : nullptr;
}

// Replaces, adds or removes the animation of one tile. An empty list removes it and counts as
// success; a refused list logs, returns false and also removes what the tile had, so the tile
// really does stay still.
bool TileSet::set_animation_frames(int id, std::vector<TileFrame> frames, const std::string& owner) {
    // This is both the existing entry, if there is one, and the place where a new one keeps the
    // order.
    auto it = std::lower_bound(anims_.begin(), anims_.end(), id, [](const Animation& a, int v) { return a.id < v; });
    const bool had = it != anims_.end() && it->id == id;
    auto refuse = [&](const std::string& why) {
        refuse_animation(owner, id, why);
        if (had) anims_.erase(it);
        return false;
    };
    if (frames.empty()) {
        if (had) anims_.erase(it);
        return true;
    }
    const int tiles = tile_count();
    // Before a sheet is loaded the tile count is 0, so the fixed limit stands in for it.
    if (id < 0 || id >= (tiles > 0 ? tiles : kMaxAnimatedId)) return refuse("is for a tile not in the sheet");
    int64_t cycle = 0;
    // All frames are checked before anything is stored. Durations above 0 also make the cycle
    // above 0, which frame_of relies on when it takes the remainder.
    for (const TileFrame& f : frames) {
        if (f.duration_ms <= 0)
            return refuse("has a frame of " + std::to_string(f.duration_ms) + " ms (a frame lasts over 0 ms)");
        // Without a sheet the upper bound cannot be checked here; frame_of makes that test again
        // at display time.
        if (f.tile < 0 || (tiles > 0 && f.tile >= tiles))
            return refuse("shows tile " + std::to_string(f.tile) + ", which is not in the sheet");
        cycle += f.duration_ms;
    }
    Animation a{id, std::move(frames), cycle};
    if (had)
        *it = std::move(a);
    else
        anims_.insert(it, std::move(a));
    return true;
}

// The reference for a still tile is to one shared empty list, so callers need no null check.
const std::vector<TileFrame>& TileSet::animation_frames(int id) const {
    static const std::vector<TileFrame> kStill;
    const Animation* a = find_animation(id);
    return a ? a->frames : kStill;
}

void TileSet::keep_first_frame(int id) {
    for (Animation& a : anims_)
        if (a.id == id) {
            // Stored lists hold at least one frame, so this can only shorten. The cycle is reset
            // with it to remain the sum of the durations.
            a.frames.resize(1);
            a.cycle_ms = a.frames[0].duration_ms;
        }
}

// Finds the frame due by taking the time within the cycle and subtracting durations until one
// covers it. With frames of 100 and 200 ms, 750 ms leaves 150 in the 300 ms cycle; less 100 that
// is 50, inside the second frame.
int TileSet::frame_of(const Animation& a, int64_t elapsed_ms, int tiles) const {
    int tile = a.frames[0].tile;
    if (a.frames.size() > 1) {
        int64_t t = elapsed_ms % a.cycle_ms;
        // The remainder of a negative time is negative; adding a cycle brings it into range, so
        // -50 becomes 250 of 300.
        if (t < 0) t += a.cycle_ms;
        for (const TileFrame& f : a.frames) {
            if (t < f.duration_ms) {
                tile = f.tile;
                break;
            }
            t -= f.duration_ms;
        }
    }
    // A frame beyond the sheet (a sheet swapped or loaded after the frames were set) shows the
    // still tile.
    return tile < tiles ? tile : a.id;
}

int TileSet::shown_tile(int id, int64_t elapsed_ms) const {
    const Animation* a = find_animation(id);
    return a ? frame_of(*a, elapsed_ms, tile_count()) : id;
}

// Fills a table from tile id to the id shown now. It ends at the highest animated id, so callers
// must use ids past its end unchanged. No animations give an empty table.
void TileSet::shown_tiles(int64_t elapsed_ms, std::vector<int>& out) const {
    if (anims_.empty()) {
        out.clear();
        return;
    }
    // The last entry has the highest id because anims_ is sorted. If 7 is the highest, the table
    // has 8 entries.
    out.resize(size_t(anims_.back().id) + 1);
    // Each id first stands for itself, which covers the still tiles between animated ones.
    for (size_t i = 0; i < out.size(); ++i) out[i] = int(i);
    const int tiles = tile_count();
    for (const Animation& a : anims_) out[size_t(a.id)] = frame_of(a, elapsed_ms, tiles);
}

// Writes the same keys that animations_from_array reads, in id order, so the result can be fed
// back to it.
Array TileSet::animations_to_array() const {
    Array out;
    for (const Animation& a : anims_) {
        Array frames;
        for (const TileFrame& f : a.frames) {
            Dictionary d;
            d.set("tileid", f.tile);
            d.set("duration", f.duration_ms);
            frames.push_back(d);
        }
        Dictionary e;
        e.set("id", a.id);
        e.set("animation", frames);
        out.push_back(e);
    }
    return out;
}

// Replaces the whole set: old animations go first, even when the new value is nil or not a list. A
// faulty entry is logged and skipped while the rest still load, and a later valid entry for the
// same id replaces the earlier one.
void TileSet::animations_from_array(const Value& v, const std::string& owner) {
    clear_animations();
    if (v.is_nil()) return;
    if (!v.is_array()) {
        log_error(owner + ": tile_animations must be a list of {\"id\", \"animation\"}; no tile is animated");
        return;
    }
    for (const Value& entry : v.as_array()) {
        const Value id = entry.is_dict() ? entry.as_dict().get("id") : Value();
        if (!id.is_number()) {
            log_error(owner + ": a tile_animations entry has no tile id; skipped");
            continue;
        }
        const int tile = bounded_int(id);
        const Value frames = entry.as_dict().get("animation");
        if (!frames.is_array()) {
            refuse_animation(owner, tile, "is not a list of frames");
            continue;
        }
        std::vector<TileFrame> out;
        for (const Value& f : frames.as_array()) {
            const Value t = f.is_dict() ? f.as_dict().get("tileid") : Value();
            const Value d = f.is_dict() ? f.as_dict().get("duration") : Value();
            if (!t.is_number() || !d.is_number()) {
                // One bad frame drops the whole animation; the cleared list keeps the call below
                // from storing the frames read so far.
                out.clear();
                refuse_animation(owner, tile, "has a frame without a tileid and a duration");
                break;
            }
            out.push_back({bounded_int(t), bounded_int(d)});
        }
        if (!out.empty()) set_animation_frames(tile, std::move(out), owner);
    }
}

// ---- TileMap --------------------------------------------------------------------------------

// Internal processing runs the animated tiles' clock (nothing else: a map without them only adds
// to a number).
TileMap::TileMap() : tile_set(std::make_shared<TileSet>()) { set_process_internal(true); }

// The clock counts whole microseconds: no rounding error builds up however long the map runs.
void TileMap::internal_process(double dt) { elapsed_us_ += std::llround(dt * 1e6); }

// Makes the stored box include (x, y), moving the old cells to their new offsets. The caller must
// have checked both coordinates against kMaxCoord, and must compute cell indices afterwards, since
// the origin and row width can change.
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
        // With origin 0 and width 10, setting x = 10 asks for an end of 11 but gets 15, so the
        // next four columns need no new copy. The limit keeps the spare room within the allowed
        // coordinates.
        if (nx1 > ox_ + w_) nx1 = std::min(kMaxCoord + 1, std::max(nx1, ox_ + w_ + w_ / 2));
        if (ny0 < oy_) ny0 = std::max(-kMaxCoord, std::min(ny0, oy_ - h_ / 2));
        if (ny1 > oy_ + h_) ny1 = std::min(kMaxCoord + 1, std::max(ny1, oy_ + h_ + h_ / 2));
    }
    int nw = nx1 - nx0, nh = ny1 - ny0;
    std::vector<int> next(size_t(nw) * size_t(nh), kInvalidCell);
    // A wider box changes the row stride, so rows are copied one at a time. An empty map has no
    // rows and skips this.
    for (int row = 0; row < h_; ++row)
        std::memcpy(next.data() + size_t(oy_ + row - ny0) * nw + (ox_ - nx0), cells_.data() + size_t(row) * w_,
                    size_t(w_) * sizeof(int));
    cells_.swap(next);
    ox_ = nx0, oy_ = ny0, w_ = nw, h_ = nh;
}

// Drops the box with the last filled cell, so the next cell set starts a box of its own instead of
// stretching from the old place.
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
    // One value for empty keeps the used_ count right, as the tests below compare with
    // kInvalidCell alone.
    if (id < 0) id = kInvalidCell;
    if (id == kInvalidCell) {
        int lx = x - ox_, ly = y - oy_;
        // A negative offset becomes a huge unsigned number, so one comparison per axis checks both
        // ends. Erasing outside the box returns without growing it.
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

// Copies a rectangle of ids row by row into `out`, which must have room for r.w * r.h values.
// Cells outside the stored box read as kInvalidCell.
void TileMap::get_cells_rect(const Rect2i& r, int* out) const {
    if (r.empty()) return;
    for (int row = 0; row < r.h; ++row) {
        int* dst = out + size_t(row) * r.w;
        int y = r.y + row;
        if (y < oy_ || y >= oy_ + h_) {
            std::fill(dst, dst + r.w, kInvalidCell);
            continue;
        }
        // [a, b) is the stored part of this row. Asking for x = -2, width 6 from a box covering 0
        // to 2 gives a = 0 and b = 3: two empty cells, three copied, one empty.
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

// Overwrites a rectangle from row-by-row ids; negative ones erase. A rectangle reaching out of
// range is refused whole, before any cell changes.
void TileMap::set_cells_rect(const Rect2i& r, const int* ids) {
    if (r.empty()) return;
    if (r.x < -kMaxCoord || r.y < -kMaxCoord || r.x + r.w - 1 > kMaxCoord || r.y + r.h - 1 > kMaxCoord) {
        log_error("TileMap '" + get_name() + "': cell rectangle is out of range");
        return;
    }
    bool any = false;
    // Looks for one id to place, so that a pure erase does not enlarge the box.
    for (size_t i = 0, n = size_t(r.w) * r.h; i < n && !any; ++i) any = ids[i] >= 0;
    if (any) {
        // The box is a rectangle, so including two opposite corners includes everything between
        // them.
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
            // Only changes between empty and filled move the count; replacing one tile by another
            // leaves it alone.
            used_ += size_t(c == kInvalidCell && id != kInvalidCell);
            used_ -= size_t(c != kInvalidCell && id == kInvalidCell);
            c = id;
        }
    }
    shrink_if_empty();
}

// Lists cells row by row from the top, in map coordinates. It scans the whole stored box, so the
// cost follows the box's area and not the number of tiles.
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
    // Negative ids stand for empty cells; searching for them would list the gaps inside the box.
    if (id < 0) return out;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (cells_[size_t(y) * w_ + x] == id) out.push_back({x + ox_, y + oy_});
    return out;
}

// The tight bounds of the filled cells. The stored box can be larger, through spare room or erased
// edges.
Rect2i TileMap::get_used_rect() const {
    if (used_ == 0) return {};
    // Starting values are past the opposite ends, so the first filled cell sets all four.
    int x0 = w_, y0 = h_, x1 = -1, y1 = -1;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (cells_[size_t(y) * w_ + x] != kInvalidCell) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    return {x0 + ox_, y0 + oy_, x1 - x0 + 1, y1 - y0 + 1};
}

// Rounds down, not toward zero, so -1 with 16-pixel cells falls in cell -1 and not 0. A cell size
// that is not positive counts as 1, which avoids dividing by zero.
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

// Replaces all cells. A triple with a non-number is skipped whole, an out-of-range cell is logged
// by set_cell, and the last of several triples for one cell wins.
void TileMap::cells_from_array(const Array& a) {
    clear();
    if (a.size() % 3 != 0)
        log_error("TileMap '" + get_name() + "': cells wants [x, y, id] triples; the last " +
                  std::to_string(a.size() % 3) + " value(s) are ignored");
    // Stops before an incomplete triple: 8 values give two cells and leave two values unread.
    for (size_t i = 0; i + 2 < a.size(); i += 3) {
        if (!a[i].is_number() || !a[i + 1].is_number() || !a[i + 2].is_number()) {
            log_error("TileMap '" + get_name() + "': cells holds a value that is not a number; skipped");
            continue;
        }
        set_cell(int(a[i].as_int()), int(a[i + 1].as_int()), int(a[i + 2].as_int()));
    }
}

void TileMap::draw(Canvas& c) {
    // Reset before the early returns, so a map that draws nothing reports 0.
    last_drawn_ = 0;
    if (used_ == 0 || !(cell_size.x > 0) || !(cell_size.y > 0)) return;
    // Visible cells: the screen's corners brought back into map space.
    Transform2D inv = c.transform.affine_inverse();
    // All four corners are needed: under a rotation, any of them can be the extreme on an axis.
    Vector2 corners[4] = {inv.xform({0, 0}), inv.xform({double(kViewportWidth), 0}),
                          inv.xform({0, double(kViewportHeight)}),
                          inv.xform({double(kViewportWidth), double(kViewportHeight)})};
    double lx = corners[0].x, hx = lx, ly = corners[0].y, hy = ly;
    for (Vector2 p : corners)
        lx = std::min(lx, p.x), hx = std::max(hx, p.x), ly = std::min(ly, p.y), hy = std::max(hy, p.y);
    // A transform without a usable inverse can give infinities or NaN, which must not reach the
    // casts to int.
    if (!std::isfinite(lx) || !std::isfinite(hx) || !std::isfinite(ly) || !std::isfinite(hy)) return;
    // The clamp keeps the result, and the one-cell step added next, within int for a very distant
    // or zoomed-out view.
    auto cell_floor = [](double v, double s) { return std::clamp(std::floor(v / s), -1e9, 1e9); };
    // Takes one extra cell on each side, then stays inside the stored box, because the walk
    // indexes cells_ without further checks. A left edge at -5 with 16-pixel cells gives -1, then
    // -2, raised to ox_ if the box starts later.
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
    // The cell walk, instantiated twice: still sets draw ids as they are; animated ones look ids
    // up to the highest animated one in the frame's table, filled once for this frame.
    auto walk = [&](auto shown_of) {
        for (int y = cy0; y <= cy1; ++y) {
            const int* row = cells_.data() + size_t(y - oy_) * w_;
            for (int x = cx0; x <= cx1; ++x) {
                int id = row[x - ox_];
                if (id == kInvalidCell) continue;
                id = shown_of(id);
                Rect2 dst{x * cell_size.x, y * cell_size.y, cell_size.x, cell_size.y};
                // With no usable sheet, or an id past its end, the placeholder fills the cell, so
                // the mistake is visible on screen.
                if (sheet && id < count) {
                    // The same arithmetic as region(), using the column count read once before the
                    // walk.
                    int sx = id % cols, sy = id / cols;
                    Rect2 src{tile_set->margin + sx * (ts.x + tile_set->separation),
                              tile_set->margin + sy * (ts.y + tile_set->separation), ts.x, ts.y};
                    // A tile taller or wider than its cell hangs over the cell's top-left corner downward.
                    dst.size = ts;
                    // Lines up the bottom edges: a tile 32 high on a cell 16 high moves by -16 and
                    // rises above its cell, while extra width runs to the right.
                    dst.position.y += cell_size.y - ts.y;
                    c.draw_rect_region(dst, sheet, src, white, false, false);
                } else {
                    c.draw_rect_region(dst, &ph, ph_src, white, false, false);
                }
                ++last_drawn_;
            }
        }
    };
    if (!tile_set->has_animations()) {
        walk([](int id) { return id; });
        return;
    }
    // shown_ is a member so its storage is reused from one draw to the next. One reading of the
    // clock serves the whole walk, so equal ids show the same frame.
    tile_set->shown_tiles(elapsed_ms(), shown_);
    const int* shown = shown_.data();
    const auto shown_n = unsigned(shown_.size());
    walk([shown, shown_n](int id) { return unsigned(id) < shown_n ? shown[id] : id; });
}

MIR_REGISTER_ENGINE(TileMap, "TileMap") {
    c.property("cell_size", &TileMap::cell_size);
    // This and the other tile properties edit the TileSet in place, so whoever shares that set
    // sees the change too.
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
    // Ids and frames are checked against the sheet and tile sizes as they are when this is set.
    // Before a sheet is loaded, frame tiles have no upper check and frame_of falls back to the
    // still tile if needed.
    c.property(
        "tile_animations", [](const TileMap& m) { return Value(m.tile_set->animations_to_array()); },
        [](TileMap& m, const Value& v) { m.tile_set->animations_from_array(v, "TileMap '" + m.get_name() + "'"); },
        Value::Type::Array);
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
    // Called without an argument it searches for -1, which gives an empty list.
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
