// The factory's looping set pieces, which only play animations and sounds:
// - `MirdAlf` (trigger area): plays "alf"; greets the hero again when he comes, unless already.
// - `Bricoltou_anim`: the car leaving ("sorti"); its wheels `Roue1`, `Roue2` turn -0.7 degrees
//   a physics frame; it hides and goes when the animation ends.
// - `Hurobodame_panique`: "panique" at random waits of 0 to 1 s (`Timer`).
// - `PaniqueGrovid`: "droite" and "gauche" in turn, each with its virus's two sounds
//   (`SonVirus1`, `SonSplash1` / `SonVirus2`, `SonSplash2`), three ambient loops, and an acid
//   bath `ZoneDeSesMorts` for whoever has `BainddAcide`.
// - `Roboman_anim_usine`: replays the animation its `anim` picks (0 "pince", 1 "avance",
//   2 "implantation", 3 "avance_vide", 4 "bip").
// Each plays through its `AnimationPlayer`.
#pragma once

#include "engine/os/random.h"
#include "engine/physics/area_2d.h"

namespace mir::game {

class MirdAlf : public Area2D {
    MIR_CLASS(MirdAlf, Area2D)
public:
    void _on_body_entered(Node* body);
    void ready() override;
};

class Bricoltou_anim : public Node2D {
    MIR_CLASS(Bricoltou_anim, Node2D)
public:
    static constexpr double kWheelStep = -0.7;  // degrees a physics frame
    void _on_AnimationPlayer_animation_finished(const std::string& anim);
    void ready() override;
    void physics_process(double dt) override;
};

class Hurobodame_panique : public Node2D {
    MIR_CLASS(Hurobodame_panique, Node2D)
public:
    void _on_Timer_timeout();
    void ready() override;
    RandomNumberGenerator& rng() { return rng_; }

private:
    void wait_again();
    RandomNumberGenerator rng_;
};

class PaniqueGrovid : public Node2D {
    MIR_CLASS(PaniqueGrovid, Node2D)
public:
    void _on_AnimationPlayer_animation_finished(const std::string& anim);
    void _on_ZoneDeSesMorts_body_entered(Node* body);
    void ready() override;
};

class Roboman_anim_usine : public Node2D {
    MIR_CLASS(Roboman_anim_usine, Node2D)
public:
    static constexpr const char* kAnims[] = {"pince", "avance", "implantation", "avance_vide", "bip"};
    int64_t anim = 0;
    void _on_AnimationPlayer_animation_finished(const std::string& name);
    void ready() override;
};

}  // namespace mir::game
