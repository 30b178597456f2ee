/*
 * Connects the area's entry signal to a handler that calls the configured damage verb on the
 * player.
 */
#include "game/World/Zone_Degats.h"

namespace mir::game {

void Zone_Degats::ready() {
    connect("body_entered", Callable::bound(this, [this](const Args& a) {
                if (!a.empty()) _on_body_entered(a[0].as_noderef().get());
            }));
}

void Zone_Degats::_on_body_entered(Node* body) {
    if (!body || !body->is_in_group("player") || !body->has_method(verbe)) return;
    // These two verbs are called with the push as argument: by default "impact" would receive
    // (-200, -100), while "electrocute" is called with none.
    if (verbe == "impact" || verbe == "MasqueObligatoire") body->call(verbe, {force});
    else body->call(verbe);
}

MIR_REGISTER_SCRIPT(Zone_Degats, "World/Zone_Degats") {
    c.property("verbe", &Zone_Degats::verbe).exported();
    c.property("force", &Zone_Degats::force).exported();
    c.method("_on_body_entered", &Zone_Degats::_on_body_entered);
}

}  // namespace mir::game
