/*
 * Polls the hero's tools and the action "select" on each physics tick and keeps the selector's
 * state in three flags. A press opens the selector and clears both choices. Choosing an icon
 * records the choice, calls that tool's panel and hides the selector, but leaves `menu_ouvert`
 * true. The next press therefore goes to the chosen panel again and ends the cycle, so the one
 * after it opens the selector anew.
 */
#include "game/UI/MenuSelect/MenuSelect.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/common/node_util.h"

namespace mir::game {

void MenuSelect::play(const std::string& anim) { util::play_animation(this, "AnimationPlayer", anim); }

void MenuSelect::call_parent_panel() {
    Node* p = get_parent();
    if (p && p->has_method("Menu_Selection")) p->call("Menu_Selection");
    else print("MenuSelect : pas de panneau radio-cassette (Menu_Selection)");
}

void MenuSelect::call_notebooks() {
    bool any = false;
    if (get_tree())
        for (Node* n : get_tree()->get_nodes_in_group("menu_select"))
            if (n->has_method("_on_TouchScreenButton_pressed")) {
                n->call("_on_TouchScreenButton_pressed");
                any = true;
            }
    if (!any) print("MenuSelect : pas de cahier (menu_select)");
}

void MenuSelect::_on_Radiocassette_pressed() {
    // The two choices exclude each other until the next opening clears them, because
    // physics_process() acts on a choice only when the other flag is false.
    if (Crayon_selection) return;
    k7_selection = true;
    call_parent_panel();
    play("ferme");
    util::focus(this, "rien");
    hide();
}

void MenuSelect::_on_Crayon_pressed() {
    if (k7_selection) return;
    Crayon_selection = true;
    call_notebooks();
    play("ferme");
    util::focus(this, "rien");
    hide();
}

void MenuSelect::ready() {
    if (Node* b = get_node_or_null("Radiocassette")) b->connect("pressed", Callable(this, "_on_Radiocassette_pressed"));
    if (Node* b = get_node_or_null("Crayon")) b->connect("pressed", Callable(this, "_on_Crayon_pressed"));
}

void MenuSelect::physics_process(double) {
    Global* g = Global::of(this);
    if (!g || !get_tree()) return;
    const bool k7 = g->has_radiocassette, crayon = g->has_crayon;
    util::set_shown(this, "Radiocassette", k7);
    util::set_shown(this, "Crayon", crayon);
    // With neither tool owned the press is ignored, even if the selector is open.
    if (!(k7 || crayon) || !Input::of(*get_tree()).is_action_just_pressed("select")) return;
    if (!menu_ouvert) {
        show();
        play("ouvre");
        menu_ouvert = true;
        // The pencil gets the focus when both tools are owned.
        util::focus(this, crayon ? "Crayon" : "Radiocassette");
        k7_selection = Crayon_selection = false;
    } else if (k7_selection && !Crayon_selection) {
        call_parent_panel();
        menu_ouvert = false;
    } else if (Crayon_selection && !k7_selection) {
        call_notebooks();
        menu_ouvert = false;
    } else {
        // Reached when nothing was chosen: the press just closes the selector.
        play("ferme");
        menu_ouvert = false;
        util::focus(this, "rien");
    }
}

MIR_REGISTER_SCRIPT(MenuSelect, "UI/MenuSelect/MenuSelect") {
    c.property("menu_ouvert", &MenuSelect::menu_ouvert);
    c.property("k7_selection", &MenuSelect::k7_selection);
    c.property("Crayon_selection", &MenuSelect::Crayon_selection);
    c.method("_on_Radiocassette_pressed", &MenuSelect::_on_Radiocassette_pressed);
    c.method("_on_Crayon_pressed", &MenuSelect::_on_Crayon_pressed);
}

}  // namespace mir::game
