// The lighter hero form (scene "Player/Assets/Player"), a sibling of the hero on the movement core
// of game/Player/HeroCore.h: the same settings, jump, coyote, buffer, climb, wind, gravity map,
// forced jump, boost, teleport and fall timer, with fewer tools and damages and a simpler state
// machine:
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
// Its own `STATES` and `Costume` lists are what `state`, `last_state`, `apparence` and
// `get_state()` hold. The hero's verbs it lacks are not registered: callers that test for a
// method find none.
//
// Art. The animation names are the ones this form shows; they all exist in the hero's library.
// The two further sprites ("Sprite2", "Sprite3") are overlay layers of the main sprite, hidden
// until the art has them; they are mirrored with it.
#pragma once

#include "game/Player/HeroCore.h"

namespace mir {
class Tween;
}

namespace mir::game {

class PlayerAssets : public HeroCore {
    MIR_CLASS(PlayerAssets, HeroCore)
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

    PlayerAssets();

    double pushForce = 100;  // the push given to a barrel by the hand
    bool ouvrable = false;   // the hand has touched a body since the set-up

    // Verbs that differ from the hero's.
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
    bool other_take_off_press(Input& i) const override;
    void start_item_action() override;
    double glide_gravity() const override { return fall_gravity / 20.0; }
    void animation_choice() override;
    void dead_frame() override;
    void look_from_item() override;
    void damage_checks() override;

private:
    Tween* tween() const;
    void squash_step();
    void hand_use();
    void plant();
    void water(Node* body);

    bool springing_back_ = false;  // the main sprite's scale eases back to (1, 1)
};

}  // namespace mir::game
