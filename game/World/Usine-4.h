// Controller of factory world 4 (root "Usine4", group "usine"). Before the wipe opens, the vote
// posters `Votez1` to `Votez9` under `Map` take their English pictures when the language is not
// French (`translator()`), and the TV screens `telepuce` and `telepuce2` under `Map` play
// "affiche". After it, the switch blocks and the tutorial bird of its row in the player's
// language: `OIseau_Tuto` in French, `OIseau_Tuto_ENG` otherwise.
#pragma once

#include "game/World/common/LevelController.h"

namespace mir::game {

class Usine_4 : public LevelController {
    MIR_CLASS(Usine_4, LevelController)
public:
    Usine_4() : LevelController("World/Usine-4") {}

    // The English picture of poster `Votez<n>` (n from 1 to 9).
    static const char* english_poster(int n);
    void translator();

protected:
    void before_wipe() override;
};

}  // namespace mir::game
