// The random control drone ("Mob/Drone_ctrl3"): it wanders the level with the flyers' steering
// (a fresh random heading on every collision) and freezes in place, heading and speed kept,
// while the hero is in its control zone `ZoneControle`. A barrel, the hero or a flower touching
// `ZoneContact` blows it up, as `BOOM()` does; its scene routes the hero's touch of `ZoneChoc`
// to `on_collision`, which electrocutes him with chance 0.5 and shows the spark for `TimerEclair`.
//
// Scene parts: the areas above and `ZoneTir` (which it ignores), the body sprite `Sprite`, the
// mirrored picture `AnimatedSprite`, the spark `eclair` ("eclair"), the AnimationPlayer
// ("vol", "vol_controle", "boom"), `TimerBoom`, `TimerEclair`, and the sounds `Son_Vol`,
// `Son_Controle` (also the shock) and `Son_Eclair`.
#pragma once

#include "game/World/decors/animaux/Flyer.h"
#include "game/common/node_util.h"

namespace mir::game {

class Drone_ctrl3 : public Flyer {
    MIR_CLASS(Drone_ctrl3, Flyer)
public:
    static constexpr double SPEED_CHANGE_FREQ = 30;
    static constexpr double TILE_TURN_CHANCE = 0.2;
    static constexpr double SHOCK_CHANCE = 0.5;

    Drone_ctrl3();

    bool en_chasse = false;
    bool exploding() const { return exploding_; }

    void ready() override;
    void physics_process(double dt) override;

    void BOOM() { explode(true); }
    // The contact reaction: the hero may take a shock; the drone's own collision (null) turns it.
    void on_collision(Node* body);

    void _on_ZoneControle_body_entered(Node* body);
    void _on_ZoneControle_body_exited(Node* body);
    void _on_ZoneContact_body_entered(Node* body);
    void _on_TimerEclair_timeout();
    void _on_TimerBoom_timeout() { finish_explosion(); }
    void _on_AnimationPlayer_animation_finished(const std::string& anim);

private:
    void explode(bool zone_tir_off);
    void finish_explosion();
    void play(const char* anim);
    bool exploding_ = false;
    bool sound_started_ = false;
    util::KeptAnimation anim_{"AnimationPlayer"};
};

}  // namespace mir::game
