// A readable sign of the factory worlds: a talker (dialog protocol of the run state) standing in
// the level. The hero walking into its area shows its bubble `Bulle`; pressing "up" there (or the
// hero's mouth calling `Dialogue()`) starts its timeline `dialog_start` ("TRAD/ENG/" + it outside
// French), which pauses the game and hides the HUD until the timeline sends "quit". A hidden sign
// (a tutorial sign of the other language) does nothing.
#pragma once

#include "engine/physics/area_2d.h"
#include "game/common/talker.h"

namespace mir::game {

class Pancarte : public Area2D {
    MIR_CLASS(Pancarte, Area2D)
public:
    Pancarte() : talker(*this, "") {}

    Talker talker;
    bool hero_inside = false;

    void Dialogue();
    void Fin_Dialogue() { talker.fin_dialogue(); }
    void dialog_listener(const std::string& s);

    void _on_body_entered(Node* body);
    void _on_body_exited(Node* body);

    void enter_tree() override { talker.choose_timeline(); }
    void ready() override;
    void physics_process(double dt) override;

private:
    bool active() const;
};

}  // namespace mir::game
