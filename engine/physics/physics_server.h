// PhysicsServer: the per-tree physics world (`tree->service<PhysicsServer>()`), a wrapper around
// one Box2D world.
//
// Units at this boundary: pixels, y down; velocities px/s; angular velocities rad/s, positive
// clockwise on screen; masses as given (kg-like), impulses mass*px/s, torques mass*px^2/s^2,
// inertias mass*px^2. kPixelsPerMeter (shape_2d.h) converts inside.
//
// Bodies (CollisionObject2D nodes) register when they enter the tree and unregister on exit.
// Each tick:
//   physics_process of the nodes (kinematic moves and queries happen here, against the bodies'
//   current positions; a body moved by code is seen by later queries at once, one moved through
//   a parent from the next step)
//   -> on_physics_step: fixtures rebuilt where shapes changed, static and kinematic bodies synced
//      from their nodes (a kinematic body's motion since the last step becomes a velocity for
//      the step, so rigid bodies it carries or hits react), the world stepped in sub-steps (as
//      many as the fastest body needs, so a wheel can spin past Box2D's per-step rotation cap),
//      rigid bodies written back to their nodes, rigid contact monitors updated
//   -> on_after_physics: area overlap sets recomputed by our own broadphase queries with exact
//      shape tests, then every queued body, area and contact signal emitted in a stable order
//      (areas and bodies by registration order, exits before entries).
// Nothing is created or destroyed inside a Box2D callback; the only callbacks used are the
// contact filter (our 32-bit layers) and pre-solve (conveyor speed, one-way shapes).
//
// Collision layers and masks are 32 bits of our own: two objects meet when either side's mask
// holds the other's layer, in contacts, kinematic moves and areas alike; a query with a mask
// meets objects whose layer it holds. Changes take effect at the next query or step.
//
// While the tree is paused the world is not stepped and areas are not updated; queries and
// kinematic moves still work.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/physics/shape_2d.h"
#include "engine/scene/scene_tree.h"

class b2World;
class b2Body;
struct b2AABB;
class b2Fixture;
class b2Joint;

namespace mir {

namespace physics_detail {
class QueryGrid;
struct Candidate;
}  // namespace physics_detail

class CollisionObject2D;
class PinJoint2D;

enum class BodyKind { Static, Kinematic, Rigid, Area };

// Server-side state of one registered body (a CollisionObject2D or a tile map's collision).
// Owned by the server; node kinds keep a pointer while registered.
struct PhysicsBody {
    struct Overlap {
        uint64_t other = 0;  // other body's id
        int other_shape = 0;
        int own_shape = 0;
        bool other_is_area = false;
        NodeRef node;  // the other body's node
        bool operator<(const Overlap& o) const {
            if (other != o.other) return other < o.other;
            if (other_shape != o.other_shape) return other_shape < o.other_shape;
            return own_shape < o.own_shape;
        }
        bool operator==(const Overlap& o) const {
            return other == o.other && other_shape == o.other_shape && own_shape == o.own_shape;
        }
    };

    // Box2D fixture user data: which shape a fixture comes from.
    struct FixtureTag {
        int shape = 0;
        bool one_way = false;
        double one_way_x = 0, one_way_y = 1;  // blocking direction in body space
        double one_way_margin = 1;            // px
    };

