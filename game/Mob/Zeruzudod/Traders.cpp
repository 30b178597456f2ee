/*
 * Runs two trading characters on one shared dialog path: `Dialogue` goes to `TradeTalk::talk`,
 * which publishes the money and opens the timeline, and the timeline's strings return through
 * `dialog_listener` to `TradeTalk::take`. The cashier handles her two sales before passing other
 * strings on. The skeleton also moves itself, with `direction` and `bougeable` shared between its
 * physics step and its pause timer. Signals are connected by method name, so the registrations at
 * the end must match the names used in each `ready`.
 */
#include "game/Mob/Zeruzudod/Traders.h"

#include "engine/anim/animation_player.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/dialog/dialog_system.h"
#include "engine/physics/ray_cast_2d.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Global/Global.h"
#include "game/common/hud.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {

bool is_player(const Node* n) { return n && n->is_in_group("player"); }

void show_bubble(Node* owner, bool shown) {
    hud::set_node_visible(owner->get_node_or_null("ZoneDialogue/Bulle"), shown);
}

bool ray_hits(Node* owner, const char* name) {
    // A missing ray counts as no hit: the skeleton is then never blocked, or, for the ground ray,
    // gravity is applied on each frame.
    auto* ray = owner->get_node_as<RayCast2D>(name);
    return ray && ray->is_colliding();
}

}  // namespace

void TradeTalk::talk(Node& owner, Talker& talker) {
    SceneTree* tree = owner.get_tree();
    const Global* g = Global::of(&owner);
    // Without a tree or run state no dialog opens, so the timeline cannot run on a money value
    // that was not written.
    if (!tree || !g) return;
    // Must precede `dialogue()`, so the timeline starts with the current amount; 3 pieces are
    // stored as the text "3".
    tree->service<DialogSystem>().set_variable("Piece", std::to_string(g->current_piece));
    talker.dialogue();
}

void TradeTalk::take(Node& owner, Talker& talker, const std::string& s) {
    if (s == "quit") {
        talker.fin_dialogue();
    } else if (s == "donne_piece") {
        // `take_puce` is tried after the fixed words, and a string it does not accept falls
        // through to the letters.
        if (Global* g = Global::of(&owner)) g->remove_piece();
    } else if (!Talker::take_puce(owner.get_tree(), s)) {
        talker.take_letter(s);
    }
    talker.envoie_lettre();
}

// ---- the skeleton ---------------------------------------------------------------------------

void ZeruzudodSquelette::ready() {
    talker.choose_timeline();
    util::connect_method(this, "Timer", "timeout", "_on_Timer_timeout");
    util::connect_method(this, "ZoneDialogue", "body_entered", "_on_ZoneDialogue_body_entered");
    util::connect_method(this, "ZoneDialogue", "body_exited", "_on_ZoneDialogue_body_exited");
    show_bubble(this, false);
}

void ZeruzudodSquelette::physics_process(double dt) {
    if (auto* ahead = get_node_as<RayCast2D>("Bloque")) {
        // Points the probe the way the skeleton walks. Taking the absolute value first makes this
        // repeatable: with direction -1, an x of 20 or -20 gives -20 on every frame, where a plain
        // negation would swing back and forth.
        Vector2 to = ahead->get_cast_to();
        ahead->set_cast_to({std::abs(to.x) * double(direction), to.y});
    }
    auto* anim = get_node_as<AnimationPlayer>("AnimationPlayer");
    auto* steps = get_node_as<AudioVoice>("Son_marche");
    if (ray_hits(this, "Bloque")) {
        if (anim && anim->is_playing()) anim->stop();
        if (steps) steps->stop();
        // Clears the speed left by the previous frame before the move below, so a blocked skeleton
        // does not advance.
        velocity = {};
    } else {
        if (anim && !anim->is_playing() && anim->has_animation("marche")) anim->play("marche");
        if (steps && !steps->is_playing()) steps->play();
    }
    // Moves with the velocity prepared on the previous frame; what is computed below serves the
    // next one.
    if (bougeable) velocity = move_and_slide(velocity, Vector2{0, -1});
    if (is_on_wall()) {
        direction = -direction;
        // The stopped test keeps further frames at the wall from restarting a running pause.
        // Without a `Timer` child there is no pause and `bougeable` stays true.
        if (auto* t = get_node_as<Timer>("Timer"); t && t->is_stopped()) {
            t->start();
            if (anim) anim->stop();
            bougeable = false;
        }
    } else {
        bougeable = true;
        velocity.x = kSpeed * double(direction);
    }
    // Drops the whole velocity on about half of the frames, which gives the shuffle: 10 px/s
    // averages about 5. Any fall speed gathered so far is dropped too.
    if (rng_.randf() < 0.5) velocity = {};
    // Comes after the random stop, so a skeleton off the ground still gains this frame's fall: at
    // 60 frames per second, about 13.3 px/s.
    if (!ray_hits(this, "Sol")) velocity.y += kGravity * dt;
}

