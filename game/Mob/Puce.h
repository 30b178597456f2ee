// The chip a freed robot throws (scene "Mob/Puce", group "puce"): it hops at random, follows the
// hero inside its antenna area and chips the first body it touches that answers
// `implantation()` (the hero, a free human), then leaves. A car or the ridden bicycle crushes it;
// the yellow, white, blue, green and plain waves burst it with a camera shake and the recall of
// every thrown cassette. Its life timer `Timer` restarts each time it comes onto the screen.
//
// The chip projectile ("Mob/Puce_Projectile") flies straight at its `set_target` point through
// walls while `TimerProjectile` runs, then carries on with its last velocity as a chip; nothing
// bursts it, and the giant robot (group "robopork") absorbs it.
//
// Scene parts (each optional): the areas `Antenne`, `Implantation` and `Tete`, the
// AnimationPlayer `AnimationPlayer` ("saute", "marche", "eclate"), the sounds `Son_Saut`,
// `Son_Eclate` and `Son_Eclate2`, the timers `Timer` and `TimerProjectile`, and the
// `VisibilityNotifier2D`.
#pragma once

#include "engine/os/random.h"
#include "engine/physics/physics_body_2d.h"
#include "game/common/node_util.h"

namespace mir::game {

// What the chip and the projectile share.
class ChipBody : public KinematicBody2D {
    MIR_CLASS(ChipBody, KinematicBody2D)
public:
    static constexpr double GRAVITY = 1000;
    static constexpr double JUMP_HEIGHT = -300;
    static constexpr double MOVE_SPEED = 150;
    static constexpr double JUMP_INTERVAL_MIN = 1, JUMP_INTERVAL_MAX = 3;
    static constexpr double ERRATIC_JUMP_PROBABILITY = 0.1;
    static constexpr double PAUSE_PROBABILITY = 0.1;
    static constexpr double WALK_PROBABILITY = 0.3;
    double speed = 100;

    Vector2 velocity;
    double jump_timer = 0, next_jump_time = 1;
    bool is_pursuing = false;
    Vector2 direction{1, 0};
    bool implantation = false;
    bool desimplantation_en_cours = false;

    void _on_Antenne_body_entered(Node* body);
    void _on_Antenne_body_exited(Node* body);
    virtual void _on_Implantation_body_entered(Node* body);
    void _on_Tete_body_entered(Node* body);
    void _on_Timer_timeout() { queue_free(); }
    void _on_VisibilityNotifier2D_screen_entered();
    void _on_AnimationPlayer_animation_finished(const std::string& anim);

    RandomNumberGenerator& rng() { return rng_; }
    void ready() override;
    void physics_process(double dt) override;

protected:
    // Steps 1 to 3 of a chip's frame.
    void roam(double dt);
    bool chip(Node* body);
    // Starts the burst: both sounds, a shake when asked, the recall with it when asked.
    void burst(bool shake, bool recall);
    void hop();
    void play(const char* anim);
    RandomNumberGenerator rng_;

private:
    util::KeptAnimation anim_{"AnimationPlayer"};
};

class Puce : public ChipBody {
    MIR_CLASS(Puce, ChipBody)
public:
    // Every colour answer: a burst with the shake and the recall.
    void desimplantation() { burst(true, true); }
};

class Puce_Projectile : public ChipBody {
    MIR_CLASS(Puce_Projectile, ChipBody)
public:
    bool tir_en_cours = true;
    int64_t speedtir = 460;
    bool has_target = false;
    Vector2 target_position;

    void set_target(Vector2 target) {
        target_position = target;
        has_target = true;
    }
    void _on_Implantation_body_entered(Node* body) override;
    void _on_TimerProjectile_timeout() { tir_en_cours = false; }
    void ready() override;
    void physics_process(double dt) override;
};

}  // namespace mir::game
