/*
 * Fills the inventory for the pad test and switches vehicle mode as the hero crosses a zone. The
 * zone changes the mode in Global first, then tells the pads, so that their handlers already see
 * the new mode.
 */
#include "game/World/Test/Pads.h"

#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/common/node_util.h"

namespace mir::game {

void Pads::ready() {
    Global* g = Global::of(this);
    if (!g) return;
    for (const char* item : {"arrosoir", "parapluie", "combinaison", "cassette"})
        if (g->get_item_count(item) == 0) g->add_item(item);
    // Seeds are added without such a check: two "fleur", one "carotte" and one "ronce" on each
    // run.
    for (const char* kind : {"fleur", "fleur", "carotte", "ronce"}) g->add_item_graine(kind);
}

void Zone_Vehicule::ready() {
    connect("body_entered", Callable(this, "_on_body_entered"));
    connect("body_exited", Callable(this, "_on_body_exited"));
}

void Zone_Vehicule::_on_body_entered(Node* body) {
    Global* g = Global::of(this);
    if (!g || !body || !body->is_in_group("player")) return;
    g->set_vehicule_mode(true);
    if (Node* pad = get_tree()->get_first_node_in_group("manette_action")) {
        if (pad->has_method("update_display")) pad->call("update_display");
        if (pad->has_method("check_manette_style")) pad->call("check_manette_style");
    }
}

void Zone_Vehicule::_on_body_exited(Node* body) {
    Global* g = Global::of(this);
    if (!g || !body || !body->is_in_group("player")) return;
    g->set_vehicule_mode(false);
    for (const NodeRef& r : util::group_members(get_tree(), "manette_action")) {
        Node* pad = r.get();
        // Looked at again just before its calls, since an earlier pad's handler may have changed
        // the scene.
        if (!util::is_kept(pad)) continue;
        if (pad->has_method("check_manette_style")) pad->call("check_manette_style");
        if (pad->has_method("update_display")) pad->call("update_display");
    }
}

MIR_REGISTER_SCRIPT(Pads, "World/Test/Pads") {}

MIR_REGISTER_SCRIPT(Zone_Vehicule, "World/Test/Zone_Vehicule") {
    c.method("_on_body_entered", &Zone_Vehicule::_on_body_entered);
    c.method("_on_body_exited", &Zone_Vehicule::_on_body_exited);
}

}  // namespace mir::game