    uint64_t id = 0;
    BodyKind kind = BodyKind::Static;
    b2Body* body = nullptr;
    CollisionObject2D* object = nullptr;  // null for tile collision
    Node* node = nullptr;                 // reported as the collider (the object or the tile map)
    uint32_t layer = 1, mask = 1;
    int depth = 0;  // tree depth: rigid bodies write back parents first
    bool shapes_dirty = true;
    bool filter_dirty = false;
    Transform2D synced;  // node global transform last applied to the body
    Transform2D basis;   // body-space basis the fixtures were built with (scale, mirror)
    // The rotation and body-space basis last worked out from a node's basis (x, y): a node that
    // only moves keeps both.
    Vector2 turn_x, turn_y;
    double turn_angle = 0;
    Transform2D turn_basis;
    bool turn_valid = false;
    bool basis_valid = false;
    double step_x = 0, step_y = 0, step_a = 0;  // body transform (metres) after the last step
    Vector2 velocity;                           // kinematic and static: motion over the last step, px/s
    double angular_velocity = 0;                // rad/s
    Vector2 constant_velocity;                  // static: what stands on it is carried at this speed
    double constant_angular = 0;
    std::vector<std::unique_ptr<FixtureTag>> tags;
    std::vector<ShapePiece> tile_pieces;  // tile collision: its geometry, world pixels
    double tile_friction = 1, tile_bounce = 0;
    std::vector<Overlap> overlaps;  // areas: what overlaps; rigid with contact monitor: contacts
    bool sleeping = false;
    // As the last area update saw it: areas near a body that changed since are queried again.
    bool area_seen = false;     // seen by an area update at all
    bool area_changed = true;   // its shapes or layers changed since
    float area_xf[4] = {};      // its Box2D transform then (position x, y, sine, cosine)
    float area_box[4] = {};     // its fixtures' bounds then (lower x, y, upper x, y), metres
    bool area_has_box = false;  // it had fixtures
    bool area_changed_now = false;  // it changed before the area update under way
    bool seen_monitoring = false, seen_monitorable = true;  // areas: their switches then
    int area_slot = 0;  // areas: their place in registration order during an area update
    std::array<float, 4> area_around{};  // changed: its bounds before and after, together
    bool area_in_changed = false;        // changed and had or has bounds
    bool area_listed = false;            // in the server's lists of the area update
    bool bad_transform = false;  // its node's transform was refused (said once until it mends)
    std::vector<int> grid_entries;  // its fixture children in the query grid
    bool grid_touched = false;      // to be re-read by the query grid
    float grid_xf[4] = {};          // the Box2D transform the grid last read it at (x, y, sine, cosine)
};

struct PhysicsQuery {
    uint32_t mask = 0xFFFFFFFFu;
    bool bodies = true;
    bool areas = false;
    std::vector<const Node*> exclude;
};

struct PhysicsRayHit {
    Node* collider = nullptr;
    uint64_t collider_id = 0;
    int shape = 0;
    Vector2 position, normal;
};

struct PhysicsShapeHit {
    Node* collider = nullptr;
    uint64_t collider_id = 0;
    int shape = 0;
};

// Result of a kinematic motion test (move_and_collide and the slide loop build on it).
struct PhysicsMotionResult {
    bool collided = false;
    Vector2 travel, remainder;
    Vector2 position, normal;  // contact point on the collider; normal points away from it
    Vector2 collider_velocity;
    uint64_t collider_id = 0;
    Node* collider = nullptr;
    int collider_shape = 0;
    int local_shape = 0;
    BodyKind collider_kind = BodyKind::Static;
};

class PhysicsServer : public TreeService {
public:
    PhysicsServer();
    ~PhysicsServer() override;

    // ---- settings ----
    Vector2 get_gravity() const { return gravity_; }
    void set_gravity(Vector2 px_per_s2);  // default (0, 98)
    double default_linear_damp = 0.1;     // used by rigid bodies whose damp is negative
    double default_angular_damp = 1.0;
    int min_substeps = 1, max_substeps = 8;
    int velocity_iterations = 8, position_iterations = 3;
    int last_substeps() const { return last_substeps_; }

    // ---- direct space state ----
    std::optional<PhysicsRayHit> intersect_ray(Vector2 from, Vector2 to, const PhysicsQuery& q = {});
    // Bodies and areas containing the point (areas need q.areas).
    std::vector<PhysicsShapeHit> intersect_point(Vector2 point, const PhysicsQuery& q = {}, int max_results = 32);
    std::vector<PhysicsShapeHit> intersect_shape(const Shape2D& shape, const Transform2D& xf,
                                                 const PhysicsQuery& q = {}, int max_results = 32);

