// Death fly: swarms around the hero it found on entering the level while he is down to one
// coin; `start_escape()` makes it flee and vanish 600 px away. Its scene puts it in the group
// "mouche_mort", through which the run state finds it.
#pragma once

#include "game/World/decors/animaux/Flyer.h"

namespace mir::game {

class Mouche_suiveuse : public Flyer {
    MIR_CLASS(Mouche_suiveuse, Flyer)
public:
    static constexpr double MIN_DISTANCE_TO_PLAYER = 32;
    static constexpr double MAX_ESCAPE_DISTANCE = 600;

    Mouche_suiveuse();
    double escape_speed = 200;
    NodeRef player;

    void start_escape() { state = Escaping; }
    Node* get_player() const;

    void enter_tree() override;
    void physics_process(double dt) override;

private:
    // The hero as a Node2D, cast once for the node `player` last held.
    Node2D* hero2d();
    NodeRef cast_of_;
    Node2D* hero2d_ = nullptr;
};

}  // namespace mir::game
