// The free humans: what a freed robot becomes. A free human dances where the robot stood, and a
// chip touching it (`implantation()`) turns it back into its robot at the end of the frame, with
// the replacement procedure (game/common/replacement) and no chip thrown. `pucage_en_cours`
// guards the re-chipping: two chips in one frame give one robot.
//
// Each member is one `FreeHumanKind` row: its entry dance and the robot it becomes. Scene parts
// (optional): an AnimationPlayer `AnimationPlayer` with the dance, the zone `ZoneDetect` whose
// shape is off until the one-shot timer `TimerLibre` runs out.
//
// The blue men work on the chip line: a chip component (group "puce_c1" or "puce_c2") entering
// their work area `ZoneTravail` is taken and "h_perc_puce_usine" plays. `Humain_libre_bleu`
// takes one and works for good; `Humain_libre_bleu_usie` re-draws the pitch of its sounds
// `Son1` to `Son3` at every entry and is free again ("h_idle_usine") when an animation ends.
//
// The owl `Hu_Libre_Hibou` (a freed doctor) falls to the floor, idles at random on its timer
// `Timer_random` and takes its spot when a chip touches it.
#pragma once

#include <functional>

#include "engine/os/random.h"
#include "engine/physics/physics_body_2d.h"
#include "game/common/replacement.h"

namespace mir::game {

struct FreeHumanKind {
    enum class Work { None, Once, Every };
    const char* dance;
    const char* robot;
    Work work = Work::None;
    bool spot_at_touch = false;  // the spot is taken when the chip touches, not at the end of the frame
};

class FreeHuman : public KinematicBody2D {
    MIR_CLASS(FreeHuman, KinematicBody2D)
public:
    explicit FreeHuman(const FreeHumanKind& k) : kind(k) {}
    const FreeHumanKind& kind;
    bool pucage_en_cours = false;
    bool working = false;
    replacement::Replacer replacer;

    void implantation();
    void _on_TimerLibre_timeout();
    void _on_ZoneTravail_body_entered(Node* body);
    void _on_AnimationPlayer_animation_finished(const std::string& anim);
    void enter_tree() override;
    void ready() override;
    RandomNumberGenerator& rng() { return rng_; }

protected:
    RandomNumberGenerator rng_;
    // The robot re-chipping makes (null: none, the human just goes).
    virtual const char* robot_scene() const { return kind.robot; }
    // The values handed to that robot before it enters (none by default).
    virtual std::function<void(Node&)> hand_on() const { return {}; }
    void set_detect(bool on);
};

class Hu_Libre_Hibou : public FreeHuman {
    MIR_CLASS(Hu_Libre_Hibou, FreeHuman)
public:
    static constexpr double GRAVITY = 50;
    static const FreeHumanKind kKind;
    Hu_Libre_Hibou() : FreeHuman(kKind) {}
    Vector2 velocity;

    void ready() override;
    void physics_process(double dt) override;
    void _on_Timer_random_timeout();
};

}  // namespace mir::game
