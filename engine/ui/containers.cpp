/*
 * Turns the minimum sizes and size flags of child controls into rectangles. A layout pass enters
 * at layout_children, which runs the virtual sort_children and then emits the signal. Each
 * sort_children first measures the children, then shares out the spare room, and finally writes a
 * rectangle to each child. The get_minimum_size overrides use the same measurements in the other
 * direction, so a nested container reports to its parent the room its own children need. Box and
 * grid slots go through fit_child_in_rect, while the centring container sets rectangles itself.
 */
#include "engine/ui/containers.h"

#include <algorithm>
#include <cmath>

#include "engine/render/value_util.h"

namespace mir {

Container::Container() { mouse_filter = MouseFilter::Pass; }
Container::Container(std::string name) : Control(std::move(name)) { mouse_filter = MouseFilter::Pass; }

void Container::fit_child_in_rect(Control* c, const Rect2& r) {
    if (!c) return;
    Vector2 min = c->get_combined_minimum_size();
    Rect2 out = r;
    // Works on one axis at a time. Without Fill the length drops to the minimum and the leftover
    // room decides the start: a slot of 100 with a minimum of 31 leaves 69, so ShrinkCenter moves
    // the child by 34 and ShrinkEnd by 69. ShrinkEnd wins if both bits are set.
    auto fit = [](int flags, double min_len, double& pos, double& len) {
        if (flags & SizeFlags::Fill) return;
        double room = len - min_len;
        if (flags & SizeFlags::ShrinkEnd) pos += room;
        else if (flags & SizeFlags::ShrinkCenter) pos += std::floor(room / 2);
        len = min_len;
    };
    fit(c->size_flags_horizontal, min.x, out.position.x, out.size.x);
    fit(c->size_flags_vertical, min.y, out.position.y, out.size.y);
    // The anchors must be zeroed before set_rect, which computes margins against the current
    // anchors. With all four at 0 the margins are simply the edges of the rectangle, and the child
    // no longer depends on the parent's size.
    for (int i = 0; i < 4; ++i) c->set_anchor(Side(i), 0, true);
    c->set_rect(out);
}

std::vector<Control*> Container::sorted_children() const {
    std::vector<Control*> out;
    sorted_children(out);
    return out;
}

void Container::sorted_children(std::vector<Control*>& out) const {
    // Clearing keeps the vector's capacity, which is what lets BoxContainer reuse one list from
    // pass to pass.
    out.clear();
    for_each_sorted_child([&](Control* c) { out.push_back(c); });
}

// The signal comes after sort_children, so a handler sees children already placed and may move
// them again. In a plain Container sort_children does nothing, and a handler can do the whole
// placement with fit_child_in_rect.
void Container::layout_children() {
    sort_children();
    emit_signal("sort_children");
}

// ---- BoxContainer ---------------------------------------------------------------------------

int BoxContainer::get_separation() const { return separation >= 0 ? separation : ui_theme().separation; }

// Lengths add up along the box and the largest child decides the other axis. Three children 20, 30
// and 10 long with a separation of 4 need 60 + 8 = 68. The count check keeps the unsigned count -
// 1 from wrapping when there are no children.
Vector2 BoxContainer::get_minimum_size() const {
    double along = 0, cross = 0;
    size_t count = 0;
    for_each_sorted_child([&](Control* c) {
        Vector2 m = c->get_combined_minimum_size();
        along += vertical_ ? m.y : m.x;
        cross = std::max(cross, vertical_ ? m.x : m.y);
        ++count;
    });
    if (count > 0) along += double(get_separation()) * double(count - 1);
    return vertical_ ? Vector2{cross, along} : Vector2{along, cross};
}

void BoxContainer::sort_children() {
    std::vector<Control*>& kids = kids_;
    sorted_children(kids);
    // Past this point n is at least 1, which the unsigned n - 1 below relies on.
    if (kids.empty()) return;
    const Vector2 size = get_size();
    const double avail = vertical_ ? size.y : size.x;
    const double cross = vertical_ ? size.x : size.y;
    const double sep = get_separation();
    const size_t n = kids.size();

    std::vector<double>& mins = mins_;
    std::vector<double>& lens = lens_;
    std::vector<uint8_t>& expand = expand_;
    mins.assign(n, 0);
    lens.assign(n, 0);
    expand.assign(n, 0);
    // total_min covers every child and is compared with the available length for alignment. fixed
    // covers only the children that do not expand, so avail - fixed is what the expanding ones
    // divide.
    double total_min = sep * double(n - 1), fixed = sep * double(n - 1);
    for (size_t i = 0; i < n; ++i) {
        Vector2 m = kids[i]->get_combined_minimum_size();
        mins[i] = vertical_ ? m.y : m.x;
        lens[i] = mins[i];
        total_min += mins[i];
        int flags = vertical_ ? kids[i]->size_flags_vertical : kids[i]->size_flags_horizontal;
        // Stored as exactly 0 or 1, because the search below looks for the value 1 and not for any
        // non-zero flag.
        expand[i] = (flags & SizeFlags::Expand) != 0;
        if (!expand[i]) fixed += mins[i];
    }
    // Expanding children share what the others leave by ratio; one whose share is below its
    // minimum keeps its minimum and leaves the pool, and the rest share again.
    bool any_expand = std::find(expand.begin(), expand.end(), uint8_t{1}) != expand.end();
    if (any_expand) {
        std::vector<uint8_t>& pool = pool_;
        pool = expand;
        double stretch = avail - fixed;
        // With 300 to share, equal ratios and minimums of 200 and 10, both shares are 150. The
        // first child is too small at that, so it takes 200 and leaves the pool, and the second
        // then gets 100. Each restart removes one child, so the loop ends.
        for (bool changed = true; changed;) {
            changed = false;
            double ratio_total = 0;
            for (size_t i = 0; i < n; ++i)
                if (pool[i]) ratio_total += std::max(kids[i]->size_flags_stretch_ratio, 0.0);
            for (size_t i = 0; i < n; ++i) {
                if (!pool[i]) continue;
                // Negative ratios count as 0. If the ratios in the pool add up to 0, each share is
                // 0 and children with a positive minimum fall back to it.
                double share =
                    ratio_total > 0 ? stretch * std::max(kids[i]->size_flags_stretch_ratio, 0.0) / ratio_total : 0;
                if (share < mins[i]) {
                    pool[i] = 0;
                    lens[i] = mins[i];
                    stretch -= mins[i];
                    changed = true;
                    // The round must stop here: stretch and the pool have changed, so ratio_total
                    // is stale. Shares already written in this round are overwritten in the next
                    // one.
                    break;
                }
                lens[i] = share;
            }
        }
    }
    double pos = 0;
    // When the minimums do not fit, the group starts at 0 and runs past the far end.
    if (!any_expand && avail > total_min) {
        if (alignment == 1) pos = std::floor((avail - total_min) / 2);
        else if (alignment == 2) pos = avail - total_min;
    }
    for (size_t i = 0; i < n; ++i) {
        // Both edges are rounded from the exact running position, so fractions do not pile up. Two
        // shares of 50.5 without separation give edges 0, 50 and 101, that is widths 50 and 51.
        double from = std::floor(pos), to = std::floor(pos + lens[i]);
        Rect2 r = vertical_ ? Rect2(0, from, cross, to - from) : Rect2(from, 0, to - from, cross);
        fit_child_in_rect(kids[i], r);
        pos += lens[i] + sep;
    }
}

// ---- CenterContainer ------------------------------------------------------------------------

Vector2 CenterContainer::get_minimum_size() const {
    Vector2 m;
    for_each_sorted_child([&](Control* c) {
        Vector2 cm = c->get_combined_minimum_size();
        m = {std::max(m.x, cm.x), std::max(m.y, cm.y)};
    });
    return m;
}

// Size flags are ignored here. In a width of 101 a child 40 wide starts at 30; one wider than the
// container gets a negative start and sticks out on both sides.
void CenterContainer::sort_children() {
    Vector2 size = get_size();
    for (Control* c : sorted_children()) {
        Vector2 m = c->get_combined_minimum_size();
        Vector2 pos = use_top_left ? Vector2{-std::floor(m.x / 2), -std::floor(m.y / 2)}
                                   : Vector2{std::floor((size.x - m.x) / 2), std::floor((size.y - m.y) / 2)};
        for (int i = 0; i < 4; ++i) c->set_anchor(Side(i), 0, true);
        c->set_rect({pos, m});
    }
}

// ---- GridContainer --------------------------------------------------------------------------

GridContainer::Tracks GridContainer::tracks(const std::vector<Control*>& kids) const {
    // A column count below 1 is treated as 1, and the row count rounds up: 7 children in 3 columns
    // make (7 + 2) / 3 = 3 rows.
    Tracks t;
    size_t cols = size_t(std::max(columns, 1));
    size_t rows = (kids.size() + cols - 1) / cols;
    // Columns no child reaches get no track, so 2 children in a grid of 5 columns cost one
    // separation and not four.
    t.col_min.assign(std::min(cols, kids.size()), 0);
    t.col_expand.assign(t.col_min.size(), false);
    t.row_min.assign(rows, 0);
    t.row_expand.assign(rows, false);
    for (size_t i = 0; i < kids.size(); ++i) {
        size_t c = i % cols, r = i / cols;
        Vector2 m = kids[i]->get_combined_minimum_size();
        t.col_min[c] = std::max(t.col_min[c], m.x);
        t.row_min[r] = std::max(t.row_min[r], m.y);
        if (kids[i]->size_flags_horizontal & SizeFlags::Expand) t.col_expand[c] = true;
        if (kids[i]->size_flags_vertical & SizeFlags::Expand) t.row_expand[r] = true;
    }
    return t;
}

Vector2 GridContainer::get_minimum_size() const {
    auto kids = sorted_children();
    if (kids.empty()) return {};
    Tracks t = tracks(kids);
    double hs = hseparation >= 0 ? hseparation : ui_theme().separation;
    double vs = vseparation >= 0 ? vseparation : ui_theme().separation;
    double w = hs * double(t.col_min.size() - 1), h = vs * double(t.row_min.size() - 1);
    for (double v : t.col_min) w += v;
    for (double v : t.row_min) h += v;
    return {w, h};
}

void GridContainer::sort_children() {
    auto kids = sorted_children();
    if (kids.empty()) return;
    Tracks t = tracks(kids);
    Vector2 size = get_size();
    double hs = hseparation >= 0 ? hseparation : ui_theme().separation;
    double vs = vseparation >= 0 ? vseparation : ui_theme().separation;
    // Spare room is added on top of each expanding track's minimum, and stretch ratios play no
    // part. Columns of 50 and 80 with separation 10 use 140 of 200; if only the second expands it
    // grows to 140. With no room to spare the minimums stand.
    auto spread = [](std::vector<double>& lens, const std::vector<bool>& expand, double avail, double sep) {
        double used = sep * double(lens.size() - 1);
        for (double v : lens) used += v;
        size_t n = size_t(std::count(expand.begin(), expand.end(), true));
        if (n == 0 || avail <= used) return;
        double each = (avail - used) / double(n);
        for (size_t i = 0; i < lens.size(); ++i)
            if (expand[i]) lens[i] += each;
    };
    std::vector<double> cw = t.col_min, rh = t.row_min;
    spread(cw, t.col_expand, size.x, hs);
    spread(rh, t.row_expand, size.y, vs);
    std::vector<double> cx(cw.size()), ry(rh.size());
    // The first offset stays 0 from the vector's initialisation; each later track starts after the
    // previous one and a separation.
    for (size_t i = 1; i < cw.size(); ++i) cx[i] = cx[i - 1] + cw[i - 1] + hs;
    for (size_t i = 1; i < rh.size(); ++i) ry[i] = ry[i - 1] + rh[i - 1] + vs;
    size_t cols = size_t(std::max(columns, 1));
    for (size_t i = 0; i < kids.size(); ++i) {
        size_t c = i % cols, r = i / cols;
        double x0 = std::floor(cx[c]), y0 = std::floor(ry[r]);
        fit_child_in_rect(kids[i], {x0, y0, std::floor(cx[c] + cw[c]) - x0, std::floor(ry[r] + rh[r]) - y0});
    }
}

// ---- registration ---------------------------------------------------------------------------

MIR_REGISTER_ENGINE(Container, "Container") {
    // The function is static, so the receiving container is unused. An object that is not a
    // Control casts to null, which fit_child_in_rect ignores, and a call with fewer than two
    // arguments does nothing.
    c.method_raw("fit_child_in_rect", [](Container&, const Args& a) {
        if (a.size() >= 2)
            Container::fit_child_in_rect(dynamic_cast<Control*>(a[0].as_object()), rect_from_value(a[1]));
        return Value();
    });
    c.signal("sort_children");
}

MIR_REGISTER_ENGINE(BoxContainer, "BoxContainer") {
    c.property("separation", &BoxContainer::separation);
    c.property("alignment", &BoxContainer::alignment);
}

MIR_REGISTER_ENGINE(VBoxContainer, "VBoxContainer") {}
MIR_REGISTER_ENGINE(HBoxContainer, "HBoxContainer") {}

MIR_REGISTER_ENGINE(CenterContainer, "CenterContainer") { c.property("use_top_left", &CenterContainer::use_top_left); }

MIR_REGISTER_ENGINE(GridContainer, "GridContainer") {
    c.property("columns", &GridContainer::columns);
    c.property("hseparation", &GridContainer::hseparation);
    c.property("vseparation", &GridContainer::vseparation);
}

}  // namespace mir
