/*
 * Runs the ending through signals and a scroll done frame by frame. The end of "fin" leads through
 * _on_animation_finished() to Dialogue(), and the dialog's "quit" comes back through
 * dialog_listener(). Apart from that chain, process() moves the credits while bouge_generique is
 * true, and Rieur's own signal keeps giving him a new animation.
 */
#include "game/World/Fin/Fin_Pollution.h"

#include "engine/anim/animated_sprite.h"
#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/UI/Transition/Transition.h"
#include "game/World/Fin/Generique_fin_usine.h"
#include "game/World/common/level.h"
#include "game/common/node_util.h"

namespace mir::game {

void Fin_Pollution::ready() {
    SceneTree* tree = get_tree();
    if (tree) tree->set_pause(false);
    if (Node* credits = get_node_or_null("Generique")) credits_in_language(credits);
    talker.choose_timeline();
    // Connected before "fin" is started below, so the handler is in place when it ends.
    if (Node* ap = get_node_or_null("AnimationPlayer"))
        ap->connect("animation_finished", Callable::bound(this, [this](const Args& a) {
                        // The first argument is the animation's name; an empty argument list
                        // becomes "", which the handler ignores.
                        _on_animation_finished(a.empty() ? "" : a[0].as_string());
                    }));
    util::play_animation(this, "AnimationPlayer", "fin");
    if (Transition* t = level::transition_of(this)) t->open(3.0, 0.25);
    util::loop_sounds(this, {"Musique"});
    util::on_signal(this, "Rieur", "animation_finished", [this] { _on_Rieur_animation_finished(); });
    rng_.randomize();
}

void Fin_Pollution::process(double) {
    if (!bouge_generique) return;
    // The step ignores the elapsed time: 60 calls raise the text by 60 px, however long they take.
    if (auto* text = get_node_as<Node2D>("Generique/Texte")) text->set_position(text->get_position() + Vector2{0, -1});
}

void Fin_Pollution::_on_animation_finished(const std::string& anim) {
    if (anim != "fin") return;
    if (Global* g = Global::of(this)) {
        g->set_vehicule_mode(false);
        g->set_mode_run(false);
    }
    Dialogue();
}

void Fin_Pollution::Dialogue() { talker.dialogue(); }

void Fin_Pollution::dialog_listener(const std::string& s) {
    if (s == "quit") talker.fin_dialogue();
}

const char* Fin_Pollution::laugh_for(int draw) {
    // Each name fills three of the nine slots, so an even draw gives equal odds. The clamp keeps
    // the index inside the table: a draw of 12 reads slot 8, "rigole2".
    static const char* const kByDraw[] = {"parle",  "rigole",  "rigole2", "parle",  "parle",
                                          "rigole", "rigole2", "rigole",  "rigole2"};
    return kByDraw[std::clamp(draw, 0, 8)];
}

void Fin_Pollution::_on_Rieur_animation_finished() {
    // Playing again from the finished handler is what keeps him going: each animation's end picks
    // the next.
    if (auto* s = get_node_as<AnimatedSprite>("Rieur")) s->play(laugh_for(int(rng_.randi_range(0, 8))));
}

MIR_REGISTER_SCRIPT(Fin_Pollution, "World/Fin/Fin_Pollution") {
    register_talker_properties(c);
    c.property("bouge_generique", &Fin_Pollution::bouge_generique);
    c.method("active_generique", &Fin_Pollution::active_generique);
    c.method("Dialogue", &Fin_Pollution::Dialogue);
    c.method("dialog_listener", &Fin_Pollution::dialog_listener);
}

}  // namespace mir::game
