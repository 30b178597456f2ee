// libFuzzer target for importing the dialog state kept in a save file. The bytes are read as a
// saved value; importing it must refuse or take it without crashing, and whatever was taken must
// export and import again to the same variables.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/core/serialize.h"
#include "engine/dialog/dialog_system.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    mir::DecodeResult decoded = mir::decode_value(data, size);
    if (!decoded.ok) return 0;
    mir::DialogSystem first;
    if (!first.import_state(decoded.value)) return 0;
    mir::Value exported = first.export_state();
    mir::DialogSystem second;
    if (!second.import_state(exported)) {
        std::fprintf(stderr, "an exported state was refused\n");
        std::abort();
    }
    if (!(second.variables().all() == first.variables().all()) ||
        second.current_timeline() != first.current_timeline()) {
        std::fprintf(stderr, "the state changed on its way back\n");
        std::abort();
    }
    return 0;
}
