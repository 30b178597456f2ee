// A level-sized world stepped headless: 600 static tiles, 40 kinematic walkers using
// move_and_slide, 60 areas, 30 ray nodes and 20 rigid bodies. Target: at least 4,000 ticks a
// second on one core. BM_BareBox2D runs a plain Box2D world holding the same bodies (tiles as
// merged chain loops, walkers as kinematic boxes, areas as sensors, rigid bodies) through the same native
// queries and step with no wrapper work; the counter "x_bare" of the level run is its time per
// tick over the bare one (target: at most 2).
#include <benchmark/benchmark.h>
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/physics/area_2d.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/physics/physics_server.h"
#include "engine/physics/ray_cast_2d.h"
#include "engine/scene/scene_tree.h"

namespace mir {
namespace {

constexpr int kTilesX = 200;  // three rows of tiles, 600 in all
constexpr double kTile = 16;
constexpr int kWalkers = 40, kAreas = 60, kRays = 30, kRigid = 20;

class Walker : public KinematicBody2D {
    MIR_CLASS(Walker, KinematicBody2D)
public:
    Vector2 velocity{80, 0};
    void physics_process(double dt) override {
        velocity.y += 900 * dt;
        velocity = move_and_slide(velocity, {0, -1}, {0, 8}, true, 4, 1.396);
        if (is_on_wall()) direction = -direction;
        velocity.x = 80 * direction;
    }
    double direction = 1;
};

template <class T>
T* add_body(Node* parent, Vector2 pos, const Shape2D& s) {
    auto b = std::make_unique<T>();
    b->set_position(pos);
    auto cs = std::make_unique<CollisionShape2D>();
    cs->set_shape(s);
    b->add_child(std::move(cs));
    return static_cast<T*>(parent->add_child(std::move(b)));
}

// Tiles: a ground row, and two rows of separated ledges (every other tile) above it.
std::vector<std::pair<int, int>> tile_cells() {
    std::vector<std::pair<int, int>> cells;
    for (int x = 0; x < kTilesX; ++x) cells.push_back({x, 20});
    for (int x = 0; x < kTilesX; ++x) cells.push_back({x * 2 % kTilesX + (x >= kTilesX / 2), 14});
    for (int x = 0; x < kTilesX; ++x) cells.push_back({x * 2 % kTilesX + (x >= kTilesX / 2), 8});
    return cells;
}

struct Level {
    SceneTree tree;
    Node* scene;
    Level() {
        scene = tree.set_current_scene(std::make_unique<Node2D>("Level"));
        PhysicsServer::TileCollision tc;
        for (auto [x, y] : tile_cells()) tc.polygons.push_back(PhysicsServer::tile_square(x, y, {kTile, kTile}));
        Node* map = scene->add_child(std::make_unique<Node2D>("Map"));
        tree.service<PhysicsServer>().set_tile_collision(map, tc);
        for (int i = 0; i < kWalkers; ++i) {
            auto* w = add_body<Walker>(scene, {40.0 + i * 75.0, 300}, Shape2D::capsule(6, 10));
            if (i < kRays) {
                auto r = std::make_unique<RayCast2D>();
                r->cast_to = {0, 40};
                w->add_child(std::move(r));
            }
        }
        for (int i = 0; i < kAreas; ++i) add_body<Area2D>(scene, {20.0 + i * 53.0, 300}, Shape2D::rectangle({12, 20}));
        for (int i = 0; i < kRigid; ++i)
            add_body<RigidBody2D>(scene, {60.0 + i * 150.0, 200},
                                  i % 2 ? Shape2D::circle(6) : Shape2D::rectangle({6, 6}));
        tree.step(120);  // settle
    }
};

void BM_LevelTick(benchmark::State& st) {
    Level level;
    for (auto _ : st) level.tree.tick();
    st.SetItemsProcessed(st.iterations());
    st.counters["ticks_per_s"] = benchmark::Counter(double(st.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LevelTick);

// The same bodies in a plain Box2D world, doing the native work the level asks of Box2D each
// tick: per walker a swept broadphase query and a b2ShapeCast against what it finds (moved by
// code like the level's walkers), the rays, a broadphase query and exact overlap test per area,
// then the step.
struct Bare {
    static constexpr float k = 1.0f / 32.0f;
    static constexpr float dt = 1 / 60.0f;
    b2World world{b2Vec2(0, 900 * k)};
    struct Mover {
        b2Body* body;
        b2Vec2 velocity{80 * k, 0};
        float direction = 1;
    };
    std::vector<Mover> movers;
    std::vector<b2Body*> areas;
    Bare() {
        b2BodyDef sd;
        b2Body* ground = world.CreateBody(&sd);
        // The tiles as the level's tile collision builds them: merged outlines, as chain loops.
        std::vector<std::vector<Vector2>> polygons;
        for (auto [x, y] : tile_cells()) polygons.push_back(PhysicsServer::tile_square(x, y, {kTile, kTile}));
        for (auto& loop : PhysicsServer::merge_outlines(polygons)) {
            std::vector<b2Vec2> pts;
            for (Vector2 v : loop) pts.emplace_back(float(v.x) * k, float(v.y) * k);
            b2ChainShape chain;
            chain.CreateLoop(pts.data(), int32(pts.size()));
            ground->CreateFixture(&chain, 0);
        }
        for (int i = 0; i < kWalkers; ++i) {
            b2BodyDef d;
            d.type = b2_kinematicBody;
            d.position.Set(float((40 + i * 75) * k), float(300 * k));
            b2Body* b = world.CreateBody(&d);
            b2PolygonShape box;
            box.SetAsBox(6 * k, 11 * k);
            b->CreateFixture(&box, 1);
            movers.push_back({b});
        }
        for (int i = 0; i < kAreas; ++i) {
            b2BodyDef d;
            d.position.Set(float((20 + i * 53) * k), float(300 * k));
            b2Body* b = world.CreateBody(&d);
            b2PolygonShape box;
            box.SetAsBox(12 * k, 20 * k);
            b2FixtureDef fd;
            fd.shape = &box;
            fd.isSensor = true;
            b->CreateFixture(&fd);
            areas.push_back(b);
        }
        for (int i = 0; i < kRigid; ++i) {
            b2BodyDef d;
            d.type = b2_dynamicBody;
            d.position.Set(float((60 + i * 150) * k), float(200 * k));
            b2Body* b = world.CreateBody(&d);
            b2CircleShape c;
            c.m_radius = 6 * k;
            b->CreateFixture(&c, 1);
        }
        for (int i = 0; i < 120; ++i) tick();
    }

    struct Query {
        const b2BroadPhase* bp;
        std::vector<b2FixtureProxy*>* out;
        bool QueryCallback(int32 id) {
            out->push_back(static_cast<b2FixtureProxy*>(bp->GetUserData(id)));
            return true;
        }
    };
    void query(const b2AABB& box, std::vector<b2FixtureProxy*>& out) {
        out.clear();
        Query q{&world.GetContactManager().m_broadPhase, &out};
        world.GetContactManager().m_broadPhase.Query(&q, box);
    }
    struct Closest : b2RayCastCallback {
        float fraction = 1;
        float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float frac) override {
            if (f->IsSensor()) return -1;
            fraction = frac;
            return frac;
        }
    };

    void tick() {
        std::vector<b2FixtureProxy*> cands;
        for (Mover& m : movers) {
            m.velocity.y += 900 * k * dt;
            m.velocity.x = 80 * k * m.direction;
            b2Fixture* own = m.body->GetFixtureList();
            const b2Transform& xf = m.body->GetTransform();
            const b2Vec2 motion = dt * m.velocity;
            b2AABB box, moved;
            own->GetShape()->ComputeAABB(&box, xf, 0);
            moved = box;
            moved.lowerBound += motion;
            moved.upperBound += motion;
            box.Combine(moved);
            query(box, cands);
            float best = 1;
            b2Vec2 normal(0, 0);
            for (b2FixtureProxy* p : cands) {
                if (p->fixture->GetBody() == m.body || p->fixture->IsSensor()) continue;
                b2ShapeCastInput in;
                in.proxyA.Set(own->GetShape(), 0);
                in.proxyB.Set(p->fixture->GetShape(), p->childIndex);
                in.transformA = xf;
                in.transformB = p->fixture->GetBody()->GetTransform();
                in.translationB = -motion;
                b2ShapeCastOutput out;
                if (b2ShapeCast(&out, &in) && out.lambda < best) {
                    best = out.lambda;
                    normal = -out.normal;
                }
            }
            m.body->SetTransform(xf.p + best * motion, 0);
            if (best < 1) {
                if (std::fabs(normal.x) > 0.7f) m.direction = -m.direction;
                else m.velocity.y = 0;
            }
        }
        for (int i = 0; i < kRays; ++i) {
            Closest c;
            const b2Vec2 from = movers[size_t(i)].body->GetPosition();
            world.RayCast(&c, from, from + b2Vec2(0, 40 * k));
            benchmark::DoNotOptimize(c.fraction);
        }
        int overlaps = 0;
        for (b2Body* a : areas) {
            b2Fixture* f = a->GetFixtureList();
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, a->GetTransform(), 0);
            query(box, cands);
            for (b2FixtureProxy* p : cands)
                if (p->fixture != f && b2TestOverlap(f->GetShape(), 0, p->fixture->GetShape(), p->childIndex,
                                                     a->GetTransform(), p->fixture->GetBody()->GetTransform()))
                    ++overlaps;
        }
        benchmark::DoNotOptimize(overlaps);
        world.Step(dt, 8, 3);
    }
};

void BM_BareBox2D(benchmark::State& st) {
    Bare bare;
    for (auto _ : st) bare.tick();
    st.SetItemsProcessed(st.iterations());
}
BENCHMARK(BM_BareBox2D);

// The step alone, for reference: what Box2D itself costs in this world.
void BM_BareBox2DStepOnly(benchmark::State& st) {
    Bare bare;
    for (auto _ : st) bare.world.Step(Bare::dt, 8, 3);
    st.SetItemsProcessed(st.iterations());
}
BENCHMARK(BM_BareBox2DStepOnly);

// Both worlds timed here so the ratio comes out of one run.
void BM_LevelOverBare(benchmark::State& st) {
    Level level;
    Bare bare;
    double level_s = 0, bare_s = 0;
    int64_t n = 0;
    for (auto _ : st) {
        auto t0 = std::chrono::steady_clock::now();
        level.tree.tick();
        auto t1 = std::chrono::steady_clock::now();
        bare.tick();
        auto t2 = std::chrono::steady_clock::now();
        level_s += std::chrono::duration<double>(t1 - t0).count();
        bare_s += std::chrono::duration<double>(t2 - t1).count();
        ++n;
    }
    st.counters["level_ticks_per_s"] = n / level_s;
    st.counters["bare_ticks_per_s"] = n / bare_s;
    st.counters["x_bare"] = level_s / bare_s;
}
BENCHMARK(BM_LevelOverBare);

}  // namespace
}  // namespace mir

namespace mir {
MIR_REGISTER_SCRIPT(Walker, "Bench/Walker") {}
}  // namespace mir
