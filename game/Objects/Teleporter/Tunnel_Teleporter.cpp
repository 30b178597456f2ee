/*
 * Routes bodies entering the tunnel to one of three transfers: a car or a ridden bicycle is
 * replaced by a new instance at the partner, while the hero himself is moved. A running "Timer"
 * blocks new transfers, at the partner too after a vehicle, and an arriving hero uses up one count
 * of `buffer` instead. `teleported_bodies` holds what this tunnel sent until the exit handler
 * forgets it. `ready()` does not call the core's, which would handle each entry twice, but a jump
 * still goes through the core's `unhandled_input()` and `send()`.
 */
#include "game/Objects/Teleporter/Tunnel_Teleporter.h"

#include <algorithm>
#include <memory>

#include "engine/core/log.h"
#include "engine/scene/node2d.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Global/Global.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {

bool is_vehicle_or_hero(Node* b) {
    return b->is_in_group("player") || b->is_in_group("velo_player") || b->is_in_group("voiture_ennemis");
}

std::unique_ptr<Node> make(const char* scene) {
    std::string err;
    std::unique_ptr<Node> n = SceneLibrary::get().exists(scene) ? SceneLibrary::get().instance(scene, &err) : nullptr;
    if (!n) print("Error: Scene not found: ", scene);
    return n;
}

}  // namespace

void Tunnel_Teleporter::ready() {
    // The main area's entries go through the tunnel's own handlers, not the paired rules.
    show_prompt(false);
    connect("body_entered", Callable::bound(this, [this](const Args& a) {
                if (!a.empty()) _on_tunnel_body_entered(a[0].as_noderef().get());
            }));
    connect("body_exited", Callable::bound(this, [this](const Args& a) {
                if (!a.empty()) _on_tunnel_body_exited(a[0].as_noderef().get());
            }));
    if (Node* zone = get_node_or_null("Zone_Voiture"))
        zone->connect("body_entered", Callable::bound(this, [this](const Args& a) {
                          if (!a.empty()) _on_Zone_Voiture_body_entered(a[0].as_noderef().get());
                      }));
}

void Tunnel_Teleporter::Timerstart() {
    if (auto* t = get_node_as<Timer>("Timer")) t->start();
}

bool Tunnel_Teleporter::cooling_down() const {
    auto* t = get_node_as<Timer>("Timer");
    return t && !t->is_stopped();
}

bool Tunnel_Teleporter::carried(Node* body) const {
    return std::any_of(teleported_bodies.begin(), teleported_bodies.end(),
                       [body](const NodeRef& r) { return r.get() == body; });
}

void Tunnel_Teleporter::forget(Node* body) {
    std::erase_if(teleported_bodies, [body](const NodeRef& r) { return !r || r.get() == body; });
}

void Tunnel_Teleporter::_on_tunnel_body_entered(Node* body) {
    if (!body) return;
    // A vehicle or hero already sent from here is ignored until its exit calls `forget()`. This
    // comes before the `buffer` check, so such an entry uses up no arrival.
    if (carried(body) && is_vehicle_or_hero(body)) return;
    const bool ridden = body->is_in_group("velo_player");
    const bool car = body->is_in_group("voiture_ennemis");
    const bool hero = !ridden && !car && body->is_in_group("player");
    if (hero && buffer > 0) {  // he has just come out of the partner
        --buffer;
        return;
    }
    if (!cooling_down() && !body->is_in_group("velo")) {
        if (ridden) {
            body->add_to_group("teleported");
            clear_duplicates();
        }
        if (car) car_transfer(body);
        else if (ridden) bicycle_transfer(body);
        else if (hero) hero_transfer(body);
    }
    if (destination.empty()) print("Error: No destination selected");
}

void Tunnel_Teleporter::_on_Zone_Voiture_body_entered(Node* body) {
    // Cars can reach the transfer through this zone as well as the main area; the cool-down and
    // `carried()` checks keep a car already sent by one from being sent again by the other.
    if (!body || !body->is_in_group("voiture_ennemis") || cooling_down() || carried(body)) return;
    util::play_animation(this, "AnimationPlayer", "voiture_entre");
    car_transfer(body);
}

void Tunnel_Teleporter::_on_tunnel_body_exited(Node* body) {
    if (!body) return;
    // The mark is read before it is removed below: only a ridden bicycle that was on its way
    // switches vehicle mode on as it leaves.
    if (body->is_in_group("velo_player") && body->is_in_group("teleported"))
        if (Global* g = Global::of(this)) g->set_vehicule_mode(true);
    body->remove_from_group("teleported");
    if (inside.get() == body) {
        inside = NodeRef();
        show_prompt(false);
    }
    forget(body);
}

