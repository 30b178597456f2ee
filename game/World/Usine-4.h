// Controller of factory world 4 (root "Usine4", group "usine"). Before the wipe opens, the vote
// posters `Votez1` to `Votez9` under `Map` take their English pictures when the language is not
// French (`translator()`), and the TV screens `telepuce` and `telepuce2` under `Map` play
// "affiche". After it, the common switch blocks, then the tutorial bird in the player's language:
// `OIseau_Tuto` in French, `OIseau_Tuto_ENG` otherwise.
#pragma once

#include "game/World/common/FactoryWorld.h"

namespace mir::game {

class Usine_4 : public FactoryWorld {
    MIR_CLASS(Usine_4, FactoryWorld)
public:
    Usine_4() : FactoryWorld("Usine4", level::pairs_worlds_1_to_5()) {}

    // The English picture of poster `Votez<n>` (n from 1 to 9).
    static const char* english_poster(int n);
    void translator();

protected:
    void before_wipe() override;
    void after_wipe() override;
};

}  // namespace mir::game
