#include <functional>

#include "physics_fixture.h"

namespace mir::test {
namespace {

using Lines = std::vector<std::string>;

struct Areas : PhysicsWorld {
    Area2D* zone = nullptr;
    SignalLog log;
    void make_zone(Vector2 pos = {0, 0}, Vector2 extents = {20, 20}) {
        zone = body<Area2D>(pos, Shape2D::rectangle(extents), nullptr, "Zone");
        log.watch(zone, {"body_entered", "body_exited", "area_entered", "area_exited", "body_shape_entered",
                         "body_shape_exited"});
    }
    KinematicBody2D* thing(const std::string& name, Vector2 pos) {
        return body<KinematicBody2D>(pos, Shape2D::rectangle({4, 4}), nullptr, name);
    }
};

TEST_F(Areas, EnterAndExitAfterTheStepInAStableOrder) {
    make_zone();
    auto* a = thing("A", {100, 0});
    auto* b = thing("B", {0, 0});  // created inside: reported on the first step
    EXPECT_TRUE(log.lines.empty());
    tree.tick();
    EXPECT_EQ(log.take(), (Lines{"body_entered:B", "body_shape_entered:B"}));
    EXPECT_EQ(zone->get_overlapping_bodies(), (std::vector<Node*>{b}));
    // A enters while B leaves in the same step: exits first, then entries.
    a->set_position({5, 0});
    b->set_position({100, 0});
    tree.tick();
    EXPECT_EQ(log.take(), (Lines{"body_shape_exited:B", "body_exited:B", "body_entered:A", "body_shape_entered:A"}));
    // Staying inside reports nothing.
    a->set_position({6, 1});
    tree.tick();
    EXPECT_TRUE(log.take().empty());
    EXPECT_TRUE(zone->overlaps_body(a));
}

TEST_F(Areas, AnAreaCreatedOverABodyReportsIt) {
    auto* rock = wall({0, 0}, {5, 5});
    rock->set_name("Rock");
    auto* k = thing("K", {10, 0});
    auto* r = body<RigidBody2D>({-10, 0}, Shape2D::circle(3), nullptr, "R");
    r->set_gravity_scale(0);
    tree.tick();
    make_zone();
    tree.tick();
    // Static, kinematic and rigid bodies all, in registration order.
    EXPECT_EQ(log.take(), (Lines{"body_entered:Rock", "body_shape_entered:Rock", "body_entered:K",
                                 "body_shape_entered:K", "body_entered:R", "body_shape_entered:R"}));
    EXPECT_EQ(zone->get_overlapping_bodies(), (std::vector<Node*>{rock, k, r}));
}

TEST_F(Areas, MonitoringOffReportsEveryBodyLeavingAndOnReportsThemAgain) {
    make_zone();
    thing("A", {0, 0});
    thing("B", {5, 5});
    tree.tick();
    log.take();
    zone->set_monitoring(false);
    EXPECT_TRUE(zone->get_overlapping_bodies().empty());
    tree.tick();
    EXPECT_EQ(log.take(), (Lines{"body_shape_exited:A", "body_exited:A", "body_shape_exited:B", "body_exited:B"}));
    tree.tick();
    EXPECT_TRUE(log.take().empty());
    zone->set_monitoring(true);
    tree.tick();
    EXPECT_EQ(log.take(), (Lines{"body_entered:A", "body_shape_entered:A", "body_entered:B", "body_shape_entered:B"}));
}

TEST_F(Areas, ShapesDisabledResizedOrReenabled) {
    make_zone();
    auto* a = thing("A", {0, 0});
    tree.tick();
    log.take();
    auto* shape = shape_of(zone);
    // Disabled and enabled again within one frame: nothing happened.
    shape->set_disabled(true);
    shape->set_disabled(false);
    tree.tick();
    EXPECT_TRUE(log.take().empty());
    // Resized every frame while the body stays inside: no re-entry.
    for (int i = 0; i < 10; ++i) {
        shape->set_extents({20.0 + i, 20.0 - i});
        tree.tick();
    }
    EXPECT_TRUE(log.take().empty());
    // Shrunk away from it: it leaves; disabled then re-enabled over it: it comes back.
    a->set_position({15, 0});
    shape->set_extents({5, 5});
    tree.tick();
    EXPECT_EQ(log.take(), (Lines{"body_shape_exited:A", "body_exited:A"}));
    shape->set_extents({20, 20});
    shape->set_disabled(true);
    tree.tick();
    EXPECT_TRUE(log.take().empty());
    shape->set_disabled(false);
    tree.tick();
    EXPECT_EQ(log.take(), (Lines{"body_entered:A", "body_shape_entered:A"}));
    // Deferred disabling (a script in a signal handler) takes effect at the end of the frame.
    shape->call_deferred("set_disabled", {true});
    tree.tick();
    tree.tick();
    EXPECT_EQ(log.take(), (Lines{"body_shape_exited:A", "body_exited:A"}));
}

TEST_F(Areas, FreedBodiesReportTheirExitWhileTheyStillExist) {
    make_zone();
    auto* a = thing("A", {0, 0});
    tree.tick();
    log.take();
    bool alive_in_handler = false;
    zone->connect("body_exited", Callable([&](const Args& args) {
                      alive_in_handler = args[0].as_node() == a && a->get_name() == "A";
                  }));
    a->queue_free();
    tree.tick();
    EXPECT_TRUE(alive_in_handler);
    EXPECT_EQ(log.take(), (Lines{"body_shape_exited:A", "body_exited:A"}));
    EXPECT_TRUE(zone->get_overlapping_bodies().empty());
    tree.tick();
    EXPECT_TRUE(log.take().empty());
}

TEST_F(Areas, AreasSeeAreasAndLayersFilter) {
    make_zone();
    auto* other = body<Area2D>({10, 0}, Shape2D::circle(5), nullptr, "Other");
    auto* hidden = body<Area2D>({-10, 0}, Shape2D::circle(5), nullptr, "Hidden");
    hidden->set_monitorable(false);
    auto* masked = thing("Masked", {0, 10});
    masked->set_collision_layer(1u << 5);
    masked->set_collision_mask(0);
    tree.tick();
    EXPECT_EQ(log.take(), (Lines{"area_entered:Other"}));
    EXPECT_EQ(zone->get_overlapping_areas(), (std::vector<Node*>{other}));
    // The other side's mask is enough to meet.
    masked->set_collision_mask(1);
    tree.tick();
    EXPECT_EQ(log.take(), (Lines{"body_entered:Masked", "body_shape_entered:Masked"}));
    // The other area sees this one (both monitor by default).
    EXPECT_TRUE(other->overlaps_area(zone));
}

// An area is queried again only when something near it changed: every kind of change is seen,
// whether or not the area or the body was itself moved by code.
TEST_F(Areas, EveryChangeNearAnAreaIsSeen) {
    make_zone();
    auto* holder = scene->make_child<Node2D>("Holder");
    holder->set_position({100, 0});
    auto* child = thing("Child", {0, 0});
    holder->add_child(scene->remove_child(child));
    auto* hidden = body<Area2D>({-10, 0}, Shape2D::circle(5), nullptr, "Hidden");
    hidden->set_monitorable(false);
    auto* ball = body<RigidBody2D>({0, -60}, Shape2D::circle(3), nullptr, "Ball");
    ball->set_gravity_scale(0);
    // Two shapes on one body, and a body whose shape grows.
    auto* twin = thing("Twin", {0, 80});
    auto* second = twin->make_child<CollisionShape2D>();
    second->set_shape(Shape2D::rectangle({4, 4}));
    second->set_position({10, 0});
    auto* big = body<KinematicBody2D>({60, 0}, Shape2D::circle(3), nullptr, "Big");
    tree.tick();
    EXPECT_TRUE(log.take().empty());
    const struct {
        const char* what;
        std::function<void()> change;
        Lines expected;
    } steps[] = {
        {"moved through its parent",
         [&] {
             holder->set_position({0, 0});
         },
         {"body_entered:Child", "body_shape_entered:Child"}},
        {"another area becomes monitorable", [&] { hidden->set_monitorable(true); }, {"area_entered:Hidden"}},
        {"layers no longer meet",
         [&] {
             child->set_collision_layer(0);
             child->set_collision_mask(0);
         },
         {"body_shape_exited:Child", "body_exited:Child"}},
        {"a rigid body carried in by the step",
         [&] {
             ball->set_linear_velocity({0, 3000});
         },
         {"body_entered:Ball", "body_shape_entered:Ball"}},
        {"it stops inside, nothing else moves",
         [&] {
             ball->set_linear_velocity({0, 0});
         },
         {}},
        {"a body of two shapes comes in", [&] { twin->set_position({0, 10}); },
         {"body_entered:Twin", "body_shape_entered:Twin", "body_shape_entered:Twin"}},
        {"one of its shapes goes out, the other stays", [&] { second->set_position({0, 60}); },
         {"body_shape_exited:Twin"}},
        {"a shape grows into it", [&] { shape_of(big)->set_shape(Shape2D::circle(45)); },
         {"body_entered:Big", "body_shape_entered:Big"}},
        {"what is inside stays while bodies far away move",
         [&] {
             holder->set_position({300, 0});
             ball->set_position({0, -300});
         },
         {"body_shape_exited:Ball", "body_exited:Ball"}},
    };
    for (const auto& st : steps) {
        st.change();
        tree.tick();
        EXPECT_EQ(log.take(), st.expected) << st.what;
    }
}

TEST_F(Areas, PointAndShapeQueriesReturnBodiesAndAreas) {
    make_zone();
    auto* rock = wall({0, 0}, {5, 5});
    auto* far = wall({100, 0}, {5, 5});
    PhysicsQuery q;
    q.areas = true;
    auto hits = server->intersect_point({1, 1}, q);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, zone);
    EXPECT_EQ(hits[1].collider, rock);
    q.exclude = {zone};
    EXPECT_EQ(server->intersect_point({1, 1}, q).size(), 1u);
    q.mask = 0;
    EXPECT_TRUE(server->intersect_point({1, 1}, q).empty());
    PhysicsQuery bodies_only;
    auto over =
        server->intersect_shape(Shape2D::rectangle({60, 2}), Transform2D::make({50, 0}, 0, {1, 1}), bodies_only);
    ASSERT_EQ(over.size(), 2u);
    EXPECT_EQ(over[0].collider, rock);
    EXPECT_EQ(over[1].collider, far);
}

TEST_F(Areas, RayCastNodeAndDirectRays) {
    auto* owner = thing("Owner", {0, 0});
    auto ray_node = std::make_unique<RayCast2D>();
    ray_node->cast_to = {0, 100};
    auto* ray = static_cast<RayCast2D*>(owner->add_child(std::move(ray_node)));
    auto* floor = wall({0, 50}, {40, 5});
    EXPECT_FALSE(ray->is_colliding());  // updated in the physics phase
    tree.tick();
    ASSERT_TRUE(ray->is_colliding());
    EXPECT_EQ(ray->get_collider(), floor);  // not its own parent
    EXPECT_NEAR(ray->get_collision_point().y, 45, 1e-3);
    EXPECT_NEAR(ray->get_collision_normal().y, -1, 1e-4);
    ray->collision_mask = 2;
    ray->force_raycast_update();
    EXPECT_FALSE(ray->is_colliding());
    ray->collision_mask = 1;
    ray->exclude_parent = false;
    ray->set_position({0, -20});  // now starts outside its parent's shape
    ray->force_raycast_update();
    EXPECT_EQ(ray->get_collider(), owner);
    ray->set_enabled(false);
    EXPECT_FALSE(ray->is_colliding());

    auto hit = server->intersect_ray({-100, 50}, {100, 50});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, floor);
    EXPECT_NEAR(hit->position.x, -40, 1e-3);
    EXPECT_FALSE(server->intersect_ray({-100, 200}, {100, 200}));
}

