/*
 * Gives six robot characters their behaviour on top of RobotWalker. Small builders fill a
 * WalkerKind over its defaults, and each result becomes the static kKind that a constructor passes
 * to the base. Where data is not enough, a class overrides methods: the first robot man steers
 * toward the hero, the afraid woman reacts to "masque", and the talkative man runs his own dialog.
 * The registrations at the end expose the handlers that ready() connects by name.
 */
#include "game/Mob/Zeruzudod/Walkers.h"

#include "engine/core/log.h"
#include "engine/dialog/dialog_system.h"
#include "engine/scene/scene_tree.h"
#include "game/common/hud.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {

// Of the kinds built here only this one sets `controlled`, and only its class calls
// register_control() and register_vote(), so the data and the bound methods have to change
// together.
WalkerKind man() {
    WalkerKind k;
    k.controlled = true;
    k.talk = WalkerKind::Talk::OnceWhenFree;
    k.clock = WalkerKind::Clock::WhileTalking;
    k.freed = kFreedMen;
    return k;
}

WalkerKind woman() {
    WalkerKind k;
    k.speed = 70;
    k.walks_at_entry = true;
    k.entry_state = "marche";
    k.talk = WalkerKind::Talk::Once;
    k.clock = WalkerKind::Clock::Always;
    k.freed = kFreedWomen;
    return k;
}

WalkerKind afraid() {
    // Starts as a copy of the ordinary woman, so speed 70, walking at entry, the Always clock and
    // kFreedWomen carry over; a change in woman() reaches her too unless a line below overrides
    // it.
    WalkerKind k = woman();
    k.gravity = 200;
    k.entry_state = "marche_peur";
    k.still_state = "idle_peur";
    k.walk_state = "marche_peur";
    k.angry_state = "marche_peur";
    k.draw3_state = "marche_masque";
    k.flat_state = "modem";
    k.umbrella_state = "marche_peur";
    k.walks_after_flat = true;
    k.draw = WalkerKind::Draw::Afraid;
    k.talk = WalkerKind::Talk::OnceUnafraid;
    return k;
}

WalkerKind pilot() {
    WalkerKind k;
    k.gravity = 50;
    k.walk_state = "marche_masque";
    k.angry_state = "marche_masque";
    k.draw3_state = "marche_masque";
    k.flat_state = "modem";
    k.draw = WalkerKind::Draw::Afraid;
    k.never_moves = true;
    return k;
}

WalkerKind first_man() {
    WalkerKind k;
    k.entry_state = "Idle";
    k.still_state = "Grow";
    k.draw3_state = "marche_masque";
    k.jitter = false;
    k.freed = kFreedMen;
    return k;
}

WalkerKind talkative() {
    WalkerKind k;
    k.talk = WalkerKind::Talk::Always;
    k.clock = WalkerKind::Clock::Always;
    k.answers_puce = false;
    k.freed = kFreedMen;
    return k;
}

}  // namespace

const WalkerKind Zeruzudod_v2::kKind = man();
const WalkerKind Hurobodame_v2::kKind = woman();
const WalkerKind Hurobodame_v2_peur::kKind = afraid();
const WalkerKind Zeruzudod_pilote_masque::kKind = pilot();
const WalkerKind Zeruzudod_v2_bavard::kKind = talkative();
const WalkerKind Zeruzudod::kKind = first_man();

void Zeruzudod::ready() {
    RobotWalker::ready();
    if (Node* z = get_node_or_null("ZoneColle")) {
        z->connect("body_entered", Callable(this, "_on_ZoneColle_body_entered"));
        z->connect("body_exited", Callable(this, "_on_ZoneColle_body_exited"));
    }
}

// Replaces the base step without calling it, so mirroring, holding still, gravity and sliding are
// all done here. Pursuit is tested before the wall, so he does not turn round at walls while he
// has a target.
void Zeruzudod::physics_process(double dt) {
    mirror();
    if (holds_still()) {
        velocity = {};
        return;
    }
    if (auto* target = pursued.as<Node2D>()) {
        if (velocity.x != 0) travel("marche_colere");
        // Only the horizontal part of the unit vector counts: a hero 30 px right and 40 px below
        // gives 30 / 50 = 0.6 of `speed`, one straight above gives 0.
        velocity.x = speed * (target->get_global_position() - get_global_position()).normalized().x;
    } else if (wall_ahead()) {
        // velocity.x keeps its old value on this step; the new direction reaches it on a later
        // step that finds no wall ahead.
        direction = -direction;
    } else {
        bougeable = true;
        velocity.x = speed * double(direction);
    }
    velocity.y += kind.gravity * dt;
    // The slide's result is stored back, so speed lost against a floor or wall is not carried into
    // the next step; (0, -1) is the up direction.
    if (bougeable) velocity = move_and_slide(velocity, Vector2{0, -1});
}

