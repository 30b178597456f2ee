/*
 * Runs zones whose rectangle blinks on a timer until colour() fixes it. ready() sets the blink
 * palette and hooks the timer, each timeout lets blink_ redraw the rectangle, and fix() writes the
 * final colour, raises coloree and stops the timer. Zone_Couleur_Cassette2 reuses this path but
 * ties the timer to the screen and derives its collision mask from the colour now in the
 * rectangle.
 */
#include "game/Objects/ZonesK7/Zone_Couleur_Cassette.h"

#include "engine/core/log.h"
#include "engine/os/random.h"
#include "engine/scene/timer.h"
#include "game/common/node_util.h"

namespace mir::game {

using colours::Couleur;

void Zone_Couleur_Cassette::ready() {
    blink_.colors = {orange_color, jaune_color, transparent};
    util::connect_method(this, "Timer", "timeout", "_on_Timer_timeout");
    // The first colour shows at full opacity; the faint 0.2 begins with the first tick.
    blink_.draw(this, 1.f);
    if (auto* t = get_node_as<Timer>("Timer"); t && blinks_from_start()) t->start();
}

void Zone_Couleur_Cassette::_on_Timer_timeout() { blink_.tick(this, coloree); }

void Zone_Couleur_Cassette::stop_blink() {
    if (auto* t = get_node_as<Timer>("Timer")) t->stop();
}

void Zone_Couleur_Cassette::fix(Couleur c) {
    print("zone couleur changement couleur");
    colours::set_rect_colour(this, of(c));
    coloree = true;
    stop_blink();
}

void Zone_Couleur_Cassette::colour(Couleur c) { fix(c); }

void Zone_Couleur_Cassette_Blob::randomizator() {
    randomize();
    static const char* const kBlobs[] = {"blob", "blob2", "blob3", "blob4", "blob5"};
    // Both ends of the range are included, so 0 to 4 covers the five names.
    util::play_animation(this, "AnimationPlayer", kBlobs[randi_range(0, 4)]);
}

void Zone_Couleur_Cassette2::ready() {
    // The base goes first: it draws the colour that est_il_solide() reads below.
    Zone_Couleur_Cassette::ready();
    util::connect_method(this, "Touche", "body_entered", "_on_Touche_body_entered");
    util::connect_method(this, "Touche", "body_exited", "_on_Touche_body_exited");
    util::connect_method(this, "VisibilityNotifier2D", "screen_entered", "_on_VisibilityNotifier2D_screen_entered");
    util::connect_method(this, "VisibilityNotifier2D", "screen_exited", "_on_VisibilityNotifier2D_screen_exited");
    est_il_solide();
}

void Zone_Couleur_Cassette2::_on_VisibilityNotifier2D_screen_entered() {
    if (auto* t = get_node_as<Timer>("Timer")) t->start();
}

void Zone_Couleur_Cassette2::est_il_solide() {
    const bool solid = colours::rect_colour(this) == rouge_color && !touche_player;
    set_collision_mask(solid ? colours::kSolidMask : 0);
}

void Zone_Couleur_Cassette2::colour(Couleur c) {
    // Refused before fix(), so the rectangle and coloree stay as they were and a later red can
    // still take.
    if (c == colours::ROUGE && touche_player) return;
    fix(c);
    est_il_solide();
}

MIR_REGISTER_SCRIPT(Zone_Couleur_Cassette_Blob, "Objects/ZonesK7/Zone_Couleur_Cassette") {
    c.method("randomizator", &Zone_Couleur_Cassette_Blob::randomizator);
}

MIR_REGISTER_SCRIPT(Zone_Couleur_Cassette2, "Objects/ZonesK7/Zone_Couleur_Cassette2") {
    c.property("touche_player", &Zone_Couleur_Cassette2::touche_player);
    c.method("est_il_solide", &Zone_Couleur_Cassette2::est_il_solide);
    c.method("_on_Touche_body_entered", &Zone_Couleur_Cassette2::_on_Touche_body_entered);
    c.method("_on_Touche_body_exited", &Zone_Couleur_Cassette2::_on_Touche_body_exited);
    c.method("_on_VisibilityNotifier2D_screen_entered",
             &Zone_Couleur_Cassette2::_on_VisibilityNotifier2D_screen_entered);
    c.method("_on_VisibilityNotifier2D_screen_exited", &Zone_Couleur_Cassette2::_on_VisibilityNotifier2D_screen_exited);
}

}  // namespace mir::game
