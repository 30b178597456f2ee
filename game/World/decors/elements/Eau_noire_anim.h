// The petrol pools. The still pool ("World/decors/elements/Eau_noire_anim", an area) counts a
// touch after its delay `temps_de_contact` (0.02 s at first): a body that answers `petrocontact`
// entering becomes the toucher (held weakly) and starts the timer `Timer` unless it runs; any body
// leaving forgets the toucher. When the timer fires on a toucher still there, it gets
// `petrocontact()`, and the delay of this pool and of every member of "eau_noire" at exactly this
// height grows by 0.03 (`augmente_temps`).
//
// The flammable pool ("World/decors/elements/Eau_noire_anim_inflamable") gives `petrocontact()`
// at once while still; it catches fire for good on `feu()`, on a member of "flamme" entering
// either of its areas (the contact area, `AreaFeu`), or on coming on screen with one in its
// contact area; burning, it joins "flamme", shows `Surface_feu` and `CouleurFeu` instead of
// `Surface`, `Surface2`, `Surface4` and `Couleur`, plays "bouge_zone_feu", smokes
// (`fumee_blanche`) and burns what enters (`feu`, `feu_final`, and the parent's `feu`).
//
// The drip ("World/decors/elements/Petrocoule", an area) splashes and gives `petrocontact()` to
// the hero entering, and `petrocontact_stop()` as he leaves.
#pragma once

#include "engine/physics/area_2d.h"

namespace mir::game {

class Eau_noire_anim : public Area2D {
    MIR_CLASS(Eau_noire_anim, Area2D)
public:
    static constexpr double kStartDelay = 0.02;
    static constexpr double kDelayStep = 0.03;

    double temps_de_contact = kStartDelay;
    NodeRef toucher;

    void augmente_temps() { temps_de_contact += kDelayStep; }
    void _on_body_entered(Node* body);
    void _on_body_exited(Node* body);
    void _on_Timer_timeout();
    void ready() override;
};

class Eau_noire_anim_inflamable : public Area2D {
    MIR_CLASS(Eau_noire_anim_inflamable, Area2D)
public:
    bool en_feu = false;

    void feu();
    void _on_body_entered(Node* body);
    void _on_area_entered(Node* area);
    void _on_AreaFeu_entered(Node* n);
    void _on_VisibilityNotifier2D_screen_entered();
    void ready() override;

private:
    void touched(Node* n, bool body);
};

class Petrocoule : public Area2D {
    MIR_CLASS(Petrocoule, Area2D)
public:
    void _on_body_entered(Node* body);
    void _on_body_exited(Node* body);
    void ready() override;
};

}  // namespace mir::game
