// The broadphase our own queries run on (kinematic moves, areas, rays, point and shape tests): a
// uniform grid of 4 m cells over the tight bounds of every fixture child, kept beside Box2D's
// tree, which still finds the contacts of the simulation.
//
// Box2D's tree re-inserts a proxy each time its body leaves its fattened bounds, a few pixels
// here; a level of creatures that all move every tick degrades it until each query walks a good
// part of it. The grid's cost stays that of the few cells a query touches. Bodies are marked when
// they move or change shape and refreshed before the next query. A query's candidates come in
// the order of body id, fixture and child, whatever the history of the level.
#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace mir {
struct PhysicsBody;
}

namespace mir::physics_detail {

struct Candidate {
    b2Fixture* fixture;
    int child;
};

// What a query keeps of the bounds it finds, tested before they are put in order: the tests its
// caller makes on every candidate anyway, so that a wide area or a long ray does not order and
// hand back the many fixtures it could never meet.
struct QueryFilter {
    bool by_layers = false;  // keep only bodies that meet `layer` and `mask` (either side's mask
    uint32_t layer = 0;      // holding the other's layer)
    uint32_t mask = 0;
    bool solids = true, sensors = true;
};

class QueryGrid {
public:
    // The body's fixtures moved or changed: re-read before the next query.
    void touch(PhysicsBody* b);
    // The body is going away: forget its fixtures now.
    void remove(PhysicsBody* b);
    // Every fixture child whose tight bounds overlap `box` and that `filter` keeps, in a fixed order.
    void query(const b2AABB& box, std::vector<Candidate>& out, const QueryFilter& filter = {});

private:
    struct Entry {
        b2AABB box;
        b2Fixture* fixture = nullptr;
        PhysicsBody* body = nullptr;  // its layers are read at each query: they change in place
        int child = 0;
        uint64_t body_id = 0;  // the order of candidates: body id, fixture, child
        uint32_t fixture_no = 0;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // cells covered
        bool large = false;                   // too wide for cells: checked by every query
        bool sensor = false;
        uint32_t stamp = 0;
    };
    static constexpr float kCell = 4.0f;  // metres
    static constexpr int kMaxCells = 64;  // an entry over more cells goes to the large list
    static uint64_t cell_key(int x, int y) { return (uint64_t(uint32_t(x)) << 32) | uint32_t(y); }
    static void cells_of(const b2AABB& box, int& x0, int& y0, int& x1, int& y1);
    void refresh();
    bool same_fixtures(const PhysicsBody* b) const;  // its entries are its fixture children, in order
    void drop_entries(PhysicsBody* b);
    void add_entries(PhysicsBody* b, const b2Transform& xf);
    void move_entries(PhysicsBody* b, const b2Transform& xf);
    void unlink(int e);
    void link(int e);

    std::vector<Entry> entries_;
    std::vector<int> free_;
    std::vector<int> large_;
    std::unordered_map<uint64_t, std::vector<int>> cells_;
    std::vector<PhysicsBody*> touched_;
    std::vector<int> found_;
    uint32_t stamp_ = 0;
};

}  // namespace mir::physics_detail
