/*
 * Steps and draws a fixed pool of particle slots for one emitter node. internal_process ages and
 * moves the live slots first, then spawns the slots whose start time falls inside the step; draw
 * turns whatever is alive into rectangles. cycle_time_ and cycle_done_ carry the emission cycle
 * from step to step. Random values come from rng_, which is seeded on the first step unless
 * set_seed ran earlier.
 */
#include "engine/render/particles.h"

#include <algorithm>
#include <cmath>

namespace mir {

CPUParticles2D::CPUParticles2D() : pool_(size_t(amount_)) {}

void CPUParticles2D::set_amount(int n) {
    // At least one slot must exist, because internal_process divides by amount_.
    n = std::clamp(n, 1, kMaxAmount);
    if (n == amount_) return;
    amount_ = n;
    // Changing the amount kills the live particles, while cycle_time_ is kept, so emission goes on
    // from the same point of the cycle.
    pool_.assign(size_t(n), Particle{});
}

void CPUParticles2D::set_emitting(bool on) {
    if (on && !emitting) {
        // A fresh cycle, so a one-shot burst can be fired again.
        cycle_time_ = 0;
        cycle_done_ = false;
    }
    emitting = on;
}

void CPUParticles2D::restart() {
    for (auto& p : pool_) p.alive = false;
    cycle_time_ = 0;
    cycle_done_ = false;
    emitting = true;
}

int CPUParticles2D::alive_count() const {
    int n = 0;
    for (auto& p : pool_) n += p.alive;
    return n;
}

Color CPUParticles2D::ramp_at(double t) const {
    if (color_ramp.empty()) return {1, 1, 1, 1};
    if (color_ramp.size() == 1) return color_ramp[0];
    // With 3 colours, t = 0.75 becomes 1.5: i is 1 and the result lies halfway between colours 1
    // and 2. At t = 1 the cap on i keeps i + 1 in range and the blend factor reaches 1, giving the
    // last colour.
    t = std::clamp(t, 0.0, 1.0) * double(color_ramp.size() - 1);
    size_t i = std::min(size_t(t), color_ramp.size() - 2);
    return color_ramp[i].lerp(color_ramp[i + 1], float(t - double(i)));
}

void CPUParticles2D::enter_tree() { set_process_internal(true); }

void CPUParticles2D::set_seed(int64_t s) {
    seed = s;
    // Zero leaves rng_ in its current state; seeded_ is set either way, so the first step does not
    // seed again.
    if (s != 0) rng_.set_seed(uint64_t(s));
    seeded_ = true;
}

void CPUParticles2D::spawn(Particle& p) {
    Vector2 at;
    if (emission_shape == ShapeRect)
        at = {rng_.randf_range(-emission_rect_extents.x, emission_rect_extents.x),
              rng_.randf_range(-emission_rect_extents.y, emission_rect_extents.y)};
    Vector2 dir = direction.length_squared() > 0 ? direction.normalized() : Vector2{1, 0};
    // The order of the rng_ calls is part of what a seed reproduces; adding or swapping one
    // changes every seeded run.
    double turn = rng_.randf_range(-spread, spread) * M_PI / 180.0;
    dir = dir.rotated(turn);
    // The random part only slows: velocity 100, random 0.25 and a roll of 0.5 give 100 * (1 -
    // 0.125) = 87.5.
    double speed = initial_velocity * (1.0 - std::clamp(initial_velocity_random, 0.0, 1.0) * rng_.randf());
    double sc = scale_amount * (1.0 - std::clamp(scale_amount_random, 0.0, 1.0) * rng_.randf());
    p.pos = at;
    p.vel = dir * speed;
    if (!local_coords) {
        // Emitted into the canvas: later moves of the emitter leave it behind.
        Transform2D g = get_global_transform();
        p.pos = g.xform(at);
        // Velocity is a direction, so it takes the rotation and scale of the transform but not its
        // translation.
        p.vel = g.basis_xform(p.vel);
    }
    p.age = 0;
    // Copied per particle, so a later change of lifetime affects new particles only.
    p.life = lifetime;
    p.scale = sc;
    p.alive = true;
}

void CPUParticles2D::internal_process(double dt) {
    // Written as a negation so that NaN is rejected too, here and for lifetime below.
    if (!(dt > 0)) return;
    // The cycle loop subtracts lifetime and takes fmod by it, so it must be positive.
    if (!(lifetime > 0)) lifetime = 1.0;
    if (!seeded_) set_seed(seed);
    bool any = false;
    for (auto& p : pool_) {
        if (!p.alive) continue;
        p.age += dt;
        if (p.age >= p.life) {
            p.alive = false;
            continue;
        }
        p.vel += gravity * dt;
        p.pos += p.vel * dt;
        any = true;
    }
    if (emitting && !cycle_done_) {
        // Lifetime 2, explosiveness 0.5 and 4 slots give a span of 1 and starts at 0, 0.25, 0.5
        // and 0.75.
        const double span = lifetime * (1.0 - std::clamp(explosiveness, 0.0, 1.0));
        // With lifetime 1, cycle_time_ 0.9 and dt 0.3, the first pass covers 0.9 to 1, the second
        // 0 to 0.2, and 0.2 is stored.
        double from = cycle_time_, to = cycle_time_ + dt;
        // One cycle ends at `lifetime`; a long dt runs through several.
        for (int guard = 0; guard < 1000 && !cycle_done_; ++guard) {
            double end = std::min(to, lifetime);
            for (int i = 0; i < amount_; ++i) {
                double t = span * double(i) / double(amount_);
                // The window is half open, so a start time on the border of two steps fires once.
                if (t >= from && t < end) {
                    spawn(pool_[size_t(i)]);
                    any = true;
                }
            }
            if (to < lifetime) break;
            to -= lifetime;
            from = 0;
            if (one_shot) cycle_done_ = true;
        }
        cycle_time_ = cycle_done_ ? 0 : std::fmod(to, lifetime);
    }
    if (one_shot && cycle_done_ && emitting && !any) {
        // Both flags change before the signal, and nothing follows it, so a handler that calls
        // restart() keeps its new cycle.
        emitting = false;
        cycle_done_ = false;
        emit_signal("finished");
    }
}

void CPUParticles2D::draw(Canvas& c) {
    const Texture* tex = texture_.get();
    Transform2D to_local;
    // The renderer applies this node's global transform to all it draws, so canvas positions are
    // first mapped back through the inverse.
    if (!local_coords) to_local = get_global_transform().affine_inverse();
    std::vector<Vertex> quads;
    for (auto& p : pool_) {
        if (!p.alive) continue;
        Color col = color * ramp_at(p.life > 0 ? p.age / p.life : 1.0);
        Vector2 pos = local_coords ? p.pos : to_local.xform(p.pos);
        if (tex) {
            Vector2 size = tex->size() * p.scale;
            c.draw_rect_region({pos - size * 0.5, size}, tex, {{0, 0}, tex->size()}, col, false, false);
            continue;
        }
        // Untextured squares gather as two triangles each and go out in one call; scale 4 at (10,
        // 10) spans (8, 8) to (12, 12).
        double h = p.scale * 0.5;
        Vector2 a = pos - Vector2{h, h}, b = pos + Vector2{h, h};
        quads.insert(
            quads.end(),
            {{a, col, {}}, {{b.x, a.y}, col, {}}, {b, col, {}}, {a, col, {}}, {b, col, {}}, {{a.x, b.y}, col, {}}});
    }
    if (!quads.empty()) c.draw_triangles(quads, nullptr);
}

MIR_REGISTER_ENGINE(CPUParticles2D, "CPUParticles2D") {
    c.property(
        "emitting", &CPUParticles2D::emitting, [](CPUParticles2D& p, const Value& v) { p.set_emitting(v.as_bool()); },
        Value::Type::Bool);
    c.property(
        "amount", &CPUParticles2D::get_amount, [](CPUParticles2D& p, const Value& v) { p.set_amount(int(v.as_int())); },
        Value::Type::Int);
    c.property("one_shot", &CPUParticles2D::one_shot);
    c.property("lifetime", &CPUParticles2D::lifetime);
    c.property("explosiveness", &CPUParticles2D::explosiveness);
    c.property("local_coords", &CPUParticles2D::local_coords);
    c.property("emission_shape", &CPUParticles2D::emission_shape);
    c.property("emission_rect_extents", &CPUParticles2D::emission_rect_extents);
    c.property("direction", &CPUParticles2D::direction);
    c.property("spread", &CPUParticles2D::spread);
    c.property("gravity", &CPUParticles2D::gravity);
    c.property("initial_velocity", &CPUParticles2D::initial_velocity);
    c.property("initial_velocity_random", &CPUParticles2D::initial_velocity_random);
    c.property("scale_amount", &CPUParticles2D::scale_amount);
    c.property("scale_amount_random", &CPUParticles2D::scale_amount_random);
    c.property("color", &CPUParticles2D::color);
    c.property(
        "color_ramp", [](const CPUParticles2D& p) { return colors_to_value(p.color_ramp); },
        [](CPUParticles2D& p, const Value& v) { p.color_ramp = colors_from_value(v); }, Value::Type::Array);
    c.property(
        "seed", &CPUParticles2D::seed, [](CPUParticles2D& p, const Value& v) { p.set_seed(v.as_int()); },
        Value::Type::Int);
    c.property(
        "texture", &CPUParticles2D::texture_path,
        [](CPUParticles2D& p, const Value& v) { p.set_texture(v.as_string()); }, Value::Type::String);
    c.method("restart", &CPUParticles2D::restart);
    c.signal("finished");
}

}  // namespace mir
