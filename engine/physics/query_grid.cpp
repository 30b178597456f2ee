#include "engine/physics/query_grid.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_server.h"

namespace mir::physics_detail {

void QueryGrid::touch(PhysicsBody* b) {
    if (b->grid_touched) return;
    b->grid_touched = true;
    touched_.push_back(b);
}

void QueryGrid::remove(PhysicsBody* b) {
    drop_entries(b);
    if (b->grid_touched) {
        touched_.erase(std::remove(touched_.begin(), touched_.end(), b), touched_.end());
        b->grid_touched = false;
    }
}

void QueryGrid::unlink(int e) {
    Entry& en = entries_[size_t(e)];
    auto drop = [e](std::vector<int>& v) {
        auto it = std::find(v.begin(), v.end(), e);
        if (it != v.end()) {
            *it = v.back();
            v.pop_back();
        }
    };
    if (en.large) {
        drop(large_);
        return;
    }
    for (int x = en.x0; x <= en.x1; ++x)
        for (int y = en.y0; y <= en.y1; ++y) {
            auto it = cells_.find(cell_key(x, y));
            if (it != cells_.end()) drop(it->second);
        }
}

void QueryGrid::cells_of(const b2AABB& box, int& x0, int& y0, int& x1, int& y1) {
    // Clamped so that a body far out (or a huge shape) cannot overflow the cell numbers.
    auto cell = [](float v) { return int(std::floor(std::clamp(v / kCell, -1e6f, 1e6f))); };
    x0 = cell(box.lowerBound.x);
    y0 = cell(box.lowerBound.y);
    x1 = cell(box.upperBound.x);
    y1 = cell(box.upperBound.y);
}

void QueryGrid::link(int e) {
    Entry& en = entries_[size_t(e)];
    cells_of(en.box, en.x0, en.y0, en.x1, en.y1);
    en.large = int64_t(en.x1 - en.x0 + 1) * int64_t(en.y1 - en.y0 + 1) > kMaxCells;
    if (en.large) {
        large_.push_back(e);
        return;
    }
    for (int x = en.x0; x <= en.x1; ++x)
        for (int y = en.y0; y <= en.y1; ++y) cells_[cell_key(x, y)].push_back(e);
}

void QueryGrid::drop_entries(PhysicsBody* b) {
    for (int e : b->grid_entries) {
        unlink(e);
        entries_[size_t(e)].fixture = nullptr;
        free_.push_back(e);
    }
    b->grid_entries.clear();
}

bool QueryGrid::same_fixtures(const PhysicsBody* b) const {
    size_t i = 0;
    for (b2Fixture* f = b->body->GetFixtureList(); f; f = f->GetNext())
        for (int c = 0; c < f->GetShape()->GetChildCount(); ++c, ++i)
            if (i >= b->grid_entries.size() || entries_[size_t(b->grid_entries[i])].fixture != f ||
                entries_[size_t(b->grid_entries[i])].child != c)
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
            } else {
                e = free_.back();
                free_.pop_back();
            }
            Entry& en = entries_[size_t(e)];
            en.fixture = f;
            en.body = b;
            en.sensor = f->IsSensor();
            en.child = c;
            en.body_id = b->id;
            en.fixture_no = fixture_no;
            f->GetShape()->ComputeAABB(&en.box, xf, c);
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
        if (!en.large && x0 == en.x0 && y0 == en.y0 && x1 == en.x1 && y1 == en.y1) {
            en.box = box;  // same cells: only the bounds change
            continue;
        }
        unlink(e);
        en.box = box;
        link(e);
    }
}

void QueryGrid::refresh() {
    for (PhysicsBody* b : touched_) {
        b->grid_touched = false;
        if (!b->body) continue;
        const b2Transform& xf = b->body->GetTransform();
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

void QueryGrid::query(const b2AABB& box, std::vector<Candidate>& out, const QueryFilter& filter) {
    out.clear();
    refresh();
    if (++stamp_ == 0) {
        for (Entry& en : entries_) en.stamp = 0;
        stamp_ = 1;
    }
    found_.clear();
    auto consider = [&](int e) {
        Entry& en = entries_[size_t(e)];
        if (en.stamp == stamp_) return;
        en.stamp = stamp_;
        if (!b2TestOverlap(en.box, box) || !(en.sensor ? filter.sensors : filter.solids)) return;
        if (filter.by_layers &&
            !PhysicsServer::layers_meet(filter.layer, filter.mask, en.body->layer, en.body->mask))
            return;
        found_.push_back(e);
    };
    for (int e : large_) consider(e);
    if (box.lowerBound.x <= box.upperBound.x && box.lowerBound.y <= box.upperBound.y) {
        int x0, y0, x1, y1;
        cells_of(box, x0, y0, x1, y1);
        if (int64_t(x1 - x0 + 1) * int64_t(y1 - y0 + 1) > int64_t(cells_.size())) {
            // A box wider than the occupied cells: walk those instead.
            for (auto& [key, list] : cells_) {
                const int cx = int(int32_t(uint32_t(key >> 32))), cy = int(int32_t(uint32_t(key)));
                if (cx < x0 || cx > x1 || cy < y0 || cy > y1) continue;
                for (int e : list) consider(e);
            }
        } else {
            for (int x = x0; x <= x1; ++x)
                for (int y = y0; y <= y1; ++y) {
                    auto it = cells_.find(cell_key(x, y));
                    if (it == cells_.end()) continue;
                    for (int e : it->second) consider(e);
                }
        }
    }
    std::sort(found_.begin(), found_.end(), [&](int a, int b) {
        const Entry &p = entries_[size_t(a)], &q = entries_[size_t(b)];
        if (p.body_id != q.body_id) return p.body_id > q.body_id;
        if (p.fixture_no != q.fixture_no) return p.fixture_no < q.fixture_no;
        return p.child < q.child;
    });
    for (int e : found_) out.push_back({entries_[size_t(e)].fixture, entries_[size_t(e)].child});
}

}  // namespace mir::physics_detail
