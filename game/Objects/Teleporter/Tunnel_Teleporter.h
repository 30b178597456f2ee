// The vehicle tunnel: carries the hero, a ridden bicycle or an enemy car to its partner tunnel.
// A vehicle is replaced by a fresh one at the partner (a car 32 pixels ahead and 20 below,
// turned when the partner is mirrored); both tunnels then wait out their cool-down "Timer".
// Bodies just carried are kept in `teleported_bodies` until they leave, and in the group
// "teleported" while on their way, which protects them from the duplicate clean-up.
//
// The partner's `buffer` is also read on arrival, so a tunnel that sends the hero without a jump
// does not send him straight back.
#pragma once

#include <vector>

#include "game/Objects/Teleporter/teleporter_core.h"

namespace mir::game {

class Tunnel_Teleporter : public TeleporterCore {
    MIR_CLASS(Tunnel_Teleporter, TeleporterCore)
public:
    static constexpr Vector2 kCarOffset{32, 20};

    std::vector<NodeRef> teleported_bodies;

    void ready() override;
    // Starts this tunnel's cool-down (the partner that delivers a vehicle calls it).
    void Timerstart();
    bool cooling_down() const;

    void _on_tunnel_body_entered(Node* body);
    void _on_tunnel_body_exited(Node* body);
    void _on_Zone_Voiture_body_entered(Node* body);

    bool carried(Node* body) const;

private:
    void clear_duplicates();
    void car_transfer(Node* car);
    void bicycle_transfer(Node* bike);
    void hero_transfer(Node* hero);
    void forget(Node* body);
    // Adds a freshly made vehicle under this tunnel's parent at the end of the frame.
    void add_beside(std::unique_ptr<Node> vehicle, std::function<void(Node*)> then);
};

}  // namespace mir::game
