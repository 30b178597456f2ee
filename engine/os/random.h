// Random numbers: a generator class for objects that keep their own, and the shared generator.
//
// The generator is PCG32 (64-bit state, 32-bit output), written here so a seed gives the same
// sequence on every platform and compiler; ranges are computed by our own code for the same
// reason (no std:: distribution, whose results differ between standard libraries).
//
// Determinism: a generator made without a seed, and `randomize()`, take their seed from the
// entropy source. When the shared generator was seeded (`--seed`), that source is the shared
// generator itself, so a seeded headless run repeats exactly as long as objects are created in the
// same order; otherwise it is the system's random device.
#pragma once

#include <cstdint>

namespace mir {

class RandomNumberGenerator {
public:
    RandomNumberGenerator();  // seeded from the entropy source (above)
    explicit RandomNumberGenerator(uint64_t seed);

    // Restarts the sequence of `seed`; get_seed() gives back the last seed set.
    void set_seed(uint64_t seed);
    uint64_t get_seed() const { return seed_; }
    // The full state, to save and restore a generator mid-sequence.
    uint64_t get_state() const { return state_; }
    void set_state(uint64_t state) { state_ = state; }
    // Picks a new seed from the entropy source.
    void randomize();

    uint32_t randi();                                          // 0 .. 2^32-1
    double randf();                                            // [0, 1)
    double randf_range(double from, double to);                // [from, to) (bounds in either order)
    int64_t randi_range(int64_t from, int64_t to);             // [from, to], both included, either order
    double randfn(double mean = 0.0, double deviation = 1.0);  // normal distribution

private:
    uint64_t seed_ = 0;
    uint64_t state_ = 0;
};

// The shared generator (what scripts' global random calls use).
RandomNumberGenerator& shared_rng();
// Seeds the shared generator and makes it the entropy source of new generators (`--seed`).
void seed_shared_rng(uint64_t seed);
// Whether the shared generator was seeded explicitly.
bool shared_rng_is_seeded();
// A seed from the entropy source.
uint64_t entropy_seed();

// Shortcuts on the shared generator.
inline uint32_t randi() { return shared_rng().randi(); }
inline double randf() { return shared_rng().randf(); }
inline double randf_range(double from, double to) { return shared_rng().randf_range(from, to); }
inline int64_t randi_range(int64_t from, int64_t to) { return shared_rng().randi_range(from, to); }
// Reseeds the shared generator from the entropy source (a seeded run stays repeatable).
inline void randomize() { shared_rng().randomize(); }

}  // namespace mir
