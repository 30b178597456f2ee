// Outlines of a tile map's solid regions: the tiles' polygons merged into closed loops, so
// bodies slide over tile seams with no ghost bumps.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "engine/physics/physics_server.h"

namespace mir {

namespace {

using Key = std::pair<long long, long long>;

Key key_of(Vector2 p) { return {std::llround(p.x * 1024.0), std::llround(p.y * 1024.0)}; }

uint64_t mix(uint64_t h, long long v) {
    h ^= uint64_t(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}
struct KeyHash {
    size_t operator()(const Key& k) const { return size_t(mix(mix(0, k.first), k.second)); }
};
struct EdgeHash {
    size_t operator()(const std::pair<Key, Key>& e) const {
        return size_t(mix(mix(mix(mix(0, e.first.first), e.first.second), e.second.first), e.second.second));
    }
};

}  // namespace

std::vector<std::vector<Vector2>> PhysicsServer::merge_outlines(const std::vector<std::vector<Vector2>>& polygons) {
    // Directed edges of every polygon, wound with positive area; an edge met in both directions
    // lies between two solids and cancels.
    struct Edge {
        Vector2 a, b;
        bool used = false;
    };
    std::unordered_map<std::pair<Key, Key>, int, EdgeHash> count;
    std::vector<Edge> edges;
    count.reserve(polygons.size() * 4);
    for (const auto& poly_in : polygons) {
        if (poly_in.size() < 3) continue;
        std::vector<Vector2> poly = poly_in;
        if (polygon_area(poly) < 0) std::reverse(poly.begin(), poly.end());
        for (size_t i = 0; i < poly.size(); ++i) {
            Vector2 a = poly[i], b = poly[(i + 1) % poly.size()];
            Key ka = key_of(a), kb = key_of(b);
            if (ka == kb) continue;
            auto back = count.find({kb, ka});
            if (back != count.end() && back->second > 0) {
                back->second--;
                continue;
            }
            count[{ka, kb}]++;
            edges.push_back({a, b});
        }
    }
    // Keep the edges that survived the cancelling (a count per direction).
    std::vector<Edge> live;
    for (auto& e : edges) {
        auto it = count.find({key_of(e.a), key_of(e.b)});
        if (it != count.end() && it->second > 0) {
            it->second--;
            live.push_back(e);
        }
    }
    // The edges leaving each point, in the order they came.
    std::unordered_map<Key, std::vector<size_t>, KeyHash> from;
    for (size_t i = 0; i < live.size(); ++i) from[key_of(live[i].a)].push_back(i);
    std::vector<std::vector<Vector2>> loops;
    for (size_t start = 0; start < live.size(); ++start) {
        if (live[start].used) continue;
        std::vector<Vector2> loop;
        size_t cur = start;
        Key first = key_of(live[start].a);
        while (true) {
            live[cur].used = true;
            loop.push_back(live[cur].a);
            Key next = key_of(live[cur].b);
            if (next == first) break;
            size_t found = live.size();
            if (auto it = from.find(next); it != from.end())
                for (size_t e : it->second)
                    if (!live[e].used) {
                        found = e;
                        break;
                    }
            if (found == live.size()) break;  // open outline (bad input): keep what we have
            cur = found;
        }
        // Drop vertices in the middle of straight runs.
        std::vector<Vector2> clean;
        size_t n = loop.size();
        for (size_t i = 0; i < n; ++i) {
            Vector2 p = loop[(i + n - 1) % n], q = loop[i], r = loop[(i + 1) % n];
            if (std::fabs((q - p).cross(r - q)) > 1e-9 || (q - p).dot(r - q) < 0) clean.push_back(q);
        }
        if (clean.size() >= 3) loops.push_back(std::move(clean));
    }
    return loops;
}

}  // namespace mir
