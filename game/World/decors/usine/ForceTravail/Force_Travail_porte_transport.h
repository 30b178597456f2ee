// The office's mission lift to the work levels (in "mission_travail" by the scene). The hero
// entering its area opens it ("ouvre") and, when a mission is set, saves the game at once: through
// the level's save point (first of "sauvegarde" with `_on_Save_pressed`) or else through the
// run state. When "ouvre" ends it leaves for "World/" + `destination` without the wipe. With no
// mission it only opens and closes; a destination with no scene prints one line and saves nothing.
//
// The lift is in no saved group, so loading a save taken inside it does not leave again at once:
// the reloaded lift has no destination.
#pragma once

#include "engine/scene/node2d.h"

namespace mir::game {

class Force_Travail_porte_transport : public Node2D {
    MIR_CLASS(Force_Travail_porte_transport, Node2D)
public:
    std::string destination;

    void set_destination(const std::string& name) { destination = name; }
    // Whether "World/" + destination is a scene.
    bool destination_exists() const;
    void lancer_sauvegarde();
    void _on_Zone_body_entered(Node* body);
    void _on_Zone_body_exited(Node* body);
    void _on_AnimationPlayer_animation_finished(const std::string& anim);
    void ready() override;
};

}  // namespace mir::game
