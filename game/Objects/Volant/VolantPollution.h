// The pollution handwheels. `VolantPollution` thins the pollution its contact area meets while
// it closes, stops it from 353°, and closes at 348° or more (pitch 0.13 or less); a level whose
// next world is already unlocked starts with it closed. `VolantPollutionGros`, turned into its
// cut window (350° up to 360°), stops the sources of the group `Source_pollution`, closes the
// black mist "BRUME_Noire" beside it and unlocks `Monde_a_debloquer`; the cut is final for the
// level, and a level entered with that world unlocked starts cut.
#pragma once

#include <string>

#include "game/Objects/Volant/Volant.h"

namespace mir::game {

class VolantPollution : public Volant {
    MIR_CLASS(VolantPollution, Volant)
public:
    static constexpr double kClosedPitch = 0.13;
    bool ferme = false;
    bool son_fini = true;

    void _on_son_fini() { son_fini = true; }

protected:
    const Kind& kind() const override;
    void cooldown_started() override { set_contact(true); }
    void cooldown_ended() override { set_contact(false); }
    void step() override;
    void enter() override;
    void contact_area(Node* area) override;
};

class VolantPollutionGros : public Volant {
    MIR_CLASS(VolantPollutionGros, Volant)
public:
    static constexpr double kCutFrom = 350.0;
    std::string Monde_a_debloquer;
    std::string Source_pollution = "fumee_noire";
    bool pollution_coupee = false;

    void coupe_pollution();
    void _on_son_coupe_finished() { restart_sound("son2"); }
    void _on_Timer_vibre_aiguile_timeout();

protected:
    const Kind& kind() const override;
    bool accepts_step() const override { return !pollution_coupee; }
    void step() override;
    void enter() override;

private:
    bool vibre_moins_ = true;
};

}  // namespace mir::game
