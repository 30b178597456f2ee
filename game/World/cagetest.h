// Controller of the test cage level `World/cagetest`. On entry (its row: no wipe, nothing
// restored) it stocks the run state as for a full run on a phone: machine type "smartphone", the radio-cassette, the
// pencil and the notebook, one watering can, cassette and umbrella, the seeds "fleur", "tomate", "carotte" and two of
// "ronce", 99 coins and 99 lives. A new press of "pause" sends titmice after the heroes and
// switches the machine type to "ordinateur". Its test area `Area2D` prints "cococolisisiion"
// and plays its sound `Area2D/AudioStreamPlayer2D` whenever a body, a body's shape or another
// area enters it (the scene connects the three signals here). No wipe, nothing restored.
#pragma once

#include "game/World/common/LevelController.h"

namespace mir::game {

class cagetest : public LevelController {
    MIR_CLASS(cagetest, LevelController)
public:
    cagetest() : LevelController("World/cagetest") {}

    static constexpr int64_t kStock = 99;

    void mesanges();
    void collision();
    void _on_Area2D_body_entered(Node* body);
    void _on_Area2D_body_shape_entered(const Args& args);
    void _on_Area2D_area_entered(Node* area);

    void process(double dt) override;

protected:
    void after_wipe() override;
};

}  // namespace mir::game
