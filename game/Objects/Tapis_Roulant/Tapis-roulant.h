// Conveyor belts: static bodies that carry what stands on them at their constant belt speed (a
// scene setting). Every belt plays "droite" (AnimationPlayer `AnimationPlayer`) on entering the
// level.
// - `Tapis-roulant` also turns its five rollers `Rouleau1`..`Rouleau5` by `vitesse_rotation`
//   radians every frame.
// - `Tapis-roulantV3` waits 0 to 2 s first, then starts; its hums `Son1` and `Son2` take a pitch
//   from the belt speed (0.4 at 1 px/s and below, 4.0 at 100 and above) and follow each other,
//   the first three times in four.
// - `Tapis-roulant_V2` is a roller body that only plays "droite".
#pragma once

#include "engine/physics/physics_body_2d.h"

namespace mir::game {

class Tapis_roulant : public StaticBody2D {
    MIR_CLASS(Tapis_roulant, StaticBody2D)
public:
    double vitesse_rotation = 1.0;

    void ready() override;
    void process(double dt) override;

protected:
    bool turns_rollers_ = true;
};

class Tapis_roulant_V2 : public Tapis_roulant {
    MIR_CLASS(Tapis_roulant_V2, Tapis_roulant)
public:
    Tapis_roulant_V2() { turns_rollers_ = false; }
};

class Tapis_roulantV3 : public Tapis_roulant {
    MIR_CLASS(Tapis_roulantV3, Tapis_roulant)
public:
    static constexpr double PITCH_MIN = 0.4, PITCH_MAX = 4.0;
    static constexpr double VELOCITY_MIN = 1.0, VELOCITY_MAX = 100.0;
    static double pitch_for(double speed);

    void ready() override;
    void process(double) override {}
    void demarre();
    void _on_Son_finished();
    bool started() const { return started_; }

private:
    void hum(const char* which);
    bool started_ = false;
};

}  // namespace mir::game
