// What every thrown form of the radio-cassette shares (the cassette, the fireball, and the earlier
// forms): a rigid body of the group "k7" that the hero's recall and the item pad find, which on
// entering the tree reads the deck's actions ("LT", "RT") and (unless the form says otherwise)
// switches the analyzer slot of "Master" on; its recording player `Son` starts again whenever it
// ends; its debounce timer `BufferDetect` (made when the scene has none) gives one hit per period.
//
// Also shared: the reading of a frequency range's energy from the analyzer (or an injected
// source), the listed loader of the recordings (with its debug lines), and the burning mode: an
// area of "flamme" entering `AreaFeu` turns the cassette into a burning one for good, which sets
// on fire a body with `feu()` entering `AreaFeu` (the throw then ends unless that body is in
// "zone_k7"), and the parent of an area of "tete_boss" (the throw ends too).
#pragma once

#include <functional>
#include <string>
#include <vector>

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
    std::vector<std::string> available_files;
    bool boule_de_feu_active = false;

    // Replaces the analyzer's readings (energy over [low, high] Hz); for tests and tools.
    std::function<double(double, double)> energy_source;

    AudioStreamPlayer2D* player() const;
    Timer* buffer() const;
    // The debounce is free: a hit may be taken (and then starts it).
    bool take_hit();
    // Energy over [low, high] Hz from the analyzer (or the injected source), on the scale of the
    // last `min_db_` dB; 0 without either.
    double range_energy(double low, double high) const;
    bool has_reading() const;

    void mode_feu();
    void _on_Son_finished();
    void _on_BufferDetect_timeout();
    void _on_AreaFeu_body_entered(Node* body);
    void _on_AreaFeu_area_entered(Node* area);

    void enter_tree() override;
    void ready() override;

protected:
    // -1 for "LT" just pressed, 1 for "RT" (the previous wins when both are), else 0.
    int cursor_step() const;
    // `cassette_index` moved by `by`, wrapping over `count`.
    void move_cursor(int by, int64_t count);
    // Lists the recordings into `available_files` with a line for each, found or not.
    void list_files_logged();
    // Loads and plays the listed recording `index` at `volume_db`; `line` opens the loading line.
    void load_listed(int64_t index, double volume_db, const std::string& line);
    // On "LT" or "RT" just pressed: the cursor moved over the listed recordings ("play
    // cassette"), the index to play; else -1.
    int64_t cursor_moved();
    // On "action" just pressed the recording restarts from its beginning.
    void restart_on_action();
    // Connects `AreaFeu` and hides `Flamme`.
    void connect_fire_area();

    // What a form does on top of the common ignition (switch its hit areas off, clear drawings).
    virtual void on_ignite() {}
    // A fire hit that ends the throw: the hero's recall, then the cassette goes.
    virtual void fire_hit_ends_throw();
    // Whether entering the tree switches the analyzer slot on.
    virtual bool switches_analyzer() const { return true; }
    virtual bool can_burn() const { return true; }

    bool closing_ = false;  // no replay once put away
    double min_db_ = 60;
};

// Registers the burning mode's methods on a form that can burn.
template <class C>
void register_fire(ClassBuilder<C>& c) {
    c.method("mode_feu", static_cast<void (C::*)()>(&ThrownBody::mode_feu));
    c.method("_on_AreaFeu_body_entered", static_cast<void (C::*)(Node*)>(&ThrownBody::_on_AreaFeu_body_entered));
    c.method("_on_AreaFeu_area_entered", static_cast<void (C::*)(Node*)>(&ThrownBody::_on_AreaFeu_area_entered));
}

}  // namespace mir::game
