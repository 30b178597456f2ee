// The radio-cassette panel of the HUD (group "MenuK7", set by its scene): it carries the deck
// `RadioCassette` on a canvas layer of its own and the tool selector `MenuSelect`, whose
// radio-cassette entry calls `Menu_Selection()` here.
//
// Opening puts the game into radio mode: the hero ignores his movement and cannot throw
// (`Mode_Radio_Cassettte_ON()`), the deck reads its actions and the item pad freezes
// (`Radio_Cassette_ON()` on both). Closing stops the tape through the deck's `_on_Stop_pressed()`
// (so a running take is written first) and switches all three off again.
//
// Nodes it uses (each optional): `AnimationPlayer` ("ouvre", "ferme", "zoom", "dezoom"), the
// phones' `BoutonOuvre` and `BoutonZoom` ("pressed"; the zoom button shows while the deck is open), the timers
// `TimerReapparition` (the phones' button comes back that long after the last movement input) and `TimerCheckPlayer`
// (retry of the hero search), and the computers' indicator `Cassette_Ordi/RadioCassetteIcone2/Cassette0..3` (toggle
// buttons).
#pragma once

#include <string>

#include "engine/core/value.h"
#include "engine/ui/control.h"

namespace mir::game {

class RadioCassetteMenu : public Control {
    MIR_CLASS(RadioCassetteMenu, Control)
public:
    static constexpr const char* kGroup = "MenuK7";
    static constexpr const char* kDeckGroup = "enregistreur";
    static constexpr const char* kPadGroup = "manette_action";

    bool radiocassette = false;
    bool mode_zoom = false;
    std::string os_name;
    NodeRef player_reference;
    NodeRef radio_cassette_activation;
    NodeRef Manette_activation;

    void Menu_Selection();
    void update_cassette_visibility();
    void _on_BoutonOuvre_pressed();
    void _on_BoutonZoom_pressed();
    void _on_TimerCheckPlayer_timeout();
    void _on_TimerReapparition_timeout();

    void ready() override;
    void physics_process(double dt) override;

private:
    bool phone() const { return os_name == "Android" || os_name == "iOS"; }
    void find_deck();
    void find_pad();
    void find_player();
    void retry_later();
    void show_zoom();
    void play(const std::string& anim);
};

}  // namespace mir::game
