/*
 * Opens and closes the drawing notebook in two stages. A press on the touch button flips `ouvert`
 * and starts an animation; only when that animation ends are the sheets, the hero and the pad
 * told. `physics_process()` and `TimerTouch` decide when the button shows. The sheets, hero and
 * pad are held as `NodeRef`s that may be empty, so each use tests them first.
 */
#include "game/Objects/CahierDessin/Dessin_menu.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/os/os.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Global/Global.h"
#include "game/Objects/CahierDessin/cell_file.h"
#include "game/common/node_util.h"
#include "game/common/names.h"

namespace mir::game {

void Dessin_menu::ready() {
    collect_sheets();
    // The end of "bloque" is handled below like a closing: it sends `ferme` to the sheets, but
    // leaves the hero's mode alone.
    util::play_animation(this, "AnimationPlayer", "bloque");
    util::set_shown(this, "TouchScreenButton", false);
    os_name = OS::get().get_name();
    if (Node* b = get_node_or_null("TouchScreenButton"))
        b->connect("pressed", Callable(this, "_on_TouchScreenButton_pressed"));
    if (Node* a = get_node_or_null("AnimationPlayer"))
        a->connect("animation_finished", Callable(this, "_on_AnimationPlayer_animation_finished"));
    if (Node* t = get_node_or_null("TimerTouch")) t->connect("timeout", Callable(this, "_on_TimerTouch_timeout"));
    if (Node* t = get_node_or_null("TimerCheckPlayer"))
        t->connect("timeout", Callable(this, "_on_TimerCheckPlayer_timeout"));
}

void Dessin_menu::collect_sheets() {
    // Clearing first lets this run again at each opening, which picks up sheets that joined the
    // group since `ready()`.
    sheets_.clear();
    if (get_tree())
        for (Node* n : get_tree()->get_nodes_in_group(names::kSheets)) sheets_.emplace_back(n);
}

// A sheet without the method is reported and passed over, so the others still get the call.
void Dessin_menu::each_sheet(const char* method, const char* missing_line) {
    for (const NodeRef& r : sheets_) {
        Node* s = r.get();
        if (!s) continue;
        if (s->has_method(method)) s->call(method);
        else print(missing_line, s->get_name());
    }
}

void Dessin_menu::physics_process(double) {
    const Global* g = Global::of(this);
    // Until `check_crayon()` is true, neither the hiding nor the timer below runs.
    if (!g || !g->check_crayon() || !get_tree()) return;
    Input& in = Input::of(*get_tree());
    bool held = false;
    for (const char* a : {"left", "right", "action", "up", "jump", "down"}) held = held || in.is_action_pressed(a);
    auto* t = get_node_as<Timer>("TimerTouch");
    // Holding any of the six actions hides the button. Once none is held, the timer is started
    // only if stopped; starting it on each step would keep its time-out from coming.
    if (held) util::set_shown(this, "TouchScreenButton", false);
    else if (t && t->is_stopped()) t->start();
}

void Dessin_menu::_on_TimerTouch_timeout() {
    // On other systems the time-out shows nothing, so the button stays hidden as `ready()` left
    // it.
    if (os_name == "Android" || os_name == "iOS") util::set_shown(this, "TouchScreenButton", true);
}

void Dessin_menu::_on_TouchScreenButton_pressed() {
    Global* g = Global::of(this);
    if (!ouvert) {
        util::play_animation(this, "AnimationPlayer", "ouvre");
        // The flag changes at the press, not at the end of the animation, so a second press during
        // the opening already asks for the closing.
        ouvert = true;
        if (g) g->hide_ui_elements();
    } else {
        util::play_animation(this, "AnimationPlayer", "ferme");
        ouvert = false;
        if (g) g->show_ui_elements();
    }
}

// Looks only at the group's first member and returns null if that one is being deleted or is
// outside the tree, even if a later member would do. `retry` starts `TimerCheckPlayer`, whose
// time-out looks for the hero again.
Node* Dessin_menu::find_first(const char* group, bool retry) {
    Node* n = get_tree() ? get_tree()->get_first_node_in_group(group) : nullptr;
    if (n && !n->is_queued_for_deletion() && n->is_inside_tree()) return n;
    print("Cahier : aucun membre utilisable du groupe ", group);
    if (retry)
        if (auto* t = get_node_as<Timer>("TimerCheckPlayer")) t->start();
    return nullptr;
}

void Dessin_menu::_on_TimerCheckPlayer_timeout() {
    // Searches only while the reference is empty, and passes false so that a failed search does
    // not start the timer again from here.
    if (!player_reference) player_reference = NodeRef(find_first(names::kPlayer, false));
}

// Switches the radio-cassette mode on the hero and then on the pad. With no hero referenced it
// only searches again and returns: neither verb is called in that pass, even if the search
// succeeds.
void Dessin_menu::hero_mode(bool on) {
    Node* hero = player_reference.get();
    if (!hero) {
        player_reference = NodeRef(find_first(names::kPlayer, true));
        if (on) Manette_activation = NodeRef(find_first("manette_action", false));
        return;
    }
    const char* verb = on ? "Mode_Radio_Cassettte_ON" : "Mode_Radio_Cassettte_OFF";
    if (hero->has_method(verb)) hero->call(verb);
    // Searches for the pad only if none is held, so an earlier find is kept.
    if (!Manette_activation) Manette_activation = NodeRef(find_first("manette_action", false));
    const char* pad_verb = on ? "Radio_Cassette_ON" : "Radio_Cassette_OFF";
    if (Node* pad = Manette_activation.get(); pad && pad->has_method(pad_verb)) pad->call(pad_verb);
}

void Dessin_menu::_on_AnimationPlayer_animation_finished(const std::string& anim) {
    if (anim == "bloque") {
        each_sheet("ferme", "Le nœud ne contient pas la fonction ferme :");
    } else if (anim == "ouvre") {
        // Each opening replaces both references, so a hero or pad from an earlier opening is not
        // reused.
        player_reference = NodeRef(find_first(names::kPlayer, true));
        Manette_activation = NodeRef(find_first("manette_action", false));
        collect_sheets();
        for (const NodeRef& r : sheets_) {
            Node* s = r.get();
            if (!s) continue;
            // `check_mode` must run before `ouvre`, so a sheet that lacks it is not opened at all.
            if (!s->has_method("check_mode")) {
                print("Le nœud ne contient pas la fonction check_mode :", s->get_name());
                continue;
            }
            s->call("check_mode");
            s->call("ouvre");
        }
        hero_mode(true);
    } else if (anim == "ferme") {
        // Uses the list gathered at the opening; a sheet gone since then is an empty reference,
        // which `each_sheet()` skips.
        each_sheet("ferme", "Le nœud ne contient pas la fonction ferme :");
        hero_mode(false);
    }
}

MIR_REGISTER_SCRIPT(Dessin_menu, "Objects/CahierDessin/Dessin_menu") {
    c.property("ouvert", &Dessin_menu::ouvert);
    c.method("_on_TouchScreenButton_pressed", &Dessin_menu::_on_TouchScreenButton_pressed);
    c.method("_on_AnimationPlayer_animation_finished", &Dessin_menu::_on_AnimationPlayer_animation_finished);
    c.method("_on_TimerTouch_timeout", &Dessin_menu::_on_TimerTouch_timeout);
    c.method("_on_TimerCheckPlayer_timeout", &Dessin_menu::_on_TimerCheckPlayer_timeout);
}

}  // namespace mir::game
