/*
 * Turns zone signals, the "up" action and strings sent by the dialog into dialog, save and load
 * actions. ready() wires the child nodes to the handlers, which keep hero_in_zone and the speech
 * bubble in step with the hero; physics_process() reads that flag to decide whether "up" may open
 * a dialog. While a dialog runs, process() keeps its clock current, and dialog_listener() acts on
 * the strings it receives, leaving those it does not recognise to talker.
 */
#include "game/Objects/Save/Mr_Sauvage.h"

#include "engine/anim/animated_sprite.h"
#include "engine/core/log.h"
#include "engine/dialog/dialog_system.h"
#include "engine/input/input.h"
#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/common/hud.h"

namespace mir::game {

namespace {
bool is_player(const Node* body) { return body && body->is_in_group("player"); }
}  // namespace

void Mr_Sauvage::ready() {
    // A missing child is skipped, so a scene without one of these zones still works. The handler
    // is found by name, so the strings below must match the names registered at the end of the
    // file.
    auto hook = [this](const char* child, const char* signal, const char* method) {
        if (Node* n = get_node_or_null(child)) n->connect(signal, Callable(this, method));
    };
    hook("ZoneDialogue", "body_entered", "_on_ZoneDialogue_body_entered");
    hook("ZoneDialogue", "body_exited", "_on_ZoneDialogue_body_exited");
    hook("DialogArea", "body_exited", "_on_DialogArea_body_exited");
    hook("ZoneCorps", "body_entered", "_on_ZoneCorps_body_entered");
    hook("ZoneCorps", "body_exited", "_on_ZoneCorps_body_exited");
    hook("AnimatedSprite", "animation_finished", "_on_AnimatedSprite_animation_finished");
}

void Mr_Sauvage::Dialogue() {
    talker.dialogue();
    // The timeline's first line may already show the time.
    if (Talker::dialog_running(get_tree())) Talker::write_clock(get_tree());
}

// Rewrites the clock every frame of a running dialog, so the time shown moves on while the dialog
// stays open.
void Mr_Sauvage::process(double) {
    if (Talker::dialog_running(get_tree())) Talker::write_clock(get_tree());
}

void Mr_Sauvage::physics_process(double) {
    SceneTree* tree = get_tree();
    // This node keeps running during a pause, so the pause has to be tested here. The dialog test
    // stops a second "up" from calling Dialogue() again over a running one.
    if (!hero_in_zone || !tree || tree->is_paused() || Talker::dialog_running(tree)) return;
    if (Input::of(*tree).is_action_just_pressed("up")) Dialogue();
}

void Mr_Sauvage::play(const std::string& animation) {
    if (auto* sprite = get_node_as<AnimatedSprite>("AnimatedSprite")) sprite->play(animation);
}

// Commands are matched first and any other string goes to the talker as a letter. Whichever branch
// ran, "quit" included, envoie_lettre() follows.
void Mr_Sauvage::dialog_listener(const std::string& s) {
    if (s == "quit") {
        Fin_Dialogue();
    } else if (s == "save") {
        play("charge");
        if (Global* g = Global::of(this)) {
            // The result may arrive after this node has gone, so the callback holds a NodeRef and
            // shows the failure only if it still resolves. A successful save shows nothing here.
            NodeRef self(this);
            g->Save([g, self](bool saved) {
                if (Node* me = self.get(); me && !saved) g->show_save_failure(me);
            });
        }
    } else if (s == "load") {
        if (Global* g = Global::of(this)) g->Load();
    } else {
        talker.take_letter(s);
    }
    talker.envoie_lettre();
}

void Mr_Sauvage::_on_ZoneDialogue_body_entered(Node* body) {
    if (!is_player(body) || !get_tree()) return;
    hero_in_zone = true;
    get_tree()->service<DialogSystem>().set_variable("Mecanique/DialogueEnCours", "0");
    hud::set_node_visible(get_node_or_null("ZoneDialogue/Bulle"), true);
}

void Mr_Sauvage::_on_ZoneDialogue_body_exited(Node* body) {
    if (!is_player(body)) return;
    hero_in_zone = false;
    hud::set_node_visible(get_node_or_null("ZoneDialogue/Bulle"), false);
}

void Mr_Sauvage::_on_DialogArea_body_exited(Node* body) {
    if (is_player(body)) Talker::end_to_idle(get_tree());
}

void Mr_Sauvage::_on_ZoneCorps_body_entered(Node* body) {
    if (is_player(body)) print("touche Mr Sauvage");
}

void Mr_Sauvage::_on_ZoneCorps_body_exited(Node* body) {
    if (is_player(body)) play("leture");
}

// A finished "charge" falls back to "leture", and a finished "leture" starts again.
void Mr_Sauvage::_on_AnimatedSprite_animation_finished() { play("leture"); }

MIR_REGISTER_SCRIPT(Mr_Sauvage, "Objects/Save/Mr_Sauvage") {
    register_talker_properties(c);
    c.property("hero_in_zone", &Mr_Sauvage::hero_in_zone);
    c.method("Dialogue", &Mr_Sauvage::Dialogue);
    c.method("Fin_Dialogue", &Mr_Sauvage::Fin_Dialogue);
    c.method("dialog_listener", &Mr_Sauvage::dialog_listener);
    c.method("envoie_lettre", &Mr_Sauvage::envoie_lettre);
    c.method("_on_ZoneDialogue_body_entered", &Mr_Sauvage::_on_ZoneDialogue_body_entered);
    c.method("_on_ZoneDialogue_body_exited", &Mr_Sauvage::_on_ZoneDialogue_body_exited);
    c.method("_on_DialogArea_body_exited", &Mr_Sauvage::_on_DialogArea_body_exited);
    c.method("_on_ZoneCorps_body_entered", &Mr_Sauvage::_on_ZoneCorps_body_entered);
    c.method("_on_ZoneCorps_body_exited", &Mr_Sauvage::_on_ZoneCorps_body_exited);
    c.method("_on_AnimatedSprite_animation_finished", &Mr_Sauvage::_on_AnimatedSprite_animation_finished);
}

}  // namespace mir::game
