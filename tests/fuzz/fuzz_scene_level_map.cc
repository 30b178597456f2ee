// libFuzzer target for the level-map reader. Any input must either give scene nodes or one error
// line naming the map file; the nodes that come out are objects naming a type or a scene. A
// tileset "t.tsj" (eight tiles) is there for the input's tile layers to draw from.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/scene/level_map.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool once = [] {
        mir::level_map::add_virtual_file("levels/t.tsj", R"({"columns": 4, "image": "../sprites/t.png",
            "name": "t", "tilecount": 8, "tileheight": 16, "tilewidth": 16})");
        return true;
    }();
    (void)once;
    auto map = nlohmann::ordered_json::parse(reinterpret_cast<const char*>(data),
                                             reinterpret_cast<const char*>(data) + size, nullptr, false);
    if (map.is_discarded()) return 0;
    std::vector<nlohmann::ordered_json> nodes;
    std::string error;
    if (!mir::level_map::convert(map, "levels/Fuzz.tmj", {}, nodes, &error)) {
        if (error.rfind("levels/Fuzz.tmj", 0) != 0 || error.find('\n') != std::string::npos) {
            std::fprintf(stderr, "bad error line: %s\n", error.c_str());
            std::abort();
        }
        return 0;
    }
    for (const auto& n : nodes)
        if (!n.is_object() || !(n.contains("type") || n.contains("instance"))) std::abort();
    return 0;
}
