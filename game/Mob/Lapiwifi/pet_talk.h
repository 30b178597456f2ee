// The talking pets' side of the dialog protocol: the timeline ("Lapiwifi" by default, or the
// English one), the hero's money shown as "Piece" before each talk, ten name slots, and the
// strings "quit", "puce", "donne_piece" and (the walker generation) "donne_nom". The bubble
// `ZoneDialogue/Bulle` shows while the hero stands in `ZoneDialogue`.
#pragma once

#include <string>

#include "game/common/names.h"
#include "game/common/talker.h"

namespace mir::game {

class PetTalk {
public:
    PetTalk(Node& owner, bool gives_name) : talker(owner, names::kLapiwifiTimeline, 10), owner_(owner), gives_name_(gives_name) {}

    Talker talker;

    void enter_tree() { talker.choose_timeline(); }
    void ready();
    // Every call starts the timeline again from its beginning.
    void dialogue();
    void fin_dialogue() { talker.fin_dialogue(); }
    void listen(const std::string& s);
    void zone_entered(Node* body, bool entered);

private:
    Node& owner_;
    bool gives_name_;
};

// Registration of a talking pet whose PetTalk member is `talk`.
template <class T>
void register_pet_talk(ClassBuilder<T>& c) {
    c.property(
         "dialog_start", [](const T& t) { return t.talk.talker.dialog_start; },
         [](T& t, const Value& v) { t.talk.talker.dialog_start = v.as_string(); }, Value::Type::String)
        .exported();
    c.property("choix_dialogue", [](const T& t) { return t.talk.talker.timeline; }, nullptr, Value::Type::String);
    c.method("Dialogue", &T::Dialogue);
    c.method("Fin_Dialogue", &T::Fin_Dialogue);
    c.method("dialog_listener", &T::dialog_listener);
    c.method("_on_ZoneDialogue_body_entered", &T::_on_ZoneDialogue_body_entered);
    c.method("_on_ZoneDialogue_body_exited", &T::_on_ZoneDialogue_body_exited);
}

}  // namespace mir::game
