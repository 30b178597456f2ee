/*
 * Drives a hero whose frame step stands still while the action flag is set. Each free frame reads
 * input, moves him and picks the walk or idle animation, then may set action and start a touch or
 * talk animation; electrocute() sets the flag from outside. The animation-finished handler clears
 * it, so the hero moves again only once ready() has connected that signal. Contacts of the touch
 * zone do not look at the flag: they take the key, open doors and remove him.
 */
#include "game/Player/Mirdolan_Prisonnier.h"

#include "engine/anim/animation_player.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/common/node_util.h"

namespace mir::game {

// Rebuilds the list from empty, so repeated calls add no duplicates; outside the tree it stays
// empty.
void Mirdolan_Prisonnier::read_zone_retour() {
    zone_retour.clear();
    if (get_tree())
        for (Node* z : get_tree()->get_nodes_in_group("zone_retour"))
            zone_retour.push_back(Value(static_cast<const Object*>(z)));
}

void Mirdolan_Prisonnier::restart(const std::string& anim) {
    if (auto* p = get_node_as<AnimationPlayer>("AnimationPlayer")) {
        p->stop(true);
        p->play(anim);
    }
}

void Mirdolan_Prisonnier::electrocute() {
    action = true;
    restart("electrocute");
}

// Searches a list read afresh, skipping members that are not Node2D; returns null when none is
// left. The strict comparison keeps the first of equals: at distances 120, 80 and 80 the second
// node wins.
Node* Mirdolan_Prisonnier::get_zone_retour_plus_proche() {
    read_zone_retour();
    print(" Player : charge retrouve la Zone Retour la plus proche");
    Node* best = nullptr;
    double best_d = 0;
    for (const Value& v : zone_retour) {
        auto* z = dynamic_cast<Node2D*>(v.as_object());
        if (!z) continue;
        double d = (z->get_global_position() - get_global_position()).length();
        if (!best || d < best_d) {
            best = z;
            best_d = d;
        }
    }
    return best;
}

void Mirdolan_Prisonnier::_on_Zone_touche_area_entered(Node* area) {
    if (!area) return;
    // Tested before the block below can set Porte_Clef. Opening a door does not use up the key.
    if (area->is_in_group("porte") && Porte_Clef && area->has_method("ouvre_porte")) area->call("ouvre_porte");
    if (area->is_in_group("clef")) {
        Porte_Clef = true;
        util::set_shown(this, "Clef", true);
        // The hero has the key by now, whatever the parent is; only the guard's loss and the sound
        // depend on it.
        Node* guard = area->get_parent();
        if (guard && guard->has_method("Perd_ses_clefs")) {
            guard->call("Perd_ses_clefs");
            util::play_sound(this, "SonPrendClef");
        }
    }
}

void Mirdolan_Prisonnier::_on_Zone_touche_body_entered(Node* body) {
    // The fugitive group is tested on the hero himself, the door group on the body. No key is
    // needed here.
    if (!body || !body->is_in_group("porte") || is_in_group("fugitif") || !body->has_method("ouvre_porte")) return;
    body->call("ouvre_porte");
    queue_free();
}

void Mirdolan_Prisonnier::_on_AnimationPlayer_animation_finished(const std::string& anim) {
    if (anim == "touche" || anim == "parle") {
        action = false;
    } else if (anim == "electrocute") {
        action = false;
        if (Global* g = Global::of(this)) g->remove_coin();
    }
}

void Mirdolan_Prisonnier::ready() {
    read_zone_retour();
    util::set_shown(this, "Clef", Porte_Clef);
    if (Node* z = get_node_or_null("Zone_touche")) {
        z->connect("area_entered", Callable(this, "_on_Zone_touche_area_entered"));
        z->connect("body_entered", Callable(this, "_on_Zone_touche_body_entered"));
    }
    if (Node* p = get_node_or_null("AnimationPlayer"))
        p->connect("animation_finished", Callable(this, "_on_AnimationPlayer_animation_finished"));
}

void Mirdolan_Prisonnier::physics_process(double dt) {
    if (action || !get_tree()) return;
    Input& in = Input::of(*get_tree());
    // Added before the move, so he is pressed onto the floor and it is detected. In the air the
    // same amount comes again after the move: with dt 0.02 and gravity 200, 4 + 4 = 8 px/s a
    // frame.
    velocity.y += gravity * dt;
    velocity.x = 0;
    auto* body = get_node_as<Sprite>("Mirdolan");
    auto* clef = get_node_as<Sprite>("Clef");
    if (in.is_action_pressed("right")) {
        velocity.x = speed;
        if (body) body->flip_h = false;
        if (clef) clef->flip_h = false;
    } else if (in.is_action_pressed("left")) {
        velocity.x = -speed;
        if (body) body->flip_h = true;
        if (clef) clef->flip_h = true;
    }
    velocity = move_and_slide(velocity, {0, -1});
    if (is_on_floor()) {
        // The velocity tested is what the slide left over, so pushing straight into a wall shows
        // idle.
        util::play_animation(this, "AnimationPlayer", velocity.x != 0 ? "marche" : "idle");
    } else {
        velocity.y += gravity * dt;
    }
    // Comes last, so the restart replaces the walk or idle animation chosen above. With no Global
    // the item is empty and nothing starts.
    if (in.is_action_just_pressed("action")) {
        Global* g = Global::of(this);
        const std::string item = g ? g->selected_item : "";
        if (item == "Main") {
            action = true;
            print("prisonnier touche");
            restart("touche");
            if (Porte_Clef) util::play_sound(this, "SonClef");
        } else if (item == "Bouche") {
            action = true;
            print("prisonnier parle");
            restart("parle");
        }
    }
}

MIR_REGISTER_SCRIPT(Mirdolan_Prisonnier, "Player/Mirdolan_Prisonnier") {
    c.property("speed", &Mirdolan_Prisonnier::speed).exported();
    c.property("gravity", &Mirdolan_Prisonnier::gravity).exported();
    c.property("velocity", &Mirdolan_Prisonnier::velocity);
    c.property("action", &Mirdolan_Prisonnier::action);
    c.property("Porte_Clef", &Mirdolan_Prisonnier::Porte_Clef);
    c.property("mort", &Mirdolan_Prisonnier::mort);
    c.method("electrocute", &Mirdolan_Prisonnier::electrocute);
    c.method("get_zone_retour_plus_proche", &Mirdolan_Prisonnier::get_zone_retour_plus_proche);
    c.method("is_player", &Mirdolan_Prisonnier::is_player);
    c.method("_on_Zone_touche_area_entered", &Mirdolan_Prisonnier::_on_Zone_touche_area_entered);
    c.method("_on_Zone_touche_body_entered", &Mirdolan_Prisonnier::_on_Zone_touche_body_entered);
    c.method("_on_AnimationPlayer_animation_finished", &Mirdolan_Prisonnier::_on_AnimationPlayer_animation_finished);
}

}  // namespace mir::game
