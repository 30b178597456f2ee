/*
 * Starts a dialog on an action or key press, adds it as a child and pauses the tree if asked.
 * Strings from the dialog come to dialog_listener, where "quit" leads to end_dialog; the
 * timeline's end comes to dialog_ended, which frees the starter for another talk. paused_by_us_
 * records whether the pause is this node's to lift.
 */
#include "engine/dialog/dialog_starter.h"

#include "engine/dialog/dialog_node.h"
#include "engine/dialog/dialog_system.h"
#include "engine/input/input.h"
#include "engine/input/key_codes.h"
#include "engine/os/os.h"
#include "engine/scene/scene_tree.h"

namespace mir {

void DialogStarter::unhandled_input(const InputEvent& e) {
    if (dialog_) return;
    if (SceneTree* tree = get_tree()) Input::of(*tree);  // the tree's map answers the action test
    bool by_action = !action.empty() && e.is_action_pressed(action);
    bool by_key = false;
    if (!key.empty() && e.kind == InputEvent::Kind::Key && e.pressed && !e.echo) {
        int code = key_from_name(key);
        // The Key::None test keeps an unknown key name from matching an event whose code is also
        // None.
        by_key = code != Key::None && e.code == code;
    }
    if (!by_action && !by_key) return;
    // Marked first, so the press that opens the dialog is not offered to other nodes as well.
    set_input_as_handled();
    start_dialog();
}

std::string DialogStarter::dialog_language() const {
    if (!language.empty()) return language;
    return OS::get().get_locale_language() == "fr" ? "FR" : "ENG";
}

void DialogStarter::start_dialog() {
    SceneTree* tree = get_tree();
    if (!tree || dialog_) return;
    auto& dialogs = tree->service<DialogSystem>();
    auto node = dialogs.start(DialogSystem::timeline_for_language(timeline, dialog_language()));
    // Both signals are connected before the node enters the tree and starts ticking, so its ticks
    // emit nothing unheard.
    node->connect(DialogNode::kStringSignal, Callable(this, "dialog_listener"));
    node->connect(DialogNode::kEndSignal, Callable::bound(this, [this](const Args& a) {
                      dialog_ended(a.empty() ? std::string() : a[0].as_string());
                  }));
    dialog_ = NodeRef(add_child(std::move(node)));
    // A tree someone else paused is left as it is, and end_dialog will not unpause it.
    if (pause_tree && !tree->is_paused()) {
        tree->set_pause(true);
        paused_by_us_ = true;
    }
}

void DialogStarter::dialog_listener(const std::string& s) {
    // Passed on before the test, so listeners hear "quit" while the pause still holds.
    emit_signal(DialogNode::kStringSignal, {Value(s)});
    if (s == "quit") end_dialog();
}

void DialogStarter::end_dialog() {
    SceneTree* tree = get_tree();
    if (!tree) return;
    auto& dialogs = tree->service<DialogSystem>();
    // Goes to the system's running dialog, not to dialog_ directly. dialog_ stays set until
    // "timeline_end" reaches dialog_ended.
    dialogs.change_timeline(DialogSystem::kIdleTimeline);
    dialogs.set_variable("Mecanique/DialogueEnCours", "0");
    if (paused_by_us_) tree->set_pause(false);
    // Cleared so that dialog_ended, coming later, cannot lift a pause made by others in between.
    paused_by_us_ = false;
}

void DialogStarter::dialog_ended(const std::string&) {
    // A timeline that ends without "quit" must not leave the tree paused.
    if (paused_by_us_ && get_tree()) get_tree()->set_pause(false);
    paused_by_us_ = false;
    // Dropped at once, though the node is only queued for deletion, so the next press can start a
    // new dialog.
    dialog_ = NodeRef();
}

MIR_REGISTER_ENGINE(DialogStarter, "DialogStarter") {
    c.property("timeline", &DialogStarter::timeline);
    c.property("language", &DialogStarter::language);
    c.property("action", &DialogStarter::action);
    c.property("key", &DialogStarter::key);
    c.property("pause_tree", &DialogStarter::pause_tree);
    c.method("start_dialog", &DialogStarter::start_dialog);
    c.method("dialog_listener", &DialogStarter::dialog_listener);
    c.method("end_dialog", &DialogStarter::end_dialog);
    c.method("is_talking", &DialogStarter::is_talking);
    c.signal(DialogNode::kStringSignal);
}

}  // namespace mir
