// The run state's dialog duties: the game-over dialog and its strings, and the line that tells
// the player a save could not be written.
#include "engine/core/log.h"
#include "engine/dialog/dialog_node.h"
#include "engine/dialog/dialog_system.h"
#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/common/names.h"
#include "game/common/talker.h"

namespace mir::game {

namespace {
constexpr const char* kDialogueEnCours = "Mecanique/DialogueEnCours";

DialogNode* running_dialog_under(Node* owner) {
    if (!owner) return nullptr;
    for (size_t i = owner->get_child_count(); i-- > 0;)
        if (auto* d = dynamic_cast<DialogNode*>(owner->get_child(i));
            d && !d->is_finished() && !d->is_queued_for_deletion())
            return d;
    return nullptr;
}
}  // namespace

void Global::Dialogue() {
    std::string lang = detect_language();
    print("global : DIALOGUE");
    if (!get_tree()) return;
    auto node =
        dialog()->start(DialogSystem::timeline_for_language(names::kGameOverTimeline, lang == "ENG" ? "ENG" : "FR"));
    if (!Talker::will_run(*node)) return;
    get_tree()->set_pause(true);
    node->connect(DialogNode::kStringSignal, Callable(this, "dialog_listener"));
    add_child(std::move(node));
    hide_ui_elements();
}

void Global::dialog_listener(const std::string& s) {
    if (s == "quit") Fin_Dialogue();
    else if (s == "save")
        Save([this](bool saved) {
            if (!saved) show_save_failure(this);
        });
    else if (s == "load") Load();
}

void Global::Fin_Dialogue() {
    print("global : FIN DIALOGUE");
    if (DialogSystem* d = dialog()) {
        d->change_timeline(DialogSystem::kIdleTimeline);
        d->set_variable(kDialogueEnCours, "0");
    }
    if (get_tree()) get_tree()->set_pause(false);
    show_ui_elements();
}

void Global::show_save_failure(Node* talker) {
    SceneTree* tree = get_tree();
    if (!tree || !talker || !talker->is_inside_tree()) return;
    const std::string timeline = DialogSystem::timeline_for_language(names::kSaveFailedTimeline, detect_language());
    if (DialogNode* running = running_dialog_under(talker)) {
        running->change_timeline(timeline);
        return;
    }
    // The dialog that asked for the save has ended: the talker says it in a dialog of its own,
    // whose "quit" ends it as its own dialogs end.
    auto node = dialog()->start(timeline);
    if (!Talker::will_run(*node)) return;
    node->set_pause_mode(PauseMode::Process);
    node->connect(DialogNode::kStringSignal, Callable(talker, "dialog_listener"));
    talker->add_child(std::move(node));
    tree->set_pause(true);
    hide_ui_elements();
}

}  // namespace mir::game
