/*
 * Gives each test object a number and a visible sign of its change. The smoke and the trap limit
 * their value and then call show(), which ready() also calls so that the starting value is
 * visible; the wall writes its count, and the dancer switches colour.
 */
#include "game/World/Test/Couleurs.h"

#include <algorithm>
#include <cstdio>

#include "engine/render/text.h"
#include "engine/scene/canvas_item.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {
// The format must hold exactly one floating-point conversion, since v is a double; that is why the
// knock count is converted and printed with "%.0f". Text beyond 47 characters is cut.
void caption(Node* n, const char* fmt, double v) {
    char buf[48];
    std::snprintf(buf, sizeof buf, fmt, v);
    util::set_caption(n, "Texte", buf);
}
}  // namespace

void FumeeTest::show() {
    if (auto* c = get_node_as<CanvasItem>("Nuage")) c->modulate.a = float(opacite);
    caption(this, "%.2f", opacite);
}
void FumeeTest::coupe_pollution() {
    // Once stopped, the smoke ignores both cuts and openings, so its opacity stays at 0.
    if (arretee) return;
    // Cuts go 1.0, 0.75, 0.5, 0.25, then 0.1: they never hide the smoke, which only
    // stop_pollution() does.
    opacite = std::max(0.1, opacite - 0.25);
    show();
}
void FumeeTest::ouvre_pollution() {
    if (arretee) return;
    opacite = std::min(1.0, opacite + 0.25);
    show();
}
void FumeeTest::stop_pollution() {
    arretee = true;
    opacite = 0.0;
    show();
}

void TrappeTest::show() { caption(this, "%.1f bpm", tempo); }
void TrappeTest::monte_tempo() {
    // The tempo stays within 1 to 300; from 120 it takes 360 calls to reach the top.
    tempo = std::min(300.0, tempo + 0.5);
    show();
}
void TrappeTest::baisse_tempo() {
    tempo = std::max(1.0, tempo - 0.5);
    show();
}

void DanseurTest::_boom() {
    ++booms;
    // The count rises first, so the first call is odd and gives yellow, the second cyan.
    modulate = booms % 2 ? Color{1, 1, 0.3f, 1} : Color{0.3f, 1, 1, 1};
}

void BetonTest::Toc_toc_toc() {
    ++tocs;
    caption(this, "toc x %.0f", double(tocs));
}

MIR_REGISTER_SCRIPT(FumeeTest, "World/Test/Fumee") {
    c.property("opacite", &FumeeTest::opacite);
    c.property("arretee", &FumeeTest::arretee);
    c.method("coupe_pollution", &FumeeTest::coupe_pollution);
    c.method("ouvre_pollution", &FumeeTest::ouvre_pollution);
    c.method("stop_pollution", &FumeeTest::stop_pollution);
}
MIR_REGISTER_SCRIPT(TrappeTest, "World/Test/Trappe") {
    c.property("tempo", &TrappeTest::tempo);
    c.method("monte_tempo", &TrappeTest::monte_tempo);
    c.method("baisse_tempo", &TrappeTest::baisse_tempo);
}
MIR_REGISTER_SCRIPT(DanseurTest, "World/Test/Danseur") {
    c.property("booms", &DanseurTest::booms);
    c.method("_boom", &DanseurTest::_boom);
}
MIR_REGISTER_SCRIPT(BetonTest, "World/Test/Beton") {
    c.property("tocs", &BetonTest::tocs);
    c.method("Toc_toc_toc", &BetonTest::Toc_toc_toc);
}

}  // namespace mir::game
