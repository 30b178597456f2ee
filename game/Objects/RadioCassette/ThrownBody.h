// What every thrown form of the radio-cassette shares (the cassette, the fireball, and the later
// forms): a rigid body of the group "k7" that the hero's recall and the item pad find, which on
// entering the tree reads the deck's actions ("LT", "RT") and switches the analyzer slot of
// "Master" on; its recording player `Son` starts again whenever it ends; its debounce timer
// `BufferDetect` (made when the scene has none) gives one hit per period.
#pragma once

#include "engine/physics/physics_body_2d.h"

namespace mir {
class AudioStreamPlayer2D;
class Timer;
}  // namespace mir

namespace mir::game {

class ThrownBody : public RigidBody2D {
    MIR_CLASS(ThrownBody, RigidBody2D)
public:
    static constexpr double kDebounce = 0.2;  // BufferDetect when the scene has none

    ThrownBody();

    Vector2 direction;           // written by the hero at the throw; nothing here depends on it
    int64_t cassette_index = 0;  // its own cursor for "LT" and "RT"

    AudioStreamPlayer2D* player() const;
    Timer* buffer() const;
    // The debounce is free: a hit may be taken (and then starts it).
    bool take_hit();

    void _on_Son_finished();
    void _on_BufferDetect_timeout();

    void enter_tree() override;
    void ready() override;

protected:
    // -1 for "LT" just pressed, 1 for "RT" (the previous wins when both are), else 0.
    int cursor_step() const;
    // `cassette_index` moved by `by`, wrapping over `count`.
    void move_cursor(int by, int64_t count);
    bool closing_ = false;  // no replay once put away
};

}  // namespace mir::game