// Both lists are taken once, before anything is freed. For example, a lone ridden bicycle in both
// groups gives one entry in each: the first pass spares it because it is marked "teleported",
// then, `heroes` not being empty, the last loop queues it to be freed.
void Tunnel_Teleporter::clear_duplicates() {
    SceneTree* tree = get_tree();
    auto heroes = util::group_members(tree, "player");
    auto bikes = util::group_members(tree, "velo_player");
    auto free_unless_carried = [](const std::vector<NodeRef>& g) {
        for (const NodeRef& r : g)
            if (Node* n = r.get(); n && !n->is_in_group("teleported")) n->queue_free();
    };
    if (heroes.size() > 1 || bikes.size() > 1 || (!heroes.empty() && !bikes.empty())) {
        free_unless_carried(heroes);
        free_unless_carried(bikes);
    }
    // A ridden bicycle is in both groups, so with any rider left the bicycles go (the entering
    // one too: the transfer replaces it).
    for (const NodeRef& r : heroes.empty() ? heroes : bikes)
        if (Node* n = r.get()) n->queue_free();
}

// The shared holder makes the lambda copyable, which one capturing a `unique_ptr` directly would
// not be. If the parent has gone when the call runs, the vehicle is destroyed with the holder.
void Tunnel_Teleporter::add_beside(std::unique_ptr<Node> vehicle, std::function<void(Node*)> then) {
    SceneTree* tree = get_tree();
    if (!tree || !get_parent()) return;
    auto held = std::make_shared<std::unique_ptr<Node>>(std::move(vehicle));
    NodeRef parent(get_parent());
    tree->call_deferred([held, parent, then = std::move(then)] {
        Node* p = parent.get();
        if (!p || !*held) return;
        Node* added = p->add_child(std::move(*held));
        if (then) then(added);
    });
}

void Tunnel_Teleporter::car_transfer(Node* car) {
    Timerstart();
    auto* to = dynamic_cast<Node2D*>(partner());
    if (!to) {
        print("Error: Destination node not found");
        return;
    }
    std::unique_ptr<Node> fresh = make(names::kEnemyCar);
    if (!fresh) return;
    // A partner at (500, 200) gets the car at (532, 220), or at (468, 220) when its x scale is
    // negative. The position is local and the car goes under this tunnel's parent, so both tunnels
    // must share one parent space.
    const bool mirrored = to->get_scale().x < 0;
    if (auto* c2d = dynamic_cast<Node2D*>(fresh.get()))
        c2d->set_position(to->get_position() + Vector2{mirrored ? -kCarOffset.x : kCarOffset.x, kCarOffset.y});
    if (mirrored) util::call_if_has(fresh.get(), "set_sens", {Value(int64_t(-1))});
    util::call_if_has(to, "Timerstart");
    add_beside(std::move(fresh), nullptr);
    // Called only after the replacement has been made, so a missing partner or car scene leaves
    // the old car untouched.
    util::call_if_has(car, "supprimer_voiture");
    teleported_bodies.emplace_back(car);
}

void Tunnel_Teleporter::bicycle_transfer(Node* bike) {
    Timerstart();
    if (bike->has_method("descative")) {
        bike->call("descative");
        // Deferred so that the call does not run while this method still needs `bike` for
        // `teleported_bodies`.
        bike->call_deferred("supprimer_velo");
    }
    auto* to = dynamic_cast<Node2D*>(partner());
    if (!to) {
        print("Error: Destination node not found");
        return;
    }
    std::unique_ptr<Node> fresh = make(names::kRiddenBicycle);
    if (!fresh) return;
    if (auto* b2d = dynamic_cast<Node2D*>(fresh.get())) b2d->set_position(to->get_position());
    util::call_if_has(to, "Timerstart");
    // `Pilotage` has to wait for the deferred add, hence the callback: it is called once the new
    // bicycle has its parent.
    add_beside(std::move(fresh), [](Node* added) { util::call_if_has(added, "Pilotage"); });
    teleported_bodies.emplace_back(bike);
}

void Tunnel_Teleporter::hero_transfer(Node* hero) {
    Timerstart();
    if (require_jump) {
        wait_for_jump(hero);
        return;
    }
    auto* to = dynamic_cast<Node2D*>(partner());
    if (!to) {
        print("Error: Destination node not found");
        return;
    }
    hero->add_to_group("teleported");
    // Marked before the move: the entry this causes at the partner finds `buffer` raised from 0 to
    // 1, lowers it to 0 and stops there.
    mark_arrival(to);
    util::call_if_has(hero, "teleport", {Value(to->get_position())});
    teleported_bodies.emplace_back(hero);
}

MIR_REGISTER_SCRIPT(Tunnel_Teleporter, "Objects/Teleporter/Tunnel_Teleporter") {
    c.method("Timerstart", &Tunnel_Teleporter::Timerstart);
    c.method("_on_tunnel_body_entered", &Tunnel_Teleporter::_on_tunnel_body_entered);
    c.method("_on_tunnel_body_exited", &Tunnel_Teleporter::_on_tunnel_body_exited);
    c.method("_on_Zone_Voiture_body_entered", &Tunnel_Teleporter::_on_Zone_Voiture_body_entered);
}

}  // namespace mir::game
