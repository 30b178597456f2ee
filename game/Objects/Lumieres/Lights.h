// The factory's light effects, each a 2D light (or a node holding one, `Light2D`):
// - `Light_kick` (in "danseur"): `_boom()` on a kick blinks it: on, it goes off 0.1 s later and
//   on again 0.2 s after; off, it comes on at once. Kicks during a blink add blinks of their own.
// - `Lumiere_tournante`: turns +1 degree every physics frame.
// - `Lumiere_ventilateur` (`AnimationPlayer`): plays "lumiere", "lumiere2" or "lumiere3" one time
//   in ten each, "lumiere4" seven in ten, at a speed from 0.6 to 2.1, and draws again at each end.
// - `Spot_Lumiere_auto`: its light `Light2D` is on only while its `VisibilityNotifier2D` is on
//   screen.
// - `LumierePolygon`: a lit polygon, nothing of its own.
#pragma once

#include "engine/os/random.h"
#include "engine/render/light_2d.h"

namespace mir::game {

class Light_kick : public Light2D {
    MIR_CLASS(Light_kick, Light2D)
public:
    static constexpr double kOffAfter = 0.1;
    static constexpr double kOnAfter = 0.2;
    void _boom();
};

class Lumiere_tournante : public Light2D {
    MIR_CLASS(Lumiere_tournante, Light2D)
public:
    void physics_process(double dt) override;
};

class Lumiere_ventilateur : public Light2D {
    MIR_CLASS(Lumiere_ventilateur, Light2D)
public:
    void _on_AnimationPlayer_animation_finished(const std::string& anim);
    void ready() override;
    RandomNumberGenerator& rng() { return rng_; }
    // The animation a draw in [0, 1) picks.
    static const char* pick(double r);

private:
    void play_random();
    RandomNumberGenerator rng_;
};

class Spot_Lumiere_auto : public Node2D {
    MIR_CLASS(Spot_Lumiere_auto, Node2D)
public:
    void set_light(bool on);
    void ready() override;
};

class LumierePolygon : public Node2D {
    MIR_CLASS(LumierePolygon, Node2D)
};

}  // namespace mir::game
