// What the talking characters (the handyman, Basscal, Medorodor, the professor, the grocer,
// Lucien, Mario, the HR office) share beside `Talker`: the speech bubble, the common listener of
// the handyman and the professor, a dialog end that leaves the bubble alone, and the end-of-stage
// report with its marker.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace mir {
class Node2D;
class SceneTree;
}  // namespace mir

namespace mir::game {
class Talker;
}

namespace mir::game::talk {

bool is_player(const Node* n);
// Shows or hides `ZoneDialogue/Bulle`.
void show_bubble(Node* owner, bool shown);
bool bubble_shown(Node* owner);

// The strings the handyman and the professor share: the slot and letter strings, "puce" and
// "CadoRadioCassette" (the hero owns the radio-cassette). "quit" is the caller's; true when `s`
// was one of these.
bool take_common(Node& owner, Talker& talker, const std::string& s);

// The dialog system to the idle timeline "Fin", nothing else.
void to_idle(SceneTree* tree);

// The dialog system to "Fin", "Mecanique/DialogueEnCours" to "0" and the game unpaused.
void close_dialog(SceneTree* tree);

// The dialog end without touching the bubble: `close_dialog`, then the HUD shown.
void end_dialog(Node& owner);

// Opens the end-of-stage report over the level root (`opener`'s grandparent, its node
// "UI/CenterContainer") and its target marker as `opener`'s child, starting on the opener. While
// the report held in `report` is still up nothing opens: each report saves and changes scene.
void open_stage_report(Node2D& opener, NodeRef& report);

}  // namespace mir::game::talk
