/*
 * Maps colours to values and entry names, and reads, sets and blinks a node's rectangle. tick()
 * rewrites a fixed colour or calls draw() for a new one; both go through set_rect_colour(), which
 * does nothing when the node or its rectangle is missing.
 */
#include "game/Objects/ZonesK7/colour_table.h"

#include "engine/scene/node.h"
#include "engine/scene/timer.h"
#include "engine/ui/widgets.h"
#include "game/common/colour_waves.h"

namespace mir::game::colours {

Color Table::of(Couleur c) const {
    switch (c) {
        case VIOLETTE: return violette_color;
        case ROUGE: return rouge_color;
        case BLEUE: return bleue_color;
        case VERTE: return verte_color;
        case ORANGE: return orange_color;
        case JAUNE: return jaune_color;
        default: return blanche_color;
    }
}

// Indexes the bands directly, so the enum must keep their order and kCount is not a valid
// argument.
const char* entry(Couleur c) { return waves::bands()[size_t(c)].entry; }

Color rect_colour(Node* n) {
    auto* r = n ? n->get_node_as<ColorRect>("ColorRect") : nullptr;
    return r ? r->color : Color{1, 1, 1, 1};
}

void set_rect_colour(Node* n, Color c) {
    if (auto* r = n ? n->get_node_as<ColorRect>("ColorRect") : nullptr) r->color = c;
}

void Blink::draw(Node* n, float alpha) {
    // Without this, the upper bound below would be -1.
    if (colors.empty()) return;
    rng.randomize();
    Color c = colors[size_t(rng.randi_range(0, int64_t(colors.size()) - 1))];
    c.a = alpha;
    set_rect_colour(n, c);
}

void Blink::tick(Node* n, bool coloree) {
    if (coloree) {
        Color c = rect_colour(n);
        c.a = 1.f;
        set_rect_colour(n, c);
    } else {
        draw(n, 0.2f);
    }
    // The restart keeps the blink going; n must not be null here.
    if (auto* t = n->get_node_as<Timer>("Timer")) t->start();
}

}  // namespace mir::game::colours
