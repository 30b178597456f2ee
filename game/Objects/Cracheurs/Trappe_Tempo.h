// The tempo hatch: an area that opens on a beat ("ouvre", then "ferme", then "RESET" on
// `AnimationPlayer`); its animations call `_create_carton()` (a closed carton at (16, 16)) and
// `_anime_ferme()` (the close timer `Timer_ferme` with the current period).
//
// The tempo `tempo_bpm` moves in steps of 0.5 between 1 and 300 and shows on `Label`; the beat
// timer `Timer` waits 60 / tempo. Lowered to exactly 1 the hatch stands still until it is raised
// again. The hero raises it standing on the plus pad `BoutonPlus` or lowers it on the minus pad
// `BoutonMoins` (one step each 0.5 s tick of `AdjustmentTimer`, the pads' sprites `BoutonTEmpo`
// and `BoutonTEmpo2` lit), with the hand (`ouvre_porte()`, the pad he stands on) or with a tempo
// wheel (`monte_tempo()`, `baisse_tempo()`).
#pragma once

#include "engine/os/random.h"
#include "engine/physics/area_2d.h"

namespace mir {
class Timer;
}

namespace mir::game {

class Trappe_Tempo : public Area2D {
    MIR_CLASS(Trappe_Tempo, Area2D)
public:
    static constexpr double kStep = 0.5, kMin = 1, kMax = 300;

    double tempo_bpm = 60;
    double current_wait_time = 1;
    bool Bouton_Plus_Actif = false;
    bool Bouton_Moins_Actif = false;
    bool active = false;

    void start();
    void stop();
    void monte_tempo();
    void baisse_tempo();
    void ouvre_porte() { adjust(); }
    void _create_carton();
    void _anime_ferme();
    void _on_Timer_timeout();
    void _on_Timer_ferme_timeout();
    void _on_AdjustmentTimer_timeout() { adjust(); }
    void _on_AnimationPlayer_animation_finished(const std::string& anim);
    void _on_BoutonPlus_body_entered(Node* body);
    void _on_BoutonMoins_body_entered(Node* body);
    void _on_Bouton_body_exited(Node* body);

    // The tempo as the label shows it: "60", "60.5".
    static std::string tempo_text(double bpm);

    void ready() override;

private:
    void apply_tempo();
    void refresh_label();
    void adjust();
    void pads(int64_t plus_frame, int64_t minus_frame);
    void restart_stopped_beat();
    Timer* beat();
    RandomNumberGenerator rng_;
};

}  // namespace mir::game
