// What the chip line carries: cartons, chip components and capsules, small rigid bodies with a
// trigger area `Zone`, a sound `Son` and a timer `Timer`.
//
// - Cartons knock: an area touching `Zone` plays the sound once (pitch 0.7 .. 1.4) and sets
//   `bruit` until `Timer` runs out. The closed carton also swallows a chip (group "puce") that
//   touches it and shows frame 10 of its sprite `Sprite` (the filled carton).
// - Components draw themselves by their height (z = y in whole pixels), sound when an area or
//   the hero touches them, and are removed when `Timer` runs out (nobody starts it but the scene).
// - Capsules start their lifetime `Timer` at once (`TimerStart()` restarts it) and are removed
//   at its end; touching a body of "lapiwifi_C4" turns that body into a capsule barrel.
//
// `take()` is how every maker on the line (workers, humans, hatches) takes a product: a body
// already taken this frame, and so queued for freeing, is taken by nobody else.
#pragma once

#include "engine/os/random.h"
#include "engine/physics/physics_body_2d.h"

namespace mir::game {

namespace products {
// Takes `body` off the line (freed at the end of the frame); false when somebody already has.
bool take(Node* body);
// Instances `scene` as a child of `maker` at `offset` in the maker's frame; a scene that does
// not load prints one line and gives null.
Node* make(Node& maker, const char* scene, Vector2 offset);
}  // namespace products

struct LineProductKind {
    enum class Role { Carton, Component, Capsule };
    Role role = Role::Carton;
    bool swallows_chips = false;    // closed carton
    bool barrel_at_global = false;  // the cupboard capsule places the barrel unconverted
};

class LineProduct : public RigidBody2D {
    MIR_CLASS(LineProduct, RigidBody2D)
public:
    explicit LineProduct(const LineProductKind& k) : kind(k) {}
    const LineProductKind& kind;
    bool bruit = false;

    void TimerStart();
    void _on_Zone_area_entered(Node* area);
    void _on_Zone_body_entered(Node* body);
    void _on_Timer_timeout();
    void _on_body_entered(Node* body);

    void ready() override;
    void process(double dt) override;
    RandomNumberGenerator& rng() { return rng_; }

private:
    void knock();
    void make_barrel(Node* pet);
    RandomNumberGenerator rng_;
};

}  // namespace mir::game
