// What the talking mushrooms share (the mushroom `Champi`, the mushroom in a pot `Champi_pot` and
// the mushroom pot `PoChamp`): their dialog through the talker protocol, the dialog strings
// ("quit", "mangez_moi", "puce", the letter slots), eating them into the mushroom trip and their
// talk zone. Where they differ is a row of rules.
//
// Eating (`mangez_moi`): with a trip overlay open (group "menu_champi") each overlay that has it
// gets `add_time_to_timer(27.0)`; else a new overlay `UI/Menu_Champi/Menu_Champi_Pix` is added to
// the hero (the first member of "player", or the node "Player" under the mushroom's grandparent)
// at (−320, −180) with the size of the screen. Either way the mushroom goes at the end of the
// frame; with no hero to take the overlay nothing happens and it stays.
#pragma once

#include <string>

#include "engine/scene/class_db.h"
#include "game/common/talker.h"

namespace mir {
class Node;
class Node2D;
}  // namespace mir

namespace mir::game {

struct MushroomRules {
    bool trip_reset_on_talk;      // "Objet/Champi_Trip" to "0" in `Dialogue()` when no trip is open
    bool trip_reset_on_new_trip;  // ... when eating opens a new trip
    bool talks_unless_grown;      // talks in any state
    bool eats_at_once;            // "mangez_moi" handled at once (else at the end of the frame)
    bool trip_to_first_player;    // the new overlay goes to the first member of "player"
    bool quit_to_idle;            // "quit" switches the dialog system to "Fin"
    bool own_hud;                 // hides and shows "<usine_choice>/UI/..." itself (not the run state)
    bool leaving_ends_talk;       // leaving the talk zone unpauses and shows the HUD
};

// The three rows: the mushroom, the mushroom in a pot, the mushroom pot.
extern const MushroomRules kChampiRules;
extern const MushroomRules kChampiPotRules;
extern const MushroomRules kPoChampRules;

class MushroomTalk {
public:
    static constexpr double kTripExtension = 27.0;
    static constexpr Vector2 kTripOffset{-320, -180};

    MushroomTalk(Node2D& owner, const MushroomRules& rules);

    Talker talker;

    // On entering the level: the timeline chosen, the bubble hidden.
    void enter();
    // `Dialogue()`: `grown` says whether the mushroom may talk now.
    void dialogue(bool grown);
    void listener(const std::string& s);
    // `mangez_moi()` itself.
    void eat();
    // The talk zone: the bubble shown on the hero's entry while `can_talk`, hidden on leaving.
    void zone_entered(Node* body, bool can_talk);
    void zone_exited(Node* body);

private:
    void set_hud(bool shown);
    void end_dialog();
    Node* trip_parent() const;

    Node2D& owner_;
    const MushroomRules& rules_;
};

// Registers what a talking mushroom `T` (with a MushroomTalk member `talk`) answers by name: its
// talker's two exported properties and the dialog and talk-zone entries.
template <class T>
void register_mushroom_talk(ClassBuilder<T>& c) {
    c.property(
         "dialog_start", [](const T& t) { return t.talk.talker.dialog_start; },
         [](T& t, const Value& v) { t.talk.talker.dialog_start = v.as_string(); }, Value::Type::String)
        .exported();
    c.property(
         "usine_choice", [](const T& t) { return t.talk.talker.usine_choice; },
         [](T& t, const Value& v) { t.talk.talker.usine_choice = v.as_string(); }, Value::Type::String)
        .exported();
    c.method("Dialogue", &T::Dialogue);
    c.method("dialog_listener", &T::dialog_listener);
    c.method("mangez_moi", &T::mangez_moi);
    c.method("_on_ZoneDialogue_body_entered", &T::_on_ZoneDialogue_body_entered);
    c.method("_on_ZoneDialogue_body_exited", &T::_on_ZoneDialogue_body_exited);
}

}  // namespace mir::game