void Zeruzudod::_on_ZoneColle_body_entered(Node* body) {
    if (!body || !body->is_in_group("player")) return;
    pursued = NodeRef(body);
    bougeable = true;
    // A step with dt 0 turns his velocity toward the hero at once and adds no gravity.
    physics_process(0);
}

void Zeruzudod::_on_ZoneColle_body_exited(Node* body) {
    if (!body || !body->is_in_group("player")) return;
    // Emptying `pursued` ends the chase: the next physics step takes the walking branches again.
    pursued = NodeRef();
    behaviour_draw();
}

void Zeruzudod::handle_player_jump(Node* body) {
    velocity = {};
    util::call_if_has(body, "force_jump");
}

void Hurobodame_v2_peur::ready() {
    RobotWalker::ready();
    if (Node* n = get_node_or_null("VisibilityNotifier2D"))
        n->connect("screen_entered", Callable(this, "_on_VisibilityNotifier2D_screen_entered"));
}

// The base sees every string but "masque". The gift goes to each player member that has
// `Cado_Masque`, after the dialog has been ended.
void Hurobodame_v2_peur::dialog_listener(const std::string& s) {
    if (s != "masque") {
        RobotWalker::dialog_listener(s);
        return;
    }
    cado_masque = true;
    talker.fin_dialogue();
    for (const NodeRef& p : util::group_members(get_tree(), "player")) util::call_if_has(p.get(), "Cado_Masque");
    talker.envoie_lettre();
}

void Zeruzudod_v2_bavard::Dialogue() {
    // A refused start leaves the HUD alone, so it is not hidden without a dialog running.
    if (!talker.start(talker.timeline)) return;
    own_hud(false, true);
}

// Passes nothing to the base: strings other than "quit" are only offered as letters, and
// envoie_lettre() follows either branch.
void Zeruzudod_v2_bavard::dialog_listener(const std::string& s) {
    if (s == "quit") {
        end_own_dialog(true);
        // Showing its HUD switches the dialog system to "Fin" once more.
        if (SceneTree* tree = get_tree()) tree->service<DialogSystem>().change_timeline(DialogSystem::kIdleTimeline);
    } else {
        talker.take_letter(s);
    }
    talker.envoie_lettre();
}

MIR_REGISTER_SCRIPT(RobotWalker, "Mob/Zeruzudod/RobotWalker") { register_walker_base(c); }

MIR_REGISTER_SCRIPT(Zeruzudod_v2, names::kRobotMan) {
    register_speed(c);
    register_talk(c, true);
    register_vote(c);
    register_liberation(c);
    register_umbrella(c);
    register_control(c);
}

MIR_REGISTER_SCRIPT(Hurobodame_v2, names::kRobotWoman) {
    register_speed(c);
    register_talk(c, true);
    register_liberation(c);
    register_umbrella(c);
}

MIR_REGISTER_SCRIPT(Hurobodame_v2_peur, "Mob/Zeruzudod/Hurobodame_v2_peur") {
    register_speed(c);
    register_talk(c, true);
    register_liberation(c);
    register_umbrella(c);
    c.method("acide", &Hurobodame_v2_peur::acide);
    c.property("cado_masque", &Hurobodame_v2_peur::cado_masque);
    c.method("_on_VisibilityNotifier2D_screen_entered", &Hurobodame_v2_peur::_on_VisibilityNotifier2D_screen_entered);
}

MIR_REGISTER_SCRIPT(Zeruzudod_pilote_masque, "Mob/Zeruzudod/Zeruzudod_pilote_masque") {
    register_speed(c);
    c.method("acide", &Zeruzudod_pilote_masque::acide);
}

MIR_REGISTER_SCRIPT(Zeruzudod, "Mob/Zeruzudod/Zeruzudod") {
    register_liberation(c);
    c.method("_on_ZoneColle_body_entered", &Zeruzudod::_on_ZoneColle_body_entered);
    c.method("_on_ZoneColle_body_exited", &Zeruzudod::_on_ZoneColle_body_exited);
    c.method("handle_player_jump", &Zeruzudod::handle_player_jump);
}

MIR_REGISTER_SCRIPT(Zeruzudod_v2_bavard, "Mob/Zeruzudod_v2") {
    register_speed(c);
    register_talk(c, false);
    register_liberation(c);
}

}  // namespace mir::game
