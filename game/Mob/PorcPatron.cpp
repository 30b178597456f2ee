/*
 * Drives a talking boss through a few flags that signals and dialog keywords set and the physics
 * frame reads. Until `dialogue_ok` is set, by the end of a talk or by `stop_pollution()`, the boss
 * does not move. From then on `movement()` picks the animation and the horizontal speed of each
 * frame, with `bougeable` and `attaque` deciding between walking, standing and letting an attack
 * play out. `transhumanisme` halts that, and what follows is a chain of animation ends and one
 * timer that leads to `Badaboum()`.
 */
#include "game/Mob/PorcPatron.h"

#include "engine/dialog/dialog_system.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Global/Global.h"
#include "game/Objects/common/mechanism.h"
#include "game/common/names.h"
#include "game/common/node_util.h"
#include "game/common/scene_parts.h"

namespace mir::game {

void PorcPatron::ready() {
    util::report_missing(this, {"Porpatron", "AnimationPlayer", "ZoneDialogue", "ZOne_dos", "TimerElectroc",
                                "Timer_eclate"});
    util::connect_method(this, "ZoneDialogue", "body_entered", "_on_ZoneDialogue_body_entered");
    util::connect_method(this, "ZoneDialogue", "body_exited", "_on_ZoneDialogue_body_exited");
    util::connect_method(this, "ZOne_dos", "body_entered", "_on_ZOne_dos_body_entered");
    util::connect_method(this, "AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
    util::connect_method(this, "Timer_eclate", "timeout", "_on_Timer_eclate_timeout");
    util::set_shown(this, "Porpatron", true);
    // `movement()` cannot replace this pose until `dialogue_ok` is set, since the physics step
    // returns before calling it.
    play("assis");
    util::set_shown(this, "ZoneDialogue/Bulle", false);
    if (Node* sparks = get_node_or_null("electricitee")) sparks->set("emitting", Value(false));
}

void PorcPatron::play(const char* anim) { util::play_animation(this, "AnimationPlayer", anim); }

void PorcPatron::physics_process(double dt) {
    if (transhumanisme || !dialogue_ok) return;
    movement();
    // Added after `movement()`, which zeroes the whole velocity of a standing boss, so standing it
    // carries one frame of fall at most: 800 / 60, about 13 px/s at 60 frames a second. A walking
    // boss keeps its `velocity.y` from frame to frame.
    velocity.y += double(gravity) * dt;
    velocity = move_and_slide(velocity, Vector2{0, -1});
}

void PorcPatron::movement() {
    // Written again on each moving frame, so once the boss is hostile a speed set by
    // `stop_marche()` or `start_marche()` does not last.
    if (mechant_actif) speed = HOSTILE_SPEED;
    if (bougeable && !attaque) {
        if (player_reference) follow_player();
        play(mechant_actif ? "marche_attack" : "marche");
        return;
    }
    // No animation is chosen during an attack: cutting "tazer" short would lose the end signal
    // that clears `attaque`.
    if (!attaque) play(mechant_actif ? "idle_attack" : "idle");
    velocity = {};
}

void PorcPatron::follow_player() {
    auto* hero = dynamic_cast<Node2D*>(player_reference.get());
    if (transhumanisme || !hero) return;
    // Normalised over both axes although only x is used, so the walk slows when the hero is higher
    // or lower. A hero 30 px to the right and 40 px up gives x = 0.6, and a speed of 20 becomes 12
    // px/s.
    direction = (hero->get_global_position() - get_global_position()).normalized();
    velocity.x = direction.x * double(speed);
}

void PorcPatron::Fin_Dialogue() {
    dialogue_ok = true;
    talker.fin_dialogue();
}

// Leaves `dialogue_ok` as it is, unlike `Fin_Dialogue()`, which is where the listener's "quit"
// goes.
void PorcPatron::quit() {
    Talker::end_to_idle(get_tree());
    if (Global* g = Global::of(this)) g->show_ui_elements();
}

void PorcPatron::dialog_listener(const std::string& s) {
    // A string taken as a letter is not tried as a keyword, but the letter is sent on in both
    // cases.
    if (!talker.take_letter(s)) {
        if (s == "marche") follow_player();
        else if (s == "quit") Fin_Dialogue();
        else Talker::take_puce(get_tree(), s);
    }
    envoie_lettre();
}

void PorcPatron::stop_pollution() {
    // Lets the boss move even if no talk was ever finished.
    dialogue_ok = true;
    mechant_actif = true;
    util::play_sound(this, "electricte_boule");
    if (Node* sparks = get_node_or_null("electricitee")) sparks->set("emitting", Value(true));
}

void PorcPatron::trans_transition() {
    // The flag keeps `movement()` from replacing "trans" on the next frame.
    transhumanisme = true;
    play("trans");
}

void PorcPatron::_on_ZoneDialogue_body_entered(Node* body) {
    if (!mech::is_player(body)) return;
    // Calm or hostile, the boss stands while the hero is in the zone; the exit handler lets it
    // walk again.
    bougeable = false;
    if (!mechant_actif) {
        util::set_shown(this, "ZoneDialogue/Bulle", true);
        // The hero is recorded on calm meetings only; a hostile boss goes on following the one it
        // already had.
        player_reference = NodeRef(body);
        return;
    }
    if (transhumanisme) return;
    attaque = true;
    play("tazer");
    auto* shocks = get_node_as<Timer>("TimerElectroc");
    // "tazer" plays on each hostile entry, but the shock and the blow are skipped while the timer
    // from an earlier shock still runs.
    if (body->has_method("electrocute") && shocks && shocks->is_stopped()) {
        shocks->start();
        body->call("electrocute");
        util::call_if_has(body, "prend_cher");
    }
}

void PorcPatron::_on_ZoneDialogue_body_exited(Node* body) {
    if (!mech::is_player(body)) return;
    util::set_shown(this, "ZoneDialogue/Bulle", false);
    if (SceneTree* tree = get_tree()) tree->service<DialogSystem>().change_timeline(DialogSystem::kIdleTimeline);
    // Walking also needs `attaque` to be clear, so a hero who leaves in the middle of an attack is
    // not followed until "tazer" ends.
    bougeable = true;
}

void PorcPatron::_on_ZOne_dos_body_entered(Node* body) {
    // Negating the x scale mirrors the node together with its children, so the back zone changes
    // sides too.
    if (dialogue_ok && mech::is_player(body)) set_scale({-get_scale().x, get_scale().y});
}

void PorcPatron::_on_AnimationPlayer_animation_finished(const std::string& anim) {
    if (anim == "tazer") {
        attaque = false;
    } else if (anim == "trans") {
        // "trans" starts over at each of its ends until the brain flag is found set.
        if (!suce_cerveau_on) {
            play("trans");
            return;
        }
        play("trans2");
        // This timer, not the end of "trans2", starts "eclate".
        if (auto* t = get_node_as<Timer>("Timer_eclate"); t && t->is_stopped()) t->start();
    } else if (anim == "eclate") {
        Badaboum();
        mech::set_shapes_enabled(get_node_or_null("ZOne_dos"), false, true);
        mech::set_shapes_enabled(this, false, true);
    }
}

void PorcPatron::_on_Timer_eclate_timeout() { play("eclate"); }

void PorcPatron::Badaboum() {
    SceneTree* tree = get_tree();
    if (!tree) return;
    for (const NodeRef& ref : util::group_members(tree, names::kPlayer)) {
        Node* hero = ref.get();
        if (!hero || !hero->has_method("apply_shake")) continue;
        hero->call("apply_shake");
        util::call_if_has(hero, "mirdolan_danse_boom");
    }
    for (const NodeRef& wall : util::group_members(tree, names::kFirstWalls))
        if (Node* w = wall.get()) util::call_if_has(w, "feu");
}

MIR_REGISTER_SCRIPT(PorcPatron, names::kPigBoss) {
    register_talker_properties(c);
    c.property("speed", &PorcPatron::speed);
    c.property("gravity", &PorcPatron::gravity);
    c.property("velocity", &PorcPatron::velocity);
    c.property("direction", &PorcPatron::direction);
    c.property("bougeable", &PorcPatron::bougeable);
    c.property("dialogue_ok", &PorcPatron::dialogue_ok);
    c.property("mechant_actif", &PorcPatron::mechant_actif);
    c.property("attaque", &PorcPatron::attaque);
    c.property("transhumanisme", &PorcPatron::transhumanisme);
    c.property("suce_cerveau_on", &PorcPatron::suce_cerveau_on);
    c.method("Dialogue", &PorcPatron::Dialogue);
    c.method("Fin_Dialogue", &PorcPatron::Fin_Dialogue);
    c.method("quit", &PorcPatron::quit);
    c.method("dialog_listener", &PorcPatron::dialog_listener);
    c.method("envoie_lettre", &PorcPatron::envoie_lettre);
    c.method("follow_player", &PorcPatron::follow_player);
    c.method("stop_pollution", &PorcPatron::stop_pollution);
    c.method("trans_transition", &PorcPatron::trans_transition);
    c.method("suce_cerveau", &PorcPatron::suce_cerveau);
    c.method("Badaboum", &PorcPatron::Badaboum);
    c.method("stop_marche", &PorcPatron::stop_marche);
    c.method("start_marche", &PorcPatron::start_marche);
    // `ready()` connects the signals by these strings, so a handler renamed here must be renamed
    // there as well.
    c.method("_on_ZoneDialogue_body_entered", &PorcPatron::_on_ZoneDialogue_body_entered);
    c.method("_on_ZoneDialogue_body_exited", &PorcPatron::_on_ZoneDialogue_body_exited);
    c.method("_on_ZOne_dos_body_entered", &PorcPatron::_on_ZOne_dos_body_entered);
    c.method("_on_AnimationPlayer_animation_finished", &PorcPatron::_on_AnimationPlayer_animation_finished);
    c.method("_on_Timer_eclate_timeout", &PorcPatron::_on_Timer_eclate_timeout);
}

}  // namespace mir::game
