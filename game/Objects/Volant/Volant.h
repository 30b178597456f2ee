// The handwheels: static bodies the hero turns by hand, one 7° step per use (`ouvre_porte()`), or
// one step after flipping the direction (`inverse()`). The angle sets the pitch of the wheel's
// sound and the hue of its sprite. Each member differs by a row of `Volant::Kind` and by its own
// contact rules; the step, the cooldown, the pitch and hue and the holding area are here.
//
// Nodes (each optional): `Sprite` (rotated and tinted), `Timer` (the cooldown), `Contact` (the
// area that meets pollution, tempo traps, cells and kicks), `Prise` (the holding area),
// `VueMetreVolant_aiguille` (the meter's needle), `AnimationPlayer`, and the sound players
// `son1`..`son6` (the pollution wheels: `son_tourne`, `son_ferme`, `son_ouvre`, `son2`,
// `son_coupe`).
//
// Angles are kept unbounded as the turning gives them; the pitch handed to a sound player is held
// in [kMinPitch, kMaxPitch] and the hue is wrapped into [0, 1), so a wheel turned past 402° or
// below 0° neither plays a negative pitch nor runs off the colour circle.
#pragma once

#include <string>

#include "engine/core/value.h"
#include "engine/physics/physics_body_2d.h"

namespace mir {
class AudioVoice;
class Node2D;
}  // namespace mir

namespace mir::game {

class Volant : public StaticBody2D {
    MIR_CLASS(Volant, StaticBody2D)
public:
    enum Sounds { SON1, SON2, SON3, SON4, SON5, SON6 };
    struct Kind {
        int sounds;           // SON1..SONn (0: the fixed sounds of the pollution wheels)
        bool needle_in_step;  // the musical step turns the needle
    };

    static constexpr double kStep = 7.0;
    static constexpr double kNeedleStep = 3.5;
    static constexpr double kMinPitch = 0.01, kMaxPitch = 32.0;

    double angle_rotation = 0.0;
    int64_t accordage = 0;
    int64_t sens_rotation = 1;
    bool reverse_rotation = false;
    bool tourne = false;
    bool retourne = false;
    int64_t selected_sound = SON1;

    // 0.1 + (1 - angle / 360) * 0.9: 1.0 at 0°, 0.1 at 360°, unbounded past either end.
    static double pitch_for(double angle) { return 0.1 + (1.0 - angle / 360.0) * 0.9; }
    // The pitch a sound player is given.
    static double player_pitch(double angle);
    // pitch * 0.66, wrapped into [0, 1).
    static double hue_for(double angle);
    static Color hue_colour(double hue);

    void ouvre_porte();
    void inverse();
    void _on_Timer_timeout();
    void _on_Prise_body_entered(Node* body);
    void _on_Prise_body_exited(Node* body);
    void _on_Prise_area_entered(Node* area) { hold_area_entered(area); }
    void _on_Contact_body_entered(Node* body) { contact_body(body); }
    void _on_Contact_area_entered(Node* area) { contact_area(area); }

    void ready() override;

protected:
    virtual const Kind& kind() const = 0;
    // Member rules. `accepts_step` is asked before the cooldown.
    virtual bool accepts_step() const { return true; }
    virtual void cooldown_started() {}
    virtual void cooldown_ended() {}
    virtual void step() { music_step(); }
    virtual void enter() {}
    virtual void contact_body(Node*) {}
    virtual void contact_area(Node*) {}
    virtual void hold_area_entered(Node*) {}
    virtual void held(Node*) {}
    virtual void released(Node*) {}

    // The step of the musical and tempo wheels: up to 360 by 7 × `sens_rotation`, then down by 7.
    void music_step();
    // Sprite rotation, the pitch given to `sound` (restarted when `restart`), the tint.
    void show_angle(const std::string& sound, bool restart = true);
    std::string sound_name() const { return "son" + std::to_string(selected_sound + 1); }
    AudioVoice* voice(const std::string& name);
    void restart_sound(const std::string& name);
    void stop_sound(const std::string& name);
    void turn_needle(double degrees);
    // The needle turns back by half of `accordage`, rounded toward zero.
    void needle_to_tuning();
    bool play(const std::string& anim);
    void set_contact(bool on);
    // `coupe_pollution()` while going up, `ouvre_pollution()` while going down.
    void pollution_rule(Node* area);
    // `apply_mini_shake()` and `mirdolan_danse_boom()` on every member of "player" with `apply_shake()`.
    void shake_players();
};

}  // namespace mir::game
