// TileMap: a grid of tile ids drawn from a tile set, editable from code.
//
// Cells are addressed by integer map coordinates (x to the right, y down); -1 (kInvalidCell)
// means "no tile". Storage is one dense int array over the used rectangle, grown on demand, so
// get_cell / set_cell are O(1) and whole-grid reads and writes (`get_cells_rect`,
// `set_cells_rect`) are plain row copies.
//
// Coordinates: map_to_world(cell) is the top-left of the cell in the map's local space
// (cell x cell_size); world_to_map floors. The "world" in these names is the TileMap's local
// space (as the callers expect); use to_local / to_global to cross to the canvas.
//
// TileSet: tiles cut from one sprite sheet, row-major: id = row * columns + column, each
// `tile_size` pixels, with an optional `separation` and `margin`. An id beyond the sheet, a
// missing sheet or an unknown id draws the magenta placeholder box in its cell (one line is
// printed for a missing sheet, by the texture loader).
//
// Animated tiles: a tile id of the set may carry frames (a sheet tile id and a duration in ms
// each, shown in turn, looping). Every cell holding that id shows the frame of its map's own
// clock (`elapsed_ms`, advanced each tick while the map is in the tree and not paused), so all
// such cells move together. `keep_first_frame(id)` freezes the tile on its first frame; an empty
// frame list makes it still again. Refused, with one line naming the tile, leaving the tile
// still: frames that are not a list of (tile, duration), a duration of 0 ms or less, a frame
// tile that is not in the sheet (checked when the sheet is loaded; a frame beyond the sheet at
// draw time shows the still tile). A map with no animated tile draws exactly as before.
//
// Scene files set "tile_set" (sheet path), "tile_size", "cell_size" and "cells": a flat array
// [x0, y0, id0, x1, y1, id1, ...]; "tile_animations" holds the animated tiles in the level
// editor's own form, [{"id": 19, "animation": [{"tileid": 19, "duration": 120}, ...]}, ...]
// (the level map loader passes a tileset's animations on this way).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/value_util.h"
#include "engine/scene/node2d.h"

