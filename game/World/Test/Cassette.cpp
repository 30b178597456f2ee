/*
 * Equips the hero on entry and lets two actions step through the tools. Both the gifts and the
 * tool list come from virtual methods, so a derived level can change either and keep the stepping.
 * The selection itself lives in Global and is read again at each step.
 */
#include "game/World/Test/Cassette.h"

#include "engine/input/input.h"
#include "engine/render/text.h"
#include "engine/scene/class_db.h"
#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/common/item_pad.h"

namespace mir::game {

const std::vector<std::string>& CassetteLevel::tools() {
    static const std::vector<std::string> k = {"Main",      "Bouche",      "Graine",  "Arrosoir",
                                               "Parapluie", "Combinaison", "Cassette"};
    return k;
}

void CassetteLevel::ready() {
    if (Global* g = Global::of(this)) hand_out(*g);
}

void CassetteLevel::hand_out(Global& g) {
    g.set_radiocassette(true);
    // These are added only when the count is 0; the cans and seeds below are added at every call.
    for (const char* item : {"cassette", "parapluie", "combinaison"})
        if (g.get_item_count(item) == 0) g.add_item(item);
    for (int i = 0; i < 3; ++i) g.add_item("arrosoir");
    for (const char* seed : {"fleur", "fleur", "tomate", "carotte", "ronce"}) {
        g.add_item("graine");
        g.add_item_graine(seed);
    }
    g.selected_item = "Main";
}

void CassetteLevel::process(double) {
    SceneTree* t = get_tree();
    Global* g = Global::of(this);
    if (!t || !g || !t->get_nodes_in_group(item_pad::kGroup).empty() || g->is_vehicule_mode_active()) return;
    Input& in = Input::of(*t);
    // If both actions are pressed in the same frame, the right one wins.
    const int by = in.is_action_just_pressed("right_item") ? 1 : in.is_action_just_pressed("left_item") ? -1 : 0;
    if (by == 0) return;
    const auto& k = stepped_tools();
    // A selected item that is not in the list counts as index 0.
    int at = 0;
    for (size_t i = 0; i < k.size(); ++i)
        if (k[i] == g->selected_item) at = int(i);
    // Adding the size keeps the remainder from going negative. With seven tools, left from 0 gives
    // (0 - 1 + 7) % 7 = 6, and right from 6 gives 14 % 7 = 0. The list must not be empty.
    at = (at + by + int(k.size())) % int(k.size());
    g->selected_item = k[size_t(at)];
    if (auto* l = get_node_as<Label2D>("UI/Outil")) l->text = g->selected_item;
}

MIR_REGISTER_SCRIPT(CassetteLevel, "World/Test/Cassette") {}

}  // namespace mir::game
