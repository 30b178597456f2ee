#include "game/Global/UUID.h"

#include "engine/os/random.h"

namespace mir::game {

namespace {
// A seeded run (a replay, a test) draws its identities from the shared generator, so two runs of
// one seed in one process give the same ones and leave the shared sequence alike; an unseeded run
// keeps a generator of its own, seeded once from entropy.
RandomNumberGenerator& uuid_rng() {
    if (shared_rng_is_seeded()) return shared_rng();
    static RandomNumberGenerator rng(entropy_seed());
    return rng;
}
}  // namespace

std::string UUID::v4() {
    uint8_t bytes[16];
    auto& rng = uuid_rng();
    for (auto& b : bytes) b = uint8_t(rng.randi() % 256);
    bytes[6] = uint8_t((bytes[6] & 15) | 64);
    bytes[8] = uint8_t((bytes[8] & 63) | 128);
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += hex[bytes[i] >> 4];
        out += hex[bytes[i] & 15];
    }
    return out;
}

bool UUID::is_v4(const std::string& s) {
    if (s.size() != 36) return false;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    char variant = s[19];
    return s[14] == '4' && (variant == '8' || variant == '9' || variant == 'a' || variant == 'b');
}

MIR_REGISTER_SCRIPT(UUID, "Global/UUID") {
    c.method_raw("v4", [](UUID&, const Args&) { return Value(UUID::v4()); });
}

}  // namespace mir::game
