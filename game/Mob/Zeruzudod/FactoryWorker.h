// The robot workers of the chip line: still kinematic bodies that take products arriving in
// their work area `ZoneTravail` and make others, as children at offsets in their own frame (a
// mirrored worker places them mirrored; they go with the worker).
//
// Openers take a carton ("ouvre_carton"), throw out one component ("jete_puce") and drop the
// empty carton. Welders take one component of each kind ("attrape_c1", "attrape_c2"), weld
// them ("soude") and throw out the product ("jete_puce"); they are busy from "soude" to the end
// of "idle", and their area `ZoneElectrique` electrocutes whoever touches it.
//
// The blue and green waves and the colourless call free a worker through the replacement
// procedure (game/common/replacement): the hero is shaken and his cassettes come back, and at
// the end of the frame the worker becomes a free factory human who keeps its choice number
// (`choix_N()`; openers hand on their mirror) and throws one chip at the place + (50, -100).
// Two calls in one frame give one human and one chip.
//
// Each worker is one `WorkerRow` of the table in FactoryWorker.cpp. Scene parts by name: the
// AnimationPlayer `AnimationPlayer`, the sounds `Son` (and `Son2`, `Son3` for welders).
#pragma once

#include <array>

#include "engine/os/random.h"
#include "engine/physics/physics_body_2d.h"
#include "game/common/replacement.h"

namespace mir::game {

struct WorkerRow {
    enum class Family { Opener, Welder };
    Family family = Family::Opener;
    std::array<const char*, 2> takes{};  // opener: the carton group; welder: kind 1 and kind 2
    std::array<const char*, 2> makes{};  // opener: by `choixcomposant`; welder: makes[0]
    Vector2 product_at;
    Vector2 open_carton_at;
    bool woman = false;
    int choice = 1;
    bool pitch_always = false;  // draws a pitch at every entry and every animation end
    bool greedy_c2 = false;     // removes every kind-2 component while not busy
};

class FactoryWorker : public KinematicBody2D {
    MIR_CLASS(FactoryWorker, KinematicBody2D)
public:
    explicit FactoryWorker(const WorkerRow& r) : row(r) {}
    const WorkerRow& row;

    int64_t choixcomposant = 0;
    bool c1_ok = false;
    bool c2_ok = false;
    bool travail_en_cours = false;
    replacement::Replacer replacer;

    void desimplantation_bleue() { liberate(); }
    void desimplantation_verte() { liberate(); }
    void desimplantation() { liberate(); }

    void _on_ZoneTravail_body_entered(Node* body);
    void _on_ZoneElectrique_body_entered(Node* body);
    void _on_AnimationPlayer_animation_finished(const std::string& anim);

    void enter_tree() override;
    void ready() override;
    RandomNumberGenerator& rng() { return rng_; }

private:
    bool opener() const { return row.family == WorkerRow::Family::Opener; }
    void opener_takes(Node* body);
    void welder_takes(Node* body);
    void opener_done(const std::string& anim);
    void welder_done(const std::string& anim);
    void pitch();
    void play(const char* anim);
    void liberate();
    const char* component_ = nullptr;
    RandomNumberGenerator rng_;
};

}  // namespace mir::game
