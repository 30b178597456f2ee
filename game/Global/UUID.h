// Random version-4 identifiers for saved entities (RFC 4122): 36 characters, 8-4-4-4-12 lower-case
// hexadecimal digits, "4" at index 14, one of 8, 9, a, b at index 19.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace mir::game {

class UUID : public Node {
    MIR_CLASS(UUID, Node)
public:
    // Needs no instance. One generator, seeded once from the entropy source, serves every call:
    // reseeding from the clock on each call would repeat identifiers made within one tick.
    static std::string v4();
    // Whether `s` has the shape v4() gives.
    static bool is_v4(const std::string& s);
};

}  // namespace mir::game
