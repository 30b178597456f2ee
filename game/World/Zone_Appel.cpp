/*
 * Turns a body's entry into a call by name, on that body or on a whole group, and counts the calls
 * that found their method.
 */
#include "game/World/Zone_Appel.h"

#include "engine/scene/scene_tree.h"
#include "game/common/node_util.h"

namespace mir::game {

void Zone_Appel::ready() { util::connect_method(this, ".", "body_entered", "_on_body_entered"); }

void Zone_Appel::_on_body_entered(Node* body) {
    // `une_fois` looks at calls made, not entries: a body without the method leaves `appels` at 0
    // and the zone armed.
    if (!body || methode.empty() || (une_fois && appels > 0)) return;
    if (!groupe.empty() && !body->is_in_group(groupe)) return;
    if (groupe_cible.empty()) {
        appels += util::call_if_has(body, methode) ? 1 : 0;
        return;
    }
    // `une_fois` is not tested again inside the loop, so one entry still reaches the whole group;
    // three members, two with the method, add 2.
    for (const NodeRef& m : util::group_members(get_tree(), groupe_cible))
        if (util::is_kept(m.get())) appels += util::call_if_has(m.get(), methode) ? 1 : 0;
}

MIR_REGISTER_SCRIPT(Zone_Appel, "World/Zone_Appel") {
    c.property("methode", &Zone_Appel::methode).exported();
    c.property("groupe", &Zone_Appel::groupe).exported();
    c.property("groupe_cible", &Zone_Appel::groupe_cible).exported();
    c.property("une_fois", &Zone_Appel::une_fois).exported();
    c.property("appels", &Zone_Appel::appels);
    c.method("_on_body_entered", &Zone_Appel::_on_body_entered);
}

}  // namespace mir::game
