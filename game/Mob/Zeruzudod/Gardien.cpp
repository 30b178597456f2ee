/*
 * Builds a guard on the shared robot walker whose pace, picture and attack are tied together.
 * Behaviour draws set the speed of the animation player, and pace() reads that speed back to scale
 * the walk, so picture and movement change together. An escaped prisoner entering the taser zone
 * raises `attaque`, which makes behaviour draws return at once until a prisoner leaves, an
 * animation ends or the guard no longer holds still. The ball beside him is more than decoration:
 * its position tells the attack which side he faces.
 */
#include "game/Mob/Zeruzudod/Gardien.h"

#include "engine/anim/animation_player.h"
#include "engine/render/sprite.h"
#include "game/common/hud.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {

WalkerKind guard() {
    WalkerKind k;
    k.controlled = true;
    k.walk_state = "marche_colere";  // a controlled walk is an angry one
    k.talk = WalkerKind::Talk::OnceWhenFree;
    k.clock = WalkerKind::Clock::WhileTalking;
    k.votes = false;
    k.freed = {names::kCrocodile, names::kCrocodile, names::kCrocodile, names::kCrocodile};
    return k;
}

// The pace of each behaviour draw 2 to 6 (draw 1 keeps the pace it finds).
constexpr double kPaces[] = {1.0, 1.2, 0.5, 1.0, 0.2};

}  // namespace

const WalkerKind Zeruzudod_Gardien_prison::kKind = guard();

void Zeruzudod_Gardien_prison::ready() {
    RobotWalker::ready();
    util::connect_method(this, "Zone_electrocute", "body_entered", "_on_Zone_electrocute_body_entered");
    util::connect_method(this, "Zone_electrocute", "body_exited", "_on_Zone_electrocute_body_exited");
    util::connect_method(this, "AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
    // `PorteClef` is exported, so a scene can place a guard whose key is already gone. mirror()
    // then sets the parts for the starting direction, -1: ball at x -20, key area at x 0.
    if (!PorteClef) Perd_ses_clefs();
    mirror();
}

// Moves the parts in x alone and keeps their height. The taser handler compares the ball's x with
// -20, so a new offset here has to be changed there too.
void Zeruzudod_Gardien_prison::mirror() {
    const bool right = direction > 0;
    if (auto* s = get_node_as<Sprite>("roboman")) s->flip_h = right;
    if (auto* ball = get_node_as<Node2D>("electricte_boule"))
        ball->set_position({right ? 20.0 : -20.0, ball->get_position().y});
    if (auto* key = get_node_as<Node2D>("Area_Clef")) key->set_position({right ? -17.0 : 0.0, key->get_position().y});
    if (auto* k = get_node_as<Sprite>("Area_Clef/clef")) k->flip_h = right;
}

void Zeruzudod_Gardien_prison::physics_process(double dt) {
    // The attack ends with its pose: once the guard no longer holds still, the flag falls before
    // the base step runs.
    if (!holds_still()) attaque = false;
    RobotWalker::physics_process(dt);
}

double Zeruzudod_Gardien_prison::pace() const {
    const auto* p = get_node_as<AnimationPlayer>("AnimationPlayer");
    return p ? p->speed_scale : 1.0;
}

void Zeruzudod_Gardien_prison::set_pace(double p) {
    if (auto* player = get_node_as<AnimationPlayer>("AnimationPlayer")) player->speed_scale = p;
}

// Draw 1 picks a side at random, possibly the present one, and keeps the pace. The others index
// kPaces from 0: a 4 takes kPaces[2], 0.5, and he walks at half speed.
void Zeruzudod_Gardien_prison::behaviour_draw() {
    if (attaque) return;
    const int64_t draw = rng_.randi_range(1, 6);
    if (draw == 1) {
        direction = rng_.randi_range(0, 1) ? 1 : -1;
        walk_on(kind.angry_state);
        return;
    }
    set_pace(kPaces[draw - 2]);
    if (draw == 2) {
        stand(kind.still_state);
        return;
    }
    walk_on(kind.angry_state);
    // Reading the pace back means that a guard without an animation player, where set_pace() has
    // no effect, walks at full speed.
    velocity.x = speed * pace();
}

void Zeruzudod_Gardien_prison::_on_Tete_body_entered(Node* body) {
    if (!body || !body->is_in_group("player")) return;
    Value v = body->get("velocity");
    // y grows downward, so a player rising or moving level does not stomp him, nor does a body
    // without a vector velocity.
    if (!v.is_vector2() || v.as_vector2().y <= 0) return;
    velocity = {};
    if (is_flat) return;
    travel(kind.flat_state);
    is_flat = true;  // no flat timer: a stomped guard stays down
}

void Zeruzudod_Gardien_prison::_on_Zone_electrocute_body_entered(Node* body) {
    if (!body || !body->is_in_group("fugitif")) return;
    attaque = true;
    set_pace(1.0);
    const auto* ball = get_node_as<Node2D>("electricte_boule");
    // mirror() writes exactly -20 or 20, so testing for equality works here. A missing ball counts
    // as facing right.
    direction = ball && ball->get_position().x == -20.0 ? -1 : 1;
    travel("tazer");
    util::call_if_has(body, "electrocute");
}

void Zeruzudod_Gardien_prison::_on_Zone_electrocute_body_exited(Node* body) {
    if (body && body->is_in_group("fugitif")) attaque = false;
}

// The end of any animation closes attack and control, then runs the idle tick at once. The pace is
// set last, so 1.0 replaces whatever the tick left.
void Zeruzudod_Gardien_prison::_on_AnimationPlayer_animation_finished(const std::string&) {
    attaque = false;
    controle_en_cours = false;
    _on_IdleTimer_timeout();
    set_pace(1.0);
}

// A guard without its key hides the key area and takes it out of "clef", so no prisoner takes a
// second key from it.
void Zeruzudod_Gardien_prison::Perd_ses_clefs() {
    PorteClef = false;
    Node* key = get_node_or_null("Area_Clef");
    hud::set_node_visible(key, false);
    if (key) key->remove_from_group("clef");
}

MIR_REGISTER_SCRIPT(Zeruzudod_Gardien_prison, names::kPrisonGuard) {
    using T = Zeruzudod_Gardien_prison;
    register_speed(c);
    register_talk(c, true);
    register_vote(c);
    register_liberation(c);
    register_umbrella(c);
    register_control(c);
    c.property("PorteClef", &T::PorteClef).exported();
    c.property("attaque", &T::attaque);
    c.method("Perd_ses_clefs", &T::Perd_ses_clefs);
    c.method("pace", &T::pace);
    c.method("_on_Zone_electrocute_body_entered", &T::_on_Zone_electrocute_body_entered);
    c.method("_on_Zone_electrocute_body_exited", &T::_on_Zone_electrocute_body_exited);
    c.method("_on_AnimationPlayer_animation_finished", &T::_on_AnimationPlayer_animation_finished);
}

}  // namespace mir::game
