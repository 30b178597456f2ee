// The decor pots that answer the garden's watering and die under the weedkiller's spray
// (`roundup`): the pot plant `Poplante` (three stages) and the mushroom pot `PoChamp` (one
// mushroom, which talks). Both count the runs of their one-shot `arrose_timer` in `compte`: a
// stage's end ("pousse"...) starts it if it is stopped, and its end adds one. A spray kills a
// grown pot only once its timer has run out at least once ("roundup", no longer grown).
#pragma once

#include <string>

#include "engine/physics/physics_body_2d.h"

namespace mir::game {

class PlantPot : public KinematicBody2D {
    MIR_CLASS(PlantPot, KinematicBody2D)
public:
    bool pousse = false;
    int64_t compte = 0;

    void roundup();
    void _on_arrose_timer_timeout() { ++compte; }
    virtual void _on_AnimationPlayer_animation_finished(const std::string& anim) = 0;
    void ready() override;

    std::string animation() const;

protected:
    void play(const char* anim);
    void play_growing(const char* anim);  // with the growth sound
    void start_timer_if_stopped();
};

}  // namespace mir::game
