/*
 * Takes a body from entry to arrival. The entry handler first uses up a pending `buffer` count,
 * then `body_accepted()` either sends at once or keeps the body in `inside` until
 * `unhandled_input()` sees a jump; `ouvre_porte()` sends the remembered `player` instead. These
 * routes meet in the virtual `send()`, which marks the partner before moving the body, so that the
 * entry caused there is not taken as a new trip. `ready()` looks for the overlay only in wiped
 * forms, whose `run_wipe()` spreads closing, moving and opening over timed steps.
 */
#include "game/Objects/Teleporter/teleporter_core.h"

#include <span>

#include "engine/core/log.h"
#include "engine/scene/input_event.h"
#include "engine/scene/node2d.h"
#include "engine/scene/scene_tree.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {
constexpr double kWipeTime = 1.0;
constexpr double kWipeDelay = 0.25;
}  // namespace

const TeleporterCore::Form& TeleporterCore::form() const {
    static const Form paired{};
    return paired;
}

void TeleporterCore::ready() {
    connect("body_entered", Callable::bound(this, [this](const Args& a) {
                if (!a.empty()) _on_Teleporter_body_entered(a[0].as_noderef().get());
            }));
    connect("body_exited", Callable::bound(this, [this](const Args& a) {
                if (!a.empty()) _on_Teleporter_body_exited(a[0].as_noderef().get());
            }));
    show_prompt(false);
    if (!form().wiped) return;
    // The scene this teleporter belongs to: its ancestor right under the tree's root (the scene
    // being entered is not yet the current one while its nodes get ready).
    SceneTree* tree = get_tree();
    Node* scene = this;
    while (tree && scene && scene->get_parent() != tree->root()) scene = scene->get_parent();
    if (!scene) {
        print("Error: No current scene found");
        return;
    }
    Node* ui = scene->get_node_or_null("UI");
    if (!ui) {
        print("Error: UI node not found in the current scene");
        return;
    }
    Node* t = ui->get_node_or_null("Transition");
    if (!t) {
        print("Error: Transition node not found in UI");
        return;
    }
    transition_ = NodeRef(t);
}

void TeleporterCore::wipe(const char* how) {
    util::call_if_has(transition_.get(), how, {Value(kWipeTime), Value(kWipeDelay)});
}

bool TeleporterCore::is_teleporter(Node* n) { return n && n->has_method("_on_Teleporter_body_entered"); }

// Counts rather than flags: two sends before any entry raise `buffer` from 0 to 2, and the next
// two entries are then ignored. A node of another class is marked through its property if it has
// the entry handler; other nodes are left alone.
void TeleporterCore::mark_arrival(Node* partner) {
    if (auto* t = dynamic_cast<TeleporterCore*>(partner)) ++t->buffer;
    else if (is_teleporter(partner)) partner->set("buffer", partner->get("buffer").as_int() + 1);
}

Node* TeleporterCore::partner() const { return destination.empty() ? nullptr : get_node_or_null(destination); }

void TeleporterCore::show_prompt(bool shown) { util::set_shown(this, "JumpPrompt", shown); }

void TeleporterCore::wait_for_jump(Node* body) {
    inside = NodeRef(body);
    show_prompt(true);
}

void TeleporterCore::_on_Teleporter_body_entered(Node* body) {
    if (!body || !listening()) return;
    // Remembered before the `buffer` check, so a hero who has just arrived can already be sent on
    // by `ouvre_porte()`.
    if (body->is_in_group("player")) player = NodeRef(body);
    if (buffer > 0) {
        --buffer;
        return;
    }
    if (form().needs_destination_on_entry && destination.empty()) {
        print("Error: No destination selected");
        return;
    }
    body_accepted(body);
}

void TeleporterCore::body_accepted(Node* body) {
    if (!body->has_method("teleport")) return;
    if (require_jump) wait_for_jump(body);
    else send(body, false);
}

void TeleporterCore::_on_Teleporter_body_exited(Node* body) {
    if (body && inside.get() == body) {
        inside = NodeRef();
        show_prompt(false);
    }
}

void TeleporterCore::unhandled_input(const InputEvent& e) {
    if (!inside || !listening() || !e.is_action_pressed("jump")) return;
    set_input_as_handled();
    // A jump during a running sequence is still consumed, but `inside` is kept, so the same body
    // can jump once the sequence ends.
    if (sequence_running_) return;
    Node* body = inside.get();
    // Cleared before sending, so a second press cannot send the same body again until it
    // re-enters.
    inside = NodeRef();
    show_prompt(false);
    send(body, false);
}

void TeleporterCore::ouvre_porte() {
    if (!listening() || sequence_running_) return;
    print("porte teleporteur");
    // `player` is not cleared on exit, so a use works even when the hero no longer stands in the
    // area.
    if (Node* p = player.get()) send(p, true);
}

void TeleporterCore::send(Node* body, bool /*by_use*/) {
    Node* to = partner();
    auto* to2d = dynamic_cast<Node2D*>(to);
    if (!to2d) {
        print("Error: Destination node not found");
        return;
    }
    mark_arrival(to);
    util::call_if_has(body, "teleport", {Value(to2d->get_global_position())});
}

void TeleporterCore::run_wipe(Node* body, Vector2 to, bool by_use) {
    SceneTree* tree = get_tree();
    if (!tree) return;
    enum class Step { Close, Open, Move };
    struct Timed {
        double at;
        Step what;
    };
    // A jump moves the body as the circle is smallest; a use closes once more, lets the first
    // opening wait out its delay, and moves the body while the screen is covered.
    static constexpr Timed kByJump[] = {{0.0, Step::Close}, {1.0, Step::Move}, {1.8, Step::Open}};
    static constexpr Timed kByUse[] = {
        {0.0, Step::Close}, {1.0, Step::Close}, {1.8, Step::Open}, {2.0, Step::Move}, {2.8, Step::Open}};
    std::span<const Timed> steps = by_use ? std::span<const Timed>(kByUse) : std::span<const Timed>(kByJump);
    sequence_running_ = true;
    // The steps hold a `NodeRef`, not the pointer, since up to 2 seconds pass before the move and
    // the body may be gone by then.
    NodeRef who(body);
    for (size_t i = 0; i < steps.size(); ++i) {
        const bool last = i + 1 == steps.size();
        auto run = [this, who, to, what = steps[i].what, last] {
            if (what == Step::Move) util::call_if_has(who.get(), "teleport", {Value(to)});
            else wipe(what == Step::Open ? "open" : "close");
            // The last step ends the sequence, 1.8 seconds in for a jump and 2.8 for a use; until
            // then `is_sending()` is true.
            if (last) sequence_running_ = false;
        };
        // The step at 0.0 runs within this call; the others are each timed from now, not from the
        // step before.
        if (steps[i].at <= 0) run();
        else tree->add_wait(this, SceneTree::WaitKind::Seconds, steps[i].at, run);
    }
}

// The forms inherit these.
MIR_REGISTER_SCRIPT(TeleporterCore, "Objects/Teleporter/TeleporterCore") {
    c.property("require_jump", &TeleporterCore::require_jump).exported();
    c.property("destination", &TeleporterCore::destination).exported();
    c.property("buffer", &TeleporterCore::buffer);
    c.method("ouvre_porte", &TeleporterCore::ouvre_porte);
    c.method("_on_Teleporter_body_entered", &TeleporterCore::_on_Teleporter_body_entered);
    c.method("_on_Teleporter_body_exited", &TeleporterCore::_on_Teleporter_body_exited);
}

}  // namespace mir::game
