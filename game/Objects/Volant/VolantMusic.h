// The musical and tempo handwheels. `VolantMusic` plays one of six sounds (the sixth loops; the
// fifth adds the concrete blow); `VolantMusicV2` chooses its sound while a body stands in its
// tuning area `Accordage` (or by its on-screen `BoutonSample`); `VolantMusicV2_Kick` makes each
// area that meets it a kick for the hero and the dancers; `VolantTempoTrappe` speeds up or slows
// down the tempo traps it touches.
#pragma once

#include <string>
#include <vector>

#include "game/Objects/Volant/Volant.h"

namespace mir::game {

class VolantMusic : public Volant {
    MIR_CLASS(VolantMusic, Volant)
public:
    bool destrucion_de_beton = false;
    std::string nom_beton = "beton";

    void Badaboum();
    void _on_son6_finished() { restart_sound("son6"); }

protected:
    const Kind& kind() const override;
    void enter() override;
    void contact_body(Node* body) override;
    void contact_area(Node* area) override;
};

class VolantMusicV2 : public Volant {
    MIR_CLASS(VolantMusicV2, Volant)
public:
    bool Regle_sample = false;

    void set_initial_sound();
    // SON1 -> SON2 -> ... -> SON5 -> SON1; the old sound stops.
    void next_sound();
    void _on_Accordage_body_entered(Node*) { Regle_sample = true; }
    void _on_Accordage_body_exited(Node*) { Regle_sample = false; }
    void _on_BoutonSample_pressed() { next_sound(); }

protected:
    const Kind& kind() const override;
    void enter() override;
    void step() override;
    void contact_area(Node* area) override;
    void hold_area_entered(Node* area) override;
};

class VolantMusicV2_Kick : public VolantMusicV2 {
    MIR_CLASS(VolantMusicV2_Kick, VolantMusicV2)
public:
    bool kick_shake = true;

protected:
    void enter() override;
    void contact_area(Node* area) override;
    void hold_area_entered(Node* area) override;

private:
    void read_dancers();
    std::vector<NodeRef> danseurs_;
};

class VolantTempoTrappe : public Volant {
    MIR_CLASS(VolantTempoTrappe, Volant)
protected:
    const Kind& kind() const override;
    void enter() override;
    void contact_body(Node* n) override { contact(n); }
    void contact_area(Node* n) override { contact(n); }
    void held(Node*) override { play("entree"); }
    void released(Node*) override { play("sortie"); }

private:
    void contact(Node* n);
};

}  // namespace mir::game
