// The signpost birds. The plain one ("World/decors/animaux/OIseau_Pancarte") greets the hero
// entering its zone `zonepancarte` with "coucou" and goes back to "idle" when he leaves. The text
// bird and the tutorial bird (OIseau_Pancarte_Texte.h, OIseau_Tuto.h) also put their `text` into
// the run state's `text_box`, which the level's captions show.
#pragma once

#include <string>

#include "engine/scene/node2d.h"

namespace mir::game {

class OIseau_Pancarte : public Node2D {
    MIR_CLASS(OIseau_Pancarte, Node2D)
public:
    std::string text;      // the text birds' multi-line sign, filled by the scene
    std::string text_eng;  // its English twin, taken instead on entering the tree in English

    void _on_zonepancarte_body_entered(Node* body);
    void _on_zonepancarte_body_exited(Node* body);
    void _on_AnimatedSprite_animation_finished();

    void enter_tree() override;
    void ready() override;

protected:
    virtual void greet() { play("coucou"); }
    virtual void farewell() { play("idle"); }
    virtual void animation_ended() {}
    void play(const char* name);
    // Clears `text_box` when it still holds this bird's text (another sign may have replaced it).
    void clear_own_text();
    void show_text();
    static bool is_hero(const Node* n) { return n && n->is_in_group("player"); }
};

}  // namespace mir::game
