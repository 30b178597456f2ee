// The chip phone screen and its two report variants: full-screen panels under the level's
// `UI/CenterContainer` (group "menu_telepuce") that show the clock, a battery bar draining tick
// by tick, the bank line, inventory, seed bag and the typed name, with an e-mail button starting
// the dialog "Ordi/Puce_Email" and a TV button starting the drawing slideshow `Affiche_dessin`.
// When the battery is empty the screen plays "ferme"; its end frees the target markers (group
// "suiveur") and shows the HUD.
//
// - `Menu_Telepuce` (the chipped hero's screen): drains 1 px a tick and frees itself at the end.
// - `Menu_Bravo_Stage` (the stage report): drains 0.8 px a tick, shows health, lives and whether
//   the stage unlocked the next factory; at the end it saves the level's records into "save.dat"
//   and opens the world map.
// - `Menu_Bravo` (the surveillance report of factory 7): untranslated labels, 1 px a tick or 3 in
//   Lapiwifi mode; frees itself at the end and the level goes on.
// The variants differ by the rows of `Table` and the few steps they override.
//
// Every dialog end here writes "0" into "Mecanique/DialogueEnCours", so robots that talk only at
// "0" talk again after an e-mail.
//
// Scene nodes (by name): `Contenu` holding the labels `HEURE`, `NOM`, `BANQUE`, `ITEM`,
// `ITEM_graine` (reports add `USINE`, `VIE`, `SANTEE`), the bar `batterie`, the buttons `EMAIL`
// and `TELEPUCE`, the focus holder `Rien`, the slideshow `Affiche_dessin`; under the screen the
// timer `Timer_batterie`, `AnimationPlayer` ("ouvre", "heure_clignote", "ferme") and, on the
// reports, `AnimationPlayer2` ("Zoom", "ecran_lumiere", "ecran_lumiere2", "ferme"), the looping
// sound `Son` and (surveillance) the background `FondDocteurMad`.
#pragma once

#include <string>

#include "engine/ui/control.h"
#include "game/common/names.h"
#include "game/common/talker.h"

namespace mir {
class AnimationPlayer;
}

namespace mir::game {

class Menu_Telepuce : public Control {
    MIR_CLASS(Menu_Telepuce, Control)
public:
    Menu_Telepuce() : talker(*this, names::kChipEmailTimeline, 10) {}

    bool television_allumee = false;
    std::string choix_dialogue;
    std::string detected_language;
    int hour = 0, minute = 0, second = 0;
    std::string formatted_time;
    double initial_batterie_width = 0;
    // The dialog protocol and the name-entry letters (`maLettre`, `numL`: talker.lettre, talker.numero).
    Talker talker;

    void ready() override;
    void process(double dt) override;

    void plus_batterie();
    void affichevisible();
    void Dialogue();
    void Fin_Dialogue();
    void quit();
    void dialog_listener(const std::string& text);
    void affiche_inventaire();
    void affiche_inventaire_graine();
    void afficher_le_nom();
    void hide_ui_elements();
    void show_ui_elements();

    void _on_EMAIL_pressed();
    void _on_TELEPUCE_pressed();
    void _on_Timer_batterie_timeout();
    void _on_AnimationPlayer_animation_finished(const std::string& anim);
    void _on_AnimationPlayer2_animation_finished(const std::string& anim);
    void _on_DialogArea_body_exited(Node* body);

    double battery_width() const;
    bool french() const { return detected_language == "FR"; }

protected:
    struct Table {
        bool translated_names;   // inventory and seed names in English outside French
        bool carrots_listed;     // the seed label's fourth name
        bool item_label_always;  // rewritten even when every count is 0
        bool one_line_arnaque;   // "arnaque" gives the one-line French text in every language
        const char* quit_focus;  // the control `quit()` focuses
    };
    virtual const Table& table() const;
    // The opening steps after the language is known.
    virtual void open();
    // One tick of the battery once the bar has shrunk by `battery_step()`.
    virtual void battery_tick();
    virtual double battery_step() const { return 1.0; }
    // The first player's "ferme" has ended.
    virtual void closed();
    virtual void second_player_finished(const std::string& anim) { (void)anim; }
    virtual std::string name_prefix() const { return "ID:"; }

    // Shared steps of the variants.
    void write_bank_line();
    // The phone's own opening: focus parked, the chip owner's details, the inventory, the
    // battery running, "ouvre", the owner's name and the battery's full width.
    void open_phone();
    void set_telepuce_by_email();
    // Frees the markers at the end of the frame and shows the HUD.
    void free_markers_and_show_hud();
    // reset_audio_bus() on every marker that has it.
    void reset_markers_audio();
    void set_battery_width(double w);
    AnimationPlayer* player(const char* name);
    void play(const char* player_name, const char* anim);
    void set_text(const std::string& label, const std::string& text);
    void end_dialog();
};

class Menu_Bravo_Stage : public Menu_Telepuce {
    MIR_CLASS(Menu_Bravo_Stage, Menu_Telepuce)
public:
    bool fermeture_en_cours = false;

    void Verifie_Monde_debloque();
    void _on_Son_finished();

protected:
    const Table& table() const override;
    void open() override;
    void battery_tick() override;
    double battery_step() const override { return 0.8; }
    void closed() override;
    void second_player_finished(const std::string& anim) override;
    std::string name_prefix() const override;
};

class Menu_Bravo : public Menu_Telepuce {
    MIR_CLASS(Menu_Bravo, Menu_Telepuce)
public:
    bool mode_lapiwifi_active = false;

    void Mode_Lapiwifi();

protected:
    const Table& table() const override;
    void open() override;
    void battery_tick() override;
    double battery_step() const override { return mode_lapiwifi_active ? 3.0 : 1.0; }
    void second_player_finished(const std::string& anim) override;
};

}  // namespace mir::game
