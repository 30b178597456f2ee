/*
 * Runs three walking enemies from one body of code, with a `SprayerKind` row deciding their
 * differences. Zone signals choose a target and start the spray; each frame then advances the
 * spray timing, moves, and picks the animation, in that order. `is_flat` outranks `is_shooting`,
 * which outranks walking. Once set, `is_shooting` renews the spray every frame, and a wall jump or
 * a stomp clears it.
 */
#include "game/Mob/Sprayer.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/area_2d.h"
#include "engine/scene/node2d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Objects/common/mechanism.h"
#include "game/common/names.h"
#include "game/common/node_util.h"
#include "game/common/scene_parts.h"

namespace mir::game {

namespace {

bool in(const Node* n, const char* group) { return n && n->is_in_group(group); }
// Accepts null, so callers can pass a target reference that has gone empty.
bool live(const Node* n) { return n && util::is_kept(n); }

// Each row gives speed, jump height, picture node, head area, the animation for walking while
// spraying and the flattened one, then three switches: throws chips, goes after plants, vomits.
const SprayerKind kChipSprayer{35, 70, "Sprite", "Tete", "marche_tir", "eclate", true, true, false};
const SprayerKind kWeedkiller{15, 70, "AnimatedSprite", "Tete", "marche-tir", "eclate", false, true, false};
const SprayerKind kVomiter{15, 0, "AnimatedSprite", "AnimatedSprite/Tete", "vomi", "vomi", false, false, true};

}  // namespace

// Speed and jump height are copied into own fields, so changing them on one enemy leaves the
// shared row as it is.
Sprayer::Sprayer(const SprayerKind& kind) : speed(kind.speed), jump_height(kind.jump_height), kind_(kind) {}
Matrapik::Matrapik() : Sprayer(kChipSprayer) {}
MrRoundUp::MrRoundUp() : Sprayer(kWeedkiller) {}
Mutabeurk::Mutabeurk() : Sprayer(kVomiter) {}

// The spray nodes hang below the picture, whose name varies: "pshit" becomes "Sprite/pshit" or
// "AnimatedSprite/pshit".
std::string Sprayer::path(const char* child) const { return std::string(kind_.body) + "/" + child; }

Area2D* Sprayer::spray_area() const { return get_node_as<Area2D>(path("pshit")); }

bool Sprayer::spray_on() const {
    Area2D* a = spray_area();
    return a && a->is_monitoring();
}

// Two nodes differ only in case: "pshit" is the area that detects bodies, "Pshit" a separate
// picture that the vomiter does without.
void Sprayer::spray_shown(bool shown) {
    if (!kind_.vomit) util::set_shown(this, path("Pshit"), shown);
    util::set_shown(this, path("pshit"), shown);
}

void Sprayer::spray_monitoring(bool on) {
    if (Area2D* a = spray_area()) a->set_monitoring(on);
}

bool Sprayer::target_live() const { return live(player_reference.get()); }

bool Sprayer::wanted(Node* body) const { return in(body, "player") || (kind_.plants && in(body, "plantes")); }

void Sprayer::ready() {
    util::report_missing(this, {kind_.body, kind_.head, "ZoneChasse", "ZoneTIr", "TimerFlat"});
    if (!spray_area()) util::report_missing(this, {"pshit"});
    util::connect_method(this, "ZoneChasse", "body_entered", "_on_ZoneChasse_body_entered");
    util::connect_method(this, "ZoneChasse", "body_exited", "_on_ZoneChasse_body_exited");
    util::connect_method(this, "ZoneTIr", "body_entered", "_on_ZoneTIr_body_entered");
    util::connect_method(this, path("pshit"), "body_entered", "_on_pshit_body_entered");
    util::connect_method(this, kind_.head, "body_entered", "_on_Tete_body_entered");
    util::connect_method(this, "TimerFlat", "timeout", "_on_TimerFlat_timeout");
    util::connect_method(this, "TimerPuce", "timeout", "_on_TimerPuce_timeout");
    util::connect_method(this, "AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
}

// The chip thrower is animated by an AnimationPlayer, the other two by the picture node itself.
void Sprayer::play(const char* anim) { util::play_animation(this, kind_.chip ? "AnimationPlayer" : kind_.body, anim); }

// With `clear_target` false the target is kept, so a chip already queued by `spray()` can still
// aim at it.
void Sprayer::end_chase(bool clear_target) {
    is_chasing = false;
    if (clear_target) player_reference = NodeRef();
}

// ---- spraying ----

void Sprayer::start_spraying() {
    // Nothing starts in the air. `physics_process()` calls this again in every shooting frame, so
    // a spray refused here is tried again while `is_shooting` holds.
    if (!is_on_floor()) return;
    if (kind_.chip) {
        if (!can_shoot) return;
        // Deferred because this can run inside a `body_entered` signal, and the chip is a new node
        // to add to the tree.
        call_deferred("lance_puce");
        can_shoot = false;
        if (auto* t = get_node_as<Timer>("TimerPuce")) t->start(kChipCooldown);
    } else if (!kind_.vomit) {
        util::set_shown(this, path("Pshit"), true);
    }
    util::set_shown(this, path("pshit"), true);
    // Played on the change to shooting only; otherwise the sound would restart in each frame.
    if (!is_shooting) util::play_sound(this, "Son_Pshit");
    is_shooting = true;
}

void Sprayer::lance_puce() {
    auto chip = mech::instance(names::kChip);
    if (!chip) return;
    double side = 1;
    if (Node2D* target = target_live() ? dynamic_cast<Node2D*>(player_reference.get()) : nullptr) {
        const double dx = target->get_global_position().x - get_global_position().x;
        // The side is a sign: a target exactly above or below gives 0 and the chip gets no
        // sideways speed. Without a live target it goes right.
        side = dx > 0 ? 1 : dx < 0 ? -1 : 0;
    }
    if (auto* c = dynamic_cast<Node2D*>(chip.get())) c->set_position(kChipOffset);
    // The chip keeps its own vertical speed; only the horizontal one is replaced, before it enters
    // the tree.
    Vector2 v = chip->get("velocity").as_vector2();
    chip->set("velocity", Value(Vector2{speed_of_puce * side, v.y}));
    add_child(std::move(chip));
    util::play_sound(this, "Son_Puce");
}

// Applies the spray to what stands in it. Plants are handled one by one and leave the spray on;
// the first hero reached ends the chase, and later heroes in the list are passed over.
void Sprayer::spray(Node* entering) {
    if (!is_chasing || (!kind_.vomit && !spray_on())) return;
    std::vector<Node*> bodies;
    if (Area2D* a = spray_area()) bodies = a->get_overlapping_bodies();
    // The overlap list may not hold a body that is just entering, so it is added unless already
    // there.
    if (entering && std::find(bodies.begin(), bodies.end(), entering) == bodies.end()) bodies.push_back(entering);
    if (kind_.chip) velocity.x = 0;
    bool hit = false;
    for (Node* body : bodies) {
        if (!live(body)) continue;
        if (kind_.plants && !kind_.chip && in(body, "plantes") && body->has_method("roundup")) body->call("roundup");
        if (hit || !in(body, "player")) continue;
        if (kind_.chip) {
            // The chip thrower does not call `roundup`: it queues a chip if it may shoot, and has
            // the cooldown started again after a delay.
            if (!target_live()) continue;
            if (can_shoot) call_deferred("lance_puce");
            restart_left_ = kCooldownRestart;
            spray_shown(false);
        } else if (body->has_method("roundup")) {
            if (!kind_.vomit) util::set_shown(this, path("Pshit"), false);
            util::set_shown(this, path("pshit"), false);
            body->call("roundup");
        } else {
            continue;
        }
        // Deferred, since this often runs inside the area's own signal, where its monitoring
        // should not be switched.
        if (Area2D* a = spray_area()) a->call_deferred("set_monitoring", {Value(false)});
        end_chase(false);
        hit = true;
    }
}

// Step 0 waits for a live hero in the active spray, step 1 lets 0.5 to 1.5 s pass and then applies
// it, step 2 rests 1 to 3 s. The vomiter skips the rest and goes back to 0.
void Sprayer::sequence_step(double dt) {
    if (sequence_step_ == 0) {
        if (is_flat || !spray_on() || !is_shooting) return;
        Area2D* a = spray_area();
        const auto bodies = a->get_overlapping_bodies();
        if (std::none_of(bodies.begin(), bodies.end(), [](Node* b) { return live(b) && in(b, "player"); })) return;
        start_spraying();
        sequence_step_ = 1;
        sequence_left_ = rng_.randf_range(0.5, 1.5);
        return;
    }
    sequence_left_ -= dt;
    // The small tolerance absorbs rounding left over from subtracting `dt`, which could otherwise
    // cost an extra frame.
    if (sequence_left_ > 1e-9) return;
    if (sequence_step_ == 1) {
        spray(nullptr);
        spray_shown(false);
        if (!kind_.vomit) {
            sequence_step_ = 2;
            sequence_left_ = rng_.randf_range(1.0, 3.0);
            return;
        }
    }
    sequence_step_ = 0;
}

// ---- the frame ----

void Sprayer::move(double dt) {
    if (is_flat) return;
    auto* target = target_live() ? dynamic_cast<Node2D*>(player_reference.get()) : nullptr;
    if (is_chasing && target) {
        // Only the horizontal part is used on the floor, so a steep angle slows the walk: a target
        // 30 px aside and 40 px up gives 0.6 of the speed, 21 instead of 35.
        const Vector2 aim = (target->get_global_position() - get_global_position()).normalized() * speed;
        if (is_on_floor()) {
            velocity = {aim.x, 0};
        } else if (is_on_wall()) {
            velocity.y = -jump_height;
            is_shooting = false;
            // With a jump height of 70 and direction 1 this is (70, -35): sideways along
            // `direction` and upward, as y grows downward.
            velocity = {jump_height * double(direction), -jump_height / 2};
        }
    } else if (!kind_.chip) {
        velocity.x = speed * double(direction);
    }
    if (kind_.chip) {
        if (is_chasing) {
            // Flipping a sprite does not move its children, so the spray nodes are placed by hand
            // for each side. Outside a chase the last side is kept.
            const bool left = velocity.x < 0;
            for (const char* s : {"Sprite", "Sprite/Pshit"})
                if (Node* n = get_node_or_null(s)) n->set("flip_h", Value(left));
            if (auto* a = get_node_as<Node2D>(path("pshit"))) a->set_position({left ? -12.0 : 32.0, a->get_position().y});
            if (auto* p = get_node_as<Node2D>(path("Pshit"))) p->set_position({left ? -22.0 : 32.0, p->get_position().y});
        }
    } else if (auto* body = get_node_as<Node2D>(kind_.body)) {
        // `fabs` removes the previous mirroring before the sign is chosen; the spray nodes below
        // the picture turn with it.
        const double sx = std::fabs(body->get_scale().x);
        body->set_scale({velocity.x < 0 ? -sx : sx, body->get_scale().y});
    }
    velocity = move_and_slide(velocity, Vector2{0, -1});
    // Added after the move, so it counts from the next frame on.
    velocity.y += kGravity * dt;
}

void Sprayer::choose_animation() {
    if (is_flat) {
        play(kind_.flat);
        spray_shown(false);
        spray_monitoring(false);
    } else if (is_shooting) {
        spray_shown(true);
        spray_monitoring(true);
        play(kind_.vomit ? "vomi" : velocity.x == 0 ? "tir" : kind_.walk_shoot);
    } else if (velocity.x != 0) {
        play("marche");
        spray_shown(false);
        // Monitoring follows the animation state, and `sequence_step()` reads it in the next
        // frame. A chip thrower standing without shooting matches no branch and keeps its last
        // animation.
        spray_monitoring(false);
    } else if (!kind_.chip) {
        spray_shown(false);
        spray_monitoring(false);
        if (kind_.vomit) play(rng_.randf() < 0.5 ? "pause" : "malade");
        else play(velocity.y == 0 ? "pause" : "saute");
    }
}

void Sprayer::physics_process(double dt) {
    // Negative means no restart is pending. `spray()` sets the delay after a hit, and when it has
    // run out the chip cooldown starts anew.
    if (restart_left_ >= 0) {
        restart_left_ -= dt;
        if (restart_left_ <= 1e-9) {
            restart_left_ = -1;
            if (auto* t = get_node_as<Timer>("TimerPuce")) t->start(kChipCooldown);
        }
    }
    sequence_step(dt);
    move(dt);
    choose_animation();
    if (is_shooting) {
        spray_shown(true);
        start_spraying();
    }
    if (is_flat) {
        spray_shown(false);
        velocity = {};
    }
}

// ---- zones and timers ----

void Sprayer::_on_ZoneChasse_body_entered(Node* body) {
    // The chip thrower takes no target while flat; the other two may pick one up and chase it once
    // they are upright.
    if (!wanted(body) || (kind_.chip && (!live(body) || is_flat))) return;
    player_reference = NodeRef(body);
    is_chasing = true;
}

void Sprayer::_on_ZoneChasse_body_exited(Node* body) {
    if (kind_.chip) {
        if (wanted(body) && live(body)) end_chase(true);
        return;
    }
    auto* standing = dynamic_cast<KinematicBody2D*>(body);
    if (in(body, "player")) {
        // The vomiter gives up only on a hero who leaves on foot: one who jumps out of the zone
        // stays its target.
        if (!kind_.vomit || (standing && standing->is_on_floor())) end_chase(true);
    } else if (kind_.plants && in(body, "plantes") && standing && standing->is_on_floor()) {
        end_chase(true);
    }
}

void Sprayer::_on_ZoneTIr_body_entered(Node* body) {
    if (!is_flat && (kind_.vomit ? in(body, "player") : wanted(body))) start_spraying();
}

void Sprayer::_on_pshit_body_entered(Node* body) { spray(body); }

void Sprayer::_on_Tete_body_entered(Node* body) {
    if (is_flat || !in(body, "player") || (kind_.chip && !live(body))) return;
    // Only a falling hero flattens it, as y grows downward; one who walks or rises into the head
    // does nothing.
    if (body->get("velocity").as_vector2().y <= 0) return;
    velocity = {};
    is_flat = true;
    spray_monitoring(false);
    if (kind_.chip)
        if (Node* head = get_node_or_null(kind_.head)) head->call_deferred("set_monitoring", {Value(false)});
    if (auto* t = get_node_as<Timer>("TimerFlat"); t && t->is_stopped()) t->start();
    util::call_if_has(body, "force_jump");
    // Ends the spray for good, not just while flat. The chip thrower also forgets its target,
    // while the other two resume their chase on getting up.
    is_shooting = false;
    if (kind_.chip) end_chase(true);
}

void Sprayer::_on_TimerFlat_timeout() {
    is_flat = false;
    // Switches back on the head that the chip thrower turned off; for the others it was left on.
    if (auto* head = get_node_as<Area2D>(kind_.head)) head->set_monitoring(true);
}

void Sprayer::_on_AnimationPlayer_animation_finished(const std::string& anim) {
    if (kind_.chip && (anim == "marche_tir" || anim == "tir")) play("marche");
}

// The base holds what the three answer; each variant is its row.
MIR_REGISTER_SCRIPT(Sprayer, "Mob/Sprayer") {
    c.property("speed", &Sprayer::speed).exported();
    c.property("jump_height", &Sprayer::jump_height).exported();
    c.property("velocity", &Sprayer::velocity);
    c.property("direction", &Sprayer::direction);
    c.property("is_chasing", &Sprayer::is_chasing);
    c.property("is_shooting", &Sprayer::is_shooting);
    c.property("is_flat", &Sprayer::is_flat);
    c.property("can_shoot", &Sprayer::can_shoot);
    c.property("speed_of_puce", &Sprayer::speed_of_puce);
    c.method("_on_ZoneChasse_body_entered", &Sprayer::_on_ZoneChasse_body_entered);
    c.method("_on_ZoneChasse_body_exited", &Sprayer::_on_ZoneChasse_body_exited);
    c.method("_on_ZoneTIr_body_entered", &Sprayer::_on_ZoneTIr_body_entered);
    c.method("_on_pshit_body_entered", &Sprayer::_on_pshit_body_entered);
    c.method("_on_Tete_body_entered", &Sprayer::_on_Tete_body_entered);
    c.method("_on_TimerFlat_timeout", &Sprayer::_on_TimerFlat_timeout);
    c.method("_on_TimerPuce_timeout", &Sprayer::_on_TimerPuce_timeout);
    c.method("_on_AnimationPlayer_animation_finished", &Sprayer::_on_AnimationPlayer_animation_finished);
    c.method("lance_puce", &Sprayer::lance_puce);
}

MIR_REGISTER_SCRIPT(Matrapik, "Mob/Matrapik") {}
MIR_REGISTER_SCRIPT(MrRoundUp, "Mob/Mr-Round-Up") {}
MIR_REGISTER_SCRIPT(Mutabeurk, "Mob/Mutabeurk") {}

}  // namespace mir::game
