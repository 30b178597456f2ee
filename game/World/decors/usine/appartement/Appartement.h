// The apartment neighbour: plays "stop"; whoever enters its area sets the second picture
// `Appartement2` (hidden at visit count 0, shown at 1). The hero's first visit surprises him
// ("surpris", then "Aspire" when `Timer` ends); the second leaves a tomato at (-17, 16)
// ("surpris2", then "Aspire2" and the count back to 0). A third visit before that timer ends
// takes the count to 3, after which he no longer answers.
#pragma once

#include "engine/physics/area_2d.h"

namespace mir::game {

class Appartement : public Area2D {
    MIR_CLASS(Appartement, Area2D)
public:
    static constexpr Vector2 kTomatoAt{-17, 16};
    int64_t compteur = 0;
    void mange_ta_tomate();
    void _on_body_entered(Node* body);
    void _on_Timer_timeout();
    void ready() override;
};

}  // namespace mir::game
