// What the small ground and screen animals share (the profile spider, the mouse, the frog and the
// two titmice): a kinematic body with a velocity of its own, its own generator (replays stay
// deterministic), and its drawing `AnimatedSprite`, mirrored by the way it goes.
#pragma once

#include <string>

#include "engine/os/random.h"
#include "engine/physics/physics_body_2d.h"

namespace mir {
class AnimatedSprite;
}

namespace mir::game {

class Critter : public KinematicBody2D {
    MIR_CLASS(Critter, KinematicBody2D)
public:
    Vector2 velocity;

    RandomNumberGenerator& rng() { return rng_; }
    AnimatedSprite* sprite() const;
    // The animation the sprite shows ("" without a sprite).
    std::string animation() const;
    bool mirrored() const;

protected:
    void play(const char* name);
    void mirror(bool on);
    // Mirrored while going right, plain while going left, unchanged while still.
    void face_by_velocity();
    // One move of velocity x dt that stops at the first contact; true on a contact.
    bool move_until_contact(double dt) { return move_and_collide(velocity * dt).has_value(); }
    static bool is_hero(const Node* n) { return n && n->is_in_group("player"); }

    RandomNumberGenerator rng_;
};

}  // namespace mir::game
