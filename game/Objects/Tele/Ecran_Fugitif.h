// The TV news screens of the factories: each loops its programme of slides (programmes.h), typing
// a slide into its label `Texte` a character every 0.05 s with the tick `Tic`, holding it 10 s,
// then moving on. Wanted slides show only while a fugitive is at large: "En_fuite" is 1, which
// the name check writes when the letters the player typed last ("P1".."P9") equal the name a
// control drone recorded ("Nom_du_Fugitif"). A screen runs only while its notifier `Visibilite`
// is on screen; leaving view cancels the pending step or hold (the timers `TimerLettre` and
// `TimerAttente`, the hold's running through pauses), and coming back types the slide at the kept
// position again from its start.
//
// Seven scripts, one behaviour: `Ecran_Fugitif` and its variants `_2` to `_6` and `_Pub` differ
// only by their programme.
#pragma once

#include <string>

#include "engine/scene/node2d.h"
#include "game/Objects/Tele/programmes.h"

namespace mir::game {

class Ecran_Fugitif : public Node2D {
    MIR_CLASS(Ecran_Fugitif, Node2D)
public:
    int64_t affichage_index = 0;
    bool ecran_visible = false;
    bool ya_til_un_fugitif = false;
    std::string fugitif_nom;
    std::string detected_language;

    void ready() override;

    void Mise_a_jour_ecran();
    void Verifie_nom();
    void passer_au_suivant();
    void afficher_texte_lettre_par_lettre(const std::string& text);
    std::string afficher_heure() const;
    std::string afficher_date() const;
    // The text of the slide at `position` in the current language.
    std::string slide_text(int64_t position) const;

    void _on_Visibilite_screen_entered();
    void _on_Visibilite_screen_exited();
    void _on_TimerLettre_timeout();
    void _on_TimerAttente_timeout();

    const tv::Programme& programme() const { return tv::programme(class_name()); }
    std::string shown_text() const;

private:
    void read_language();
    bool french() const { return detected_language == "FR"; }
    std::string typing_;  // the slide being typed
    size_t typed_ = 0;    // bytes of it shown
};

// The variants: the same screen with another programme (found by the script's name).
class Ecran_Fugitif_2 : public Ecran_Fugitif {
    MIR_CLASS(Ecran_Fugitif_2, Ecran_Fugitif)
};
class Ecran_Fugitif_3 : public Ecran_Fugitif {
    MIR_CLASS(Ecran_Fugitif_3, Ecran_Fugitif)
};
class Ecran_Fugitif_4 : public Ecran_Fugitif {
    MIR_CLASS(Ecran_Fugitif_4, Ecran_Fugitif)
};
class Ecran_Fugitif_5 : public Ecran_Fugitif {
    MIR_CLASS(Ecran_Fugitif_5, Ecran_Fugitif)
};
class Ecran_Fugitif_6 : public Ecran_Fugitif {
    MIR_CLASS(Ecran_Fugitif_6, Ecran_Fugitif)
};
class Ecran_Fugitif_Pub : public Ecran_Fugitif {
    MIR_CLASS(Ecran_Fugitif_Pub, Ecran_Fugitif)
};

}  // namespace mir::game
