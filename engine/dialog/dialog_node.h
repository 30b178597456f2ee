// DialogNode: one running dialog. Made by DialogSystem::start, added by the caller under its own
// node (so it is freed with it), it walks its timeline, shows lines and choices in its DialogBox
// and sends every emitted string through the signal "dialog_string" (one text argument). When
// the timeline ends it emits "timeline_end" (the timeline's name) and frees itself. Its box sits
// on a CanvasLayer child ("Layer"), so it is drawn in screen space wherever the node is added.
//
// It runs while the tree is paused (pause mode Process) and reads the player's answers from
// input events: "action", "jump" (or "ui_accept") go on after a line and pick the highlighted
// choice, "up" / "down" (or "ui_up" / "ui_down") move the highlight, and a touch or a click
// picks the choice under it or goes on after a line. The same moves are public for UI code.
#pragma once

#include <string>

#include "engine/dialog/runner.h"
#include "engine/dialog/variables.h"
#include "engine/scene/node.h"

namespace mir {

class DialogBox;
class DialogSystem;

class DialogNode : public Node, private DialogRunner::Host {
    MIR_CLASS(DialogNode, Node)
public:
    static constexpr const char* kStringSignal = "dialog_string";
    static constexpr const char* kEndSignal = "timeline_end";
    // The canvas layer its box is drawn on (the HUD's layers are below).
    static constexpr int kCanvasLayer = 100;

    DialogNode();
    ~DialogNode() override;

    // Switches to another timeline: its leading variable changes run now, the rest from the
    // node's next tick. A node whose timeline has ended stays ended.
    void change_timeline(const std::string& name);
    const std::string& timeline_name() const { return runner_.timeline_name(); }
    // The timeline has ended (or never started): nothing more will be emitted.
    bool is_finished() const { return finished_; }

    // Player moves (input events call them).
    // Shows the whole line when it is still being revealed, else goes on (or picks the
    // highlighted choice).
    void accept();
    void move_selection(int delta);
    // Picks a shown choice by index (the whole prompt is revealed first if needed).
    void choose(int index);

    // The box child (null if game code removed it).
    DialogBox* box() const;
    const DialogRunner& runner() const { return runner_; }

    void enter_tree() override;
    void input(const InputEvent& e) override;
    void internal_process(double dt) override;

private:
    friend class DialogSystem;
    void begin(DialogSystem* system, const std::string& timeline);
    void sync_box();

    // DialogRunner::Host
    DialogVariables& variables() override;
    DialogTimelinePtr load_timeline(const std::string& name) override;
    void emit_string(const std::string& s) override;
    void change_scene(const std::string& scene) override;
    void save_slot(const std::string& slot) override;
    void timeline_finished() override;

    DialogSystem* system_ = nullptr;  // cleared by the system if it goes first
    DialogVariables orphan_vars_;     // used only when there is no system
    DialogRunner runner_{*this};
    NodeRef box_;
    uint64_t shown_serial_ = 0;
    bool finished_ = false;
};

}  // namespace mir
