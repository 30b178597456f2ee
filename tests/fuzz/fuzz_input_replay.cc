// libFuzzer target for replay files: any text parses to a sorted event list or to errors with
// no event kept, never a crash.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/input/input_map.h"
#include "engine/input/replay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static mir::InputMap map = [] {
        mir::InputMap m;
        m.load_defaults();
        m.add_action("jump");
        return m;
    }();
    mir::ReplayScript script;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    bool ok = script.parse(text, "fuzz", &map);
    if (!ok && (!script.empty() || script.errors().empty())) {
        std::fprintf(stderr, "a refused script keeps events or gives no reason\n");
        std::abort();
    }
    int64_t last = -1;
    for (const auto& e : script.events()) {
        if (e.frame < last || e.frame < 0 || e.frame > mir::ReplayScript::kMaxFrame) {
            std::fprintf(stderr, "events out of order or out of range\n");
            std::abort();
        }
        last = e.frame;
    }
    return 0;
}
