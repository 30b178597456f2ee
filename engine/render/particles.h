// CPUParticles2D: simple particles simulated on the CPU, one fixed pool of `amount` slots.
//
// Each cycle of `lifetime` seconds emits every slot once; slot i starts at
// i / amount x lifetime x (1 - explosiveness) into the cycle (explosiveness 1: all at once).
// A particle starts at the emitter (a point, or a random point of the box of half size
// `emission_rect_extents`), moves at `initial_velocity` (less up to `initial_velocity_random` of
// it) along `direction` turned by up to +/- `spread` degrees, falls with `gravity` (pixels/s^2),
// and is drawn as a square of `scale_amount` pixels (or `texture` scaled by it), tinted by
// `color` times `color_ramp` (colours evenly spaced over the particle's life).
//
// `one_shot` emits one cycle, then `emitting` goes false once the last particle died ("finished"
// is emitted then). Switching `emitting` off lets live particles finish; `restart()` clears them
// and starts a new cycle. `local_coords` false leaves emitted particles where they are when the
// emitter moves. The random sequence comes from `seed` (0: the run's generator picks one), so a
// seeded run repeats exactly.
#pragma once

#include <vector>

#include "engine/os/random.h"
#include "engine/render/value_util.h"
#include "engine/scene/node2d.h"

namespace mir {

class CPUParticles2D : public Node2D {
    MIR_CLASS(CPUParticles2D, Node2D)
public:
    enum EmissionShape { ShapePoint = 0, ShapeRect = 1 };
    static constexpr int kMaxAmount = 100000;

    CPUParticles2D();

    bool emitting = true;
    bool one_shot = false;
    double lifetime = 1.0;
    double explosiveness = 0.0;
    bool local_coords = true;
    int emission_shape = ShapePoint;
    Vector2 emission_rect_extents{1, 1};
    Vector2 direction{1, 0};
    double spread = 45.0;  // degrees
    Vector2 gravity{0, 98};
    double initial_velocity = 0.0;
    double initial_velocity_random = 0.0;
    double scale_amount = 1.0;
    double scale_amount_random = 0.0;
    Color color{1, 1, 1, 1};
    std::vector<Color> color_ramp;
    int64_t seed = 0;  // read before the first emission; set_seed restarts the sequence at once

    int get_amount() const { return amount_; }
    void set_amount(int n);
    void set_emitting(bool on);
    void set_texture(const std::string& content_path) { texture_.set(content_path); }
    void set_texture(TexturePtr t) { texture_.set(std::move(t)); }
    const std::string& texture_path() const { return texture_.path; }

    void restart();
    void set_seed(int64_t s);
    int alive_count() const;
    // The ramp colour at `t` in 0..1 (white without a ramp).
    Color ramp_at(double t) const;

    struct Particle {
        Vector2 pos, vel;
        double age = 0, life = 1, scale = 1;
        bool alive = false;
    };
    const std::vector<Particle>& particles() const { return pool_; }

    void enter_tree() override;
    void internal_process(double dt) override;
    void draw(Canvas& c) override;

private:
    void spawn(Particle& p);
    int amount_ = 8;
    std::vector<Particle> pool_;
    double cycle_time_ = 0;
    bool cycle_done_ = false;  // one-shot: the cycle emitted every slot
    bool seeded_ = false;
    RandomNumberGenerator rng_;
    TextureSlot texture_;
};

}  // namespace mir
