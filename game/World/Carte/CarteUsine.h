// The world map (scene "World/Carte/CarteUsine"): a top-down hub where the avatar walks among
// signs and the ball portals of the worlds. On entry it clears the black mist and lights the map
// when "nature" is unlocked, switches vehicle mode off, puts the dialog system on "Fin", turns the
// glow off, opens the wipe and, outside French, puts the English sign texts over the French ones.
// It leaves only through its portals and its pause menu; `close()` closes the wipe and starts
// `Load`, to which nothing is attached.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/node2d.h"

namespace mir::game {

class CarteUsine : public Node2D {
    MIR_CLASS(CarteUsine, Node2D)
public:
    // Sign node paths (from the root) and their English texts.
    static const std::vector<std::pair<std::string, std::string>>& english_signs();

    void close();
    void ready() override;
};

}  // namespace mir::game
