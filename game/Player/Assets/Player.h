// The lighter hero form (scene "Player/Assets/Player"): the hero of Player/Player with the same
// settings, jump, coyote, buffer, climb, wind, gravity map, forced jump, boost, teleport and fall
// timer, but fewer tools and damages and a simpler state machine:
//
// - input: no pause after dialogs, no knockback, radio mode, vehicle or mask; "down" neither
//   turns controls backwards nor jumps off a reversed floor; "up" also jumps while standing
//   against a wall; a jump press leaves the body's rotation alone;
// - states: no landing state; every descent is `Fall` whatever the jumps left; a glide starts
//   and goes on with "jump" only, and sinks at fall_gravity / 20;
// - no slope tilt, cassette recall or camera shake: the body turns with gravity every frame;
//   a landing only plays its sound; the fall death is silent;
// - looks: the watering can, the hand, the seeds (always a dahlia), the umbrella (no shield)
//   and the suit; the jump and fall squash the main sprite and it springs back on the ground;
// - damage: weedkiller, electricity, the chip and oil only. MaladeTimer's end gets the hero up
//   ("walk"); TimerMort's end only runs the run state's life counter: no respawn, no
//   invincibility.
//
// Numbering. The base keeps its own, larger `STATES` and `Costume` lists in `state` and
// `apparence` (the physics frame shares that code). This form's lists below are what other
// code sees: the `state`, `last_state` and `apparence` properties and `get_state()` map
// between the two by name. Values the form never produces map to `Idle` / `Normal`.
//
// Verbs. ClassDB has no way to hide a base method, so the base's verbs this form lacks are
// registered again here as methods that do nothing (callers test presence and get a no-op).
//
// Art. The animation names are the ones this form shows; they all exist in the hero's library.
// The two further sprites ("Sprite2", "Sprite3") are overlay layers of the main sprite, hidden
// until the art has them; they are mirrored with it.
#pragma once

#include "game/Player/Player.h"

namespace mir {
class Tween;
}

namespace mir::game {

class PlayerAssets : public Player {
    MIR_CLASS(PlayerAssets, Player)
public:
    enum STATES : int64_t { Idle, Attend, Walk, Course, Jump, Fall, Climb, Glide, Action, Mort };
    enum Costume : int64_t {
        Normal,
        Arroseur,
        Implant,
        Malade,
        Roundup,
        Peur,
        Electrocute,
        Implante,
        Ecrase,
        Petrole,
        Parapluie,
        Combinaison
    };

    // Between the base's numbering (held in `state`, `apparence`) and this form's.
    static int64_t state_to_form(int64_t base_state);
    static int64_t state_from_form(int64_t form_state);
    static int64_t look_to_form(int64_t base_look);
    static int64_t look_from_form(int64_t form_look);

    PlayerAssets() {
        wall_step_pitch = 2.0;
        wall_step_db = -15;
    }

    double pushForce = 100;  // the push given to a barrel by the hand

    // In this form's numbering.
    int64_t get_state() const { return state_to_form(state_query()); }
    double get_gravity() const override;

    // Verbs that differ from the base hero's.
    void roundup();
    void electrocute();
    void implantation();

    void _on_arrose_timer_timeout();
    void _on_TimerPetrole_timeout() override;
    void recovery() override;
    void respawn() override;
    void action_end() override;

    void ready() override;

protected:
    bool input_held() const override { return false; }
    bool reverses_with_down() const override { return false; }
    bool jump_press_levels_body() const override { return false; }
    bool other_take_off_press(Input& i) const override;
    int64_t state_query() const override;
    void frame_start_steps(double) override {}
    void animation_choice() override;
    void dead_frame() override;
    void look_from_item() override;
    void landing_step(bool floor) override;
    void damage_checks() override;
    void fall_death() override;
    void move(double dt) override;
    void start_item_action() override;

private:
    Tween* tween() const;
    void squash_step();
    void hand_use();
    void plant();
    void water(Node* body);

    bool springing_back_ = false;  // the main sprite's scale eases back to (1, 1)
};

}  // namespace mir::game
