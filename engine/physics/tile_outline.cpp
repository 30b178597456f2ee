// Outlines of a tile map's solid regions: the tiles' polygons merged into closed loops, so
// bodies slide over tile seams with no ghost bumps.
#include <algorithm>
#include <cmath>
#include <map>

#include "engine/physics/physics_server.h"

namespace mir {

namespace {

using Key = std::pair<long long, long long>;

Key key_of(Vector2 p) { return {std::llround(p.x * 1024.0), std::llround(p.y * 1024.0)}; }

}  // namespace

std::vector<std::vector<Vector2>> PhysicsServer::merge_outlines(const std::vector<std::vector<Vector2>>& polygons) {
    // Directed edges of every polygon, wound with positive area; an edge met in both directions
    // lies between two solids and cancels.
    struct Edge {
        Vector2 a, b;
        bool used = false;
    };
    std::map<std::pair<Key, Key>, int> count;
    std::vector<Edge> edges;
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
    std::multimap<Key, size_t> from;
    for (size_t i = 0; i < live.size(); ++i) from.insert({key_of(live[i].a), i});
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
            auto range = from.equal_range(next);
            for (auto it = range.first; it != range.second; ++it)
                if (!live[it->second].used) {
                    found = it->second;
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
