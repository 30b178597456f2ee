/*
 * Holds two talking characters, one who can cry until he is given a flower and one whose dialogue
 * depends on the number of freed friends. Strings from the dialogue set flags or hand out the
 * pencil, and for the first character those flags then decide which animation plays when the talk
 * ends or a body comes or goes. `fini_de_causer` closes both conversations for good, as nothing
 * here resets it. The helpers at the top serve both.
 */
#include "game/Mob/Medorodor.h"

#include "engine/dialog/dialog_system.h"
#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/Mob/talk_character.h"
#include "game/common/node_util.h"

namespace mir::game {

// Pencil and notebook are switched together, one on and the other off. The drawing sheets are told
// through their group, which works without a Global as long as the giver is in the tree.
void give_pencil(Node& giver) {
    if (Global* g = Global::of(&giver)) {
        g->set_crayon(true);
        g->set_cahier(false);
    }
    if (SceneTree* tree = giver.get_tree())
        for (const NodeRef& sheet : util::group_members(tree, "cahier_dessin"))
            util::call_if_has(sheet.get(), "mode_qr_code");
}

namespace {

// The ending both forms share: the game goes on, the idle timeline, the HUD back.
void quit_to_idle(Node& owner) {
    if (SceneTree* tree = owner.get_tree()) tree->set_pause(false);
    talk::to_idle(owner.get_tree());
    if (Global* g = Global::of(&owner)) g->show_ui_elements();
}

}  // namespace

// ---- Medorodor ------------------------------------------------------------------------------

void Medorodor::ready() {
    talker.choose_timeline();
    util::connect_method(this, "AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
    util::connect_method(this, "ZonePresence", "body_entered", "_on_ZonePresence_body_entered");
    util::connect_method(this, "ZonePresence", "body_exited", "_on_ZonePresence_body_exited");
    util::connect_method(this, "Son_pleure", "finished", "_on_Son_pleure_finished");
    util::connect_method(this, "DialogArea", "body_exited", "_on_DialogArea_body_exited");
    play("renifle");
}

void Medorodor::play(const std::string& anim) { util::play_animation(this, "AnimationPlayer", anim); }

// Starts picture and sound together; the sound then repeats through _on_Son_pleure_finished() for
// as long as `medorodor_pleure` is set.
void Medorodor::cry() {
    play("pleure");
    util::play_sound(this, "Son_pleure");
}

void Medorodor::_on_AnimationPlayer_animation_finished(const std::string& anim) {
    // "se_cache" and "decache" are passages that lead into a lasting pose, and each pose starts
    // itself again when it ends.
    if (anim == "se_cache" || anim == "deguise") {
        play("deguise");
    } else if (anim == "decache" || anim == "renifle") {
        play("renifle");
    } else if (anim == "renifle_dahlia") {
        play("renifle_dahlia");
        // The first complete "renifle_dahlia" opens the dialogue by itself. The flag goes up
        // before the call, so later rounds of the animation do not open it again.
        if (!dialogucado) {
            dialogucado = true;
            Dialogue();
        }
    }
}

// Crying comes before the gift, and the gift before `alone`, the animation used when neither flag
// is set. The test is for null alone, so a body other than the hero also counts.
void Medorodor::presence(Node* body, const char* alone) {
    if (!body) return;
    if (medorodor_pleure) cry();
    else if (cado) play("renifle_dahlia");
    else play(alone);
}

void Medorodor::_on_Son_pleure_finished() {
    if (medorodor_pleure) util::play_sound(this, "Son_pleure");
}

void Medorodor::Dialogue() {
    if (!fini_de_causer) talker.dialogue();
}

// The talk may have changed the flags, so the animation is chosen after it has been closed. With
// neither flag set, the current one goes on.
void Medorodor::Fin_Dialogue() {
    talker.fin_dialogue();
    if (medorodor_pleure) cry();
    else if (cado) play("renifle_dahlia");
}

void Medorodor::dialog_listener(const std::string& s) {
    // "pleure" merely sets its flag; the crying is first seen and heard when Fin_Dialogue() or
    // presence() runs. Strings that match none of these words are offered to the chips and then to
    // the letters.
    if (s == "finito_dialogue") fini_de_causer = true;
    else if (s == "quit") Fin_Dialogue();
    else if (s == "crayon") give_pencil(*this);
    else if (s == "pleure") medorodor_pleure = true;
    else if (!Talker::take_puce(get_tree(), s)) talker.take_letter(s);
    // Follows every string, whichever branch took it.
    talker.envoie_lettre();
}

void Medorodor::quit() {
    if (SceneTree* tree = get_tree()) tree->set_pause(false);
    show_ui_elements();
}

void Medorodor::hide_ui_elements() {
    if (Global* g = Global::of(this)) g->hide_ui_elements();
}

void Medorodor::show_ui_elements() { quit_to_idle(*this); }

// Works once, since `cado` blocks a second call. The crying flag is cleared before the sound
// stops, so that its "finished" handler cannot restart it. The end of the animation started here
// then leads to the dialogue, which is why the dialogue variable is set straight away.
void Medorodor::cueille() {
    if (cado) return;
    medorodor_pleure = false;
    util::stop_sound(this, "Son_pleure");
    play("renifle_dahlia");
    if (SceneTree* tree = get_tree()) tree->service<DialogSystem>().set_variable("Medorodor/Cado", 1);
    cado = true;
}

void Medorodor::_on_DialogArea_body_exited(Node* body) {
    if (talk::is_player(body)) Talker::end_to_idle(get_tree());
}

// ---- Medorodor content ----------------------------------------------------------------------

void Medorodor_Content::ready() {
    const Global* g = Global::of(this);
    // Without a Global the count is 0. It goes to the dialogue system before choose_timeline(), so
    // that a choice made from it would see the current number.
    amis_libres = g ? g->get_total_amis() : 0;
    if (SceneTree* tree = get_tree()) tree->service<DialogSystem>().set_variable("Amis_Libres", amis_libres);
    talker.choose_timeline();
    util::connect_method(this, "AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
    util::connect_method(this, "ZoneDialogue", "body_entered", "_on_ZoneDialogue_body_entered");
    util::connect_method(this, "ZoneDialogue", "body_exited", "_on_ZoneDialogue_body_exited");
    talk::show_bubble(this, false);
    util::play_animation(this, "AnimationPlayer", "idle");
}

// One result in six, a remainder of 2, plays "renifle_dahlia"; the other five play "idle".
void Medorodor_Content::randomizator() {
    util::play_animation(this, "AnimationPlayer", rng_.randi() % 6 == 2 ? "renifle_dahlia" : "idle");
}

void Medorodor_Content::Dialogue() {
    if (!fini_de_causer) talker.dialogue();
}

// Letters are not handled in this form: a string that is neither a known word nor a chip has no
// effect.
void Medorodor_Content::dialog_listener(const std::string& s) {
    if (s == "finito_dialogue") fini_de_causer = true;
    else if (s == "quit") Fin_Dialogue();
    else if (s == "crayon") give_pencil(*this);
    else Talker::take_puce(get_tree(), s);
}

void Medorodor_Content::quit() { quit_to_idle(*this); }

void Medorodor_Content::_on_ZoneDialogue_body_entered(Node* body) {
    // No bubble is offered once the talk is finished, because Dialogue() would do nothing.
    if (talk::is_player(body) && !fini_de_causer) talk::show_bubble(this, true);
}

void Medorodor_Content::_on_ZoneDialogue_body_exited(Node* body) {
    // Hiding does not depend on `fini_de_causer`, so a bubble shown before the talk finished still
    // goes away.
    if (!talk::is_player(body)) return;
    talk::show_bubble(this, false);
    talk::to_idle(get_tree());
}

MIR_REGISTER_SCRIPT(Medorodor, "Mob/Medorodor") {
    register_talker_properties(c);
    c.property("medorodor_pleure", &Medorodor::medorodor_pleure);
    c.property("fini_de_causer", &Medorodor::fini_de_causer);
    c.property("cado", &Medorodor::cado);
    c.method("Dialogue", &Medorodor::Dialogue);
    c.method("Fin_Dialogue", &Medorodor::Fin_Dialogue);
    c.method("dialog_listener", &Medorodor::dialog_listener);
    c.method("envoie_lettre", &Medorodor::envoie_lettre);
    c.method("quit", &Medorodor::quit);
    c.method("cueille", &Medorodor::cueille);
    c.method("hide_ui_elements", &Medorodor::hide_ui_elements);
    c.method("show_ui_elements", &Medorodor::show_ui_elements);
    c.method("_on_AnimationPlayer_animation_finished", &Medorodor::_on_AnimationPlayer_animation_finished);
    c.method("_on_ZonePresence_body_entered", &Medorodor::_on_ZonePresence_body_entered);
    c.method("_on_ZonePresence_body_exited", &Medorodor::_on_ZonePresence_body_exited);
    c.method("_on_Son_pleure_finished", &Medorodor::_on_Son_pleure_finished);
    c.method("_on_DialogArea_body_exited", &Medorodor::_on_DialogArea_body_exited);
}

// ready() connects signals by these names, so a handler renamed here has to be renamed there as
// well.
MIR_REGISTER_SCRIPT(Medorodor_Content, "Mob/Medorodor_Content") {
    register_talker_properties(c);
    c.property("fini_de_causer", &Medorodor_Content::fini_de_causer);
    c.property("amis_libres", &Medorodor_Content::amis_libres);
    c.method("Dialogue", &Medorodor_Content::Dialogue);
    c.method("Fin_Dialogue", &Medorodor_Content::Fin_Dialogue);
    c.method("dialog_listener", &Medorodor_Content::dialog_listener);
    c.method("quit", &Medorodor_Content::quit);
    c.method("randomizator", &Medorodor_Content::randomizator);
    c.method("_on_AnimationPlayer_animation_finished", &Medorodor_Content::_on_AnimationPlayer_animation_finished);
    c.method("_on_ZoneDialogue_body_entered", &Medorodor_Content::_on_ZoneDialogue_body_entered);
    c.method("_on_ZoneDialogue_body_exited", &Medorodor_Content::_on_ZoneDialogue_body_exited);
}

}  // namespace mir::game
