// The area update keeps lists from one tick to the next (bodies by left edge, the areas in
// registration order) and looks again only near what changed. Here a row of areas, some still,
// some moving, one carried by its parent, meets bodies that step, jump across the row, change
// layers, are freed, arrive, or come and go between two updates, with a paused stretch: after
// every update each area's overlaps must be what a fresh shape query finds, and its signals must
// add up to them.
#include <algorithm>
#include <cstdint>
#include <map>
#include <set>

#include "physics_fixture.h"

namespace mir::test {
namespace {

struct AreaUpdate : PhysicsWorld {
    struct Watched {
        Area2D* area = nullptr;
        std::set<Node*> bodies, areas;  // as its signals say
    };
    std::vector<std::unique_ptr<Watched>> zones;
    std::vector<KinematicBody2D*> things;
    uint32_t seed = 12345;
    int made = 0;

    int roll(int n) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % uint32_t(n));
    }
    // Bodies sit half a pixel off the areas' whole pixels, so no shape ever just touches another.
    Vector2 somewhere() { return {roll(700) - 80 + 0.5, roll(90) - 45 + 0.5}; }

    Area2D* zone(Vector2 pos, Vector2 extents, Node* parent = nullptr) {
        auto w = std::make_unique<Watched>();
        w->area = body<Area2D>(pos, Shape2D::rectangle(extents), parent, "Zone" + std::to_string(zones.size()));
        Watched* z = w.get();
        auto track = [&](const char* sig, std::set<Node*>& into, bool add) {
            z->area->connect(sig, Callable([&into, add](const Args& a) {
                                 if (add) into.insert(a[0].as_node());
                                 else into.erase(a[0].as_node());
                             }));
        };
        track("body_entered", z->bodies, true);
        track("body_exited", z->bodies, false);
        track("area_entered", z->areas, true);
        track("area_exited", z->areas, false);
        zones.push_back(std::move(w));
        return z->area;
    }
    KinematicBody2D* thing() {
        return body<KinematicBody2D>(somewhere(), Shape2D::rectangle({4, 4}), nullptr, "T" + std::to_string(made++));
    }

    // What a shape query finds over the area now, bodies and areas apart.
    void expect_fresh(const Watched& z, int tick) {
        auto* shape = shape_of(z.area);
        PhysicsQuery q;
        q.areas = true;
        q.exclude = {z.area};
        std::set<Node*> bodies, areas;
        for (const auto& hit : server->intersect_shape(shape->get_shape(), shape->get_global_transform(), q, 1000))
            (dynamic_cast<Area2D*>(hit.collider) ? areas : bodies).insert(hit.collider);
        auto as_set = [](const std::vector<Node*>& v) { return std::set<Node*>(v.begin(), v.end()); };
        const std::string at = z.area->get_name() + " after tick " + std::to_string(tick);
        EXPECT_EQ(as_set(z.area->get_overlapping_bodies()), bodies) << at;
        EXPECT_EQ(as_set(z.area->get_overlapping_areas()), areas) << at;
        EXPECT_EQ(z.bodies, bodies) << at << ": body signals";
        EXPECT_EQ(z.areas, areas) << at << ": area signals";
    }
};

TEST_F(AreaUpdate, OverlapsMatchAFreshQueryThroughMovesFreesAndArrivals) {
    for (int i = 0; i < 10; ++i) zone({60.0 * i, 0}, {10.0 + 3 * (i % 4), 12});
    auto* sliding = zone({0.5, 20.5}, {30, 6});  // moves every tick, back and forth along the row
    auto* hopping = zone({300.5, -30.5}, {8, 8});  // moves now and then, far
    auto* holder = scene->make_child<Node2D>("Holder");
    zone({0, 0}, {9, 9}, holder);  // moved through its parent
    for (int i = 0; i < 24; ++i) things.push_back(thing());
    int checks = 0;
    for (int tick = 0; tick < 400; ++tick) {
        const bool paused = tick >= 200 && tick < 210;  // no area update: changes pile up
        tree.set_pause(paused);
        sliding->set_position({0.5 + double((tick * 7) % 620), 20.5});
        if (tick % 9 == 0) hopping->set_position(somewhere());
        if (tick % 13 == 0) holder->set_position({double(roll(600)), double(roll(40) - 20)});
        for (auto* t : things) {
            const int what = roll(100);
            if (what < 70) t->set_position(t->get_position() + Vector2{double(roll(7) - 3), double(roll(5) - 2)});
            else if (what < 78) t->set_position(somewhere());  // a jump, past many neighbours
            else if (what < 80) {
                const bool on = t->get_collision_layer() == 0;
                t->set_collision_layer(on ? 1 : 0);
                t->set_collision_mask(on ? 1 : 0);
            }
        }
        if (tick % 11 == 0) {  // one freed, one new in the same frame
            const size_t i = size_t(roll(int(things.size())));
            things[i]->queue_free();
            things[i] = thing();
        }
        if (tick % 17 == 0) scene->remove_child(thing());  // came and went between two updates
        tree.tick();
        if (paused) continue;
        for (const auto& z : zones) expect_fresh(*z, tick);
        ++checks;
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_EQ(checks, 390);
}

// The query grid frees the cells a body leaves empty, and finds the others through every such
// removal: a traveller crosses a cell a tick for a thousand ticks and comes back, while bodies hop
// among the areas. Every area's bodies are checked against plain rectangle geometry (shapes stay
// at least 2.5 px apart or 2.5 px into each other, well past the shapes' skin).
TEST_F(AreaUpdate, CellsLeftEmptyAreFreedAndTheOthersStillFound) {
    constexpr double kReach = 13.5 + 4;  // an area's extent and a body's
    for (int i = 0; i < 10; ++i) zone({60.0 * i, 0}, {13.5, 13.5});
    // Most hops land away from the areas, so that cells come and go all over the grid's table.
    auto lattice = [&] { return Vector2{10.0 * roll(roll(4) ? 700 : 70) - 75, 10.0 * roll(9) - 35}; };
    for (int i = 0; i < 24; ++i) things.push_back(thing());
    for (auto* t : things) t->set_position(lattice());
    auto* traveller = thing();
    things.push_back(traveller);
    traveller->set_position({5, 5});
    tree.tick();
    const size_t at_home = server->query_cells_in_use();
    for (int tick = 0; tick < 1200; ++tick) {
        traveller->set_position(tick < 1000 ? Vector2{165.0 + 160.0 * tick, 5} : Vector2{5, 5});
        for (auto* t : things)
            if (t != traveller && roll(100) < 30) t->set_position(lattice());
        tree.tick();
        if (tick == 999) {
            EXPECT_LT(server->query_cells_in_use(), at_home + 40) << "cells the traveller left behind";
        }
        for (auto* t : things) {  // each body is found where it stands, whichever cell it is in
            const auto hits = server->intersect_point(t->get_position());
            ASSERT_TRUE(std::any_of(hits.begin(), hits.end(), [&](const auto& h) { return h.collider == t; }))
                << t->get_name() << " after tick " << tick;
        }
        for (const auto& z : zones) {
            std::set<Node*> inside;
            const Vector2 a = z->area->get_position();
            for (auto* t : things) {
                const Vector2 p = t->get_position();
                if (std::abs(p.x - a.x) < kReach && std::abs(p.y - a.y) < kReach) inside.insert(t);
            }
            const auto now = z->area->get_overlapping_bodies();
            ASSERT_EQ(std::set<Node*>(now.begin(), now.end()), inside) << z->area->get_name() << " after tick " << tick;
        }
    }
}

}  // namespace
}  // namespace mir::test
