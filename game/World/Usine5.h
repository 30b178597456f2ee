// Controller of factory world 5 (root "Usine5", group "usine"): the factory entry and switch
// blocks of its row. Its gate is the camera guard under `Controle`, whose animation ends the
// scene connects to `_on_controle_fini`: a hero who shows a saved drawing ("qrcode") sees the
// bar `Barriere` behind the guard lifted; one who has none ("mauvais") is taken to the prison
// (the wipe closes over 1.0 s, the prison opens a second later), whose exit leads back here.
// The chip line's hatches (group "chaine5") are held from the entry on: the activation zone over
// the line's hall starts them when the hero comes and stops them when he leaves, so the hall
// does not fill with products while he is away.
#pragma once

#include <string>

#include "game/World/common/LevelController.h"

namespace mir::game {

class Usine5 : public LevelController {
    MIR_CLASS(Usine5, LevelController)
public:
    Usine5() : LevelController("World/Usine5") {}

    bool vers_la_prison = false;  // the failed check is taking the hero away

    void _on_controle_fini(const std::string& anim);
    void ouvre_barriere();
    void vers_prison();

protected:
    void after_wipe() override;
};

}  // namespace mir::game
