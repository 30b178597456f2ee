// The robot doctors of the masked robots. Both are freed by the colourless, yellow, blue and
// green waves into the owl `Hu_Libre_Hibou` with one chip (game/common/replacement).
//
// The mask doctor `Hur_Medecin` stands still and talks while the dialog variable
// "Zeruzudod/Medecin" is below 1; at the end of each talk he masks every "malade" robot (moved
// 64 px left) and, once a talk has emitted "masque", the hero.
//
// The PCR doctor `Hur_Medecin_pcr` walks to and fro on its floor rays `RaySol1`/`RaySol2`,
// turning at walls and ledges; a suffocating robot (group "pcr") entering its test area
// `Zone_pcr` is swallowed, "test_pcr" plays, and a fresh masked robot man comes out wearing a
// mask. Freed during a test, it lets the patient out as a free man too.
//
// Scene parts: the AnimationPlayer `AnimationPlayer` ("idle" to "idle4", and "marche",
// "test_pcr" for the PCR doctor), the picture `HurMedecin`, the talk zone `ZoneDialogue` with its
// bubble `Bulle` (mask doctor), `Zone_pcr` with its left-facing shape `FormeGauche` and
// right-facing shape `FormeDroite` (PCR doctor).
#pragma once

#include "engine/os/random.h"
#include "engine/physics/physics_body_2d.h"
#include "game/common/replacement.h"
#include "game/common/talker.h"

namespace mir::game {

class Doctor : public KinematicBody2D {
    MIR_CLASS(Doctor, KinematicBody2D)
public:
    Doctor();
    Talker talker;
    replacement::Replacer replacer;

    void desimplantation() { liberate(); }
    RandomNumberGenerator& rng() { return rng_; }
    void enter_tree() override;

protected:
    // One of "idle" to "idle4", evenly.
    void play_idle();
    void play(const char* anim);
    virtual void liberate();
    RandomNumberGenerator rng_;
};

class Hur_Medecin : public Doctor {
    MIR_CLASS(Hur_Medecin, Doctor)
public:
    static constexpr double SICK_SHIFT = 64;
    bool deja_parle = false;
    bool cado_masque = false;

    void ready() override;
    void Dialogue();
    void dialog_listener(const std::string& s);
    void Fin_Dialogue();
    void Masque_attack();
    void _on_ZoneDialogue_body_entered(Node* body);
    void _on_ZoneDialogue_body_exited(Node* body);
    void _on_AnimationPlayer_animation_finished(const std::string&) { play_idle(); }

private:
    bool talks_left() const;
};

class Hur_Medecin_pcr : public Doctor {
    MIR_CLASS(Hur_Medecin_pcr, Doctor)
public:
    static constexpr double GRAVITY = 800, LEDGE_STEP = 5;
    static constexpr Vector2 PATIENT_OFFSET{-20, -16}, FREED_PATIENT_OFFSET{-32, -16};
    double speed = 50;
    int64_t direction = 1;
    bool bougeable = true;
    bool test_pcr_en_cours = false;
    Vector2 velocity;

    void ready() override;
    void physics_process(double dt) override;
    void Test_PCR();
    void Dialogue() {}
    void double_liberation();
    void _on_Zone_pcr_body_entered(Node* body);
    void _on_AnimationPlayer_animation_finished(const std::string& anim);
    // The activity draw: a third of the time an idle standing still, else the walk; none while a
    // test runs.
    void activity_draw();

protected:
    void liberate() override;

private:
    bool on_floor() const;
    void face();
};

}  // namespace mir::game
