// What every colour-reactive object shares: the seven colours it shows for the seven colour
// entry points (exported, opaque), the colour rectangle `ColorRect` that fills its shape, and the
// faint blinking of a zone that no wave has coloured yet.
//
// Each zone draws its blink colours from a generator of its own, reseeded from the engine's
// entropy source before each draw: zones side by side draw apart, and a run under `--seed`
// repeats.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "engine/os/random.h"
#include "game/common/colour_waves.h"

namespace mir {
class Node;
}

namespace mir::game::colours {

// A solid zone's collision mask: the world's bodies and the hero (layer 2). The zones themselves sit
// on layer 4, which the thrown cassette's circle and the hero's hand look at and the hero's own
// mask does not, so a zone that is not solid (mask 0) lets him through.
constexpr uint32_t kSolidMask = 1 | 2;

// In the colour-wave band order.
enum Couleur { VIOLETTE, ROUGE, BLEUE, VERTE, ORANGE, JAUNE, BLANCHE, kCount };

using waves::rgb;

struct Table {
    Color violette_color = rgb(85, 15, 105);
    Color rouge_color = rgb(187, 0, 0);
    Color bleue_color = rgb(0, 61, 126);
    Color verte_color = rgb(0, 145, 0);
    Color orange_color = rgb(255, 88, 0);
    Color jaune_color = rgb(255, 255, 0);
    Color blanche_color = rgb(255, 255, 255);
    Color transparent = rgb(255, 255, 255);

    Color of(Couleur c) const;
};

// The entry point of each colour ("desimplantation_rouge"...).
const char* entry(Couleur c);
// The colour rectangle of `n` (`ColorRect`), its colour (white when missing) and setting it.
Color rect_colour(Node* n);
void set_rect_colour(Node* n, Color c);

// A zone's blink: draws one of `colors` at random into the rectangle, at opacity `alpha`.
struct Blink {
    std::vector<Color> colors;
    RandomNumberGenerator rng;
    void draw(Node* n, float alpha);
    // The tick of the colour zones: a new colour while not coloured, the same one when coloured;
    // opacity 1 when coloured, 0.2 otherwise; the blink timer `Timer` starts again.
    void tick(Node* n, bool coloree);
};

}  // namespace mir::game::colours

// Registers the seven colours and `transparent` of a class derived from `colours::Table`, and its
// seven entry points as methods calling `colour(Couleur)`.
#define MIR_COLOUR_TABLE(T)                                                                              \
    c.property("violette_color", static_cast<Color T::*>(&::mir::game::colours::Table::violette_color)); \
    c.property("rouge_color", static_cast<Color T::*>(&::mir::game::colours::Table::rouge_color));       \
    c.property("bleue_color", static_cast<Color T::*>(&::mir::game::colours::Table::bleue_color));       \
    c.property("verte_color", static_cast<Color T::*>(&::mir::game::colours::Table::verte_color));       \
    c.property("orange_color", static_cast<Color T::*>(&::mir::game::colours::Table::orange_color));     \
    c.property("jaune_color", static_cast<Color T::*>(&::mir::game::colours::Table::jaune_color));       \
    c.property("blanche_color", static_cast<Color T::*>(&::mir::game::colours::Table::blanche_color));   \
    c.property("transparent", static_cast<Color T::*>(&::mir::game::colours::Table::transparent));       \
    for (int i = 0; i < ::mir::game::colours::kCount; ++i)                                               \
    c.method_raw(::mir::game::colours::entry(::mir::game::colours::Couleur(i)), [i](T& o, const Args&) { /* NOLINT(bugprone-macro-parentheses) */ \
        o.colour(::mir::game::colours::Couleur(i));                                                      \
        return Value();                                                                                  \
    })
