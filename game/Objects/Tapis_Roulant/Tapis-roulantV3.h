// The humming belt: it waits 0 to 2 s on entering the level, then plays "droite" and hums. Its
// hums `Son1` and `Son2` take a pitch from the belt speed (0.4 at 1 px/s and below, 4.0 at 100
// and above) and follow each other, the first three times in four.
#pragma once

#include "game/Objects/Tapis_Roulant/Tapis-roulant.h"

namespace mir::game {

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
