/*
 * Defines two masked robots on the shared walker: a man who can run out of breath and a woman who
 * mostly relies on her kind row. The man's `ne_respire_plus` is the master switch: while it is
 * set, his steps, draws, stomps, acid and talk are all refused, and an umbrella hit clears it.
 * `porte_un_masque` then decides which set of animation states his draws use. Dialogue choices
 * reach both robots as strings through dialog_listener(), which ends the talk or passes the string
 * on to the talker.
 */
#include "game/Mob/Zeruzudod/MaskedRobots.h"

#include "engine/anim/animated_sprite.h"
#include "engine/dialog/dialog_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {

// The states his draws use are not set here, because his own behaviour_draw() names them according
// to the mask.
WalkerKind masked_man() {
    WalkerKind k;
    k.gravity = 200;
    k.entry_state = "idle_masque";
    k.flat_state = "modem";
    k.talk = WalkerKind::Talk::Once;
    k.clock = WalkerKind::Clock::Always;
    k.answers_puce = false;
    k.freed = kFreedMen;
    return k;
}

// Entry, angry walk and third draw all name the masked walk, so she does not lose her mask in the
// picture when the walker changes between them.
WalkerKind masked_woman() {
    WalkerKind k;
    k.gravity = 50;
    k.walks_at_entry = true;
    k.entry_state = "marche_masque";
    k.angry_state = "marche_masque";
    k.draw3_state = "marche_masque";
    k.flat_state = "modem";
    k.draw = WalkerKind::Draw::Afraid;
    k.talk = WalkerKind::Talk::Once;
    k.clock = WalkerKind::Clock::Always;
    k.freed = kFreedWomen;
    return k;
}

}  // namespace

const WalkerKind Zeruzudod_v2_masque::kKind = masked_man();
const WalkerKind Hurobodame_v2_masque::kKind = masked_woman();

Zeruzudod_v2_masque::Zeruzudod_v2_masque() : RobotWalker(kKind) { talker.dialog_start = names::kMaskedManTimeline; }

void Zeruzudod_v2_masque::ready() {
    RobotWalker::ready();
    if (Node* n = get_node_or_null("VisibilityNotifier2D"))
        n->connect("screen_entered", Callable(this, "_on_VisibilityNotifier2D_screen_entered"));
    for (const char* t : {"Timer_Respire", "Timer_Respire2"})
        if (auto* timer = get_node_as<Timer>(t)) timer->connect("timeout", Callable(this, "_on_Timer_Respire_timeout"));
    // Comes last, so that "malaise" replaces the entry state the base may have chosen for a man
    // placed already out of breath.
    if (ne_respire_plus) suffocate();
}

// Both idle states count, since he stands in "idle" once his mask is gone.
bool Zeruzudod_v2_masque::holds_still() const {
    const std::string& s = current_state();
    return is_flat || s == "idle_masque" || s == "idle";
}

// Out of breath he gets no walker step at all, neither here nor in process(), so the velocity
// zeroed by suffocate() is not changed by it.
void Zeruzudod_v2_masque::physics_process(double dt) {
    if (!ne_respire_plus) RobotWalker::physics_process(dt);
}

void Zeruzudod_v2_masque::process(double dt) {
    if (!ne_respire_plus) RobotWalker::process(dt);
}

// Half the calls change nothing. Of the rest, one in five picks a side, one stands and three walk
// on. The mask matters for the walk: without it, case 5 is calm and cases 3 and 4 are angry, while
// with it they look the same.
void Zeruzudod_v2_masque::behaviour_draw() {
    if (ne_respire_plus || rng_.randi_range(1, 2) == 1) return;
    const bool m = porte_un_masque;
    switch (rng_.randi_range(1, 5)) {
        case 1:
            direction = rng_.randi_range(0, 1) ? 1 : -1;
            walk_on(m ? "marche_masque" : "marche");
            break;
        case 2: stand(m ? "idle_masque" : "idle"); break;
        case 5: walk_on(m ? "marche_masque" : "marche"); break;
        default: walk_on(m ? "marche_masque" : "marche_colere"); break;
    }
}

// Sets the flag first, so that draws are refused from here on. The group "pcr" is joined here and
// left in coup_parapluie(), so the two have to change together.
void Zeruzudod_v2_masque::suffocate() {
    ne_respire_plus = true;
    travel("malaise");
    add_to_group("pcr");
    velocity = {};
    if (auto* s = get_node_as<Sprite>("roboman")) s->flip_h = false;
}

// This handler and the two after it pass the event to the walker only while he breathes; otherwise
// it is dropped, not kept for later.
void Zeruzudod_v2_masque::_on_Tete_body_entered(Node* body) {
    if (!ne_respire_plus) RobotWalker::_on_Tete_body_entered(body);
}

void Zeruzudod_v2_masque::_on_TimerFlat_timeout() {
    if (!ne_respire_plus) RobotWalker::_on_TimerFlat_timeout();
}

void Zeruzudod_v2_masque::acide() {
    if (!ne_respire_plus) RobotWalker::acide();
}

