// The carriers of the work level: kinematic workers that walk the floor, pick up what they touch
// and hand closed and loaded cartons on. One base, one `CarrierKind` row per carrier:
// - `Ouvrier_Pixel` walks a fixed four-way loop (right, down, left, up; the other way round with
//   `dame`), steps once in the loop when blocked, and takes a quarter turn from the hero's grunt;
// - `Ouvrier_Pixel_Random` turns at random when blocked and has no loop to turn back in.
//
// Carry states (flags and groups): empty; closed carton (`porte_carton`); open carton
// (+ `porte_carton_ouvert`); loaded carton (+ `porte_carton_puce`); component 1 or 2
// (`porte_composant1` / `2`, groups "porte_puce_c1" / "porte_puce_c2"). A carrier is in
// "porteur" exactly while it carries something.
//
// Scene parts by name: the detector `Detecteur`, the timers `TimerEchange` (hand-over cooldown),
// `Timer_Depose` (drop cooldown, 2 s), `TimerQuart` (quarter-turn cooldown) and `TimerPas` (step
// sound, repeating), the sounds `SonPas`, `SonCarton`, `SonCartonPuce`, the sprite
// `AnimatedSprite` and, when the scene draws the load apart, `Charge` and `CartonOuvert`.
#pragma once

#include <array>

#include "engine/os/random.h"
#include "engine/physics/physics_body_2d.h"

namespace mir::game {

struct CarrierKind {
    bool fixed_loop = true;
};

class PixelCarrier : public KinematicBody2D {
    MIR_CLASS(PixelCarrier, KinematicBody2D)
public:
    static constexpr double kDropCooldown = 2.0;
    static constexpr int64_t kDefaultSpeed = 10;
    static constexpr std::array<Vector2, 4> kLoop{Vector2{1, 0}, Vector2{0, 1}, Vector2{-1, 0}, Vector2{0, -1}};

    explicit PixelCarrier(const CarrierKind& k) : kind(k) {}
    const CarrierKind& kind;

    int64_t speed = kDefaultSpeed;  // px/s; a scene's 0 or less falls back to it
    int64_t current_index = 0;  // fixed loop
    Vector2 direction{1, 0};    // random carrier
    bool dame = false;
    bool porte_carton = false;
    bool porte_carton_ouvert = false;
    bool porte_carton_puce = false;
    bool porte_composant1 = false;
    bool porte_composant2 = false;

    // The heading this frame: the loop's step or the random heading.
    Vector2 heading() const { return kind.fixed_loop ? kLoop[size_t(current_index & 3)] : direction; }
    bool holds_component() const { return porte_composant1 || porte_composant2; }
    bool holds_anything() const { return porte_carton || holds_component(); }

    void Carton();
    void Carton_puce();
    void donne_Puce();
    void donne_Carton();
    void Quart_de_tour();
    void _create_carton();
    void _create_puce();
    void touched(Node* thing);
    void _on_TimerPas_timeout();

    void ready() override;
    void process(double dt) override;
    void physics_process(double dt) override;
    RandomNumberGenerator& rng() { return rng_; }
    // The animation the table gives for the heading and load.
    std::string animation_name() const;

private:
    void step_loop();
    void demi_tour();
    void blocked(Vector2 normal);
    void animate();
    void clear_load();
    bool timer_running(const char* name) const;
    void start_timer(const char* name, double seconds = -1);
    RandomNumberGenerator rng_;
};

}  // namespace mir::game
