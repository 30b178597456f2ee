// The two fixed workers of the work level, kinematic bodies with a detector `Detecteur`, an
// `AnimationPlayer` and sounds (`Son`; the welder also `Son2`, `Son3`) played by the animations.
// One base, one `PixelWorkerKind` row each:
// - `Ouvrier_PIxel_Travail` (the unpacker) opens each closed carton it is handed
//   (`Attrape_Carton()`) or touches: "ouvre_carton", then a component at (-5, 11) and
//   "jete_puce", then an open carton at (5, 7) (in "carton_ouvert") and "idle".
// - `Ouvrier_Soudeur_Pixel` (the welder) takes one component of each kind, from the floor or
//   from a carrier (`donne_Puce()`), in its second detector `Detecteur2`, welds them ("soude")
//   into a live chip at (0, 7), and is busy until the following "idle" has ended; its first
//   detector electrocutes whoever has `electrocute()`.
//
// The blue and green waves and the colourless call free either of them, without a shake: at the
// end of the frame a free factory man takes its place (`choix_2()` for the unpacker, mirrored
// with it; `choix_1()` for the welder) and a platform chip lands at + (50, -100).
#pragma once

#include "engine/os/random.h"
#include "engine/physics/physics_body_2d.h"
#include "game/common/replacement.h"

namespace mir::game {

struct PixelWorkerKind {
    bool welder = false;
};

class PixelWorker : public KinematicBody2D {
    MIR_CLASS(PixelWorker, KinematicBody2D)
public:
    static constexpr Vector2 kComponentAt{-5, 11};
    static constexpr Vector2 kOpenCartonAt{5, 7};
    static constexpr Vector2 kChipAt{0, 7};
    static constexpr Vector2 kPlatformCartonAt{-22, 0};

    explicit PixelWorker(const PixelWorkerKind& k) : kind(k) {}
    const PixelWorkerKind& kind;

    int64_t choixcomposant = 0;
    bool c1_ok = false;
    bool c2_ok = false;
    bool travail_en_cours = false;
    replacement::Replacer replacer;

    void Attrape_Carton();
    void _create_puce();
    void _create_carton();
    void desimplantation() { liberate(); }
    void desimplantation_bleue() { liberate(); }
    void desimplantation_verte() { liberate(); }
    void touched(Node* thing);
    void welder_intake(Node* thing);
    void electric(Node* body);
    void _on_AnimationPlayer_animation_finished(const std::string& anim);

    void ready() override;
    void process(double dt) override;
    RandomNumberGenerator& rng() { return rng_; }

private:
    void pitch();
    void play(const char* anim);
    void liberate();
    const char* component_ = nullptr;
    RandomNumberGenerator rng_;
};

}  // namespace mir::game
