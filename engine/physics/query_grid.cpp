/*
 * A spatial hash over the bounds of the bodies' fixture children, which answers which of them
 * overlap a box, in a repeatable order. Changes are lazy: touch and touch_moved only list a body,
 * and refresh, run at the start of each read, brings its entries up to date. An entry sits in each
 * cell its bounds cover, grouped there by sensor flag, layer and mask, or in one separate list
 * when it covers too many cells. Cells are found through an open-addressing table whose slots hold
 * indices into the cell array. A body has to go through remove before it is freed, since the list
 * of touched bodies holds plain pointers.
 */
#include "engine/physics/query_grid.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/physics/physics_server.h"

namespace mir::physics_detail {

namespace {

// The table uses only the low bits of the hash, while a key has x in its upper half. The shifts
// fold the upper half down, so that cells differing only in x don't all share a home slot.
size_t mix(uint64_t k) {
    k ^= k >> 33;
    k *= 0xff51afd7ed558ccdULL;
    k ^= k >> 33;
    return size_t(k);
}

}  // namespace

// Called for every query and moved entry: kept inline.
[[gnu::always_inline]] inline void QueryGrid::cells_of(const b2AABB& box, int& x0, int& y0, int& x1, int& y1) {
    // Clamped so that a body far out (or a huge shape) cannot overflow the cell numbers. Within
    // that range a float truncated and stepped down where it was negative is its floor, exactly,
    // without a call into the maths library.
    auto cell = [](float v) {
        const float c = std::clamp(v / kCell, -1e6f, 1e6f);
        // The cast truncates towards zero, so -2.5 gives -2, which is above -2.5 and steps down to
        // -3; -3.0 gives -3 and stays.
        const int i = int(c);
        return float(i) > c ? i - 1 : i;
    };
    x0 = cell(box.lowerBound.x);
    y0 = cell(box.lowerBound.y);
    x1 = cell(box.upperBound.x);
    y1 = cell(box.upperBound.y);
}

void QueryGrid::touch(PhysicsBody* b) {
    // The flag keeps a body in the list once, however often it changes between two reads.
    if (b->grid_touched) return;
    b->grid_touched = true;
    touched_.push_back(b);
}

// Compares with the transform that refresh last stored, so it notices motion only: a change of
// fixtures or layers needs touch itself. The body must have its b2Body.
void QueryGrid::touch_moved(PhysicsBody* b) {
    const b2Transform& xf = b->body->GetTransform();
    const float now[4] = {xf.p.x, xf.p.y, xf.q.s, xf.q.c};
    // Bit for bit: the bounds worked out from it would come out the same.
    for (int i = 0; i < 4; ++i)
        if (std::bit_cast<uint32_t>(now[i]) != std::bit_cast<uint32_t>(b->grid_xf[i])) {
            touch(b);
            return;
        }
}

void QueryGrid::remove(PhysicsBody* b) {
    drop_entries(b);
    if (b->grid_touched) {
        touched_.erase(std::remove(touched_.begin(), touched_.end(), b), touched_.end());
        b->grid_touched = false;
    }
}

// Looks up without creating, unlike cell(). The probe ends because the table is kept at most half
// full, so an empty slot always turns up.
const QueryGrid::Cell* QueryGrid::find_cell(int x, int y) const {
    if (slots_.empty()) return nullptr;
    const uint64_t key = cell_key(x, y);
    const size_t mask = slots_.size() - 1;
    for (size_t i = mix(key) & mask;; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        if (s.cell < 0) return nullptr;
        if (s.key == key) return &cells_[size_t(s.cell)];
    }
}

void QueryGrid::grow_table() {
    std::vector<Slot> old = std::move(slots_);
    // The size starts at 64 and doubles, so it stays a power of two and size - 1 works as a mask.
    // Homes depend on that mask, so each used slot is placed again; the cell indices in them don't
    // change.
    slots_.assign(old.empty() ? 64 : old.size() * 2, Slot());
    const size_t mask = slots_.size() - 1;
    for (const Slot& s : old) {
        if (s.cell < 0) continue;
        size_t i = mix(s.key) & mask;
        while (slots_[i].cell >= 0) i = (i + 1) & mask;
        slots_[i] = s;
    }
}

QueryGrid::Cell& QueryGrid::cell(int x, int y) {
    // Grown before probing, as growing moves the slots. With 64 slots, a call with 31 cells in use
    // still fits (32 * 2 = 64), and one with 32 in use doubles the table to 128.
    if ((cells_in_use() + 1) * 2 > slots_.size()) grow_table();
    const uint64_t key = cell_key(x, y);
    const size_t mask = slots_.size() - 1;
    size_t i = mix(key) & mask;
    for (; slots_[i].cell >= 0; i = (i + 1) & mask)
        if (slots_[i].key == key) return cells_[size_t(slots_[i].cell)];
    int made;
    if (free_cells_.empty()) {
        made = int(cells_.size());
        cells_.emplace_back();
    } else {
        // A reused cell keeps its old groups, whose lists are all empty because it was freed when
        // its entry count reached 0.
        made = free_cells_.back();
        free_cells_.pop_back();
    }
    slots_[i] = {key, made};
    Cell& c = cells_[size_t(made)];
    c.key = key;
    return c;
}

// The cell must be in the table, as the search for its slot ends nowhere else. An empty slot's key
// means nothing, so the search checks its cell index too.
void QueryGrid::free_cell(const Cell& c) {
    const size_t mask = slots_.size() - 1;
    size_t i = mix(c.key) & mask;
    while (slots_[i].key != c.key || slots_[i].cell < 0) i = (i + 1) & mask;
    free_cells_.push_back(slots_[i].cell);
    // Linear probing without tombstones: the slots after the hole that would no longer be found
    // from their home slot move back into it, one by one.
    for (size_t j = (i + 1) & mask; slots_[j].cell >= 0; j = (j + 1) & mask) {
        const size_t home = mix(slots_[j].key) & mask;
        // Stays when its home lies cyclically within (i, j].
        const bool stays = i <= j ? (home > i && home <= j) : (home > i || home <= j);
        // With the hole at 5 and j at 7, a key with home 6 stays, as its probe never crosses the
        // hole, while one with home 5 moves to 5 and leaves the hole at 7. Across the end of 64
        // slots, with the hole at 62 and j at 1, homes 63, 0 and 1 stay.
        if (stays) continue;
        slots_[i] = slots_[j];
        i = j;
    }
    slots_[i] = Slot();
}

// Finds the group by the entry's stored sensor flag, layer and mask, making it if there is none.
// These must not change while the entry is linked, or unlink would look in the wrong group.
std::vector<int>& QueryGrid::Cell::list_of(const Entry& en) {
    for (Group& g : groups)
        if (g.sensor == en.sensor && g.layer == en.layer && g.mask == en.mask) return g.list;
    Group& g = groups.emplace_back();
    g.sensor = en.sensor;
    g.layer = en.layer;
    g.mask = en.mask;
    return g.list;
}

// Works from the cell range and flags stored by link, not from the current bounds, so it must run
// before any of them is overwritten.
void QueryGrid::unlink(int e) {
    Entry& en = entries_[size_t(e)];
    if (en.large) {
        auto it = std::find(large_.begin(), large_.end(), e);
        if (it != large_.end()) {
            *it = large_.back();
            // Order is given up here for a cheap removal; query sorts whenever there are large
            // entries.
            large_.pop_back();
        }
        return;
    }
    for (int x = en.x0; x <= en.x1; ++x)
        for (int y = en.y0; y <= en.y1; ++y) {
            Cell& c = cell(x, y);
            auto& list = c.list_of(en);
            auto it = std::find(list.begin(), list.end(), e);
            if (it == list.end()) continue;
            list.erase(it);  // keeps the order
            if (--c.entries == 0) free_cell(c);
        }
}

void QueryGrid::link(int e) {
    Entry& en = entries_[size_t(e)];
    cells_of(boxes_[size_t(e)], en.x0, en.y0, en.x1, en.y1);
    // Counted in 64 bits: the clamped cell numbers allow about 2,000,001 cells a side, whose
    // square overflows an int.
    en.large = int64_t(en.x1 - en.x0 + 1) * int64_t(en.y1 - en.y0 + 1) > kMaxCells;
    if (en.large) {
        large_.push_back(e);
        return;
    }
    const Order order = en.order;
    for (int x = en.x0; x <= en.x1; ++x)
        for (int y = en.y0; y <= en.y1; ++y) {
            Cell& c = cell(x, y);
            ++c.entries;
            auto& list = c.list_of(en);
            // Each list stays sorted by candidate order, which lets a query that meets a single
            // group skip its sort.
            auto at = std::lower_bound(list.begin(), list.end(), order, [this](int i, const Order& o) {
                return entries_[size_t(i)].order.before(o);
            });
            list.insert(at, e);
        }
}

// Reads only what the entries stored, so it also works once the body's fixtures have been
// destroyed. The entry numbers are kept for reuse by add_entries.
void QueryGrid::drop_entries(PhysicsBody* b) {
    for (int e : b->grid_entries) {
        unlink(e);
        entries_[size_t(e)].fixture = nullptr;
        free_.push_back(e);
    }
    b->grid_entries.clear();
}

// Walks fixtures and children in the order add_entries stored them. The last comparison catches
// entries left over when fixtures at the end of the list are gone.
bool QueryGrid::same_fixtures(const PhysicsBody* b) const {
    size_t i = 0;
    for (b2Fixture* f = b->body->GetFixtureList(); f; f = f->GetNext())
        for (int c = 0; c < f->GetShape()->GetChildCount(); ++c, ++i)
            if (i >= b->grid_entries.size() || entries_[size_t(b->grid_entries[i])].fixture != f ||
                entries_[size_t(b->grid_entries[i])].child != c ||
                entries_[size_t(b->grid_entries[i])].sensor != f->IsSensor())
                return false;
    return i == b->grid_entries.size();
}

void QueryGrid::add_entries(PhysicsBody* b, const b2Transform& xf) {
    uint32_t fixture_no = 0;
    for (b2Fixture* f = b->body->GetFixtureList(); f; f = f->GetNext(), ++fixture_no)
        for (int c = 0; c < f->GetShape()->GetChildCount(); ++c) {
            int e;
            if (free_.empty()) {
                e = int(entries_.size());
                entries_.emplace_back();
                boxes_.emplace_back();
                // Entries, bounds and stamps share one index and grow together. Stamp 0 means not
                // yet met, as a query never uses 0.
                stamps_.push_back(0);
            } else {
                e = free_.back();
                free_.pop_back();
            }
            Entry& en = entries_[size_t(e)];
            en.fixture = f;
            en.child = c;
            en.sensor = f->IsSensor();
            en.layer = b->layer;
            en.mask = b->mask;
            // The second number sorts by fixture, then child: fixture 1, child 0 comes after every
            // child of fixture 0.
            en.order = {b->id, (uint64_t(fixture_no) << 32) | uint32_t(c)};
            f->GetShape()->ComputeAABB(&boxes_[size_t(e)], xf, c);
            link(e);
            b->grid_entries.push_back(e);
        }
}

void QueryGrid::move_entries(PhysicsBody* b, const b2Transform& xf) {
    for (int e : b->grid_entries) {
        Entry& en = entries_[size_t(e)];
        b2AABB box;
        en.fixture->GetShape()->ComputeAABB(&box, xf, en.child);
        int x0, y0, x1, y1;
        cells_of(box, x0, y0, x1, y1);
        // A layer or mask change forces a relink even within the same cells, because the groups
        // are keyed by them.
        if (!en.large && x0 == en.x0 && y0 == en.y0 && x1 == en.x1 && y1 == en.y1 && en.layer == b->layer &&
            en.mask == b->mask) {
            boxes_[size_t(e)] = box;  // same cells and layers: only the bounds change
            continue;
        }
        unlink(e);
        boxes_[size_t(e)] = box;
        en.layer = b->layer;
        en.mask = b->mask;
        link(e);
    }
}

void QueryGrid::refresh() {
    for (PhysicsBody* b : touched_) {
        b->grid_touched = false;
        if (!b->body) continue;
        const b2Transform& xf = b->body->GetTransform();
        // Recorded for touch_moved, which compares later transforms with the one these bounds come
        // from.
        b->grid_xf[0] = xf.p.x;
        b->grid_xf[1] = xf.p.y;
        b->grid_xf[2] = xf.q.s;
        b->grid_xf[3] = xf.q.c;
        // Re-read in place while the fixtures are the same ones (a move); anew otherwise.
        if (same_fixtures(b)) {
            move_entries(b, xf);
        } else {
            drop_entries(b);
            add_entries(b, xf);
        }
    }
    touched_.clear();
}

bool QueryGrid::bounds_of(PhysicsBody* b, b2AABB& out) {
    refresh();
    if (b->grid_entries.empty()) return false;
    out = boxes_[size_t(b->grid_entries[0])];
    for (size_t i = 1; i < b->grid_entries.size(); ++i) out.Combine(boxes_[size_t(b->grid_entries[i])]);
    return true;
}

// i counts children across all fixtures: after a fixture with one child, i = 2 is the second child
// of the next. A later refresh may rewrite the bounds pointed to, so read them before changing
// bodies.
const b2AABB* QueryGrid::child_bounds(PhysicsBody* b, size_t i) {
    refresh();
    return i < b->grid_entries.size() ? &boxes_[size_t(b->grid_entries[i])] : nullptr;
}

void QueryGrid::query(const b2AABB& box, std::vector<Candidate>& out, bool sensors, uint32_t layer, uint32_t mask) {
    out.clear();
    refresh();
    // Each entry is found at most once: room for all of them, filled without growing.
    if (found_.size() < entries_.size()) found_.resize(entries_.size());
    size_t found = 0;
    // Entries of this kind and these layers are the query's to meet.
    auto wanted = [&](bool sensor, uint32_t their_layer, uint32_t their_mask) {
        return (sensors || !sensor) && PhysicsServer::layers_meet(layer, mask, their_layer, their_mask);
    };
    // The groups this query meets, each walked for the entries whose bounds overlap.
    int groups_hit = 0;
    auto walk = [&](const Cell& c, auto&& take) {
        for (const Group& g : c.groups) {
            if (!wanted(g.sensor, g.layer, g.mask)) continue;
            const size_t before = found;
            for (int e : g.list)
                if (take(e) && b2TestOverlap(boxes_[size_t(e)], box)) found_[found++] = {entries_[size_t(e)].order, e};
            // Only groups that yielded something count. Two sorted runs such as 1, 4 and 2, 3 need
            // merging; one doesn't.
            if (found > before) ++groups_hit;
        }
    };
    // An inverted or NaN box fails here and keeps the empty range below, so no cell is visited and
    // no NaN reaches the integer cast in cells_of.
    const bool valid = box.lowerBound.x <= box.upperBound.x && box.lowerBound.y <= box.upperBound.y;
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    if (valid) cells_of(box, x0, y0, x1, y1);
    if (large_.empty() && valid && x0 == x1 && y0 == y1) {
        // One cell holds each entry once.
        if (const Cell* c = find_cell(x0, y0)) walk(*c, [](int) { return true; });
    } else {
        // A new stamp marks all entries as unmet without clearing the array. When the counter
        // wraps to 0 the old stamps are wiped, or one from long ago could pass for the current
        // query's.
        if (++stamp_ == 0) {
            std::fill(stamps_.begin(), stamps_.end(), 0);
            stamp_ = 1;
        }
        auto first_time = [&](int e) {
            if (stamps_[size_t(e)] == stamp_) return false;
            stamps_[size_t(e)] = stamp_;
            return true;
        };
        // Large entries are in no cell, so they can't be met twice and need no stamp.
        for (int e : large_) {
            const Entry& en = entries_[size_t(e)];
            if (!wanted(en.sensor, en.layer, en.mask)) continue;
            if (b2TestOverlap(boxes_[size_t(e)], box)) found_[found++] = {en.order, e};
        }
        groups_hit = 2;  // several cells: sorted below
        if (valid) {
            if (int64_t(x1 - x0 + 1) * int64_t(y1 - y0 + 1) > int64_t(cells_in_use())) {
                // A box wider than the cells in use: walk those instead.
                for (const Slot& s : slots_) {
                    if (s.cell < 0) continue;
                    // x is the key's upper half and y its lower; going through int32_t brings back
                    // the sign, so 0xFFFFFFFF reads as -1.
                    const int cx = int(int32_t(uint32_t(s.key >> 32))), cy = int(int32_t(uint32_t(s.key)));
                    if (cx < x0 || cx > x1 || cy < y0 || cy > y1) continue;
                    walk(cells_[size_t(s.cell)], first_time);
                }
            } else {
                for (int x = x0; x <= x1; ++x)
                    for (int y = y0; y <= y1; ++y)
                        if (const Cell* c = find_cell(x, y)) walk(*c, first_time);
            }
        }
    }
    // A single group's entries are already in candidate order.
    const auto first = found_.begin(), last = found_.begin() + std::ptrdiff_t(found);
    if (groups_hit > 1)
        std::sort(first, last, [](const Found& p, const Found& q) { return p.order.before(q.order); });
    for (auto f = first; f != last; ++f)
        out.push_back({entries_[size_t(f->e)].fixture, entries_[size_t(f->e)].child, boxes_[size_t(f->e)]});
}

}  // namespace mir::physics_detail
