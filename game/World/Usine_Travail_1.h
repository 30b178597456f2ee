// The work levels' root (`World/Usine_Travail_1`, also the root of the scenes
// `World/Usine_Travail_2` to `4`): three ambient loops (started second, first,
// third), the wipe opened over 1.0 s after 0.25 s, and the level's two drop zones:
// `Zone_Carton_vide` asks whatever enters it (body or area) to `_create_carton()` (drop an empty
// carton), `Zone_Stock_composant` asks the bodies that enter it to `_create_puce()` (drop a
// component). Unlike the platform levels it neither switches the dialog, nor brings saved
// entities back, nor saves: everything here is placed by the scene.
#pragma once

#include "engine/scene/node2d.h"

namespace mir::game {

class Usine_Travail_1 : public Node2D {
    MIR_CLASS(Usine_Travail_1, Node2D)
public:
    static constexpr const char* kAmbience[] = {"Ambiance2", "Ambiance", "Ambiance3"};
    void _on_Zone_Carton_vide_entered(Node* n);
    void _on_Zone_Stock_composant_body_entered(Node* body);
    void ready() override;
};

}  // namespace mir::game
