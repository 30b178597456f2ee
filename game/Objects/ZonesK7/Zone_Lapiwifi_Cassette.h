// The Lapiwifi zone: a colour zone in which a robot pet `ZOneCassetteLapiwifi` hides. Red, orange
// or fire bring it out ("ouvre", then "idle") and make the zone solid; while it is out it strikes
// ("impact") at the hero who touches it, and it may shoot smileys (`shoot_smiley()`, called by
// its animations). It hides again under yellow, green, blue and violet at once, and through
// "ferme" under white, its hide timer `Timer_cache`, the umbrella or a body of "parapluie".
//
// Nodes: `ColorRect`, the blink timer `Timer`, `Timer_cache`, `AnimationPlayer`, `Lumiere`,
// `ZOneCassetteLapiwifi`, `SonImpact`, `SonTir`, the touch area `Touche`, `VisibilityNotifier2D`.
//
// The touch flag is cleared whenever a body of "player" leaves, pet out or not: a hero who only
// brushed the zone while the pet was in would otherwise leave it deaf to red, orange and fire.
#pragma once

#include "engine/physics/physics_body_2d.h"
#include "game/Objects/ZonesK7/colour_table.h"

namespace mir::game {

class Zone_Lapiwifi_Cassette : public StaticBody2D, public colours::Table {
    MIR_CLASS(Zone_Lapiwifi_Cassette, StaticBody2D)
public:
    bool coloree = false;
    bool touche_player = false;
    bool sorti = false;
    bool visible_a_lecran = false;

    void colour(colours::Couleur c);
    void feu() { colour(colours::ROUGE); }
    void coup_parapluie() { cache(); }
    void est_il_solide();
    void shoot_smiley();
    void _on_Timer_timeout();
    void _on_Timer_cache_timeout() { cache(); }
    void _on_AnimationPlayer_animation_finished(const std::string& name);
    void _on_Touche_body_entered(Node* body);
    void _on_Touche_body_exited(Node* body);
    void _on_VisibilityNotifier2D_screen_entered();
    void _on_VisibilityNotifier2D_screen_exited();

    void ready() override;

private:
    void cache();
    void play(const std::string& anim);
    void stop_animation();
    void set_solid(bool on) { set_collision_mask(on ? colours::kSolidMask : 0); }
    void fix(colours::Couleur c);
    colours::Blink blink_;
};

}  // namespace mir::game
