/*
 * Funnels many differently named calls into `receive()`, which counts them, colours the lamp and
 * may end the hero's throw. The counts live in one dictionary, `appels`, from which the total and
 * the label text are both derived.
 */
#include "game/World/Test/Recepteur.h"

#include "engine/render/polygon_2d.h"
#include "engine/render/text.h"
#include "engine/scene/class_db.h"
#include "engine/scene/scene_tree.h"
#include "game/common/colour_waves.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {
constexpr const char* kVerbs[] = {"coup_parapluie", "ouvre_porte", "inverse", "arrose",
                                  "electricite",    "bug",         "Dialogue"};
constexpr Color kFireColour{0.95f, 0.45f, 0.1f, 1.0f};
}  // namespace

// A method not yet called has no entry and counts as 0, which lets `receive()` add 1 without
// preparing the key.
int64_t Recepteur::count(const std::string& method) const { return appels.get(method, Value(int64_t(0))).as_int(); }

int64_t Recepteur::total() const {
    int64_t n = 0;
    for (const auto& [k, v] : appels) n += v.as_int();
    return n;
}

void Recepteur::ready() { show_counts(); }

void Recepteur::receive(const std::string& method) {
    appels.set(method, count(method) + 1);
    Color lamp{};
    bool lit = false;
    for (const waves::Band& b : waves::bands())
        if (method == b.entry) {
            lamp = b.colour;
            lamp.a = 1.0f;
            lit = true;
            // Keeps what follows the 16-character prefix, so "desimplantation_verte" leaves
            // "verte". A band entry shorter than the prefix would make `substr` throw.
            last_colour = method.substr(std::string("desimplantation_").size());
        }
    if (method == waves::kFire) {
        lamp = kFireColour;
        lit = true;
        last_colour = "feu";
    }
    // Use verbs and the plain hit leave the lamp and `last_colour` as they were.
    if (lit)
        if (auto* l = get_node_as<Polygon2D>("Lampe")) l->color = lamp;
    show_counts();
    // A colour wave or the plain hit counts as a hit; fire lights the lamp but does not, and
    // neither do the use verbs.
    const bool hit = lit ? method != waves::kFire : method == waves::kPlain;
    if (rappel && hit && get_tree()) {
        for (Node* p : get_tree()->get_nodes_in_group("player")) util::call_if_has(p, "apply_shake");
        waves::end_throw(*get_tree());
    }
}

void Recepteur::show_counts() {
    auto* l = get_node_as<Label2D>("Compte");
    // The label is optional; counting goes on without it.
    if (!l) return;
    std::string t;
    for (const auto& [k, v] : appels) {
        if (!t.empty()) t += "\n";
        t += k.as_string() + " " + std::to_string(v.as_int());
    }
    l->text = t;
}

MIR_REGISTER_SCRIPT(Recepteur, "World/Test/Recepteur") {
    c.property("rappel", &Recepteur::rappel).exported();
    c.property("appels", &Recepteur::appels);
    c.property("last_colour", &Recepteur::last_colour);
    c.method("count", &Recepteur::count);
    c.method("total", &Recepteur::total);
    // The handler captures its name by value, because the loop's strings are gone or changed by
    // the time it is called.
    auto answer = [&c](const std::string& m) {
        c.method_raw(m, [m](Recepteur& r, const Args&) {
            r.receive(m);
            return Value();
        });
    };
    for (const waves::Band& b : waves::bands()) answer(b.entry);
    answer(waves::kPlain);
    answer(waves::kFire);
    for (const char* v : kVerbs) answer(v);
}

}  // namespace mir::game
