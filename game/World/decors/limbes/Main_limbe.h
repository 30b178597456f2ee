// The limbo's grabbing hand (scene "World/decors/limbes/Main_limbe", an area): it waits with
// "idle"; a body of "player" entering its grab area `Attrape` makes it play "attrape" and slows
// the body (`slow_down_player()`, when it answers it); any body entering the hand itself makes
// it grab too.
#pragma once

#include "engine/physics/area_2d.h"

namespace mir::game {

class Main_limbe : public Area2D {
    MIR_CLASS(Main_limbe, Area2D)
public:
    void _on_Attrape_body_entered(Node* body);
    void _on_body_entered(Node* body);
    void ready() override;
};

}  // namespace mir::game
