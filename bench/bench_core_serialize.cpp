// Save and load of a save-like dictionary: a few run counters and 300 entity records, each with
// a node path, a scene name, a position, numbers, flags and a small property dictionary.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/serialize.h"

namespace {

// Both benchmarks put the same nested dictionary through encode_value and decode_value. Its
// contents depend only on the loop index, so each run works on equal data. Encoding starts from a
// value built beforehand and decoding from bytes encoded once beforehand, so neither time includes
// the other or the building of the records.
mir::Dictionary make_save(int entities) {
    using namespace mir;
    Dictionary save;
    save["scene"] = "World/Usine-1";
    save["checkpoint"] = Vector2(1024.5, 288);
    save["coins"] = 1234;
    save["play_time"] = 5321.75;
    Array records;
    for (int i = 0; i < entities; ++i) {
        Dictionary props;
        props["hp"] = i % 7;
        props["speed"] = 1.25 * i;
        props["direction"] = i % 2 ? 1 : -1;
        props["tint"] = Color(1, 0.5f, 0.25f, 1);
        Dictionary e;
        e["path"] = "Niveau/Ennemis/Mob" + std::to_string(i);
        e["scene"] = "Mob/Zeruzudod/Hurobodame";
        e["position"] = Vector2(16.0 * i, 32.0 + i % 5);
        // False for records 0, 3, 6 and so on, so 200 of the 300 are alive and both boolean values
        // get encoded.
        e["alive"] = i % 3 != 0;
        e["groups"] = Array{"mobs", "saved"};
        e["properties"] = props;
        records.push_back(e);
    }
    save["entities"] = records;
    return save;
}

void BM_EncodeSave(benchmark::State& state) {
    mir::Value save = make_save(300);
    size_t bytes = 0;
    for (auto _ : state) {
        // A new vector each pass, so its allocation and release count in the time.
        std::vector<uint8_t> out = mir::encode_value(save);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    // The size of one encoded save, not a total over the passes.
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_EncodeSave)->Unit(benchmark::kMicrosecond);

void BM_DecodeSave(benchmark::State& state) {
    std::vector<uint8_t> bytes = mir::encode_value(make_save(300));
    for (auto _ : state) {
        mir::DecodeResult r = mir::decode_value(bytes);
        if (!r.ok) state.SkipWithError(r.error.c_str());
        benchmark::DoNotOptimize(r.value);
    }
}
BENCHMARK(BM_DecodeSave)->Unit(benchmark::kMicrosecond);

}  // namespace
