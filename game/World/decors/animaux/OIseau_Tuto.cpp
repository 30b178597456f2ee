/*
 * Ties the bird to the level's speech label as well as to text_box. Leaving the inner zone closes
 * the label but keeps the text, which the animation's end or the outer zone clears.
 */
#include "game/World/decors/animaux/OIseau_Tuto.h"

#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/common/node_util.h"

namespace mir::game {

void OIseau_Tuto::ready() {
    OIseau_Pancarte::ready();
    util::connect_method(this, "zonepancarte2", "body_exited", "_on_zonepancarte2_body_exited");
}

void OIseau_Tuto::call_label(const char* method) {
    Node* level = get_tree() ? get_tree()->current_scene() : nullptr;
    // The label is looked up from the current scene, since it belongs to the level and not to the
    // bird.
    if (level) util::call_if_has(level->get_node_or_null("UI/Label"), method);
}

void OIseau_Tuto::greet() {
    if (!is_visible_in_tree()) return;
    play("coucou");
    util::play_sound(this, "Son");
    // The text is stored first, so it is already there when the label opens.
    show_text();
    call_label("Ouvre_le_texte");
}

void OIseau_Tuto::farewell() {
    if (!is_visible_in_tree()) return;
    play("idle");
    util::play_sound(this, "Son");
    call_label("Arrete_le_texte");
}

void OIseau_Tuto::animation_ended() {
    play("idle");
    clear_own_text();
}

void OIseau_Tuto::_on_zonepancarte2_body_exited(Node* body) {
    if (!is_hero(body)) return;
    // Empties the box whoever wrote it, unlike clear_own_text().
    if (Global* g = Global::of(this)) g->text_box.clear();
    call_label("Arrete_le_texte");
}

MIR_REGISTER_SCRIPT(OIseau_Tuto, "World/decors/animaux/OIseau_Tuto") {
    c.property("text", &OIseau_Tuto::text).exported();
    c.property("text_eng", &OIseau_Tuto::text_eng).exported();
    c.method("_on_zonepancarte2_body_exited", &OIseau_Tuto::_on_zonepancarte2_body_exited);
}

}  // namespace mir::game
