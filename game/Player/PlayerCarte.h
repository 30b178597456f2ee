// The world-map avatar (scene "Player/PlayerCarte", group "playercarte"): a small top-down
// figure walked with the four directions, 80 px/s sideways, 40 px/s up or down and 60 px/s along
// a diagonal at the default speed, with no gravity. Its two sprite layers `AnimatedSprite` and
// `AnimatedSprite2` show the walk ("monte", "descend", "marche", mirrored to the left) and, when
// it stands, the figure shows the waiting animation of its last walk ("patiente" after a walk
// down, "patiente_2" after one sideways, "patiente_3" after one up).
#pragma once

#include <string>

#include "engine/physics/physics_body_2d.h"

namespace mir::game {

class PlayerCarte : public KinematicBody2D {
    MIR_CLASS(PlayerCarte, KinematicBody2D)
public:
    int64_t speed = 40;  // exported
    Vector2 velocity;
    bool marche_face = false;
    bool marche_profil = false;
    NodeRef player;

    // The velocity for a direction (components -1, 0 or 1) at `speed`.
    static Vector2 velocity_for(Vector2 direction, double speed);

    bool is_player() const { return true; }
    void initialize(Vector2 pos) { set_global_position(pos); }
    void start(Vector2 pos);
    void set_player(Node* target) { player = NodeRef(target); }
    // The figure's animation now ("" without the sprite).
    std::string figure_animation() const;

    void ready() override;
    void physics_process(double dt) override;

private:
    void play_both(const std::string& anim, bool flip, bool set_flip);
};

}  // namespace mir::game
