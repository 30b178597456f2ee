// State digests of replayed runs: 64-bit FNV-1a over whole numbers (positions rounded, counts,
// states), so a run's golden value changes only when what it tracks changes.
#pragma once

#include <cstdint>
#include <string_view>

namespace mir::test {

inline constexpr uint64_t kDigestStart = 1469598103934665603ull;

inline uint64_t fnv(uint64_t h, int64_t v) {
    for (int i = 0; i < 8; ++i) {
        h ^= uint64_t(v >> (8 * i)) & 0xff;
        h *= 1099511628211ull;
    }
    return h;
}

inline uint64_t fnv_text(uint64_t h, std::string_view s) {
    for (char c : s) h = fnv(h, c);
    return h;
}

}  // namespace mir::test
