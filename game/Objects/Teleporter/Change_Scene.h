// The plain level exit: a body of "player", "velo_player" or "bricoltou" entering switches the
// vehicle and run modes off, writes the current world's enemies, friends and objects into
// "save.dat" and changes scene to "World/" + `scene`. A scene that cannot be opened prints the
// error code and leaves the player in the level (the records are already written).
#pragma once

#include <string>

#include "engine/physics/area_2d.h"

namespace mir::game {

class Change_Scene : public Area2D {
    MIR_CLASS(Change_Scene, Area2D)
public:
    std::string scene = "Usine-5";  // exported

    void _on_body_entered(Node* body);
    void ready() override;

private:
    bool leaving_ = false;
};

}  // namespace mir::game
