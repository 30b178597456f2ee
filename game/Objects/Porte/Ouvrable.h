// What the hand opens: doors, cages and cupboards. `ouvre_porte()` toggles between open
// ("ouverte" on `AnimationPlayer`, sound `SonOuvre`) and closed ("fermee", `SonFerme`); the
// cupboards that give run their gift step on opening. Cages close themselves on entering the
// level.
// Letter entry (the door and the intro cage): `letter_entry` below; the gift step of the
// cupboards: `Placard`.
#pragma once

#include <string>

#include "engine/physics/physics_body_2d.h"

namespace mir::game {

class Talker;

class Ouvrable : public StaticBody2D {
    MIR_CLASS(Ouvrable, StaticBody2D)
public:
    bool isDoorOpen = false;

    void ready() override;
    void ouvre_porte();

protected:
    virtual void on_opened() {}
    bool closed_at_start_ = false;
};

// One text of a letter-entry dialog: slots and letters, "quit" (ends the dialog), "puce" on the
// door only (chips the hero); then the current letter goes into the current slot's variable.
void letter_entry(Talker& talker, Node* owner, const std::string& text, bool door);
// Starts the talker's dialog; a missing timeline prints one line and ends the dialog at once.
void start_talk(Talker& talker, Node* owner);

}  // namespace mir::game
