// The camera guard `Telecadreur_controleur`: a robot cameraman standing in a factory. The hero or
// a robot coming into its areas makes it face them (its side probes) and broadcast: "pivot",
// "diffuse", then one of three roads, each an animation chain driven by the animation ends:
//   the hero passes (a picture saved in the user folder): "qrcode", "bon_face", "qrcode_face";
//   the hero fails (none): "mauvais", "mauvais_face";
//   a robot arrived before "diffuse" ended: "bon" with one of the five posters, "bon_ennemis".
// A robot arriving is put under control (`controle_de_q()`) and let go on leaving, unless a
// broadcast runs. The drawing display `Affiche_dessin_code` is recharged on every hero arrival.
//
// Scene parts driven by name: `AnimationPlayer` (the ten animations), the pictures `Telecadreur`
// and `TelecadreurMain`, the emitter `Particules` and the light `Lumiere`, the screen
// `ecrantele2` with its sound `ecrantele2/Son`, the rays `Sonde1` and `Sonde2`, the areas `Zone1`
// and `Zone2`, the display `Affiche_dessin_code` and the posters under `qrcode`.
//
// The portal camera `Telecadreur_portail` only plays "diffuse" from its entry on.
#pragma once

#include <string>

#include "engine/os/random.h"
#include "engine/physics/physics_body_2d.h"

namespace mir::game {

class Telecadreur_controleur : public StaticBody2D {
    MIR_CLASS(Telecadreur_controleur, StaticBody2D)
public:
    bool flip = false;
    bool controlennemi = false;
    bool difusion_en_cours = false;

    void ready() override;
    void physics_process(double dt) override;

    void Dialogue() { hero_asks(); }
    void ouvre_porte() { hero_asks(); }
    void _on_Zone1_body_entered(Node* body) { arrival(body, true); }
    void _on_Zone2_body_entered(Node* body) { arrival(body, false); }
    void _on_Zone_body_exited(Node* body);
    void _on_AnimationPlayer_animation_finished(const std::string& anim);

    // Whether the user folder holds a picture (a name ending in ".png").
    static bool qr_code_found();
    // The poster shown (0 to 4), or -1 when none is.
    int shown_poster() const;
    RandomNumberGenerator& rng() { return rng_; }

private:
    void arrival(Node* body, bool any_body);
    void hero_asks();
    void start_broadcast();
    void recharge();
    void play(const char* anim);
    void clear_flags() { controlennemi = difusion_en_cours = false; }
    bool probe(const char* path) const;
    void show_one_poster();
    RandomNumberGenerator rng_;
};

class Telecadreur_portail : public StaticBody2D {
    MIR_CLASS(Telecadreur_portail, StaticBody2D)
public:
    void ready() override;
};

}  // namespace mir::game
