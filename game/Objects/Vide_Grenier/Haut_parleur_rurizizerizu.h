// The advertising loudspeaker: plays one jingle after another, drawn among the players of its
// language (French `ZIK1` .. `ZIK11`, English `ZIK_ENG/ZIK1` ..), the next one as soon as one
// ends. The hero entering `Detecteur` skips to another; any of the seven colour waves flips the
// language, skips, and shakes the hero (his cassettes come back).
//
// The cassettes' waves reach bodies only, so the loudspeaker carries a small body `Corps`
// (`Haut_parleur_corps`) that forwards the seven entry points to it.
#pragma once

#include <vector>

#include "engine/os/random.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/scene/node2d.h"

namespace mir {
class AudioVoice;
}

namespace mir::game {

class Haut_parleur_rurizizerizu : public Node2D {
    MIR_CLASS(Haut_parleur_rurizizerizu, Node2D)
public:
    std::string detected_language = "FR";

    void prochaine_chanson();
    void chanson_aleatoire();
    void vague();  // any colour wave
    void _on_Detecteur_body_entered(Node* body);
    void _on_ZIK_finished() { chanson_aleatoire(); }

    // The players of a language, in order.
    std::vector<AudioVoice*> players(bool english);
    // The one playing, or null.
    AudioVoice* playing();

    void ready() override;
    RandomNumberGenerator& rng() { return rng_; }

private:
    RandomNumberGenerator rng_;
};

class Haut_parleur_corps : public StaticBody2D {
    MIR_CLASS(Haut_parleur_corps, StaticBody2D)
public:
    void forward();
};

}  // namespace mir::game
