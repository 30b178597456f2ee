// What the garden's pickups share (seeds, the watering can, the umbrella, the coin): an area that
// gives once to the first body it answers, plays its sound and goes when the sound ends. A
// second entry before the sound ends gives nothing more.
#pragma once

#include <string>

#include "engine/physics/area_2d.h"

namespace mir::game {

namespace pickup {
// Plays the sound player at `sound` under `n`, then hides `n` (when `hide_now`, at once) and frees
// it when the sound ends; without a sound that plays, `n` is freed at the end of the frame.
void leave_after_sound(Node& n, const std::string& sound, bool hide_now = false);
}  // namespace pickup

class Pickup : public Area2D {
    MIR_CLASS(Pickup, Area2D)
public:
    bool collected = false;

    void ready() override;
    void _on_body_entered(Node* body);

protected:
    // Whether the body takes the pickup (by default a member of "player").
    virtual bool takes(Node* body) const;
    // What the pickup gives; then its sound plays and it goes.
    virtual void give(Node* body) = 0;
    // The sound that plays as it is taken.
    static constexpr const char* kSound = "Son";
    // Hidden as soon as it is taken (else when its sound ends).
    bool hide_when_taken_ = false;
};

}  // namespace mir::game
