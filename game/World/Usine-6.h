// Controller of factory world 6 (root "Usine6", groups "usine" and "usine6"): the factory entry
// of its row, with the extra switch-block pairs of worlds 6 and 7; the sound players
// under `Rez_de_chaussee` (the ground floor's ambience) start again each time they finish;
// `stop_pompage()` (called by the beaten Lapiwifi boss) freezes the pump, the animated tile 19
// of its tile map `Map`, on its first frame; and the hero entering
// the area `stop_barl` stops every bouncing barrel of the group "balle".
#pragma once

#include "game/World/common/LevelController.h"

namespace mir::game {

class Usine_6 : public LevelController {
    MIR_CLASS(Usine_6, LevelController)
public:
    static constexpr int kPumpTile = 19;

    Usine_6() : LevelController("World/Usine-6") {}

    void stop_pompage();
    void _on_stop_barl_body_entered(Node* body);

    void ready() override;
};

}  // namespace mir::game
