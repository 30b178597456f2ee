/*
 * Routes the signals of a signpost's zone and animation to the virtual greet(), farewell() and
 * animation_ended(), so a derived bird changes the reaction without connecting them again. The
 * text helpers write the run state's text_box, one slot that other signs use too.
 */
#include "game/World/decors/animaux/OIseau_Pancarte.h"

#include "engine/render/text.h"
#include "game/Global/Global.h"
#include "game/common/node_util.h"

namespace mir::game {

void OIseau_Pancarte::enter_tree() {
    Node2D::enter_tree();
    // Overwrites text with the chosen language, so what show_text() writes and what
    // clear_own_text() compares are the same string.
    text = text_for_locale(text, text_eng);
}

void OIseau_Pancarte::ready() {
    util::connect_method(this, "zonepancarte", "body_entered", "_on_zonepancarte_body_entered");
    util::connect_method(this, "zonepancarte", "body_exited", "_on_zonepancarte_body_exited");
    util::connect_method(this, "AnimatedSprite", "animation_finished", "_on_AnimatedSprite_animation_finished");
    play("idle");
}

void OIseau_Pancarte::play(const char* name) { util::play_animation(this, "AnimatedSprite", name); }

void OIseau_Pancarte::show_text() {
    if (Global* g = Global::of(this)) g->text_box = text;
}

void OIseau_Pancarte::clear_own_text() {
    // Ownership is judged by comparing the strings, not by recording who wrote last.
    if (Global* g = Global::of(this); g && g->text_box == text) g->text_box.clear();
}

void OIseau_Pancarte::_on_zonepancarte_body_entered(Node* body) {
    if (is_hero(body)) greet();
}

void OIseau_Pancarte::_on_zonepancarte_body_exited(Node* body) {
    if (is_hero(body)) farewell();
}

void OIseau_Pancarte::_on_AnimatedSprite_animation_finished() { animation_ended(); }

// Handlers are connected by name in ready(), so renaming one means changing both places.
MIR_REGISTER_SCRIPT(OIseau_Pancarte, "World/decors/animaux/OIseau_Pancarte") {
    c.method("_on_zonepancarte_body_entered", &OIseau_Pancarte::_on_zonepancarte_body_entered);
    c.method("_on_zonepancarte_body_exited", &OIseau_Pancarte::_on_zonepancarte_body_exited);
    c.method("_on_AnimatedSprite_animation_finished", &OIseau_Pancarte::_on_AnimatedSprite_animation_finished);
}

}  // namespace mir::game