    // ---- tile collision ----
    // Static collision of a tile map. `polygons` are the tiles' collision polygons in the map's
    // local pixels (a full tile is its square, see tile_square); edges shared by two tiles
    // cancel, so each solid region becomes one seamless outline (one-sided chain loops):
    // bodies slide across tile seams with no bump. Calling again replaces the owner's
    // collision; it is dropped when the owner leaves the tree. The owner is reported as the
    // collider (rays, areas, slide collisions).
    struct TileCollision {
        Transform2D transform;  // the map's global transform
        std::vector<std::vector<Vector2>> polygons;
        uint32_t layer = 1, mask = 1;
        double friction = 1, bounce = 0;
    };
    void set_tile_collision(Node* owner, const TileCollision& desc);
    void clear_tile_collision(Node* owner);
    static std::vector<Vector2> tile_square(int cx, int cy, Vector2 cell_size);
    // The outline loops (raw coordinates, positive area for solids) of a set of polygons.
    static std::vector<std::vector<Vector2>> merge_outlines(const std::vector<std::vector<Vector2>>& polygons);

    // ---- debug drawing ----
    // World-space outlines of every fixture, coloured by kind (static blue, kinematic cyan,
    // rigid orange, sleeping grey, area green). The renderer draws them when `debug_draw` is on.
    struct DebugShape {
        std::vector<Vector2> points;
        bool closed = true;
        Color color;
    };
    std::vector<DebugShape> debug_shapes();
    bool debug_draw = false;

    // ---- stepping ----
    void on_physics_step(double dt) override;
    void on_after_physics() override;
    void on_node_exiting(Node* n) override;
    // Steps the world now (tests and benchmarks drive the world without nodes' callbacks).
    void step(double dt);
    void update_areas_and_dispatch();

    // ---- used by the node kinds ----
    PhysicsBody* register_object(CollisionObject2D* obj);
    void unregister_object(CollisionObject2D* obj);
    PhysicsBody* find(uint64_t id) const;
    PhysicsBody* find(const Node* n) const;
    // The object's node moved (by code): the body follows now.
    void object_moved(PhysicsBody* b);
    void mark_shapes_dirty(PhysicsBody* b);
    void mark_filter_dirty(PhysicsBody* b);
    void body_kind_changed(PhysicsBody* b);  // rigid mode switch, rigid parameters
    // Rebuilds dirty fixtures, refilters changed layers, creates pending joints.
    void flush();
    // Moves `self` (placed at `from`) by `motion` after pushing it out of anything it starts
    // inside, stopping `margin` px short of the first obstacle.
    bool test_motion(PhysicsBody* self, const Transform2D& from, Vector2 motion, double margin, PhysicsMotionResult& r,
                     const std::vector<uint64_t>& exclude = {});
    Vector2 point_velocity(const PhysicsBody* b, Vector2 world_px) const;
    Vector2 to_body_local(const PhysicsBody* b, Vector2 world_px) const;
    Vector2 from_body_local(const PhysicsBody* b, Vector2 local_px) const;
    void apply_push(PhysicsBody* b, Vector2 world_px, Vector2 normal_into, double speed);
    void register_joint(PinJoint2D* j);
    void unregister_joint(PinJoint2D* j);
    void joint_changed(PinJoint2D* j);
    b2World* world() { return world_.get(); }
    const std::vector<PhysicsBody*>& bodies() const { return order_; }
    // The cells of the query grid that hold bodies now (as of the last query).
    size_t query_cells_in_use() const;
    // Queues a signal for the next dispatch (after the step).
    void queue_signal(Object* emitter, const char* signal, Args args);
    static bool layers_meet(uint32_t layer_a, uint32_t mask_a, uint32_t layer_b, uint32_t mask_b) {
        return (mask_a & layer_b) != 0 || (mask_b & layer_a) != 0;
    }

