/*
 * Runs the life of four plants from one class, with `poussee` telling a seed from a grown plant
 * and the row table holding most differences. Watering, the hand, touches and the life timer start
 * animations; the end of each animation then picks the next stage in
 * _on_AnimationPlayer_animation_finished. Because of this, an animation that is renamed or made to
 * loop without ending would halt the cycle. `cueillette` guards against taking the same plant
 * twice.
 */
#include "game/Objects/Plantes/Plante.h"

#include "engine/anim/animation_player.h"
#include "engine/physics/ray_cast_2d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Global/Global.h"
#include "game/Objects/common/pickup.h"
#include "game/common/names.h"
#include "game/common/node_util.h"
#include "game/common/replacement.h"

namespace mir::game {

// Indexed by the enum's value, so the rows must keep the order of Kind. The dahlia's verb is null,
// so eat() must not be reached for it; ouvre_porte() returns first.
const Plante::Row& Plante::row(Kind k) {
    static const Row rows[] = {
        /* Dahlia  */ {"fleur", nullptr, false, true, false},
        /* Tomate  */ {"tomate", "Mange_tomate", true, true, true},
        /* Carotte */ {"carotte", "Mange_carotte", true, false, false},
        /* Ronce   */ {"ronce", "Mange_ronce", true, true, false},
    };
    return rows[int(k)];
}

void Plante::ready() {
    util::connect_method(this, "AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
    util::connect_method(this, "Timer_Vie", "timeout", "_on_Timer_Vie_timeout");
    util::connect_method(this, "Fleur", "body_entered", "_on_Fleur_body_entered");
    util::connect_method(this, "Zone", "body_entered", "_on_Zone_body_entered");
    // A plant placed grown shows its growth first and is grown when it ends.
    play(poussee ? "pousse" : "graine");
}

std::string Plante::animation() const {
    auto* ap = get_node_as<AnimationPlayer>("AnimationPlayer");
    return ap ? ap->get_current_animation() : "";
}

void Plante::play(const char* anim) { util::play_animation(this, "AnimationPlayer", anim); }

void Plante::start_life() {
    if (!row(kind_).withers) return;
    if (auto* t = get_node_as<Timer>("Timer_Vie")) t->start();
}

bool Plante::resting_on_ground() {
    auto* ray = get_node_as<RayCast2D>("RayCast2D");
    if (!ray) return false;
    // Refreshes the ray now, so the answer fits the plant's present position. A dahlia without a
    // ray counts as unsupported and keeps falling.
    ray->force_raycast_update();
    return ray->is_colliding();
}

void Plante::physics_process(double dt) {
    if (poussee) {
        if (kind_ != Kind::Dahlia) velocity = {};
        return;
    }
    if (kind_ == Kind::Dahlia && resting_on_ground()) return;
    velocity.y += gravity * dt;
    // Applied once per physics frame and not scaled by dt: 100 px/s becomes 90, then 81.
    velocity.x *= friction;
    move_and_slide(velocity);  // the speed is kept through a landing
}

void Plante::arrose() {
    if (poussee) return;
    // Restarting "pousse" at each watering would put off its end, and the carrot is grown only at
    // that end.
    if (kind_ == Kind::Carotte && animation() == "pousse") {  // watered again while it sprouts
        util::play_sound(this, "Son_Arrose");
        return;
    }
    play("pousse");
    util::play_sound(this, "Son_Arrose");
    velocity = {};
    // The carrot leaves here still a seed, so it can fall or be picked up while it sprouts.
    if (!row(kind_).grown_when_watered) return;
    poussee = true;
    if (kind_ == Kind::Ronce) add_to_group("ronce");
}

// Makes the plant grown at once, without the sprouting animation or the life timer.
void Plante::vivante() {
    play("vivante");
    poussee = true;
}

void Plante::graine() {
    if (kind_ != Kind::Ronce || !poussee) return;
    remove_from_group("ronce");
    play("graine");
    poussee = false;
}

void Plante::loadabeille() {
    if (kind_ != Kind::Carotte) return;
    replacement::drop_in_root(*this, names::kBee, get_global_position() + kBeeOffset);
}

// A lying seed back into the bag: gone at once, or hidden and gone when the pickup sound ends.
void Plante::take_seed(bool at_once) {
    // Set first, since the seed may stay in the scene until its sound ends and must not be bagged
    // again.
    cueillette = true;
    if (Global* g = Global::of(this)) g->add_item_graine(row(kind_).seed);
    if (at_once) {
        util::play_sound(this, "Son");
        queue_free();
    } else {
        pickup::leave_after_sound(*this, "Son");
    }
}

// Every hero that has the kind's verb eats; true when one did.
bool Plante::eat() {
    const char* verb = row(kind_).eat_verb;
    // Two heroes with the verb both eat and collect_coin runs twice, but the caller removes the
    // plant once.
    bool eaten = false;
    for (const NodeRef& ref : util::group_members(get_tree(), "player")) {
        Node* hero = ref.get();
        if (!hero || !hero->has_method(verb)) continue;
        hero->call(verb);
        util::play_sound(this, "Son");
        if (Global* g = Global::of(this)) g->collect_coin();
        eaten = true;
    }
    return eaten;
}

void Plante::ouvre_porte() {
    if (!poussee) {
        if (!cueillette) take_seed(row(kind_).seed_goes_at_once);
        return;
    }
    switch (kind_) {
        case Kind::Dahlia: return;
        case Kind::Tomate:
            // With no hero able to eat it, the tomato stays.
            if (eat()) queue_free();
            return;
        case Kind::Carotte:
            if (cueillette) return;
            // Marked before eating, so a further call finds the carrot already taken.
            cueillette = true;
            if (eat()) queue_free();
            return;
        case Kind::Ronce:
            if (eat()) play("Mange");
            return;
    }
}

void Plante::_on_AnimationPlayer_animation_finished(const std::string& anim) {
    if (kind_ == Kind::Dahlia) {
        if (poussee) play("vivante");
        return;
    }
    if (anim == "pousse") {
        // A tomato or bramble turned back into a seed meanwhile must not come alive here. For the
        // carrot, `poussee` is normally still false at this point.
        if (!poussee && kind_ != Kind::Carotte) return;
        play("vivante");
        start_life();
        poussee = true;
    } else if (anim == "vivante") {
        play("vivante");
    } else if (anim == "automne") {
        // The withered carrot stays as a seed and adds another: one at (100, 200) sows at (132,
        // 180), to the right and higher up.
        if (kind_ == Kind::Carotte)
            replacement::drop_in_root(*this, names::kCarrot, get_global_position() + kSownCarrotOffset);
        poussee = false;
        play("graine");
    } else if (anim == "graine") {
        if (kind_ != Kind::Carotte) return;
        poussee = false;
        play("graine");
    } else if (kind_ != Kind::Ronce) {
        return;
    } else if (anim == "Mange") {
        play("ronce");
    } else if (anim == "ronce") {
        // Starting from 2, the bare bramble regrows twice, leaving 1 and then 0; after that it
        // replays "ronce" and stays bare.
        if (nombre_de_fruit > 0) {
            --nombre_de_fruit;
            play("2eme_pousse");
        } else {
            play("ronce");
        }
    } else if (anim == "2eme_pousse" && poussee) {
        play("vivante");
        start_life();
    }
}

void Plante::_on_Timer_Vie_timeout() {
    if (kind_ != Kind::Ronce) {
        play("automne");
        return;
    }
    // graine() leaves the life timer running, so a bramble that is a seed again stops it here
    // instead of withering.
    if (!poussee) {
        if (auto* t = get_node_as<Timer>("Timer_Vie")) t->stop();
    } else if (fruit_left() != 0) {
        play("automne");
    }
}

void Plante::_on_Fleur_body_entered(Node* body) { util::call_if_has(body, "BOUM"); }

void Plante::_on_Zone_body_entered(Node* body) {
    if (!body) return;
    if (kind_ == Kind::Dahlia) {
        // The dahlia goes only if the body really had `cueille`; otherwise it stays in place.
        if (body->is_in_group("aime_fleur") && util::call_if_has(body, "cueille")) queue_free();
        return;
    }
    // A lying seed touched by the hero goes into the bag, once (the bramble's too).
    if (!poussee && !cueillette && body->is_in_group("player")) take_seed(false);
}

// The base carries what the four share; each kind adds its own entries.
MIR_REGISTER_SCRIPT(Plante, "Objects/Plantes/Plante") {
    c.property("poussee", &Plante::poussee).exported();
    c.property("cueillette", &Plante::cueillette);
    c.property("velocity", &Plante::velocity);
    c.property("gravity", &Plante::gravity);
    c.property("friction", &Plante::friction);
    c.method("arrose", &Plante::arrose);
    c.method("ouvre_porte", &Plante::ouvre_porte);
    c.method("_on_AnimationPlayer_animation_finished", &Plante::_on_AnimationPlayer_animation_finished);
    c.method("_on_Timer_Vie_timeout", &Plante::_on_Timer_Vie_timeout);
    c.method("_on_Fleur_body_entered", &Plante::_on_Fleur_body_entered);
    c.method("_on_Zone_body_entered", &Plante::_on_Zone_body_entered);
}

// vivante, loadabeille and graine are written in the base but registered only for the kind that
// uses them, so scripts do not find them on the others.
MIR_REGISTER_SCRIPT(Dahlia, names::kDahlia) { c.method("vivante", &Dahlia::vivante); }
MIR_REGISTER_SCRIPT(Tomate, names::kTomato) {}
MIR_REGISTER_SCRIPT(Carotte, names::kCarrot) { c.method("loadabeille", &Carotte::loadabeille); }
MIR_REGISTER_SCRIPT(Ronce, names::kBramble) {
    c.property("nombre_de_fruit", &Ronce::nombre_de_fruit).exported();
    c.method("graine", &Ronce::graine);
}

}  // namespace mir::game
