/*
 * Holds the band table, turns analyzer magnitudes into energies from 0 to 1, and sends waves to
 * their targets. The senders call an entry point by name and report whether the target had it. The
 * analyzer functions all use the same slot of the "Master" bus.
 */
#include "game/common/colour_waves.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_effects.h"
#include "engine/audio/audio_server.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_tree.h"
#include "game/common/node_util.h"

namespace mir::game::waves {

using util::call_if_has;

namespace {
// Scales colours from 0..255 but takes alpha as 0..1 already: 165 becomes about 0.647, while an
// alpha of 0.6 stays 0.6.
constexpr Color rgb(double r, double g, double b, double a) {
    return Color{float(r / 255.0), float(g / 255.0), float(b / 255.0), float(a)};
}
}  // namespace

const std::array<Band, kBands>& bands() {
    // Built on the first call and kept, so the returned reference stays valid. The order matters:
    // `send_colour()` uses the band number as an index here.
    static const std::array<Band, kBands> k = {{
        {"desimplantation_violette", 7, 0.8, rgb(255, 12, 124, 0.6)},
        {"desimplantation_rouge", 80, 0.6, rgb(255, 0, 0, 0.5)},
        {"desimplantation_bleue", 500, 0.5, rgb(0, 0, 255, 0.6)},
        {"desimplantation_verte", 600, 0.4, rgb(0, 255, 5, 1.0)},
        {"desimplantation_orange", 700, 0.3, rgb(255, 165, 0, 0.6)},
        {"desimplantation_jaune", 800, 0.2, rgb(255, 255, 0, 0.6)},
        {"desimplantation_blanche", 1000, 0.2, rgb(255, 255, 255, 0.5)},
    }};
    return k;
}

double energy_of(Vector2 m) { return energy_of(m, kMinDb); }

double energy_of(Vector2 m, double min_db) {
    double len = std::sqrt(m.x * m.x + m.y * m.y);
    // Catches silence, whose logarithm would be minus infinity, and also a NaN length, which a
    // plain `len <= 0` would let through.
    if (!(len > 0)) return 0.0;
    double db = 20.0 * std::log10(len);
    // `min_db` is a positive span and must not be 0, as it divides. With 60, the pair (0.06, 0.08)
    // has length 0.1, so -20 dB and an energy of 40 / 60, about 0.67. A length above 1 is over 0
    // dB and is clamped to 1.
    return std::clamp((min_db + db) / min_db, 0.0, 1.0);
}

double energy(const AudioEffectSpectrumAnalyzer& a, double low, double high) {
    // The violet band needs this bound: centre 7 less the half range of 100 is -93, which is read
    // from 0.
    return energy_of(a.get_magnitude_for_frequency_range(std::max(0.0, low), high));
}

AudioEffectSpectrumAnalyzer* master_analyzer(SceneTree& tree) {
    return tree.service<AudioServer>().get_bus_effect_as<AudioEffectSpectrumAnalyzer>(kAnalyzerBus, kAnalyzerSlot);
}

void set_analyzer_slot(SceneTree& tree, bool on) {
    AudioServer& s = tree.service<AudioServer>();
    int master = s.get_bus_index("Master");
    // Slots count from 0, so slot 1 needs at least two effects on the bus; otherwise nothing is
    // switched or printed.
    if (master < 0 || s.get_bus_effect_count(master) <= kAnalyzerSlot) return;
    s.set_bus_effect_enabled(master, kAnalyzerSlot, on);
    print_line(on ? "Deuxième effet activé sur le bus Master" : "Deuxième effet désactivé sur le bus Master");
}

bool send_colour(Node* target, int band) {
    // Tested before the cast to `size_t`, which would turn -1 into a huge index.
    if (band < 0 || band >= kBands) return false;
    return call_if_has(target, bands()[size_t(band)].entry);
}

bool send_plain(Node* target) { return call_if_has(target, kPlain); }
bool send_fire(Node* target) { return call_if_has(target, kFire); }

void end_throw(SceneTree& tree) {
    // Members of the group without the recall handler are passed over.
    for (Node* p : tree.get_nodes_in_group("player")) call_if_has(p, "_on_TimerRetourCassette_timeout");
}

}  // namespace mir::game::waves
