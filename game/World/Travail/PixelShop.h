// The money around the pixel worker:
// - `Camion` (static body; label `Label`, sound `Son`, `AnimationPlayer` "idle" / "clignote"):
//   each loaded carton a carrier hands it (`Carton_puce()`) pays one piece.
// - `Machine_a_cachet` (`AnimationPlayer` "veille" / "achat"): `distribution()` starts a sale;
//   "achat" drops the pill (`prend_ton_cachet()`, from the animation) and the piece is charged
//   when it ends.
// - `cachet_pixel` (trigger area; timer `Timer`, sound `Son`): once active, the first body with
//   a `speed` that walks in goes 1.3 times faster (a whole-number speed stays whole) and gets
//   `Cachet()` when it has it.
#pragma once

#include "engine/physics/area_2d.h"
#include "engine/physics/physics_body_2d.h"

namespace mir::game {

class Camion : public StaticBody2D {
    MIR_CLASS(Camion, StaticBody2D)
public:
    int64_t compte_puce = 0;
    void Carton_puce();
    void _on_Son_finished();
    void ready() override;
    void process(double dt) override;
};

class Machine_a_cachet : public Node2D {
    MIR_CLASS(Machine_a_cachet, Node2D)
public:
    static constexpr Vector2 kPillAt{5, 18};
    void distribution();
    void prend_ton_cachet();
    void _on_AnimationPlayer_animation_finished(const std::string& anim);
    void ready() override;
    void process(double dt) override;
};

class cachet_pixel : public Area2D {
    MIR_CLASS(cachet_pixel, Area2D)
public:
    static constexpr double kFactor = 1.3;
    bool cachet_actif = false;
    bool cachet_pris = false;
    void _on_body_entered(Node* body);
    void _on_Timer_timeout() { cachet_actif = true; }
    void _on_Son_finished() { queue_free(); }
    void ready() override;
    void process(double dt) override;
};

}  // namespace mir::game
