// libFuzzer target for the save-file value reader. Any input must decode to a value or to an
// error without crashing; a value that decodes must encode back to exactly the input (the format
// is canonical) and decode again.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/core/serialize.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    mir::DecodeResult first = mir::decode_value(data, size);
    if (!first.ok) {
        if (first.error.empty()) {
            std::fprintf(stderr, "decode failed without a message\n");
            std::abort();
        }
        return 0;
    }
    std::vector<uint8_t> again;
    std::string err;
    if (!mir::encode_value(first.value, again, &err)) {
        std::fprintf(stderr, "decoded value does not encode: %s\n", err.c_str());
        std::abort();
    }
    if (again.size() != size || !std::equal(again.begin(), again.end(), data)) {
        std::fprintf(stderr, "re-encoding differs from the input\n");
        std::abort();
    }
    mir::DecodeResult second = mir::decode_value(again);
    if (!second.ok) {
        std::fprintf(stderr, "re-encoded value does not decode: %s\n", second.error.c_str());
        std::abort();
    }
    return 0;
}
