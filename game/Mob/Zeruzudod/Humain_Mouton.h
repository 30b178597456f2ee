// The sheep humans of the vote: what a protester or a voting robot becomes when a wave frees it.
// A sheep wanders at 50 px/s, turns at walls and at ledges, and follows the hero who comes into
// its zone `zone_retourne` until a ledge, a screen change or the hero's end. A chip touching it
// (`implantation()`) turns it back, with its sign `ProPlus` handed on: `Humain_Mouton` into the
// protester, `Humain_Mouton_Prison` into the plain robot walker. Both are free humans (FreeHuman)
// with their own walk; a `SheepKind` row says what each becomes.
//
// Scene parts driven by name: the AnimationTree `AnimationTree` (states "Idle", "Walk",
// "rotation"), the picture `Visuel` (mirrored by its horizontal scale; it carries the forward
// probe `Visuel/Avant`), the ground probes `SolGauche` and `SolDroit`, the area `zone_retourne`,
// the notifier `VisibilityNotifier2D` and the timer `IdleTimer` (the idle tick).
#pragma once

#include <string>

#include "game/Mob/Zeruzudod/FreeHuman.h"

namespace mir::game {

class SheepHuman : public FreeHuman {
    MIR_CLASS(SheepHuman, FreeHuman)
public:
    static constexpr double kSpeed = 50, kGravity = 2000;
    // How near (horizontally) a following sheep stops by its hero, and its step back at a ledge.
    static constexpr double kFollowStop = 32, kLedgeStep = 8;

    explicit SheepHuman(const FreeHumanKind& k) : FreeHuman(k) {}

    bool ProPlus = true;
    Vector2 velocity;
    int64_t direction = 1;
    bool bougeable = false;
    NodeRef followed;

    void Pro_Plus() { ProPlus = false; }
    void _on_zone_retourne_body_entered(Node* body);
    void _on_VisibilityNotifier2D_screen_exited();
    void _on_VisibilityNotifier2D_screen_entered();
    void _on_IdleTimer_timeout();

    void ready() override;
    void physics_process(double dt) override;

    std::string state() const;
    // The picture's horizontal scale (+1 or -1).
    double facing() const;
    bool on_floor() const;
    // The hero it follows, while that one lives and is not being freed.
    Node2D* hero() const;
    void travel(const std::string& s);

protected:
    std::function<void(Node&)> hand_on() const override;

private:
    void mirror();
    void turn_about();
    void set_facing(double sx);
    bool probe(const char* path) const;
    void update_probes();
    bool wall_ahead() const;
    void wander();
    void follow(const Node2D& h);
    void idle_tick();
};

class Humain_Mouton : public SheepHuman {
    MIR_CLASS(Humain_Mouton, SheepHuman)
public:
    static const FreeHumanKind kKind;
    Humain_Mouton() : SheepHuman(kKind) {}
};

class Humain_Mouton_Prison : public SheepHuman {
    MIR_CLASS(Humain_Mouton_Prison, SheepHuman)
public:
    static const FreeHumanKind kKind;
    Humain_Mouton_Prison() : SheepHuman(kKind) {}
};

}  // namespace mir::game
