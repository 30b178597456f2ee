// Axis-aligned rectangle: position (top-left, y down) and size.
#pragma once

#include <algorithm>

#include "engine/core/value.h"

namespace mir {

struct Rect2 {
    Vector2 position{}, size{};
    constexpr Rect2() = default;
    constexpr Rect2(Vector2 p, Vector2 s) : position(p), size(s) {}
    constexpr Rect2(double x, double y, double w, double h) : position(x, y), size(w, h) {}
    Vector2 end() const { return position + size; }
    Vector2 center() const { return position + size * 0.5; }
    bool has_point(Vector2 p) const {
        // Left and top edges are inside, right and bottom are not, so a point on the border
        // between two side-by-side rectangles belongs to one of them. A zero size holds no point.
        return p.x >= position.x && p.y >= position.y && p.x < position.x + size.x && p.y < position.y + size.y;
    }
    bool intersects(const Rect2& o) const {
        // Strict comparisons: spans 0 to 10 and 10 to 20 only touch and do not intersect.
        return position.x < o.position.x + o.size.x && o.position.x < position.x + size.x &&
               position.y < o.position.y + o.size.y && o.position.y < position.y + size.y;
    }
    Rect2 merge(const Rect2& o) const {
        // Empty rectangles count as well: merging with a default Rect2 stretches the result to the
        // origin.
        Vector2 a{std::min(position.x, o.position.x), std::min(position.y, o.position.y)};
        Vector2 b{std::max(end().x, o.end().x), std::max(end().y, o.end().y)};
        return {a, b - a};
    }
    // The center stays put: width 10 grown by 2 becomes 14.
    Rect2 grow(double by) const { return {position - Vector2(by, by), size + Vector2(2 * by, 2 * by)}; }
    bool operator==(const Rect2&) const = default;
};

}  // namespace mir
