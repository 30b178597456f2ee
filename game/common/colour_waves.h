// The colour-wave protocol: what a thrown cassette (or any later caller) sends to the bodies its
// wave reaches, and how a band's energy is read from the spectrum analyzer of "Master".
//
// A receiver is any object with one or more of the entry points below (no argument, no
// result). The caller tests by name that the receiver has the method and then calls it; a
// receiver that lacks a colour ignores it. The seven colour entry points are in band order
// (violet, red, blue, green, orange, yellow, white); `desimplantation()` (no colour) and `feu()`
// follow the same rule.
//
// Energy of a frequency range: the analyzer's peak magnitude over the range for the left and
// the right channel, combined as the length of that pair, read in dB and mapped onto 0 .. 1 over
// the last 60 dB (-60 dB and silence give 0, 0 dB gives 1, each 6 dB is 0.1).
#pragma once

#include <array>
#include <string>

#include "engine/core/value.h"

namespace mir {
class AudioEffectSpectrumAnalyzer;
class Node;
class SceneTree;
}  // namespace mir

namespace mir::game::waves {

constexpr int kBands = 7;
constexpr double kMaxHeight = 57.0;   // pixels of circle radius per unit of energy
constexpr double kMinDb = 60.0;       // the dB span of the energy scale
constexpr double kHalfRange = 100.0;  // a band reads its centre +- this many Hz

struct Band {
    const char* entry;  // the colour's entry point
    double centre;      // Hz
    double threshold;   // the energy a band must pass strictly
    Color colour;       // the patch colour
};

// The seven bands in order, with the default centres, thresholds and colours.
const std::array<Band, kBands>& bands();
constexpr const char* kPlain = "desimplantation";
constexpr const char* kFire = "feu";

// The analyzer sits in effect slot 1 of bus 0 ("Master").
constexpr int kAnalyzerBus = 0;
constexpr int kAnalyzerSlot = 1;

// Energy for a magnitude pair (left, right), on the scale of the last kMinDb dB or of `min_db`.
double energy_of(Vector2 magnitude);
double energy_of(Vector2 magnitude, double min_db);
// An opaque colour from 0..255 components.
constexpr Color rgb(int r, int g, int b) { return Color{float(r / 255.0), float(g / 255.0), float(b / 255.0), 1.f}; }
// Energy over [low, high] Hz (a bound below 0 reads from 0).
double energy(const AudioEffectSpectrumAnalyzer& a, double low, double high);
// The analyzer of slot 1 of "Master", or null when that slot holds none.
AudioEffectSpectrumAnalyzer* master_analyzer(SceneTree& tree);
// Switches the analyzer slot, with the debug line of the change.
void set_analyzer_slot(SceneTree& tree, bool on);

// The colour entry point of `band` (0 .. 6), when the receiver has it.
bool send_colour(Node* target, int band);
bool send_plain(Node* target);
bool send_fire(Node* target);

// Ends the throw: the recall handler of every member of "player" that has it.
void end_throw(SceneTree& tree);

}  // namespace mir::game::waves
