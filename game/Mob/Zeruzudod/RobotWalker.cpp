/*
 * Turns a `WalkerKind` table into a moving, talking robot. `ready` wires the timers and areas by
 * method name; an idle firing picks an animation state, and `physics_process` reads that state
 * with `direction`, `bougeable` and `is_flat` to decide whether the body stands, turns or moves.
 * Stomp, umbrella, acid and control write the same few fields, so a new event must leave them in
 * step with the state it travels to. Talks pass the `may_talk` gate and come back string by string
 * through `dialog_listener`; a colour wave ends in `liberate`.
 */
#include "game/Mob/Zeruzudod/RobotWalker.h"

#include <cmath>
#include <cstdlib>

#include "engine/anim/animated_sprite.h"
#include "engine/core/log.h"
#include "engine/dialog/dialog_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Mob/talk_character.h"
#include "game/common/hud.h"
#include "game/common/names.h"
#include "game/common/node_util.h"
#include "game/common/walk_util.h"

namespace mir::game {

namespace {

// Seconds for timers the scene lacks; a timer found in the scene keeps its own length.
constexpr double kDefaultFlat = 2.0;
constexpr double kDefaultControl = 5.0;
constexpr double kDefaultIdle = 2.0;
constexpr double kJitter = 10.0;

bool is_player(const Node* body) { return body && body->is_in_group("player"); }

}  // namespace

// Dialog variables may hold text, so "12" and 12 both give 12. Text that does not start with a
// number gives 0, like an unset variable, so callers can compare without testing for existence.
int64_t dialog_number(SceneTree* tree, const std::string& var) {
    if (!tree) return 0;
    Value v = tree->service<DialogSystem>().get_variable(var);
    if (v.is_nil()) return 0;
    if (v.type() == Value::Type::String) return std::atoll(v.as_string().c_str());
    return v.as_int();
}

// `speed` is a copy, so one walker can differ from its table, but `kind` stays a reference: the
// table must outlive the walker.
RobotWalker::RobotWalker(const WalkerKind& k) : kind(k), speed(k.speed), talker(*this, names::kRobotManTimeline) {}

void RobotWalker::enter_tree() {
    replacer.initial_position = replacement::spot(*this);
    if (kind.talk != WalkerKind::Talk::None) talker.choose_timeline();
}

// A timer found in the scene is returned untouched; the length and mode apply to one made here,
// which becomes a child of the walker.
Timer* RobotWalker::timer(const char* name, double default_length, bool one_shot) {
    if (auto* t = get_node_as<Timer>(name)) return t;
    print(get_name(), ": no timer ", name, ", one of ", default_length, " s is made");
    auto t = std::make_unique<Timer>();
    t->set_name(name);
    t->wait_time = default_length;
    t->one_shot = one_shot;
    t->autostart = !one_shot;
    return static_cast<Timer*>(add_child(std::move(t)));
}

void RobotWalker::ready() {
    auto hook = [this](const char* child, const char* signal, const char* method) {
        if (Node* n = get_node_or_null(child)) n->connect(signal, Callable(this, method));
    };
    Timer* idle = timer("IdleTimer", kDefaultIdle, false);
    // A scene timer that does not start itself would otherwise never fire, and no behaviour would
    // be drawn.
    if (idle->is_stopped()) idle->start();
    idle->connect("timeout", Callable(this, "_on_IdleTimer_timeout"));
    timer("TimerFlat", kDefaultFlat, true)->connect("timeout", Callable(this, "_on_TimerFlat_timeout"));
    if (kind.controlled)
        timer("TimerControl", kDefaultControl, true)->connect("timeout", Callable(this, "_on_TimerControl_timeout"));
    hook("Tete", "body_entered", "_on_Tete_body_entered");
    if (kind.talk != WalkerKind::Talk::None) {
        hook("ZoneDialogue", "body_entered", "_on_ZoneDialogue_body_entered");
        hook("ZoneDialogue", "body_exited", "_on_ZoneDialogue_body_exited");
    }
    hud::set_node_visible(get_node_or_null("ZoneDialogue/Bulle"), false);
    set_process(true);
    if (kind.walks_at_entry) {
        travel(kind.entry_state);
        bougeable = true;
        velocity.x = speed;
    } else {
        travel(kind.entry_state);
    }
}

std::string RobotWalker::state() const { return current_state(); }

void RobotWalker::travel(const std::string& s) { anim_.travel(*this, s); }

void RobotWalker::mirror() {
    // Zero counts as not right, so a standing walker is drawn unmirrored, like one walking left.
    const bool right = velocity.x > 0;
    if (auto* s = sprite_.get(*this)) s->flip_h = right;
    else if (auto* a = animated_.get(*this)) a->flip_h = right;
}

void RobotWalker::physics_process(double dt) {
    mirror();
    // Leaving before the gravity step is what keeps a flat or still walker from falling.
    if (holds_still()) {
        velocity = {};
        return;
    }
    if (kind.jitter)
        if (auto* idle = idle_.get(*this)) idle->wait_time = rng_.randf_range(1.0, 3.0);
    // At a wall `direction` flips but `velocity.x` keeps its value; it takes the new sign on a
    // later frame, when the probe finds the new direction clear. A controlled walker keeps its
    // direction.
    if (wall_ahead()) {
        if (!controle_en_cours) direction = -direction;
    } else {
        // Undoes the `bougeable = false` of `stand` once the state is no longer the still one.
        // With speed 50, jitter 4 and direction -1, `velocity.x` becomes -54.
        bougeable = true;
        const double jitter = kind.jitter ? randf_range(-kJitter, kJitter) : 0.0;
        velocity.x = (speed + jitter) * double(direction);
    }
    velocity.y += kind.gravity * dt;
    if (kind.never_moves) {
        velocity = {};
        return;
    }
    // The slide's result is stored back, so the next frame's gravity adds to what the collision
    // left of the fall.
    if (bougeable) velocity = move_and_slide(velocity, Vector2{0, -1});
    else velocity = {};
}

bool RobotWalker::wall_ahead() const { return walk::wall_ahead(*this, direction); }

void RobotWalker::process(double) {
    SceneTree* tree = get_tree();
    if (!tree) return;
    if (kind.clock == WalkerKind::Clock::Always ||
        (kind.clock == WalkerKind::Clock::WhileTalking && Talker::dialog_running(tree)))
        Talker::write_clock(tree);
}

void RobotWalker::walk_on(const char* anim) {
    bougeable = true;
    travel(anim);
    // Carries no direction; `physics_process` recomputes it with `direction` when no wall is
    // ahead.
    velocity.x = speed;
}

void RobotWalker::stand(const char* anim) {
    travel(anim);
    bougeable = false;
    velocity = {};
}

bool RobotWalker::holds_still() const { return is_flat || current_state() == kind.still_state; }

void RobotWalker::_on_IdleTimer_timeout() {
    // Under control the random draw is skipped, so each firing brings the walker back to its calm
    // walk.
    if (kind.controlled && controle_en_cours) walk_on(kind.walk_state);
    else behaviour_draw();
}

void RobotWalker::behaviour_draw() {
    if (kind.draw == WalkerKind::Draw::Afraid) {
        // Half of the firings change nothing. Of all firings, 3 in 10 give the angry walk, 1 in 10
        // the still state and 1 in 10 the third draw's state.
        if (rng_.randi_range(1, 2) == 1) return;
        switch (rng_.randi_range(1, 5)) {
            case 1:
                direction = rng_.randi_range(0, 1) ? 1 : -1;
                walk_on(kind.angry_state);
                break;
            case 2: stand(kind.still_state); break;
            case 5: walk_on(kind.draw3_state); break;
            default: walk_on(kind.angry_state); break;
        }
        return;
    }
    // Two in six stand, two in six walk angrily, and the calm walk and the third draw's state get
    // one each. Case 1 may also pick the direction already held.
    switch (rng_.randi_range(1, 6)) {
        case 1:
            direction = rng_.randi_range(0, 1) ? 1 : -1;
            walk_on(kind.angry_state);
            break;
        case 3: walk_on(kind.draw3_state); break;
        case 4: walk_on(kind.walk_state); break;
        case 5: walk_on(kind.angry_state); break;
        default: stand(kind.still_state); break;  // 2 and 6
    }
}

void RobotWalker::_on_Tete_body_entered(Node* body) {
    if (!is_player(body)) return;
    Value v = body->get("velocity");
    // Y grows downward, so a positive value means the player is falling onto the head; walking
    // into it or rising through it does not count.
    if (!v.is_vector2() || v.as_vector2().y <= 0) return;
    velocity = {};
    // A second stomp while flat must not restart the timer, or repeated jumps would keep the robot
    // down.
    if (is_flat) return;
    travel(kind.flat_state);
    is_flat = true;
    if (auto* t = get_node_as<Timer>("TimerFlat")) t->start();
}

// The animation state is left alone: where the flat state is also the still state, `holds_still`
// stays true until another state is travelled to, even with `bougeable` set.
void RobotWalker::_on_TimerFlat_timeout() {
    velocity = {};
    is_flat = false;
    if (auto* t = get_node_as<Timer>("TimerFlat")) t->stop();
    if (auto* tete = get_node_as<CollisionObject2D>("Tete")) tete->set("monitoring", true);
    if (kind.walks_after_flat) bougeable = true;
}

void RobotWalker::coup_parapluie() {
    util::play_sound(this, "Son_Impact");
    // A walker at speed 50 heading right leaves with direction -1 and `velocity.x` -50. `is_flat`
    // is not cleared, so a flattened one stays in place until its timer ends.
    direction = -direction;
    velocity.x = speed * double(direction);
    bougeable = true;
    travel(kind.umbrella_state);
}

void RobotWalker::acide() {
    bougeable = !kind.never_moves;
    travel("marche_acide");
    if (!kind.never_moves) velocity.x = speed;
}

void RobotWalker::controle_de_q() {
    auto* t = get_node_as<Timer>("TimerControl");
    // A call during a running control is ignored and does not lengthen it.
    if (!t || !t->is_stopped()) return;
    t->start();
    controle_en_cours = true;
}

// Starts no timer, so this control lasts until `fin_controle_de_q` is called or a later
// `controle_de_q` runs out.
void RobotWalker::stop() { controle_en_cours = true; }

void RobotWalker::fin_controle_de_q() {
    if (auto* t = get_node_as<Timer>("TimerControl")) t->stop();
    controle_en_cours = false;
}

void RobotWalker::own_hud(bool shown, bool pause_button) {
    SceneTree* tree = get_tree();
    if (!tree) return;
    // The pause button lives in the pause menu; hiding it keeps the pause menu from opening over
    // the dialog on phones.
    static constexpr const char* kNodes[] = {"MenuPause/BoutonPause", "Manette_direction", "Manette_action",
                                             "CoinCounter"};
    for (const char* n : kNodes) {
        // Compares pointers with the first entry, so the pause button must stay first in the list.
        if (!pause_button && n == kNodes[0]) continue;
        const std::string path = talker.usine_choice + "/UI/" + n;
        if (Node* node = tree->root()->get_node_or_null(path)) hud::set_node_visible(node, shown);
        else print(get_name(), ": no HUD node ", path);
    }
}

// Pass the same `pause_button` as when hiding, or a hidden pause button stays hidden.
void RobotWalker::end_own_dialog(bool pause_button) {
    talk::close_dialog(get_tree());
    util::set_shown(this, "ZoneDialogue/Bulle", false);
    own_hud(true, pause_button);
}

bool RobotWalker::may_talk() const {
    switch (kind.talk) {
        case WalkerKind::Talk::None: return false;
        case WalkerKind::Talk::OnceWhenFree:
            return !deja_parle && dialog_number(get_tree(), "Mecanique/DialogueEnCours") == 0;
        case WalkerKind::Talk::Once: return !deja_parle;
        // A fear count of 4 still talks, 5 refuses; an unset count reads as 0 and talks.
        case WalkerKind::Talk::OnceUnafraid: return !deja_parle && dialog_number(get_tree(), "Compte_peur") <= 4;
        case WalkerKind::Talk::Always: return true;
    }
    return false;
}

void RobotWalker::Dialogue() {
    if (!may_talk()) return;
    deja_parle = true;
    talker.dialogue();
}

void RobotWalker::dialog_listener(const std::string& s) {
    if (s == "quit") {
        talker.fin_dialogue();
    } else if (kind.answers_puce) {
        // The chip string is tried first; what `take_puce` does not accept is handed on as a
        // letter.
        if (!Talker::take_puce(get_tree(), s)) talker.take_letter(s);
    } else {
        talker.take_letter(s);
    }
    talker.envoie_lettre();
}

void RobotWalker::_on_ZoneDialogue_body_entered(Node* body) {
    // The bubble uses the same gate as `Dialogue`, so it does not invite a talk that would be
    // refused.
    if (is_player(body) && may_talk() && kind.talk != WalkerKind::Talk::Always)
        hud::set_node_visible(get_node_or_null("ZoneDialogue/Bulle"), true);
}

void RobotWalker::_on_ZoneDialogue_body_exited(Node* body) {
    if (is_player(body)) hud::set_node_visible(get_node_or_null("ZoneDialogue/Bulle"), false);
}

void RobotWalker::liberate(int colour) {
    // A voter's target overrides the table, even where the colour's entry is null. The pending
    // test keeps a second wave from scheduling another replacement.
    const char* target = Vote && kind.votes ? names::kSheepHuman : kind.freed[size_t(colour)];
    if (!target || replacer.pending()) return;
    // The walker has moved since `enter_tree`, so the spot is taken again.
    replacer.initial_position = replacement::spot(*this);
    replacement::boom(get_tree());
    // Copied into the callback by value, so the callback needs nothing from the walker when it
    // runs on the new node.
    const bool minus = !ProPlus;
    replacer.schedule(*this, {target,
                              [minus](Node& n) {
                                  if (minus) util::call_if_has(&n, "Pro_Plus");
                              },
                              true});
}

}  // namespace mir::game
