/*
 * Keeps a blob moving by chaining animations: each time a blob shape ends, the finished handler
 * calls randomizator(), which picks the next. colour() breaks the chain by setting desactive and
 * playing "eclate", whose end leads to "vide" and to the collision shape being switched off.
 * desactive and hors_de_vue are the shared state: the first stops new shapes, sounds and colours,
 * the second only the sound.
 */
#include "game/Objects/ZonesK7/Zone_K7_Grafen.h"

#include "engine/os/random.h"
#include "engine/physics/collision_object_2d.h"
#include "engine/scene/canvas_item.h"
#include "game/common/node_util.h"

namespace mir::game {

using colours::Couleur;

void Zone_K7_Grafen::ready() {
    util::connect_method(this, "AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
    util::connect_method(this, "SonBlob", "finished", "_on_SonBlob_finished");
    util::connect_method(this, "VisibilityNotifier2D", "screen_entered", "_on_VisibilityNotifier2D_screen_entered");
    util::connect_method(this, "VisibilityNotifier2D", "screen_exited", "_on_VisibilityNotifier2D_screen_exited");
    util::connect_method(this, "Touche", "body_entered", "_on_Touche_body_entered");
    tint(Color{0.2f, 0.49f, 0.25f, 1.f});
    randomizator();
}

void Zone_K7_Grafen::set_shape(bool on) {
    if (auto* s = get_node_as<CollisionShape2D>("CollisionShape2D")) s->set_disabled(!on);
}

void Zone_K7_Grafen::tint(Color c) {
    if (auto* b = get_node_as<CanvasItem>("BlobGrafen")) b->modulate = c;
}

void Zone_K7_Grafen::randomizator() {
    // Runs even for a burst blob, before the test of desactive; a caller that wants the shape off
    // must switch it off afterwards.
    set_shape(true);
    if (desactive) return;
    randomize();
    if (!hors_de_vue) util::play_sound(this, "SonBlob");
    static const char* const kBlobs[] = {"blob", "blob2", "blob3", "blob4", "blob5"};
    util::play_animation(this, "AnimationPlayer", kBlobs[randi_range(0, 4)]);
}

void Zone_K7_Grafen::_on_AnimationPlayer_animation_finished(const std::string& name) {
    if (name == "eclate") {
        desactive = true;
        util::play_animation(this, "AnimationPlayer", "vide");
        // With desactive set this only switches the shape on and returns, so set_shape(false) has
        // to follow it.
        randomizator();
        set_shape(false);
    } else if (name == "vide") {
        desactive = true;
        set_shape(false);
    } else {
        randomizator();
    }
}

void Zone_K7_Grafen::_on_SonBlob_finished() {
    if (!desactive && !hors_de_vue) util::play_sound(this, "SonBlob");
}

void Zone_K7_Grafen::_on_VisibilityNotifier2D_screen_entered() {
    hors_de_vue = false;
    if (!desactive) randomizator();
}

void Zone_K7_Grafen::_on_VisibilityNotifier2D_screen_exited() {
    // Called before the flag changes, so the sound is started once more; when it ends,
    // _on_SonBlob_finished() does not renew it.
    if (!desactive) randomizator();
    hors_de_vue = true;
}

void Zone_K7_Grafen::_on_Touche_body_entered(Node* body) {
    if (!body || !body->is_in_group("player")) return;
    // A hidden blob may still have its shape on; the end of "vide" switches it off.
    if (!util::is_shown(this, "BlobGrafen")) util::play_animation(this, "AnimationPlayer", "vide");
}

void Zone_K7_Grafen::colour(Couleur c) {
    if (desactive) return;
    colours::set_rect_colour(this, of(c));
    coloree = true;
    if (c == colours::BLEUE) {
        // Returns with desactive still false, so a later wave of another colour can burst it.
        tint(Color{0.98f, 0.49f, 0.f, 1.f});
        return;
    }
    if (c == colours::JAUNE) tint(Color{1.f, 0.01f, 0.7f, 1.f});
    // Set before the animation ends, so further waves are ignored while it bursts.
    desactive = true;
    util::play_animation(this, "AnimationPlayer", "eclate");
}

MIR_REGISTER_SCRIPT(Zone_K7_Grafen, "Objects/ZonesK7/Zone_K7_Grafen") {
    MIR_COLOUR_TABLE(Zone_K7_Grafen);
    c.property("coloree", &Zone_K7_Grafen::coloree);
    c.property("desactive", &Zone_K7_Grafen::desactive);
    c.property("hors_de_vue", &Zone_K7_Grafen::hors_de_vue);
    c.method("randomizator", &Zone_K7_Grafen::randomizator);
    c.method("_on_AnimationPlayer_animation_finished", &Zone_K7_Grafen::_on_AnimationPlayer_animation_finished);
    c.method("_on_SonBlob_finished", &Zone_K7_Grafen::_on_SonBlob_finished);
    c.method("_on_VisibilityNotifier2D_screen_entered", &Zone_K7_Grafen::_on_VisibilityNotifier2D_screen_entered);
    c.method("_on_VisibilityNotifier2D_screen_exited", &Zone_K7_Grafen::_on_VisibilityNotifier2D_screen_exited);
    c.method("_on_Touche_body_entered", &Zone_K7_Grafen::_on_Touche_body_entered);
}

}  // namespace mir::game
