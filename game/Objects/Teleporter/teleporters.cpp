/*
 * Gives three teleporter forms their own `send()` on top of the core's entry, jump and use
 * handling. The switchable form moves the body at once and activates its partner; the other two
 * mark the partner and leave the move to `run_wipe()`. The supermarket door also chooses its own
 * partner: `pick()` stores it in `picked_`, which `send()` reads instead of resolving
 * `destination`.
 */
#include "game/Objects/Teleporter/teleporters.h"

#include "engine/core/log.h"
#include "engine/os/random.h"
#include "engine/scene/node2d.h"
#include "engine/scene/scene_tree.h"
#include "game/common/node_util.h"

namespace mir::game {

// ---- switched-on form ----

void TeleporterArea_activable::ready() {
    TeleporterCore::ready();
    Node* door = get_node_or_null("ZonePorte");
    if (!door) return;
    auto door_anim = [this](const char* anim) {
        return Callable::bound(this, [this, anim](const Args& a) {
            Node* body = a.empty() ? nullptr : a[0].as_noderef().get();
            // `activated` is read when the signal arrives, not when it is connected, so the door
            // stays still until `activation()` and works from then on.
            if (activated && body && body->has_method("teleport")) util::play_animation(this, "AnimationPlayer", anim);
        });
    };
    door->connect("body_entered", door_anim("ouvre"));
    door->connect("body_exited", door_anim("ferme"));
}

void TeleporterArea_activable::send(Node* body, bool /*by_use*/) {
    auto* to = dynamic_cast<Node2D*>(partner());
    if (!to) {
        print("Error: Destination node not found");
        return;
    }
    mark_arrival(to);
    // Activation has to come before the move: a partner still switched off would ignore the entry,
    // leaving its `buffer` count to swallow a later one.
    util::call_if_has(to, "activation");
    util::call_if_has(body, "teleport", {Value(to->get_position())});
}

MIR_REGISTER_SCRIPT(TeleporterArea_activable, "Objects/Teleporter/TeleporterArea_activable") {
    c.property("activated", &TeleporterArea_activable::activated).exported();
    c.method("activation", &TeleporterArea_activable::activation);
}

// ---- form with the wipe ----

const TeleporterCore::Form& Teleporter_global::form() const {
    static const Form wiped{.needs_destination_on_entry = true, .wiped = true};
    return wiped;
}

void Teleporter_global::send(Node* body, bool by_use) {
    if (destination.empty()) {
        print("Error: No destination specified");
        return;
    }
    auto* to = dynamic_cast<Node2D*>(partner());
    if (!to) {
        print("Error: Destination node not found");
        return;
    }
    mark_arrival(to);
    if (body && util::is_kept(body) && body->has_method("teleport")) run_wipe(body, to->get_global_position(), by_use);
    else print("Error: Body has no teleport method");
}

MIR_REGISTER_SCRIPT(Teleporter_global, "Objects/Teleporter/Teleporter_global") {}

// ---- supermarket door ----

const TeleporterCore::Form& Teleporter_supermache::form() const {
    // Entry must not demand a destination here, because the path may be empty until the first
    // `pick()`.
    static const Form door{.needs_destination_on_entry = false, .wiped = true};
    return door;
}

Node* Teleporter_supermache::pick() {
    std::vector<Node*> others;
    if (SceneTree* tree = get_tree())
        for (Node* n : tree->get_nodes_in_group(random_destination))
            if (n != this) others.push_back(n);
    if (others.empty()) {
        picked_ = NodeRef();
        destination.clear();
        print("Error: No valid destination found (all are excluded or only self exists)");
        return nullptr;
    }
    // With four doors in the group, three are candidates, and a draw of 7 gives index 7 % 3 = 1,
    // the second. The empty case has returned above, so the modulo never divides by zero.
    Node* chosen = others[randi() % others.size()];
    picked_ = NodeRef(chosen);
    destination = get_path_to(chosen);
    return chosen;
}

void Teleporter_supermache::send(Node* body, bool by_use) {
    // A jump or an immediate send picks now; a use has picked at its start.
    if (!by_use && !is_sending()) pick();
    auto* to = picked_.as<Node2D>();
    if (!to) {
        print("Error: No destination selected");
        return;
    }
    mark_arrival(to);
    if (body && util::is_kept(body) && body->has_method("teleport")) run_wipe(body, to->get_global_position(), by_use);
}

void Teleporter_supermache::ouvre_porte() {
    // Checked before `pick()`, since a new pick during a running sequence would replace `picked_`
    // and `destination` in mid-trip.
    if (is_sending()) return;
    print("porte teleporteur");
    pick();
    if (Node* p = player.get()) send(p, true);
}

MIR_REGISTER_SCRIPT(Teleporter_supermache, "Objects/Teleporter/Teleporter_supermache") {
    c.property("random_destination", &Teleporter_supermache::random_destination).exported();
}

}  // namespace mir::game
