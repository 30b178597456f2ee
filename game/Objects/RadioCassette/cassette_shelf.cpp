#include "game/Objects/RadioCassette/cassette_shelf.h"

#include "engine/core/log.h"
#include "engine/os/os.h"

namespace mir::game::cassette_shelf {

namespace {

std::function<bool(int)> g_hook;

// Counts the steps of one store or recover; false once the hook stops them.
struct Steps {
    int next = 0;
    bool go() { return !g_hook || g_hook(next++); }
};

constexpr const char* kWriteFailed = "Impossible d'écrire l'enregistrement.";

bool exists(int slot) { return OS::get().file_exists(slot_name(slot)); }

// The kept recordings move down to fill the gaps, in order of their numbers.
bool close_gaps(Steps& steps) {
    int free_slot = 0;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!exists(slot)) continue;
        if (slot != free_slot) {
            if (!steps.go() || !OS::get().rename_file(slot_name(slot), slot_name(free_slot))) return false;
        }
        ++free_slot;
    }
    return true;
}

// The kept ones move up (the fourth goes) and the pending take becomes "cassette0.wav".
bool shelve_pending(Steps& steps) {
    OS& os = OS::get();
    if (exists(kSlots - 1) && (!steps.go() || !os.delete_file(slot_name(kSlots - 1)))) return false;
    for (int slot = kSlots - 2; slot >= 0; --slot)
        if (exists(slot) && (!steps.go() || !os.rename_file(slot_name(slot), slot_name(slot + 1)))) return false;
    return steps.go() && os.rename_file(kPendingTake, slot_name(0));
}

bool finish(Steps& steps) {
    if (!close_gaps(steps)) return false;
    return !OS::get().file_exists(kPendingTake) || shelve_pending(steps);
}

}  // namespace

void set_step_hook(std::function<bool(int)> hook) { g_hook = std::move(hook); }

void recover() {
    Steps steps;
    if (OS::get().file_exists(kPendingTake)) print_line("Reprise d'un enregistrement interrompu.");
    finish(steps);
}

std::string store(const std::vector<uint8_t>& wav) {
    Steps steps;
    OS& os = OS::get();
    // What a kill left must be in place first, or this take would overwrite a pending one.
    if (!finish(steps) || !steps.go() || !os.write_file(kPendingTake, wav.data(), wav.size()) ||
        !shelve_pending(steps)) {
        print_line(kWriteFailed);
        return "";
    }
    return slot_name(0);
}

}  // namespace mir::game::cassette_shelf