    class Filter;
    class Listener;
    class Destruction;

private:
    // Every fixture child whose bounds overlap `box` (metres) and whose body's layers meet
    // (`layer`, `mask`), through the query grid; the areas' sensors only with `sensors`.
    void query_box(const b2AABB& box, std::vector<physics_detail::Candidate>& out, bool sensors, uint32_t layer,
                   uint32_t mask);
    void rebuild_fixtures(PhysicsBody* b);
    void sync_from_node(PhysicsBody* b);
    void destroy_body(PhysicsBody* b);
    void drop_overlaps_with(PhysicsBody* gone);
    // Bounds (metres, widened a little) around a body that moved or changed since the last area
    // update, old and new places together.
    struct ChangedBounds {
        std::array<float, 4> box;
        PhysicsBody* body;
    };
    // Every body's overlaps with the area found anew.
    void update_area(PhysicsBody* area);
    // The area did not change: only its overlaps with `near` (bodies that changed close to it)
    // are found anew, the others stay.
    void update_area_near(PhysicsBody* area, std::span<PhysicsBody* const> near);
    // Queues the signals of an area's overlaps, or a rigid body's reported contacts, becoming `now`
    // (sorted, unique) and keeps them.
    void set_overlaps(PhysicsBody* area, std::vector<PhysicsBody::Overlap>& now);
    // The bounds of each body that changed, marking each as seen.
    void collect_changed_bounds(std::vector<ChangedBounds>& out);
    void update_contacts(PhysicsBody* rigid);
    void create_joint(PinJoint2D* j);
    void destroy_joint(PinJoint2D* j);
    int substeps_needed(double dt) const;
    // Gathers the dynamic bodies' fattened proxy bounds in dynamic_boxes_; false when there are
    // too many to test one by one. `any_dynamic`: the world has a dynamic body.
    bool fat_dynamic_bounds(bool& any_dynamic);
    void dispatch();

    std::unique_ptr<b2World> world_;
    std::unique_ptr<Filter> filter_;
    std::unique_ptr<Listener> listener_;
    std::unique_ptr<Destruction> destruction_;
    std::unique_ptr<physics_detail::QueryGrid> grid_;
    Vector2 gravity_{0, 98};
    uint64_t next_id_ = 1;
    std::vector<PhysicsBody*> order_;  // registration order (ids ascending)
    std::unordered_map<uint64_t, std::unique_ptr<PhysicsBody>> by_id_;
    std::unordered_map<const Node*, PhysicsBody*> by_node_;
    std::unordered_map<const Node*, PhysicsBody*> tiles_;
    std::vector<PhysicsBody*> dirty_;
    std::vector<PinJoint2D*> joints_;
    bool joints_dirty_ = false;
    struct Pending {
        NodeRef emitter;
        const char* signal;
        Args args;
    };
    std::vector<Pending> pending_;
    std::vector<ChangedBounds> changed_bounds_;  // scratch of update_areas_and_dispatch
    // Every body by the left edge of its bounds at the last area update (those without bounds
    // last), kept from one update to the next: bodies move little, so it stays nearly sorted.
    std::vector<PhysicsBody*> by_left_;
    // The areas in registration order, and by left edge as above. The first `listed_` bodies of
    // `order_` are in these lists; those registered since follow them.
    std::vector<PhysicsBody*> areas_, areas_by_left_;
    size_t listed_ = 0;
    // Scratch of the area update: the areas that stand still, by left edge; the changed bounds
    // the sweep holds; bodies near each area, with each area's run of them by its slot.
    std::vector<PhysicsBody*> sweep_areas_;
    std::vector<uint32_t> sweep_active_;
    std::vector<PhysicsBody*> near_;
    std::vector<std::pair<uint32_t, uint32_t>> near_spans_;
    std::vector<b2AABB> dynamic_boxes_;          // scratch of step
    bool dispatching_ = false;
    int last_substeps_ = 0;
};

// Box2D aborts on NaN or infinite input. These print one line naming `what` and return false for
// such a value (or one too large for Box2D's floats), so callers drop the request instead of
// passing it on.
bool physics_finite(double v, const char* what);
bool physics_finite(Vector2 v, const char* what);
bool physics_finite(const Transform2D& t, const char* what);
// The same for the transform of body `b`, which is said once until the transform is sound again
// (a node left at NaN would otherwise print a line every step).
bool physics_finite(PhysicsBody& b, const Transform2D& t);

// The tree's physics server for a node inside a tree (the current tree otherwise); null when
// there is none.
PhysicsServer* physics_server_for(const Node* n);

}  // namespace mir