void Zeruzudod_v2_masque::Dialogue() {
    // With `Compte_masque` at 3 he still talks, at 4 he stays silent. A refusal leaves
    // `deja_parle` unset, so he can talk later if the conditions change.
    if (deja_parle || ne_respire_plus || !porte_un_masque || dialog_number(get_tree(), "Compte_masque") >= 4) return;
    deja_parle = true;
    talker.dialogue();
}

void Zeruzudod_v2_masque::dialog_listener(const std::string& s) {
    if (s == "quit") {
        Fin_Dialogue();
    } else if (s == "masque") {
        // Set before Fin_Dialogue(), which reads it to decide whether the gift is sent.
        cado_masque = true;
        Fin_Dialogue();
        Masque_attack();
    } else {
        talker.take_letter(s);
    }
    talker.envoie_lettre();
}

void Zeruzudod_v2_masque::Fin_Dialogue() {
    talker.fin_dialogue();
    if (cado_masque) {
        Masque_attack();
        call_deferred("Masque_attack");
    }
    // Runs after any end of the talk, gift or not, and gives `Timer_Respire` a new wait of 3 to 15
    // s.
    if (auto* t = get_node_as<Timer>("Timer_Respire")) t->start(rng_.randf_range(3.0, 15.0));
}

void Zeruzudod_v2_masque::Masque_attack() {
    for (const NodeRef& p : util::group_members(get_tree(), "player")) util::call_if_has(p.get(), "Cado_Masque");
}

// The mask flag comes first because the draw at the end picks its states by it. That draw may
// replace "idle_masque" at once.
void Zeruzudod_v2_masque::Attrape_Masque() {
    porte_un_masque = true;
    travel("idle_masque");
    bougeable = false;
    if (auto* t = get_node_as<Timer>("Timer_Respire")) t->start(rng_.randf_range(3.0, 9.0));
    behaviour_draw();
}

void Zeruzudod_v2_masque::_on_VisibilityNotifier2D_screen_entered() {
    behaviour_draw();
    // A timer already running is left alone, so leaving the screen and coming back does not
    // lengthen the wait.
    if (auto* t = get_node_as<Timer>("Timer_Respire2"); t && t->is_stopped()) t->start();
}

void Zeruzudod_v2_masque::coup_parapluie() {
    util::play_sound(this, "Son_Impact");
    if (!ne_respire_plus) {
        velocity.x = speed * double(direction);
        bougeable = true;
        travel("marche_masque");
        direction = -direction;
        return;
    }
    // Both flags have to change before the closing draw: it returns at once while he is out of
    // breath, and it must now choose the states without a mask.
    ne_respire_plus = false;
    porte_un_masque = false;
    remove_from_group("pcr");
    // The loose mask falls where he stood, in the scene root.
    replacement::drop_in_root(*this, names::kLooseMask, get_global_position());
    behaviour_draw();
}

Hurobodame_v2_masque::Hurobodame_v2_masque() : RobotWalker(kKind) { talker.dialog_start = names::kRobotWomanTimeline; }

void Hurobodame_v2_masque::Dialogue() {
    if (deja_parle) return;
    deja_parle = true;
    // `deja_parle` is already set, so a timeline that does not start still uses up her one talk.
    // The HUD is touched only once the talk has started.
    if (!talker.start(talker.timeline)) return;
    own_hud(false, false);
}

void Hurobodame_v2_masque::dialog_listener(const std::string& s) {
    if (s == "quit") {
        end_own_dialog(false);
    } else if (!Talker::take_puce(get_tree(), s)) {
        talker.take_letter(s);
    }
    talker.envoie_lettre();
}

MIR_REGISTER_SCRIPT(Zeruzudod_v2_masque, names::kMaskedRobotMan) {
    register_speed(c);
    register_talk(c, true);
    register_liberation(c);
    register_umbrella(c);
    // Exported together with the mask flag, so a scene can place him already out of breath or
    // without a mask.
    c.property("ne_respire_plus", &Zeruzudod_v2_masque::ne_respire_plus).exported();
    c.property("porte_un_masque", &Zeruzudod_v2_masque::porte_un_masque).exported();
    c.property("cado_masque", &Zeruzudod_v2_masque::cado_masque);
    c.method("Fin_Dialogue", &Zeruzudod_v2_masque::Fin_Dialogue);
    c.method("Attrape_Masque", &Zeruzudod_v2_masque::Attrape_Masque);
    c.method("Masque_attack", &Zeruzudod_v2_masque::Masque_attack);
    c.method("acide", &Zeruzudod_v2_masque::acide);
    c.method("_on_Timer_Respire_timeout", &Zeruzudod_v2_masque::_on_Timer_Respire_timeout);
    c.method("_on_VisibilityNotifier2D_screen_entered", &Zeruzudod_v2_masque::_on_VisibilityNotifier2D_screen_entered);
}

MIR_REGISTER_SCRIPT(Hurobodame_v2_masque, "Mob/Zeruzudod/Hurobodame_v2_masque") {
    register_speed(c);
    register_talk(c, true);
    register_liberation(c);
    register_umbrella(c);
    c.method("acide", &Hurobodame_v2_masque::acide);
}

}  // namespace mir::game