// The ray keeps which collision object its parent is: moved under another parent, it leaves
// out the new one and sees the old.
TEST_F(Areas, ARayMovedToAnotherParentLeavesOutTheNewOne) {
    auto* first = thing("First", {0, 0});
    auto* second = thing("Second", {0, 30});
    auto* plain = scene->make_child<Node2D>("Plain");
    auto* ray = first->make_child<RayCast2D>();
    ray->set_position({0, -20});  // outside its parent's shape, looking down through both bodies
    ray->cast_to = {0, 100};
    auto collider_under = [&](Node* parent, Vector2 at) {
        auto owned = ray->get_parent()->remove_child(ray);
        ray = static_cast<RayCast2D*>(parent->add_child(std::move(owned)));
        ray->set_position(at);
        ray->force_raycast_update();
        return ray->get_collider();
    };
    EXPECT_EQ(collider_under(first, {0, -20}), second);
    EXPECT_EQ(collider_under(second, {0, -50}), first);
    EXPECT_EQ(collider_under(plain, {0, -20}), first);
    EXPECT_EQ(collider_under(second, {0, -50}), first);
    EXPECT_EQ(collider_under(first, {0, -20}), second);
}

// Queries see bodies where they are: moved through a parent, reparented, reshaped, freed, and
// far apart across the level's cells.
TEST_F(Areas, QueriesFollowMovesReshapesAndFrees) {
    auto* holder = static_cast<Node2D*>(scene->add_child(std::make_unique<Node2D>("Holder")));
    auto* box = body<StaticBody2D>({0, 0}, Shape2D::rectangle({5, 5}), holder, "Box");
    auto hit_at = [&](Vector2 p) {
        auto hits = server->intersect_point(p, PhysicsQuery{});
        return hits.empty() ? nullptr : hits[0].collider;
    };
    auto ray_at = [&](double x) {
        auto hit = server->intersect_ray({x, -100}, {x, 100});
        return hit ? hit->collider : nullptr;
    };
    EXPECT_EQ(hit_at({1, 1}), box);
    holder->set_position({300, 0});  // through the parent: the body follows in the step
    tree.tick();
    EXPECT_EQ(hit_at({1, 1}), nullptr);
    EXPECT_EQ(hit_at({301, 1}), box);
    EXPECT_EQ(ray_at(301), box);
    auto* other = static_cast<Node2D*>(scene->add_child(std::make_unique<Node2D>("Other")));
    other->set_position({-5000, 2000});
    box = static_cast<StaticBody2D*>(other->add_child(holder->remove_child(box)));
    EXPECT_EQ(hit_at({-4999, 2001}), box) << "reparented: at its place under the new parent";
    EXPECT_EQ(hit_at({301, 1}), nullptr);
    shape_of(box)->set_shape(Shape2D::rectangle({40, 5}));
    EXPECT_EQ(hit_at({-4965, 2001}), box) << "the wider shape is seen";
    box->queue_free();
    tree.tick();
    EXPECT_EQ(hit_at({-4999, 2001}), nullptr);
    EXPECT_EQ(ray_at(-4999), nullptr);
}

