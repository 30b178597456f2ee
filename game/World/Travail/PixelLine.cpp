/*
 * Runs the floor objects of the pixel work level, mostly by reacting to overlap and animation
 * signals. The hatch is a small loop driven by its animation player: each finished animation picks
 * the next one from the presence flag. The crate and the live chip steer themselves in the physics
 * step instead, and both keep something from the step before (a velocity, a wall contact) to react
 * to walls. Signals are connected by method name in the `ready()` functions, so those strings have
 * to match the names in the registration blocks at the end.
 */
#include "game/World/Travail/PixelLine.h"

#include <cmath>

#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Objects/Vide_Grenier/LineProduct.h"
#include "game/World/Travail/pixel_common.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {
// Membership of a group decides who counts. A null body counts as nobody, so the handlers need no
// null check of their own.
bool hero_or_crate(const Node* b) { return b && (b->is_in_group("player") || b->is_in_group("caisse")); }
bool hero(const Node* b) { return b && b->is_in_group("player"); }
}  // namespace

// ---- hatch ----

void Trappe_Carton_pixel::ready() {
    util::connect_method(this, "Detecteur", "body_entered", "_on_Detecteur_body_entered");
    util::connect_method(this, "Detecteur", "body_exited", "_on_Detecteur_body_exited");
    util::connect_method(this, "AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
    util::play_animation(this, "AnimationPlayer", "idle");
}

// Entering only starts the first "charge"; from there `_on_AnimationPlayer_animation_finished`
// keeps the cycle going.
void Trappe_Carton_pixel::_on_Detecteur_body_entered(Node* body) {
    if (!hero_or_crate(body)) return;
    detecteur_presence = true;
    util::play_animation(this, "AnimationPlayer", "charge");
}

void Trappe_Carton_pixel::_on_Detecteur_body_exited(Node* body) {
    if (!hero_or_crate(body)) return;
    detecteur_presence = false;
    util::play_animation(this, "AnimationPlayer", "idle");
}

void Trappe_Carton_pixel::_on_AnimationPlayer_animation_finished(const std::string& anim) {
    if (anim == "charge") {
        if (!detecteur_presence) {
            util::play_animation(this, "AnimationPlayer", "idle");
            return;
        }
        util::play_animation(this, "AnimationPlayer", "crache");
        pixel::random_pitch(this, "Son", rng_);
        util::play_sound(this, "Son");
    } else if (anim == "crache") {
        // After `start()` with an empty detector this gives a single "crache" and then "idle";
        // with somebody on the detector "charge" follows and the cycle goes on.
        util::play_animation(this, "AnimationPlayer", detecteur_presence ? "charge" : "idle");
    }
}

void Trappe_Carton_pixel::_create_carton() { products::make(*this, names::kPixelClosedCarton, kCartonAt); }

void Trappe_Carton_pixel::start() {
    util::play_animation(this, "AnimationPlayer", "crache");
    active = true;
}

// Acts only while `active` is set, which `start()` does and the detector does not, so a cycle
// begun by the detector alone is left running. "RESET" matches neither branch of the finished
// handler, so no animation follows it.
void Trappe_Carton_pixel::stop() {
    if (!active) return;
    util::stop_sound(this, "Son");
    util::play_animation(this, "AnimationPlayer", "RESET");
    active = false;
}

// ---- crate ----

void Caisse_pixel::ready() {
    util::connect_method(this, "Detecteur", "body_entered", "_on_Detecteur_body_entered");
    util::connect_method(this, "Detecteur", "body_exited", "_on_Detecteur_body_exited");
    // `physics_process` reads `contacts()`, which needs monitoring switched on and room for
    // several contacts at once. A higher count set by the scene is kept.
    contact_monitor = true;
    if (contacts_reported < 4) contacts_reported = 4;
    set_mode(Static);
}

void Caisse_pixel::_on_Detecteur_body_entered(Node* body) {
    if (!hero(body)) return;
    defer([this] { set_mode(Character); });
}

void Caisse_pixel::_on_Detecteur_body_exited(Node* body) {
    if (!hero(body)) return;
    // `physics_process` writes no velocity to a static crate, so whatever speed is left from the
    // push has to be cleared here.
    defer([this] {
        set_mode(Static);
        set_linear_velocity({});
        util::stop_sound(this, "Son");
    });
}

void Caisse_pixel::process(double /*dt*/) { pixel::sort_by_height(*this); }

void Caisse_pixel::physics_process(double /*dt*/) {
    Vector2 v = get_linear_velocity();
    for (const Contact& c : contacts()) {
        Node* other = c.collider.get();
        if (!other || !other->is_in_group("mur")) continue;
        // The step has already stopped it at the wall: it bounces back with the speed it came at.
        if (pixel::has(c.normal.x)) v.x = -last_velocity_.x;
        // Both axes are set from `last_velocity_` and not by negating `v`, so two wall contacts on
        // the same side give one bounce instead of two that cancel out.
        if (pixel::has(c.normal.y)) v.y = -last_velocity_.y;
    }
    // Friction comes before the cap. With the default values a speed of 10 becomes 9 and is then
    // scaled down to 5, while a speed of 4 becomes 3.6 and passes unchanged.
    v = v + (Vector2{} - v) * vfriction;
    const double len = v.length();
    if (len > max_speed) v = v * (max_speed / len);
    if (get_mode() != Static) set_linear_velocity(v);
    // Kept after friction and cap, as the speed a bounce in the next step starts from: with 4
    // stored along x, a wall turns it into -4, and friction then makes it -3.6.
    last_velocity_ = v;
    if (len > 1e-3) {
        auto* t = get_node_as<Timer>("TimerSon");
        // The timer spaces the sound out: while it is running, a moving crate does not start the
        // sound again.
        if (t && t->is_stopped()) {
            t->start();
            util::play_sound(this, "Son");
        }
    } else {
        util::stop_sound(this, "Son");
    }
}

// ---- cartons and components ----

void PixelThing::process(double /*dt*/) { pixel::sort_by_height(*this); }

void carton_pixel_ouvert::ready() { connect("body_entered", Callable(this, "_on_body_entered")); }

void carton_pixel_ouvert::process(double /*dt*/) { pixel::sort_by_height(*this); }

// Both cases are checked only at the moment of entry. A carrier already standing here when the
// chip loads the carton has to leave and come back to get it.
void carton_pixel_ouvert::_on_body_entered(Node* body) {
    // After `queue_free()` the carton still exists until the deletion is carried out; this check
    // keeps a second carrier from receiving the same load in the meantime.
    if (!body || is_queued_for_deletion()) return;
    // `take` stands last in the condition, so a second chip walking into a loaded carton is not
    // used up.
    if (body->is_in_group("puce") && !puce_chargee && products::take(body)) {
        util::set_shown(this, "Vide", false);
        puce_chargee = true;
    }
    if (puce_chargee && body->has_method("Carton_puce") && !body->is_in_group("porteur")) {
        body->call("Carton_puce");
        queue_free();
    }
}

// ---- live chip ----

void Puce_pixel::ready() {
    util::connect_method(this, "Antenne", "body_entered", "_on_Antenne_body_entered");
    util::connect_method(this, "Antenne", "body_exited", "_on_Antenne_body_exited");
    util::play_animation(this, "AnimatedSprite", "marche");
}

void Puce_pixel::_on_Antenne_body_entered(Node* body) {
    if (hero(body)) is_pursuing = true;
}

void Puce_pixel::_on_Antenne_body_exited(Node* body) {
    if (hero(body)) is_pursuing = false;
}

void Puce_pixel::process(double /*dt*/) { pixel::sort_by_height(*this); }

// Picks a heading, moves, then notes the wall contact for the next step. Pursuit replaces the
// random turns; if no hero is found in the tree, the last heading stays.
void Puce_pixel::physics_process(double dt) {
    if (is_pursuing) {
        SceneTree* tree = get_tree();
        auto heroes = tree ? tree->get_nodes_in_group("player") : std::vector<Node*>{};
        if (auto* h = heroes.empty() ? nullptr : dynamic_cast<Node2D*>(heroes.back())) {
            const Vector2 d = h->get_global_position() - get_global_position();
            // Right on top of the hero there is no direction to normalise, so the old one is kept.
            if (d.length() > 1e-6) direction = d.normalized();
        }
    } else if (rng_.randf() < kWalkChance) {
        const Vector2 r{rng_.randf_range(-1.0, 1.0), rng_.randf_range(-1.0, 1.0)};
        // Normalising makes the draw change the heading but not the pace: (0.3, 0.4) becomes (0.6,
        // 0.8), which at speed 15 is a velocity of (9, 12).
        if (r.length() > 1e-6) direction = r.normalized();
    }
    Vector2 velocity = direction * speed;
    // `velocity` was already computed from the old heading, so the turn shows in the next step at
    // the earliest.
    if (against_wall_) direction = direction * -1.0;
    // A pause lasts one step and leaves `direction` alone. It can happen during a pursuit too.
    if (rng_.randf() < kPauseChance) velocity = {};
    move_and_slide(velocity);
    against_wall_ = is_on_wall();
    (void)dt;
}

// ---- registration ----

MIR_REGISTER_SCRIPT(Trappe_Carton_pixel, "World/Travail/Trappe_Carton_pixel") {
    c.property("active", &Trappe_Carton_pixel::active);
    c.property("detecteur_presence", &Trappe_Carton_pixel::detecteur_presence);
    c.method("_create_carton", &Trappe_Carton_pixel::_create_carton);
    c.method("start", &Trappe_Carton_pixel::start);
    c.method("stop", &Trappe_Carton_pixel::stop);
    c.method("_on_Detecteur_body_entered", &Trappe_Carton_pixel::_on_Detecteur_body_entered);
    c.method("_on_Detecteur_body_exited", &Trappe_Carton_pixel::_on_Detecteur_body_exited);
    c.method("_on_AnimationPlayer_animation_finished", &Trappe_Carton_pixel::_on_AnimationPlayer_animation_finished);
}

MIR_REGISTER_SCRIPT(Caisse_pixel, "World/Travail/Caisse_pixel") {
    c.property("max_speed", &Caisse_pixel::max_speed);
    c.property("vfriction", &Caisse_pixel::vfriction);
    c.method("_on_Detecteur_body_entered", &Caisse_pixel::_on_Detecteur_body_entered);
    c.method("_on_Detecteur_body_exited", &Caisse_pixel::_on_Detecteur_body_exited);
}

MIR_REGISTER_SCRIPT(carton_pixel_ouvert, "World/Travail/carton_pixel_ouvert") {
    c.property("puce_chargee", &carton_pixel_ouvert::puce_chargee);
    c.method("_on_body_entered", &carton_pixel_ouvert::_on_body_entered);
}

MIR_REGISTER_SCRIPT(Puce_pixel, "World/Travail/Puce_pixel") {
    c.property("speed", &Puce_pixel::speed);
    c.property("direction", &Puce_pixel::direction);
    c.property("is_pursuing", &Puce_pixel::is_pursuing);
    c.method("_on_Antenne_body_entered", &Puce_pixel::_on_Antenne_body_entered);
    c.method("_on_Antenne_body_exited", &Puce_pixel::_on_Antenne_body_exited);
}

MIR_REGISTER_SCRIPT(PixelThing, "World/Travail/PixelThing") { c.method("TimerStart", &PixelThing::TimerStart); }

// Gives a thing its own class with no added behaviour, so that it can be registered under its own
// scene name.
#define MIR_PIXEL_THING(Cls, Scene)                                             \
    class Cls : public PixelThing { /* NOLINT(bugprone-macro-parentheses) */ \
        MIR_CLASS(Cls, PixelThing)                                           \
    };                                                                       \
    MIR_REGISTER_SCRIPT(Cls, Scene) { c.method("TimerStart", &Cls::TimerStart); }

// These constants are shared with the code that creates the things: the hatch makes
// `kPixelClosedCarton`, and the unpacker picks from `kPixelComponents` by the same index, 0 or 1.
MIR_PIXEL_THING(carton_pixel, names::kPixelClosedCarton)
MIR_PIXEL_THING(Puce_composant_pixel, names::kPixelComponents[0])
MIR_PIXEL_THING(Puce_composant_pixel2, names::kPixelComponents[1])

#undef MIR_PIXEL_THING

}  // namespace mir::game
