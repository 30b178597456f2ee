/*
 * Adapts the phone screen to a report that zooms in on opening and closes both animation players
 * together when the battery is empty. The base class supplies the labels, the battery countdown
 * and the closing once "ferme" ends on `AnimationPlayer`.
 */
#include "engine/render/sprite.h"
#include "game/UI/MenuTelepuce/Menu_Telepuce.h"

namespace mir::game {

const Menu_Telepuce::Table& Menu_Bravo::table() const {
    static const Table t{false, false, false, true, "EMAIL"};
    return t;
}

void Menu_Bravo::open() {
    play("AnimationPlayer2", "Zoom");
    open_phone();
}

void Menu_Bravo::second_player_finished(const std::string& anim) {
    if (anim == "Zoom") play("AnimationPlayer2", "ecran_lumiere");
}

void Menu_Bravo::battery_tick() {
    if (battery_width() >= 1) return;
    // Done while the markers still exist: the end of "ferme" leads to closed(), which frees them.
    reset_markers_audio();
    play("AnimationPlayer", "ferme");
    play("AnimationPlayer2", "ferme");
}

void Menu_Bravo::Mode_Lapiwifi() {
    mode_lapiwifi_active = true;
    if (auto* back = dynamic_cast<Sprite*>(find_node("FondDocteurMad"))) back->set_frame(1);
}

MIR_REGISTER_SCRIPT(Menu_Bravo, "UI/MenuTelepuce/Menu_Bravo") {
    c.property("mode_lapiwifi_active", &Menu_Bravo::mode_lapiwifi_active);
    c.method("Mode_Lapiwifi", &Menu_Bravo::Mode_Lapiwifi);
}

}  // namespace mir::game
