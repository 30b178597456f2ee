// The broadphase our own queries run on (kinematic moves, areas, rays, point and shape tests): a
// uniform grid of 4 m cells over the tight bounds of every fixture child, kept beside Box2D's
// tree, which still finds the contacts of the simulation.
//
// Box2D's tree re-inserts a proxy each time its body leaves its fattened bounds, a few pixels
// here; a level of creatures that all move every tick degrades it until each query walks a good
// part of it. The grid's cost stays that of the few cells a query touches. Bodies are marked when
// they move or change shape and refreshed before the next query. A query's candidates come in
// the order of body id, fixture and child, whatever the history of the level.
//
// Each cell keeps its entries in groups of one kind (sensor or not) and one pair of layers, each
// group in that order: a query passes over the groups it cannot meet whole, and when its
// answer comes from one group of one cell it reads it straight off the list. The cells are
// found through an open-addressing table; the bounds a query tests lie in one packed array.
#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

namespace mir {
struct PhysicsBody;
}

namespace mir::physics_detail {

struct Candidate {
    b2Fixture* fixture;
    int child;
    b2AABB box;  // the child's bounds (with the shape's skin) where its body is now
};

class QueryGrid {
public:
    // The body's fixtures moved or changed: re-read before the next query.
    void touch(PhysicsBody* b);
    // The body may have moved (the step moved it): re-read unless the grid last read it at the
    // transform it has now (a kinematic body its script moved before the step).
    void touch_moved(PhysicsBody* b);
    // The body is going away: forget its fixtures now.
    void remove(PhysicsBody* b);
    // The union of the body's fixture children's tight bounds where the body is now (false when
    // it has none), as b2Shape::ComputeAABB gives them.
    bool bounds_of(PhysicsBody* b, b2AABB& out);
    // The bounds of the body's `i`-th fixture child (fixtures and children in order) where the
    // body is now; null past its last child.
    const b2AABB* child_bounds(PhysicsBody* b, size_t i);
    // Every fixture child whose tight bounds overlap `box` and whose body's layers meet
    // (`layer`, `mask`) as PhysicsServer::layers_meet says, in a fixed order; sensors (the
    // areas' fixtures) only with `sensors`. A body's layers are read again when it is touched.
    void query(const b2AABB& box, std::vector<Candidate>& out, bool sensors, uint32_t layer, uint32_t mask);
    // The cells holding entries now: a cell left empty is freed (its room kept for the next one
    // made), so a body that travels far does not leave a trail of cells behind it.
    size_t cells_in_use() const { return cells_.size() - free_cells_.size(); }

private:
    // The order of candidates: body id (newest first), then fixture, then child.
    struct Order {
        uint64_t body = 0;
        uint64_t sub = 0;  // fixture number << 32 | child
        bool before(const Order& o) const { return body != o.body ? body > o.body : sub < o.sub; }
    };
    struct Entry {
        b2Fixture* fixture = nullptr;
        int child = 0;
        Order order;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // cells covered
        bool large = false;                   // too wide for cells: checked by every query
        bool sensor = false;
        uint32_t layer = 0, mask = 0;  // its body's, when it was linked
    };
    // A cell's entries of one kind and one pair of layers, in candidate order.
    struct Group {
        bool sensor = false;
        uint32_t layer = 0, mask = 0;
        std::vector<int> list;
    };
    struct Cell {
        uint64_t key = 0;
        int entries = 0;  // entries linked in it, over all its groups
        std::vector<Group> groups;
        std::vector<int>& list_of(const Entry& en);
    };
    struct Slot {
        uint64_t key = 0;
        int cell = -1;  // index in cells_, -1 for a free slot
    };
    static constexpr float kCell = 4.0f;  // metres
    static constexpr int kMaxCells = 64;  // an entry over more cells goes to the large list
    static uint64_t cell_key(int x, int y) { return (uint64_t(uint32_t(x)) << 32) | uint32_t(y); }
    static void cells_of(const b2AABB& box, int& x0, int& y0, int& x1, int& y1);
    // The entries of a cell; null for a cell never used.
    const Cell* find_cell(int x, int y) const;
    Cell& cell(int x, int y);
    // Takes an empty cell out of the table; its groups stay, empty, for the cell made next.
    void free_cell(const Cell& c);
    void grow_table();
    void refresh();
    bool same_fixtures(const PhysicsBody* b) const;  // its entries are its fixture children, in order
    void drop_entries(PhysicsBody* b);
    void add_entries(PhysicsBody* b, const b2Transform& xf);
    void move_entries(PhysicsBody* b, const b2Transform& xf);
    void unlink(int e);
    void link(int e);

    std::vector<Entry> entries_;
    std::vector<b2AABB> boxes_;     // entries' tight bounds, by entry
    std::vector<uint32_t> stamps_;  // the last query that considered each entry
    std::vector<int> free_;
    std::vector<int> large_;
    std::vector<Slot> slots_;  // open addressing, linear probing, a power of two long
    std::vector<Cell> cells_;
    std::vector<int> free_cells_;  // cells_ not in the table
    std::vector<PhysicsBody*> touched_;
    struct Found {
        Order order;
        int e;
    };
    std::vector<Found> found_;
    uint32_t stamp_ = 0;
};

}  // namespace mir::physics_detail