// Queries skip bodies whose layers do not meet theirs before any test: a change of layers is
// seen by the very next query, a ray, a move or an area that moves every tick, with no step
// between.
TEST_F(Areas, LayersChangedBetweenQueriesAreSeenAtOnce) {
    make_zone({0, 0}, {10, 10});
    auto* crate = body<StaticBody2D>({0, 40}, Shape2D::rectangle({10, 10}), nullptr, "Crate");
    crate->set_collision_layer(0);
    crate->set_collision_mask(0);
    auto* mover = body<KinematicBody2D>({-40, 40}, Shape2D::rectangle({4, 4}), nullptr, "Mover");
    mover->set_collision_layer(1u << 4);
    mover->set_collision_mask(0);
    PhysicsQuery rays;
    rays.mask = 1u << 2;
    auto ray_hits = [&] { return server->intersect_ray({0, -100}, {0, 100}, rays).has_value(); };
    auto blocked = [&] { return mover->test_move(mover->get_global_transform(), {60, 0}); };
    auto sweep_zone = [&](double y) {  // the zone moves every tick: it is queried whole
        zone->set_position({0, y});
        tree.tick();
        return log.take();
    };
    tree.tick();
    log.take();
    EXPECT_FALSE(ray_hits());
    EXPECT_FALSE(blocked());
    crate->set_collision_layer(1u << 2);
    EXPECT_TRUE(ray_hits()) << "the ray's mask holds the new layer";
    EXPECT_FALSE(blocked()) << "neither side's mask holds the other's layer";
    crate->set_collision_mask(1u << 4);
    EXPECT_TRUE(blocked()) << "the crate's new mask holds the mover's layer";
    crate->set_collision_mask(0);
    mover->set_collision_mask(1u << 2);
    EXPECT_TRUE(blocked()) << "the mover's new mask holds the crate's layer";
    mover->set_collision_mask(0);
    EXPECT_FALSE(blocked());

    EXPECT_EQ(sweep_zone(38), (Lines{})) << "the zone's mask (1) does not hold the crate's layer";
    crate->set_collision_layer(1);
    EXPECT_EQ(sweep_zone(39), (Lines{"body_entered:Crate", "body_shape_entered:Crate"}));
    crate->set_collision_layer(1u << 2);
    EXPECT_EQ(sweep_zone(40), (Lines{"body_shape_exited:Crate", "body_exited:Crate"}));
    zone->set_collision_mask(1u << 2);
    EXPECT_EQ(sweep_zone(41), (Lines{"body_entered:Crate", "body_shape_entered:Crate"}));
}

}  // namespace
}  // namespace mir::test
