// The level exits besides the plain `Change_Scene`:
// - `Change_Scene_Fin_Stage` shows the end-of-stage report over the scene and a target follower
//   at the body; the report saves and leads back to the world map;
// - `Change_Scene_limbes` leaves the limbo: the hidden save takes the game back to the level and
//   return point where the last life was lost.
#pragma once

#include "engine/physics/area_2d.h"

namespace mir::game {

class Change_Scene_Fin_Stage : public Area2D {
    MIR_CLASS(Change_Scene_Fin_Stage, Area2D)
public:
    void ready() override;
    void _on_body_entered(Node* body);

private:
    NodeRef report_;  // one report at a time, however often the hero touches the exit
};

class Change_Scene_limbes : public Area2D {
    MIR_CLASS(Change_Scene_limbes, Area2D)
public:
    void ready() override;
    void _on_body_entered(Node* body);

private:
    bool leaving_ = false;
};

}  // namespace mir::game
