/*
 * Runs a slideshow as a chain of signals. `regarde_la_tele()` plays "intro"; the end of that
 * animation gathers the pictures, shows the first and starts `Timer`, whose time-outs each call
 * `show_next()`. The pictures are sprites under `Dessin` that lend their textures to the single
 * display `Ecran`, so changing a sprite's texture in `ready()` changes what the show displays.
 */
#include "game/Objects/CahierDessin/Affiche_dessin.h"

#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/timer.h"
#include "game/Global/Global.h"
#include "game/common/node_util.h"

namespace mir::game {

void Affiche_dessin::ready() {
    util::play_animation(this, "AnimationPlayer", "vide");
    if (Node* a = get_node_or_null("AnimationPlayer"))
        a->connect("animation_finished", Callable(this, "_on_AnimationPlayer_animation_finished"));
    if (Node* t = get_node_or_null("Timer")) t->connect("timeout", Callable(this, "_on_Timer_timeout"));
    if (Node* s = get_node_or_null("AudioStreamPlayer"))
        s->connect("finished", Callable(this, "_on_AudioStreamPlayer_finished"));
    const Global* g = Global::of(this);
    if (g && g->detect_language() != "FR")
        for (int i = 1; i <= 3; ++i)
            if (auto* s = get_node_as<Sprite>("Dessin/Votez" + std::to_string(i)))
                s->set_texture("sprites/World/decors/usine/affiches/votez_" + std::to_string(i) + "_ENG.png");
}

void Affiche_dessin::regarde_la_tele() {
    util::play_animation(this, "AnimationPlayer", "intro");
    // The screen is looked for exactly two levels up, so moving this node in the scene breaks the
    // link; a grandparent without `affichevisible` is ignored.
    Node* screen = get_parent() ? get_parent()->get_parent() : nullptr;
    if (screen && screen->has_method("affichevisible")) screen->call("affichevisible");
    if (Global* g = Global::of(this)) g->hide_ui_elements();
}

void Affiche_dessin::_on_AnimationPlayer_animation_finished(const std::string& anim) {
    // Other animations, such as the "vide" played in `ready()`, must not start the show.
    if (anim != "intro") return;
    util::set_shown(this, "Panneau", false);
    util::play_sound(this, "AudioStreamPlayer");
    // The list is rebuilt at each intro, so a second start does not add the pictures twice.
    images_.clear();
    if (Node* d = get_node_or_null("Dessin"))
        for (Node* c : d->get_children())
            if (dynamic_cast<Sprite*>(c)) images_.emplace_back(c);
    if (images_.empty()) {
        print("Aucun fichier image trouvé dans le nœud Dessin.");
        return;
    }
    current_image_index = 0;
    show_next();
    // `show_next()` does not start the timer again, so the show moves on by itself only if the
    // scene's `Timer` repeats.
    if (auto* t = get_node_as<Timer>("Timer")) t->start();
}

void Affiche_dessin::show_next() {
    if (images_.empty()) {
        print("Aucune image disponible pour le chargement.");
        return;
    }
    // The index is a registered property and may be set beyond the list, so it is wrapped before
    // use. With 3 pictures, index 2 shows the third and then stores (2 + 1) % 3 = 0; index 4 shows
    // the second.
    const size_t i = size_t(current_image_index) % images_.size();
    auto* pic = dynamic_cast<Sprite*>(images_[i].get());
    if (auto* screen = get_node_as<Sprite>("Ecran"); screen && pic) {
        screen->set_texture(pic->get_texture());
        shown_ = pic->get_name();
        print("Image chargée : ", shown_);
    }
    // Moves on even when `Ecran` or the picture was missing, so one bad entry does not hold up the
    // show.
    current_image_index = int64_t((i + 1) % images_.size());
}

std::string Affiche_dessin::shown_image() const { return shown_; }

void Affiche_dessin::_on_Timer_timeout() { show_next(); }

// Loops the sound by playing it again each time it finishes.
void Affiche_dessin::_on_AudioStreamPlayer_finished() { util::play_sound(this, "AudioStreamPlayer"); }

MIR_REGISTER_SCRIPT(Affiche_dessin, "Objects/CahierDessin/Affiche_dessin") {
    c.property("current_image_index", &Affiche_dessin::current_image_index);
    c.method("regarde_la_tele", &Affiche_dessin::regarde_la_tele);
    c.method("_on_AnimationPlayer_animation_finished", &Affiche_dessin::_on_AnimationPlayer_animation_finished);
    c.method("_on_Timer_timeout", &Affiche_dessin::_on_Timer_timeout);
    c.method("_on_AudioStreamPlayer_finished", &Affiche_dessin::_on_AudioStreamPlayer_finished);
}

}  // namespace mir::game
