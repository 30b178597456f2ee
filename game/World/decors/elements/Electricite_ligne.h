// A power line: a trigger area that hums and crackles (one of "elec", "elec2", "elec3" at random
// each time an animation ends) while live and electrocutes the hero who touches it. `start()` and
// `stop()` switch it; children used by name: `AnimationPlayer` and the hum `AudioStreamPlayer2D`.
#pragma once

#include "engine/physics/area_2d.h"

namespace mir::game {

class Electricite_ligne : public Area2D {
    MIR_CLASS(Electricite_ligne, Area2D)
public:
    bool stopper = false;

    void ready() override;
    void start();
    void stop();
    void _on_body_entered(Node* body);
    void _on_AnimationPlayer_animation_finished(const std::string& anim);
    void _on_AudioStreamPlayer2D_finished();
    bool live() const { return !stopper; }
    int hum_starts() const { return hum_starts_; }

private:
    void crackle();
    int hum_starts_ = 0;
};

}  // namespace mir::game
