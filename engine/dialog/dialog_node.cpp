/*
 * Runs one timeline through a DialogRunner and keeps a DialogBox in step with it. Player moves
 * arrive through input or the public methods and go to the runner, which calls back through the
 * Host overrides for variables, timelines, signals, scene changes and saves. Each tick and each
 * move ends in sync_box, which copies the runner's state to the box. Callbacks can free this node,
 * so code that touches members after a runner call checks a NodeRef to itself first.
 */
#include "engine/dialog/dialog_node.h"

#include "engine/core/log.h"
#include "engine/dialog/dialog_box.h"
#include "engine/dialog/dialog_system.h"
#include "engine/input/input.h"
#include "engine/input/key_codes.h"
#include "engine/render/canvas_layer.h"
#include "engine/scene/scene_tree.h"

namespace mir {

using State = DialogRunner::State;

DialogNode::DialogNode() {
    set_name("DialogNode");
    // A dialog often runs while the tree is paused, as DialogStarter does it; without this mode
    // neither reveal nor input would go on.
    set_pause_mode(PauseMode::Process);
    set_process_internal(true);
    set_process_input(true);
    // The box lives on a canvas layer of its own: screen space, above the HUD.
    auto layer = std::make_unique<CanvasLayer>();
    layer->set_name("Layer");
    layer->layer = kCanvasLayer;
    // The reference is taken before the layer is moved into the tree. A NodeRef, not a raw
    // pointer, lets box() return null once the box is gone.
    box_ = NodeRef(layer->add_child(std::make_unique<DialogBox>()));
    add_child(std::move(layer));
}

DialogNode::~DialogNode() {
    // The system lists its nodes by raw pointer, so this one must leave the list before it dies.
    if (system_) system_->node_destroyed(this);
}

DialogBox* DialogNode::box() const { return box_.as<DialogBox>(); }

void DialogNode::begin(DialogSystem* system, const std::string& timeline) {
    // Registers with the first system only; a later begin restarts the runner but keeps that
    // system.
    if (!system_) {
        system_ = system;
        system->node_created(this);
    }
    runner_.begin(timeline);
}

void DialogNode::change_timeline(const std::string& name) {
    if (finished_ || is_queued_for_deletion()) return;
    runner_.begin(name);
    sync_box();
}

void DialogNode::enter_tree() {
    // Scripts that make a node of this kind by name get a system too.
    if (!system_ && get_tree()) {
        // From here on variables() and load_timeline() go through the system instead of
        // orphan_vars_ and direct loading.
        system_ = &get_tree()->service<DialogSystem>();
        system_->node_created(this);
    }
}

// ---- player moves ---------------------------------------------------------------------------

void DialogNode::accept() {
    DialogBox* b = box();
    State st = runner_.state();
    if (st != State::Text && st != State::Choice) return;
    // The first press completes a line still being revealed; it takes another to go on, so no text
    // is skipped unseen.
    if (b && !b->is_revealed()) {
        b->reveal_all();
        return;
    }
    NodeRef self(this);  // a listener may free us during the walk
    if (st == State::Text) runner_.advance();
    else runner_.choose(b ? size_t(b->selected()) : 0);
    // The walk may have ended the timeline; its box is then already cleared and must not be filled
    // again.
    if (self && !finished_) sync_box();
}

void DialogNode::move_selection(int delta) {
    if (runner_.state() != State::Choice) return;
    if (DialogBox* b = box()) b->move_selection(delta);
}

void DialogNode::choose(int index) {
    if (runner_.state() != State::Choice || index < 0) return;
    DialogBox* b = box();
    if (b && !b->is_revealed()) {
        b->reveal_all();
        return;
    }
    NodeRef self(this);
    runner_.choose(size_t(index));
    if (self && !finished_) sync_box();
}

void DialogNode::input(const InputEvent& e) {
    State st = runner_.state();
    // With no line or choice up, events pass untouched to the rest of the game.
    if (st != State::Text && st != State::Choice) return;
    if (SceneTree* tree = get_tree()) Input::of(*tree);  // the tree's map answers the action tests
    auto any = [&](std::initializer_list<const char*> actions) {
        for (const char* a : actions)
            if (e.is_action_pressed(a)) return true;
        return false;
    };
    // Only the press counts; reacting to the release too would answer twice per tap.
    bool touch = e.pressed && (e.kind == InputEvent::Kind::Touch ||
                               (e.kind == InputEvent::Kind::MouseButton && e.code == MouseButton::Left));
    NodeRef self(this);
    if (touch) {
        DialogBox* b = box();
        int picked = st == State::Choice && b ? b->choice_at(e.position) : -1;
        // During the reveal a touch anywhere completes the prompt, even one that lands on a
        // choice.
        if (st == State::Text || (b && !b->is_revealed())) accept();
        else if (picked >= 0) choose(picked);
        else return;  // a touch beside the choices is not ours
    } else if (any({"action", "jump", "ui_accept"})) {
        accept();
    } else if (st == State::Choice && any({"up", "ui_up"})) {
        move_selection(-1);
    } else if (st == State::Choice && any({"down", "ui_down"})) {
        move_selection(1);
    } else {
        return;
    }
    // Reached only when the event was used. In the Text state "up" and "down" return earlier and
    // stay free for others.
    if (self) set_input_as_handled();
}

void DialogNode::internal_process(double dt) {
    if (finished_) return;
    NodeRef self(this);
    if (runner_.pending()) runner_.run();
    else runner_.update(dt);
    if (self && !finished_) sync_box();
}

void DialogNode::sync_box() {
    DialogBox* b = box();
    if (!b) return;
    switch (runner_.state()) {
        case State::Text:
        case State::Choice:
            // Compares serials rather than text, so a line that repeats the same words still
            // starts a new reveal. show_line empties the choices, hence it comes before they are
            // set.
            if (runner_.line_serial() != shown_serial_) {
                shown_serial_ = runner_.line_serial();
                b->show_line(runner_.line());
            }
            if (runner_.state() == State::Choice) {
                // Set only on a difference: set_choices puts the highlight back on the first
                // entry, and this runs every tick.
                if (b->choices() != runner_.choices()) b->set_choices(runner_.choices());
                b->set_waiting_for_continue(false);
            } else {
                if (!b->choices().empty()) b->set_choices({});
                b->set_waiting_for_continue(true);
            }
            break;
        default:
            if (b->is_visible() || b->has_line()) b->clear();
            // Taking over the serial keeps a cleared line from coming back if choices follow
            // without a new line.
            shown_serial_ = runner_.line_serial();
            break;
    }
}

// ---- runner host ----------------------------------------------------------------------------

DialogVariables& DialogNode::variables() { return system_ ? system_->variables() : orphan_vars_; }

DialogTimelinePtr DialogNode::load_timeline(const std::string& name) {
    if (system_) return system_->timeline(name);
    DialogLoadResult r = load_dialog_timeline(name);
    if (!r.timeline) log_error(r.error);
    return r.timeline;
}

void DialogNode::emit_string(const std::string& s) { emit_signal(kStringSignal, {Value(s)}); }

void DialogNode::change_scene(const std::string& scene) {
    if (SceneTree* t = get_tree()) t->change_scene(scene);
    else log_error("dialog: scene change to \"" + scene + "\" asked outside a tree; ignored");
}

void DialogNode::save_slot(const std::string& slot) {
    if (system_) system_->save(slot);
}

void DialogNode::timeline_finished() {
    // Set before the signal goes out, so a listener that calls change_timeline finds the node
    // already ended.
    finished_ = true;
    if (DialogBox* b = box()) b->clear();
    // Copied, because a listener may free this node and the runner that owns the name.
    std::string name = runner_.timeline_name();
    NodeRef self(this);
    emit_signal(kEndSignal, {Value(name)});
    // Deferred, since the runner that called this is a member still in use. Outside a tree the
    // node is left to its owner.
    if (self && is_inside_tree()) queue_free();
}

MIR_REGISTER_ENGINE(DialogNode, "DialogNode") {
    c.method("change_timeline", &DialogNode::change_timeline);
    c.method("is_finished", &DialogNode::is_finished);
    c.method("get_timeline", &DialogNode::timeline_name);
    c.method("accept", &DialogNode::accept);
    c.method("move_selection", &DialogNode::move_selection);
    c.method("choose", &DialogNode::choose);
    c.signal(DialogNode::kStringSignal).signal(DialogNode::kEndSignal);
}

}  // namespace mir
