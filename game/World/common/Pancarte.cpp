/*
 * Turns the hero's presence and the "up" key into a dialog. The two body signals keep
 * `hero_inside` and the bubble in step, `physics_process` reads that flag and calls `Dialogue`,
 * and `dialog_listener` then takes the timeline's messages until "quit" ends it.
 */
#include "game/World/common/Pancarte.h"

#include "engine/input/input.h"
#include "engine/scene/scene_tree.h"
#include "game/common/hud.h"

namespace mir::game {

bool Pancarte::active() const { return is_visible_in_tree() && !talker.dialog_start.empty(); }

void Pancarte::Dialogue() {
    // The running timeline pauses the game, so the pause test also keeps a second call from
    // restarting a dialog that is already open.
    if (!active() || (get_tree() && get_tree()->is_paused())) return;
    // `enter_tree` has already chosen once; choosing again makes the timeline follow the state at
    // the moment of reading.
    talker.choose_timeline();
    talker.dialogue();
}

void Pancarte::dialog_listener(const std::string& s) {
    if (s == "quit") {
        Fin_Dialogue();
        // The hero may still stand in the area when the dialog ends, so the bubble comes back
        // according to the flag.
        hud::set_node_visible(get_node_or_null("Bulle"), hero_inside);
    } else {
        Talker::take_puce(get_tree(), s);
        talker.take_letter(s);
    }
    talker.envoie_lettre();
}

void Pancarte::_on_body_entered(Node* body) {
    if (!body || !body->is_in_group("player")) return;
    hero_inside = true;
    hud::set_node_visible(get_node_or_null("Bulle"), active());
}

void Pancarte::_on_body_exited(Node* body) {
    if (!body || !body->is_in_group("player")) return;
    hero_inside = false;
    hud::set_node_visible(get_node_or_null("Bulle"), false);
}

void Pancarte::ready() {
    connect("body_entered", Callable(this, "_on_body_entered"));
    connect("body_exited", Callable(this, "_on_body_exited"));
    hud::set_node_visible(get_node_or_null("Bulle"), false);
}

void Pancarte::physics_process(double) {
    if (!hero_inside || !get_tree()) return;
    if (Input::of(*get_tree()).is_action_just_pressed("up")) Dialogue();
}

MIR_REGISTER_SCRIPT(Pancarte, "World/common/Pancarte") {
    register_talker_properties(c);
    c.property("hero_inside", &Pancarte::hero_inside);
    c.method("Dialogue", &Pancarte::Dialogue);
    c.method("Fin_Dialogue", &Pancarte::Fin_Dialogue);
    c.method("dialog_listener", &Pancarte::dialog_listener);
    c.method("_on_body_entered", &Pancarte::_on_body_entered);
    c.method("_on_body_exited", &Pancarte::_on_body_exited);
}

}  // namespace mir::game