namespace mir {

struct Vector2i {
    int x = 0, y = 0;
    bool operator==(const Vector2i&) const = default;
};

struct Rect2i {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Rect2i&) const = default;
    bool empty() const { return w <= 0 || h <= 0; }
    bool has(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

// One picture of an animated tile: the sheet's tile `tile` for `duration_ms`.
struct TileFrame {
    int tile = 0;
    int duration_ms = 0;
    bool operator==(const TileFrame&) const = default;
};

class TileSet {
public:
    void set_texture(const std::string& content_path) { texture_.set(content_path); }
    void set_texture(TexturePtr t) { texture_.set(std::move(t)); }
    const std::string& texture_path() const { return texture_.path; }
    const Texture* texture() const { return texture_.get(); }

    Vector2 tile_size{16, 16};
    int separation = 0;
    int margin = 0;

    // Tiles in the sheet (columns x rows); 0 when the sheet is missing.
    int columns() const;
    int rows() const;
    int tile_count() const { return columns() * rows(); }
    bool has_tile(int id) const { return id >= 0 && id < tile_count(); }
    // Source rectangle of `id` in sheet pixels (empty for an unknown id).
    Rect2 region(int id) const;

    // ---- animated tiles ----
    // Sets the frames of tile `id` (empty: still). Bad frames are refused with one line naming
    // `owner` and the tile, and leave the tile still; returns whether they were taken.
    bool set_animation_frames(int id, std::vector<TileFrame> frames, const std::string& owner = "TileSet");
    // The frames of `id` (empty when it is still).
    const std::vector<TileFrame>& animation_frames(int id) const;
    // Freezes tile `id` on its first frame (nothing for a still tile).
    void keep_first_frame(int id);
    void clear_animations() { anims_.clear(); }
    bool has_animations() const { return !anims_.empty(); }
    // The sheet tile shown for `id` at `elapsed_ms` of its map's clock (`id` itself when still,
    // or when the frame's tile is not in the sheet).
    int shown_tile(int id, int64_t elapsed_ms) const;
    // `out[id]` = shown_tile(id, elapsed_ms) for every id up to the highest animated one.
    void shown_tiles(int64_t elapsed_ms, std::vector<int>& out) const;

    // The animations as scene values (the "tile_animations" form) and back; `owner` names the
    // map in messages.
    Array animations_to_array() const;
    void animations_from_array(const Value& v, const std::string& owner);

private:
    struct Animation {
        int id = 0;
        std::vector<TileFrame> frames;
        int64_t cycle_ms = 0;
    };
    const Animation* find_animation(int id) const;
    int frame_of(const Animation& a, int64_t elapsed_ms, int tiles) const;
    TextureSlot texture_;
    std::vector<Animation> anims_;  // sorted by id
};

class TileMap : public Node2D {
    MIR_CLASS(TileMap, Node2D)
public:
    static constexpr int kInvalidCell = -1;
    // Cells further than this from the origin are refused (keeps the dense grid bounded).
    static constexpr int kMaxCoord = 1 << 15;

    TileMap();

    Vector2 cell_size{16, 16};
    std::shared_ptr<TileSet> tile_set;  // never null

    // ---- cells ----
    int get_cell(int x, int y) const {
        int lx = x - ox_, ly = y - oy_;
        if (unsigned(lx) >= unsigned(w_) || unsigned(ly) >= unsigned(h_)) return kInvalidCell;
        return cells_[size_t(ly) * size_t(w_) + size_t(lx)];
    }
    int get_cellv(Vector2 p) const { return get_cell(int(std::floor(p.x)), int(std::floor(p.y))); }
    // id -1 erases; coordinates beyond kMaxCoord are refused with a message.
    void set_cell(int x, int y, int id);
    void set_cellv(Vector2 p, int id) { set_cell(int(std::floor(p.x)), int(std::floor(p.y)), id); }
    void clear();

    // Whole-grid access: `r` in map coordinates, row-major, -1 outside the used area.
    std::vector<int> get_cells_rect(const Rect2i& r) const;
    void get_cells_rect(const Rect2i& r, int* out) const;
    // Writes r.w x r.h ids (row-major); -1 erases.
    void set_cells_rect(const Rect2i& r, const int* ids);

    // Used cells in row-major order (top row first, left to right).
    std::vector<Vector2i> get_used_cells() const;
    std::vector<Vector2i> get_used_cells_by_id(int id) const;
    size_t used_cell_count() const { return used_; }
    // Smallest rectangle holding every used cell (empty when none).
    Rect2i get_used_rect() const;

    // ---- coordinates ----
    Vector2 map_to_world(Vector2 cell) const { return {cell.x * cell_size.x, cell.y * cell_size.y}; }
    Vector2 world_to_map(Vector2 local) const;

    void set_tile_set_texture(const std::string& path) { tile_set->set_texture(path); }
    // Cells as a flat [x, y, id, ...] array (scene files).
    Array cells_to_array() const;
    void cells_from_array(const Array& a);

    void draw(Canvas& c) override;
    // Cells drawn by the last draw call (the rest were off screen).
    size_t last_drawn_cells() const { return last_drawn_; }

    // The map's clock for animated tiles, and the sheet tile its cells holding `id` show now.
    int64_t elapsed_ms() const { return elapsed_us_ / 1000; }
    void set_elapsed_ms(int64_t ms) { elapsed_us_ = ms * 1000; }
    int shown_tile(int id) const { return tile_set->shown_tile(id, elapsed_ms()); }
    void internal_process(double dt) override;

private:
    void grow_to(int x, int y);
    void shrink_if_empty();
    std::vector<int> cells_;
    int ox_ = 0, oy_ = 0, w_ = 0, h_ = 0;
    size_t used_ = 0;
    size_t last_drawn_ = 0;
    int64_t elapsed_us_ = 0;
    std::vector<int> shown_;  // drawn tile by id this frame (animated sets only)
};

}  // namespace mir
