// DialogStarter: a plain talker for examples and simple signs. When the player presses its
// action (and no dialog of its own runs) it starts its timeline in its language (the device's
// when `language` is empty: "FR" for a French locale, "ENG" otherwise),
// pauses the tree, and ends the dialog on the string "quit": the system goes back to the idle
// timeline "Fin", "Mecanique/DialogueEnCours" is set to "0" and the tree is unpaused. Every
// string it hears is also passed on through its own "dialog_string" signal. The game's
// characters follow their own, richer protocol; this node only needs the engine. It is a Node2D
// so a scene can place it and hang the character's look under it.
#pragma once

#include <string>

#include "engine/scene/node2d.h"

namespace mir {

class DialogStarter : public Node2D {
    MIR_CLASS(DialogStarter, Node2D)
public:
    DialogStarter() = default;

    std::string timeline = "Exemple";  // the French name
    std::string language;              // "FR", or any other starts the "TRAD/ENG/" twin; "" the device's
    std::string action = "action";
    std::string key;  // a key name ("T") that also starts it, whatever the actions are bound to
    bool pause_tree = true;

    void start_dialog();
    void dialog_listener(const std::string& s);
    void end_dialog();
    bool is_talking() const { return bool(dialog_); }
    // The language the next dialog starts in.
    std::string dialog_language() const;

    void unhandled_input(const InputEvent& e) override;

private:
    void dialog_ended(const std::string& timeline);
    NodeRef dialog_;
    bool paused_by_us_ = false;
};

}  // namespace mir
