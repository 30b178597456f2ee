// What swallows at the end of the line.
//
// The eating hatch (`Trappe_Mange`): a body entering its area `Zone` while it is not already
// eating is swallowed when it is a carton, a component or a capsule barrel, each with its own
// bite ("mange_carton", "mange_puce_c1", "mange_puce_c2", "mange_baril_lapiwifi" on
// `AnimationPlayer`); the end of a bite plays "idle" and the sound `Son`. `start()` runs an empty
// bite; `stop()` (after a start) plays "RESET", and a bite it cuts short leaves the hatch full
// until a `start()` has run its bite to the end.
//
// The bin (`Poubelle`, an area): swallows cartons and waste ("mange") and the hero, who is
// hidden and eaten ("mange_mirdolan"); once he has left, `timer_mird_visible` shows him again.
#pragma once

#include "engine/os/random.h"
#include "engine/physics/area_2d.h"
#include "engine/scene/node2d.h"

namespace mir::game {

class Trappe_Mange : public Node2D {
    MIR_CLASS(Trappe_Mange, Node2D)
public:
    bool active = true;
    bool en_train_de_manger = false;

    void start();
    void stop();
    void _on_Zone_body_entered(Node* body);
    void _on_AnimationPlayer_animation_finished(const std::string& anim);
    void ready() override;

private:
    RandomNumberGenerator rng_;
};

class Poubelle : public Area2D {
    MIR_CLASS(Poubelle, Area2D)
public:
    NodeRef mirdolan;

    void _on_body_entered(Node* body);
    void _on_body_exited(Node* body);
    void _on_timer_mird_visible_timeout();
    void ready() override;
};

}  // namespace mir::game
