/*
 * Drives a zone by the colour in its rectangle: colour() writes it and starts or stops the
 * animation, then est_il_solide() reads it back to set the collision mask and sorti. The end of an
 * animation carries the state on: "ouvre" and "impact" lead to "idle", and "ferme" clears coloree
 * and lets the blink begin again. sorti decides whether a touch strikes, touche_player holds back
 * red, orange and the work of est_il_solide(), and visible_a_lecran gates the blink and cache().
 */
#include "game/Objects/ZonesK7/Zone_Lapiwifi_Cassette.h"

#include "engine/anim/animation_player.h"
#include "engine/core/log.h"
#include "engine/os/random.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Objects/common/mechanism.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

using colours::Couleur;

namespace {
bool one_in_three() { return randi_range(0, 2) == 0; }
}  // namespace

void Zone_Lapiwifi_Cassette::ready() {
    blink_.colors = {jaune_color, verte_color, bleue_color, violette_color, transparent};
    util::connect_method(this, "Timer", "timeout", "_on_Timer_timeout");
    util::connect_method(this, "Timer_cache", "timeout", "_on_Timer_cache_timeout");
    util::connect_method(this, "AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
    util::connect_method(this, "Touche", "body_entered", "_on_Touche_body_entered");
    util::connect_method(this, "Touche", "body_exited", "_on_Touche_body_exited");
    util::connect_method(this, "VisibilityNotifier2D", "screen_entered", "_on_VisibilityNotifier2D_screen_entered");
    util::connect_method(this, "VisibilityNotifier2D", "screen_exited", "_on_VisibilityNotifier2D_screen_exited");
    // The draw comes before est_il_solide(), which judges by the rectangle. No default blink
    // colour is red or orange, so the zone starts with mask 0.
    blink_.draw(this, 1.f);
    est_il_solide();
}

void Zone_Lapiwifi_Cassette::play(const std::string& anim) { util::play_animation(this, "AnimationPlayer", anim); }

void Zone_Lapiwifi_Cassette::stop_animation() {
    if (auto* a = get_node_as<AnimationPlayer>("AnimationPlayer")) a->stop();
}

void Zone_Lapiwifi_Cassette::_on_VisibilityNotifier2D_screen_entered() {
    if (auto* t = get_node_as<Timer>("Timer")) t->start();
    util::set_shown(this, "Lumiere", true);
    visible_a_lecran = true;
}

void Zone_Lapiwifi_Cassette::_on_VisibilityNotifier2D_screen_exited() {
    if (auto* t = get_node_as<Timer>("Timer")) t->stop();
    util::set_shown(this, "Lumiere", false);
    visible_a_lecran = false;
}

void Zone_Lapiwifi_Cassette::_on_Timer_timeout() {
    // Skipping the tick off screen also skips its restart of the timer; the screen_entered handler
    // starts it again.
    if (visible_a_lecran) blink_.tick(this, coloree);
}

void Zone_Lapiwifi_Cassette::est_il_solide() {
    // While the hero touches the zone, mask and sorti stay as they are here, whatever the colour.
    if (touche_player) return;
    const Color c = colours::rect_colour(this);
    if (c == rouge_color || c == orange_color) {
        set_solid(true);
        // Set at once, not at the end of "ouvre", so a touch during the opening already strikes.
        sorti = true;
        // A red zone gets a hide timer in about one case of three; for orange, colour() has
        // already seen to it.
        if (one_in_three())
            if (auto* t = get_node_as<Timer>("Timer_cache")) t->start();
        return;
    }
    if (sorti) {
        play("ferme");
        sorti = false;
    }
    set_solid(false);
    // White is left out so that "error" or "ferme" can play on; under the other colours the pet
    // vanishes at once.
    if (c != blanche_color) {
        stop_animation();
        util::set_shown(this, "ZOneCassetteLapiwifi", false);
    }
}

void Zone_Lapiwifi_Cassette::fix(Couleur c) {
    colours::set_rect_colour(this, of(c));
    coloree = true;
    if (auto* t = get_node_as<Timer>("Timer")) t->stop();
}

void Zone_Lapiwifi_Cassette::colour(Couleur c) {
    switch (c) {
        case colours::ROUGE:
        case colours::ORANGE:
            // Nothing is changed on this return, so the zone can take red or orange once the hero
            // has left.
            if (touche_player) return;
            colours::set_rect_colour(this, of(c));
            play("ouvre");
            util::set_shown(this, "ZOneCassetteLapiwifi", true);
            fix(c);
            if (c == colours::ORANGE)
                if (auto* t = get_node_as<Timer>("Timer_cache"); t && t->is_stopped()) t->start();
            break;
        case colours::VIOLETTE:
            if (one_in_three()) play("ouvre_tir");
            fix(c);
            break;
        case colours::BLANCHE:
            fix(c);
            play("error");
            break;
        default:
            stop_animation();
            util::set_shown(this, "ZOneCassetteLapiwifi", false);
            fix(c);
            break;
    }
    // Comes last because it reads the colour that fix() has written. Under white, with the pet out
    // and no hero touching, it replaces "error" with "ferme".
    est_il_solide();
}

void Zone_Lapiwifi_Cassette::_on_AnimationPlayer_animation_finished(const std::string& name) {
    if (name == "ouvre" || name == "impact") {
        sorti = true;
        play("idle");
    } else if (name == "ferme") {
        set_solid(false);
        // Cleared before the tick, which then draws a new faint colour instead of keeping the old
        // one and restarts the timer that fix() stopped.
        coloree = false;
        stop_animation();
        _on_Timer_timeout();
        sorti = false;
        est_il_solide();
    }
}

void Zone_Lapiwifi_Cassette::cache() {
    if (!visible_a_lecran) return;
    if (auto* t = get_node_as<Timer>("Timer_cache")) t->stop();
    colours::set_rect_colour(this, blanche_color);
    // Mask, coloree and sorti wait for the end of "ferme", so until then a touch still strikes.
    play("ferme");
}

void Zone_Lapiwifi_Cassette::_on_Touche_body_entered(Node* body) {
    if (!body) return;
    if (body->is_in_group("player")) {
        // Noted even while the pet is in, which makes colour() refuse red and orange.
        touche_player = true;
        if (sorti) {
            play("impact");
            util::set_shown(this, "Lumiere", true);
            util::play_sound(this, "SonImpact");
            print("zone k7 lapiwifi touche player");
        }
    }
    // Unlike cache(), this drops the mask and clears sorti at once; the rectangle is not repainted
    // here.
    if (body->is_in_group("parapluie") && sorti) {
        play("ferme");
        set_solid(false);
        sorti = false;
    }
}

void Zone_Lapiwifi_Cassette::_on_Touche_body_exited(Node* body) {
    if (!body || !body->is_in_group("player")) return;
    touche_player = false;
    if (!sorti) return;
    util::set_shown(this, "Lumiere", false);
    print("zone k7 lapiwifi quitte player");
}

// The smiley is added to the tree's root above the level at the end of the frame, and only then
// turned toward the hero it is given as its target.
void Zone_Lapiwifi_Cassette::shoot_smiley() {
    util::play_sound(this, "SonTir");
    SceneTree* tree = get_tree();
    if (!tree) return;
    auto* hero = dynamic_cast<Node2D*>(tree->get_first_node_in_group("player"));
    if (!hero) return;
    auto smiley = mech::instance(names::kSmiley);
    if (!smiley) return;
    // Taken before the move below empties smiley. The deferred call goes through these references
    // and gives up if either yields no Node2D.
    const NodeRef shot(smiley.get()), target_ref(hero);
    const Vector2 from = get_global_position();
    mech::add_deferred(tree->root(), std::move(smiley), &from);
    tree->root()->defer([shot, target_ref] {
        auto* s = dynamic_cast<Node2D*>(shot.get());
        auto* h = dynamic_cast<Node2D*>(target_ref.get());
        if (!s || !h) return;
        // Read when the deferred call runs, so the smiley aims at where the hero is then.
        const Vector2 target = h->get_global_position();
        s->look_at(target);
        util::call_if_has(s, "set_target", {target});
    });
}

MIR_REGISTER_SCRIPT(Zone_Lapiwifi_Cassette, "Objects/ZonesK7/Zone_Lapiwifi_Cassette") {
    MIR_COLOUR_TABLE(Zone_Lapiwifi_Cassette);
    c.property("coloree", &Zone_Lapiwifi_Cassette::coloree);
    c.property("touche_player", &Zone_Lapiwifi_Cassette::touche_player);
    c.property("sorti", &Zone_Lapiwifi_Cassette::sorti);
    c.property("visible_a_lecran", &Zone_Lapiwifi_Cassette::visible_a_lecran);
    c.method("feu", &Zone_Lapiwifi_Cassette::feu);
    c.method("coup_parapluie", &Zone_Lapiwifi_Cassette::coup_parapluie);
    c.method("est_il_solide", &Zone_Lapiwifi_Cassette::est_il_solide);
    c.method("shoot_smiley", &Zone_Lapiwifi_Cassette::shoot_smiley);
    c.method("_on_Timer_timeout", &Zone_Lapiwifi_Cassette::_on_Timer_timeout);
    c.method("_on_Timer_cache_timeout", &Zone_Lapiwifi_Cassette::_on_Timer_cache_timeout);
    c.method("_on_AnimationPlayer_animation_finished", &Zone_Lapiwifi_Cassette::_on_AnimationPlayer_animation_finished);
    c.method("_on_Touche_body_entered", &Zone_Lapiwifi_Cassette::_on_Touche_body_entered);
    c.method("_on_Touche_body_exited", &Zone_Lapiwifi_Cassette::_on_Touche_body_exited);
    c.method("_on_VisibilityNotifier2D_screen_entered",
             &Zone_Lapiwifi_Cassette::_on_VisibilityNotifier2D_screen_entered);
    c.method("_on_VisibilityNotifier2D_screen_exited", &Zone_Lapiwifi_Cassette::_on_VisibilityNotifier2D_screen_exited);
}

}  // namespace mir::game
