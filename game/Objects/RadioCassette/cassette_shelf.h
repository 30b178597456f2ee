// The deck's recordings in the user folder: "cassette0.wav" (newest) to "cassette3.wav", at most
// four, numbered without gaps.
//
// A new take is written whole as "cassette_nouvelle.tmp"; then the oldest of four goes, the kept
// ones move up one number, oldest first, and the take moves in as "cassette0.wav". Every step is
// one delete or one rename, so a kill between two leaves at worst a gap in the numbers or a
// pending take: recover() finishes the job at start, and no take is lost to a kill.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/common/names.h"

namespace mir::game::cassette_shelf {

inline constexpr int kSlots = names::kCassetteSlots;
// The new take waits here, whole, until the kept ones have moved up.
inline constexpr const char* kPendingTake = names::kPendingCassette;

inline std::string slot_name(int slot) { return names::cassette_file(slot); }

// Shelves a take (the bytes of its WAV file) as "cassette0.wav" and returns that name; "" when a
// step fails (one line printed; the kept recordings stay, a written take waits for recover()).
std::string store(const std::vector<uint8_t>& wav);

// Finishes an interrupted store: closes the gaps in order (each recording moves down to the
// lowest free number), then moves a pending take in as "cassette0.wav".
void recover();

// For tests: called before each step of store and recover with the step's number (0, 1, ...);
// returning false stops there, as a kill would. An empty function removes it.
void set_step_hook(std::function<bool(int)> hook);

}  // namespace mir::game::cassette_shelf
