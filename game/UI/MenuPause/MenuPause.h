// The pause menu under a level's (or the map's) "UI". Closed, it only watches the action "pause"
// (as unhandled input) and its pause button `BoutonPause`; opening plays "ouvre" and, when that
// ends, pauses the game with the pause music running. From the open menu the player resumes
// (`Reprendre` or "pause" again: the wipe opens, "ferme" plays and its end unpauses), goes to the
// world map (`Carte`) or the title menu (`Quitter`, `Button_Tele_On`) through the wipe and the
// one-second timer `Load`, reloads the last save (`Sauvegarde`), runs the tutorial dialog
// (`Tuto`) or changes the on-screen controller style.
//
// The menu runs while the game is paused (pause mode Process). Its children are found by name
// anywhere below it; a missing one is skipped.
#pragma once

#include <string>

#include "engine/core/value.h"
#include "engine/ui/control.h"
#include "game/common/talker.h"

namespace mir::game {

class MenuPause : public Control {
    MIR_CLASS(MenuPause, Control)
public:
    enum lieu : int64_t { sauvegarde, menu, reprendre, carte };

    static constexpr double PITCH_MIN = 0.1;
    static constexpr double PITCH_MAX = 4.0;
    static constexpr double VOL_MIN = -30.0;
    static constexpr double VOL_MAX = -10.0;
    static constexpr const char* kPrison = "Usine_Prison";

    MenuPause();

    bool ouvert = false;
    int64_t destination = reprendre;
    bool game_paused = false;
    bool smartphone = false;
    std::string current_world;
    NodeRef transition;
    Value playermap_position;
    Talker talker;  // the tutorial dialog

    // The pitch and volume of the pause music for a mouse position on a viewport.
    static double music_pitch(double mouse_x, double width);
    static double music_volume(double mouse_y, double height);
    // The style after `style` on the style button: vitre -> console -> invisible -> vitre.
    static std::string next_style(const std::string& style);

    void PAUSE();
    void REPRENDRE();
    void Defocus();
    void Mise_a_jour_bouton_manette();
    void update_controller_style_for_all();
    void check_Manette_style();
    bool is_save_file_present() const;
    void dialog_listener(const std::string& s);

    // Opening and resuming (the action "pause" does whichever applies).
    void ouvre();
    void resume();

    void _on_BoutonPause_pressed() {
        if (!ouvert) ouvre();
    }
    void _on_Carte_pressed();
    void _on_Reprendre_pressed() { resume(); }
    void _on_Sauvegarde_pressed();
    void _on_Quitter_pressed();
    void _on_Button_Tele_On_pressed() { _on_Quitter_pressed(); }
    void _on_Tuto_pressed();
    void _on_BoutonStyle_released();
    void _on_CheckBox_toggled(bool pressed);
    void _on_Load_timeout();
    void _on_TimerVisible_timeout();
    void _on_AnimationPlayer_animation_finished(const std::string& anim);
    void _on_AnimationDialogue_animation_finished(const std::string& anim);
    void _on_Musique_finished();

    void ready() override;
    void process(double dt) override;
    void unhandled_input(const InputEvent& e) override;

private:
    Node* part(const std::string& name) const;
    void click();
    void play(const std::string& anim);
    void focus(const std::string& name);
    void shown(const std::string& name, bool on);
    void set_style(const std::string& style);
    void open_wipe();
    void close_wipe();
    void start_load();
    void dialog_to_idle();
    bool in_prison() const { return current_world == kPrison; }
};

}  // namespace mir::game
