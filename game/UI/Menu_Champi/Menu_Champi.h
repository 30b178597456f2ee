// The mushroom trip: an overlay the size of the view, carried by the hero (group "menu_champi"),
// with a TV screen `ecran_TV_champix` (its AnimationPlayer: "ouvre", "ferme") and a countdown
// `Timer`. Opening reveals the hidden characters of group "vision" (`apparition()`); every
// mushroom eaten meanwhile adds time (`add_time_to_timer`, with the sound `Son_ajout`); when the
// countdown ends, "Objet/Champi_Trip" becomes 2 and the end-of-trip dialog starts (the game
// paused, the HUD hidden). Its "fin_de_trip" closes the TV, whose "ferme" frees the overlay; its
// "quit" ends the dialog (writing "0" into "Mecanique/DialogueEnCours" like every dialog end, so
// robots talk again). The timer `Load` plays "ouvre" again when the scene runs it.
#pragma once

#include "engine/ui/control.h"
#include "game/common/talker.h"

namespace mir::game {

class Menu_Champi : public Control {
    MIR_CLASS(Menu_Champi, Control)
public:
    Menu_Champi();

    std::string choix_dialogue;
    Talker talker;  // dialog_start ("Objet/Champipix"), and the letters `maLettre` / `numL`

    void ready() override;

    void add_time_to_timer(double time);
    void apparition();
    void Dialogue();
    void dialog_listener(const std::string& text);
    void show_ui_elements();
    void hide_ui_elements();
    void envoie_lettre() { talker.envoie_lettre(); }

    void _on_Timer_timeout();
    void _on_Load_timeout();
    void _on_AnimationPlayer_animation_finished(const std::string& anim);

private:
    void play_tv(const char* anim);
};

}  // namespace mir::game
