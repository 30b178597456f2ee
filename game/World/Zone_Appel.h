// A trigger for test levels, standing in for mechanisms not built yet (acid and water drops,
// pump zones, cages): a body of the group `groupe` entering calls `methode` on that body, or,
// when `groupe_cible` is set, on every member of that group instead. Callers test for the
// method first, as every caller in the game does; `une_fois` makes the zone fire once only.
#pragma once

#include "engine/physics/area_2d.h"

namespace mir::game {

class Zone_Appel : public Area2D {
    MIR_CLASS(Zone_Appel, Area2D)
public:
    std::string methode = "electricite";
    std::string groupe = "player";
    std::string groupe_cible;
    bool une_fois = false;
    int64_t appels = 0;  // calls made so far

    void ready() override;
    void _on_body_entered(Node* body);
};

}  // namespace mir::game
