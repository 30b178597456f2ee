// DialogStarter: a plain talker for demo scenes and simple signs. When the player presses its
// action (and no dialog of its own runs) it starts its timeline (in the tree's dialog language),
// pauses the tree, and ends the dialog on the string "quit": the system goes back to the idle
// timeline "Fin", "Mecanique/DialogueEnCours" is set to "0" and the tree is unpaused. Every
// string it hears is also passed on through its own "dialog_string" signal. The game's
// characters follow their own, richer protocol; this node only needs the engine.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace mir {

class DialogStarter : public Node {
    MIR_CLASS(DialogStarter, Node)
public:
    DialogStarter() = default;

    std::string timeline = "Exemple";  // the French name
    std::string language = "FR";       // any other language starts the "TRAD/ENG/" twin
    std::string action = "action";
    bool pause_tree = true;

    void start_dialog();
    void dialog_listener(const std::string& s);
    void end_dialog();
    bool is_talking() const { return bool(dialog_); }

    void unhandled_input(const InputEvent& e) override;

private:
    void dialog_ended(const std::string& timeline);
    NodeRef dialog_;
    bool paused_by_us_ = false;
};

}  // namespace mir