void ZeruzudodSquelette::_on_Timer_timeout() {
    direction = -direction;
    // Lifts the pause set at the wall, so the next physics frame moves the body again.
    bougeable = true;
}

void ZeruzudodSquelette::_on_ZoneDialogue_body_entered(Node* body) {
    if (is_player(body)) show_bubble(this, true);
}

void ZeruzudodSquelette::_on_ZoneDialogue_body_exited(Node* body) {
    if (is_player(body)) show_bubble(this, false);
}

// ---- the cashier ----------------------------------------------------------------------------

Caissiere_Rurizizerizu::Caissiere_Rurizizerizu() : talker(*this, names::kShopTimeline, 10) {}

void Caissiere_Rurizizerizu::ready() {
    talker.choose_timeline();
    util::connect_method(this, "ZoneDialogue", "body_entered", "_on_ZoneDialogue_body_entered");
    util::connect_method(this, "ZoneDialogue", "body_exited", "_on_ZoneDialogue_body_exited");
}

void Caissiere_Rurizizerizu::dialog_listener(const std::string& s) {
    if (s == "gelule") {
        std::string err;
        if (std::unique_ptr<Node> capsule = instance_scene(names::kCapsule, &err)) {
            // Placed before it joins the tree, and relative to the cashier as her child. Nothing
            // here changes `next_position`, so capsules sold one after another appear at the same
            // spot.
            if (auto* c = dynamic_cast<Node2D*>(capsule.get())) c->set_position(next_position);
            add_child(std::move(capsule));
        } else {
            // A capsule that fails to load is reported, and the dialog goes on.
            print_line("Caissiere_Rurizizerizu: " + err);
        }
    } else if (s == "masque") {
        // Neither sale checks or takes money here; payment arrives as its own "donne_piece"
        // string.
        Masque_attack();
    } else {
        TradeTalk::take(*this, talker, s);
        // `take` has already written the letters, so going on to the call below would write them
        // twice.
        return;
    }
    talker.envoie_lettre();
}

void Caissiere_Rurizizerizu::Masque_attack() {
    // Reaches the hero through the group and a method name, so this class needs no knowledge of
    // the player's type.
    if (SceneTree* tree = get_tree())
        for (const NodeRef& p : util::group_members(tree, "player")) util::call_if_has(p.get(), "Cado_Masque");
}

// Writes "0" into "Mecanique/DialogueEnCours" like every dialog end, so robots talk again.
void Caissiere_Rurizizerizu::quit() { talker.fin_dialogue(); }

void Caissiere_Rurizizerizu::_on_ZoneDialogue_body_entered(Node* body) {
    if (is_player(body)) show_bubble(this, true);
}

void Caissiere_Rurizizerizu::_on_ZoneDialogue_body_exited(Node* body) {
    // Without this test any other body leaving the area would close the hero's dialog.
    if (!is_player(body)) return;
    show_bubble(this, false);
    Talker::end_to_idle(get_tree());
    // Runs on every exit of the player, whether or not a talk took place.
    if (Global* g = Global::of(this)) g->show_ui_elements();
}

// `T` must offer all of these members; the two area handlers are the ones each `ready` connects by
// name.
template <class T>
void register_trader(ClassBuilder<T>& c) {
    register_talker_properties(c);
    c.method("Dialogue", &T::Dialogue);
    c.method("dialog_listener", &T::dialog_listener);
    c.method("Fin_Dialogue", &T::Fin_Dialogue);
    c.method("_on_ZoneDialogue_body_entered", &T::_on_ZoneDialogue_body_entered);
    c.method("_on_ZoneDialogue_body_exited", &T::_on_ZoneDialogue_body_exited);
}

MIR_REGISTER_SCRIPT(ZeruzudodSquelette, "Mob/Zeruzudod/ZeruzudodSquelette") {
    register_trader(c);
    c.property("direction", &ZeruzudodSquelette::direction);
    c.property("bougeable", &ZeruzudodSquelette::bougeable);
    c.method("_on_Timer_timeout", &ZeruzudodSquelette::_on_Timer_timeout);
}

MIR_REGISTER_SCRIPT(Caissiere_Rurizizerizu, "Mob/Zeruzudod/Caissiere_Rurizizerizu") {
    register_trader(c);
    c.method("Masque_attack", &Caissiere_Rurizizerizu::Masque_attack);
    c.method("quit", &Caissiere_Rurizizerizu::quit);
}

}  // namespace mir::game
