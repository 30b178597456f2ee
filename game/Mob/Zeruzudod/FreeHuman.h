// The free humans: what a freed robot becomes. A free human dances where the robot stood, and a
// chip touching it (`implantation()`) turns it back into its robot at the end of the frame, with
// the replacement procedure (game/common/replacement) and no chip thrown. `pucage_en_cours`
// guards the re-chipping: two chips in one frame give one robot.
//
// Each member is one `FreeHumanKind` row: its entry dance and the robot it becomes. Scene parts
// (optional): an AnimationPlayer `AnimationPlayer` with the dance, the zone `ZoneDetect` whose
// shape is off until the one-shot timer `TimerLibre` runs out.
#pragma once

#include "engine/physics/physics_body_2d.h"
#include "game/common/replacement.h"

namespace mir::game {

struct FreeHumanKind {
    const char* dance;
    const char* robot;
};

class FreeHuman : public KinematicBody2D {
    MIR_CLASS(FreeHuman, KinematicBody2D)
public:
    explicit FreeHuman(const FreeHumanKind& k) : kind(k) {}
    const FreeHumanKind& kind;
    bool pucage_en_cours = false;
    replacement::Replacer replacer;

    void implantation();
    void _on_TimerLibre_timeout();
    void enter_tree() override;
    void ready() override;

private:
    void set_detect(bool on);
};

}  // namespace mir::game
