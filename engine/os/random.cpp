/*
 * Each draw advances one 64-bit state and mixes the old state down to 32 bits; floats, ranges and
 * normal values are all built from those draws, so the number and order of calls decide every
 * later result. Generators made without a seed get theirs from entropy_seed(), which reads either
 * the system or the shared generator, depending on g_shared_seeded.
 */
#include "engine/os/random.h"

#include <chrono>
#include <cmath>
#include <numbers>
#include <random>
#include <utility>

namespace mir {

namespace {

constexpr uint64_t kMultiplier = 6364136223846793005ull;
constexpr uint64_t kIncrement = 1442695040888963407ull;

bool g_shared_seeded = false;

}  // namespace

RandomNumberGenerator::RandomNumberGenerator() { set_seed(entropy_seed()); }

RandomNumberGenerator::RandomNumberGenerator(uint64_t seed) { set_seed(seed); }

// The two discarded draws spread the seed through the state: the first steps from zero, the seed
// is added, and the second multiplies it in. Changing this order changes the sequence of every
// seed.
void RandomNumberGenerator::set_seed(uint64_t seed) {
    seed_ = seed;
    state_ = 0;
    randi();
    state_ += seed;
    randi();
}

// On the seeded shared generator the new seed comes from its own next two outputs, drawn before
// set_seed() resets the state.
void RandomNumberGenerator::randomize() { set_seed(entropy_seed()); }

uint32_t RandomNumberGenerator::randi() {
    uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    uint32_t xorshifted = uint32_t(((old >> 18u) ^ old) >> 27u);
    // The top five bits give a rotation of 0 to 31. The mask on the left shift turns 32 into 0
    // when rot is 0, since shifting a 32-bit value by 32 is undefined.
    uint32_t rot = uint32_t(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

double RandomNumberGenerator::randf() {
    // 53 random bits, so every double step of [0, 1) can come out.
    uint64_t a = randi() >> 5, b = randi() >> 6;
    // The high 27 bits are moved up by 2^26 and joined to the low 26, then divided by 2^53.
    return (double(a) * 67108864.0 + double(b)) * (1.0 / 9007199254740992.0);
}

double RandomNumberGenerator::randf_range(double from, double to) { return from + (to - from) * randf(); }

int64_t RandomNumberGenerator::randi_range(int64_t from, int64_t to) {
    if (from > to) std::swap(from, to);
    // Unsigned arithmetic keeps wide ranges from overflowing. For -2 to 3 the span is 6;
    // UINT64_MAX % 6 is 3, so the top four values are redrawn and the rest divide evenly by 6.
    uint64_t span = uint64_t(to) - uint64_t(from) + 1;  // 0: the whole 64-bit range
    auto next64 = [this] { return (uint64_t(randi()) << 32) | randi(); };
    if (span == 0) return int64_t(next64());
    // Rejection keeps every value equally likely.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    do r = next64();
    while (r >= limit);
    return int64_t(uint64_t(from) + r % span);
}

// Box-Muller transform keeping only the cosine value, so each call uses two randf() results, which
// is four randi() steps.
double RandomNumberGenerator::randfn(double mean, double deviation) {
    double u1 = 1.0 - randf();  // (0, 1]: the logarithm stays finite
    double u2 = randf();
    return mean + deviation * std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * std::numbers::pi * u2);
}

RandomNumberGenerator& shared_rng() {
    static RandomNumberGenerator rng;
    return rng;
}

void seed_shared_rng(uint64_t seed) {
    shared_rng().set_seed(seed);
    // Set only after shared_rng() has been built: its constructor calls entropy_seed(), which with
    // the flag already on would re-enter shared_rng() during its own initialisation.
    g_shared_seeded = true;
}

bool shared_rng_is_seeded() { return g_shared_seeded; }

uint64_t entropy_seed() {
    if (g_shared_seeded) {
        RandomNumberGenerator& s = shared_rng();
        return (uint64_t(s.randi()) << 32) | s.randi();
    }
    static std::random_device device;
    uint64_t seed = (uint64_t(device()) << 32) ^ device();
    return seed ^ uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace mir
