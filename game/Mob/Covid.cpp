/*
 * Runs a virus enemy as two motions chosen in the physics tick: a walk that turns at edges and
 * obstacles, and a bouncing ball. `VirusKind` flags decide where the small and the big virus part
 * ways. Outside ball mode the end of an animation leads to the next act, often through the random
 * draw in `randomizator()`, while `bougeabe` tells the tick whether to move. Hits lower `vie` and
 * may set `Mode_BALLE`; `TimerBalle` later ends the ball and leaves `Mode_VENERE` on. Death goes
 * through `grovid_dead()`, then `balance_ta_puce()`, which leaves a chip and frees the virus.
 */
#include "game/Mob/Covid.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "engine/core/log.h"
#include "engine/physics/physics_server.h"
#include "engine/physics/ray_cast_2d.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/common/names.h"
#include "game/common/node_util.h"
#include "game/common/scene_parts.h"

namespace mir::game {

//                          speed angry lives walks  body   screen mask   cycle  threat stand  zone   1st    right  kill
//                          still
const VirusKind Covid::kSmall{30, 100, 5, false, true, true, true, true, true, false, false, true, false, false, false};
// Values follow the member order of `VirusKind`. Nearly all are bools, so a member inserted in the
// middle shifts the later ones and still compiles; both rows must be edited together.
const VirusKind Covid::kBig{100, 200, 9, true, false, false, false, false, false, true, true, false, true, true, true};

namespace {
bool is_hero(const Node* n) { return n && n->is_in_group(names::kPlayer); }
// The rays are cast when asked, not every frame: a standing virus asks only its floor rays,
// and a second ray only when the first one leaves the answer open.
bool ray_hits(const Node* self, ChildRef<RayCast2D>& ray) {
    // A missing ray counts as no hit, so a virus without its floor rays finds no floor.
    auto* r = ray.get(*self);
    if (!r) return false;
    r->force_raycast_update();
    return r->is_colliding();
}
// Null without a tree, without a hero or when the hero is not a Node2D; the shooting methods then
// throw nothing.
Node2D* first_hero(SceneTree* tree) {
    return tree ? dynamic_cast<Node2D*>(tree->get_first_node_in_group(names::kPlayer)) : nullptr;
}
}  // namespace

Covid::Covid(const VirusKind& k) : speed(k.speed), bougeabe(k.walks_at_start), vie(k.lives), kind_(k) {
    pitch = pitch_rng_.randf_range(kMinPitch, kMaxPitch);
}

void Covid::ready() {
    util::report_missing(
        this, {"AnimationPlayer", "Sprite", "RayCastSol1", "RayCastSol2", "RayCastMur1", "RayCastMur2", "ZoneTete",
               "ZoneTir", "ZoneRetourne", "Balle", "TimerBalle", "TimerTir", "Son_Rebond", "Son_Aie"});
    util::connect_method(this, "AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
    util::connect_method(this, "ZoneTir", "body_entered", "_on_ZoneTir_body_entered");
    util::connect_method(this, "ZoneRetourne", "body_entered", "_on_ZoneRetourne_body_entered");
    util::connect_method(this, "ZoneTete", "body_entered", "_on_ZoneTete_body_entered");
    util::connect_method(this, "Balle", "body_entered", "_on_Balle_body_entered");
    util::connect_method(this, "TimerTir", "timeout", "_on_TimerTir_timeout");
    util::connect_method(this, "TimerBalle", "timeout", "_on_TimerBalle_timeout");
    // The end of either sound clears `impact`, which lets the next umbrella blow count again.
    util::connect_method(this, "Son_Rebond", "finished", "_on_sound_finished");
    util::connect_method(this, "Son_Trois", "finished", "_on_sound_finished");
    // Just the small virus keeps `player_cible`, because its draw alone depends on being on
    // screen.
    if (kind_.on_screen_draws) {
        util::connect_method(this, "VisibilityNotifier2D", "screen_entered", "_on_VisibilityNotifier2D_screen_entered");
        util::connect_method(this, "VisibilityNotifier2D", "screen_exited", "_on_VisibilityNotifier2D_screen_exited");
        for (const char* p : {"Particules1", "Particules2"})
            if (Node* n = get_node_or_null(p)) n->set("emitting", Value(false));
    }
    // The rays stay disabled because `ray_hits()` forces a cast whenever an answer is needed.
    for (const char* ray : {"RayCastSol1", "RayCastSol2", "RayCastMur1", "RayCastMur2"})
        if (auto* r = get_node_as<RayCast2D>(ray)) r->set_enabled(false);
    face();
    // The end of this first animation starts the chain in
    // `_on_AnimationPlayer_animation_finished()`.
    play("mechant");
}

void Covid::play(const char* anim) { anim_.play(*this, anim); }

// Time is counted in tree frames at 60 to the second, not read from a clock: frame 90 gives 1500
// ms. Without a tree it is 0.
int64_t Covid::now_ms() const { return get_tree() ? int64_t(get_tree()->frame() * 1000 / 60) : 0; }

// Both floor rays must hit, so one foot over an edge already counts as no floor; for walls one ray
// is enough.
bool Covid::floor_holds() const { return ray_hits(this, floor1_) && ray_hits(this, floor2_); }
bool Covid::wall_near() const { return ray_hits(this, wall1_) || ray_hits(this, wall2_); }

void Covid::face() {
    // The picture looks left unmirrored: direction -1 gives an x scale of 1, direction 1 gives -1.
    // Scaling the body carries its rays and zones along.
    if (kind_.mirrors_body) {
        set_scale({-double(direction), get_scale().y});
        return;
    }
    // The body keeps its scale here, so the two zones that must lie in front are mirrored one by
    // one with the picture.
    const bool flipped = direction == 1;
    if (auto* s = get_node_as<Sprite>("Sprite")) s->flip_h = flipped;
    for (const char* z : {"ZoneRetourne", "ZoneTir"})
        if (auto* n = get_node_as<Node2D>(z)) n->set_scale({flipped ? -1.0 : 1.0, 1});
}

void Covid::turn_around() {
    direction = -direction;
    // The other kind is not redrawn here; `walk_step()` calls `face()` at its start, so the new
    // direction shows at the next walking tick.
    if (kind_.mirrors_body) face();
}

bool Covid::probe(Vector2 p) {
    if (!get_tree()) return false;
    // One result is enough, since the answer is just whether something lies under the point. Areas
    // count as well as bodies, and outside a tree the answer is false.
    PhysicsQuery q;
    q.mask = 0x7FFFFFFFu;  // layers 1 to 31
    q.areas = true;
    // Its own body and every area of its own: the front probe must not find its own `ZoneTir`.
    q.exclude.push_back(this);
    for (Node* c : get_children())
        if (dynamic_cast<CollisionObject2D*>(c)) q.exclude.push_back(c);
    return !get_tree()->service<PhysicsServer>().intersect_point(p, q, 1).empty();
}

void Covid::walk_step() {
    if (kind_.mirrors_body) {
        // A missing floor turns even a standing virus, while a wall matters only when it walks. In
        // the air neither is asked.
        if (is_on_floor() && (!floor_holds() || (bougeabe && wall_near()))) {
            // The step back uses the old direction, so it must come before the turn: at x = 100
            // heading right, the virus goes to 90 and then faces left.
            set_position(get_position() - Vector2{kStepBack * double(direction), 0});
            turn_around();
        }
        velocity.x = bougeabe ? double(direction) * speed : 0;
        // The up vector {0, -1} makes `is_on_floor()` meaningful at the next tick, and storing the
        // result drops the speed lost against floors and walls.
        velocity = move_and_slide(velocity, {0, -1});
        return;
    }
    face();
    const Vector2 at = get_global_position();
    if (!is_on_floor() && !probe(at + ground_check_position * double(direction))) turn_around();
    // This probe uses the direction left by the check above. If both find a reason to turn, the
    // two turns cancel out.
    if (probe(at + Vector2{kProbeAhead * double(direction), 0})) turn_around();
    if (bougeabe) {
        velocity.x = double(direction) * speed;
        velocity = move_and_slide(velocity, {0, -1});
    } else {
        velocity.x = 0;
    }
}

void Covid::physics_process(double dt) {
    if (dead) return;
    velocity.y += gravity * dt;
    // Set again at each tick while angry, so another value written to `speed` does not last.
    if (Mode_VENERE) speed = kind_.angry_speed;
    if (Mode_BALLE) {
        Balle(dt);
        // The big virus also slides during ball mode while `bougeabe` is set, on top of the move
        // made by `Balle()`.
        if (kind_.stands_still_in_ball) {
            if (bougeabe) velocity = move_and_slide(velocity, {0, -1});
            else velocity.x = 0;
        }
        if (is_on_ground) play(impact ? "impact" : "balle_sol");
        else play("balle_air");
        return;
    }
    walk_step();
}

bool Covid::can_play_sound() const {
    // Both limits are strict: 12 frames make exactly 200 ms and are refused, 13 frames pass. A
    // ball at speed 20 or less stays silent.
    return now_ms() - last_sound_time > int64_t(kSoundRepeatThreshold * 1000) &&
           velocity.length() > kSoundTriggerVelocity;
}

void Covid::play_bounce(double at_pitch) {
    if (auto* s = get_node_or_null("Son_Rebond")) {
        s->set("pitch_scale", Value(at_pitch));
        s->call("play");
    }
}

void Covid::damp() {
    // Takes 5% off the horizontal speed, 100 becoming 95. Below a total speed of 1 the ball is
    // stopped outright, as the factor alone would never reach zero.
    if (velocity.x != 0) velocity.x *= 0.95;
    if (velocity.length_squared() < 1) velocity = {};
}

void Covid::Balle(double dt) {
    // Entering ball mode does not start this timer; the first ball tick does, and its timeout is
    // what brings the virus back upright.
    if (auto* t = get_node_as<Timer>("TimerBalle"); t && t->is_stopped()) t->start();
    // The spin follows the distance covered since the last ball tick, at 0.05 radian per pixel: 4
    // pixels give 0.2. A distance has no sign, so on the ground the sign comes from the horizontal
    // speed.
    double spin = kMaxRotationSpeed * previous_position.distance_to(get_position());
    if (is_on_ground) {
        direction = 1;
        if (velocity.x < 0) spin = -spin;
        spin *= std::max(0.0, 0.8 - 0.03 * dt);
        if (std::abs(spin) < 0.01) spin = 0;
    }
    if (velocity.x != 0) rotate(spin);
    // Stored before the move below, so the next tick measures that move; stored after it, the
    // distance would lose it.
    previous_position = get_position();
    velocity.y += gravity * dt;
    if (auto hit = move_and_collide(velocity * dt)) {
        // Up is negative y, so this accepts surfaces within about 26 degrees of level. Ticks
        // without a collision keep the last answer.
        is_on_ground = hit->normal.y < -0.9;
        // The bounce keeps 80% of the speed: falling at 100 on level ground sends the ball up at
        // 80.
        velocity = velocity.bounce(hit->normal) * kFriction;
        if (is_on_ground && velocity.length() > kMinTriggerSpeed && velocity.y != 0 && can_play_sound()) {
            impact = true;
            // One bounce in four gets a random pitch from 0.9 to 1.5, the others the normal one.
            pitch = pitch_rng_.randi() % 4 == 0 ? pitch_rng_.randf_range(kMinPitch, kMaxPitch) : 1.0;
            play_bounce(pitch);
            last_sound_time = now_ms();
        }
    }
    // A slow ball waits for its bounce sound to end before damping; frames meanwhile skip the
    // damping instead of queueing more waits, so the sound's end damps once.
    if (ball_wait_) return;
    auto* sound = get_node_or_null("Son_Rebond");
    if (velocity.length() < kStopSoundThreshold && sound && sound->call("is_playing").as_bool()) {
        ball_wait_ = true;
        wait_signal(sound, "finished", [this](const Args&) {
            ball_wait_ = false;
            damp();
        });
        return;
    }
    damp();
}

void Covid::enter_ball() {
    Mode_BALLE = true;
    play("balle_air");
}

// Draws the next act. The pose is put upright first, even when no draw follows.
void Covid::randomizator() {
    set_rotation(0);
    face();
    set_scale({kind_.mirrors_body ? -double(direction) : 1.0, 1});
    auto* tir = get_node_as<Timer>("TimerTir");
    // A running `TimerTir` means a shot is under way, so nothing is drawn. Callers that want a
    // draw at the end of a shot must stop the timer first.
    if ((tir && !tir->is_stopped()) || dead) return;
    auto stand = [&](const char* anim) {
        bougeabe = false;
        play(anim);
    };
    auto walk = [&] {
        bougeabe = true;
        play("marche");
    };
    // Stands like the other acts but starts `TimerTir`, whose timeout sets `bougeabe` again unless
    // the animation ends first and stops it.
    auto shoot = [&](const char* anim) {
        stand(anim);
        if (tir) tir->start();
    };
    RandomNumberGenerator& rng = shared_rng();
    if (!kind_.on_screen_draws) {
        // The big virus: 0, 7, 8 walk; 1, 3 "mechant"; 2, 6 "idle_court"; 4 shoots; 5 "idle".
        static const char* const table[] = {nullptr, "mechant",    "idle_court", "mechant", "tir",
                                            "idle",  "idle_court", nullptr,      nullptr};
        const char* a = table[rng.randi() % 9];
        if (!a) walk();
        else if (std::string(a) == "tir") shoot(a);
        else stand(a);
        return;
    }
    if (!player_cible) {
        // Off screen: 0 walks; 1, 3 "mechant"; 2, 5 "idle_court"; 4 "idle"; never a shot.
        static const char* const table[] = {nullptr, "mechant", "idle_court", "mechant", "idle", "idle_court"};
        const char* a = table[rng.randi() % 6];
        if (a) stand(a);
        else walk();
        return;
    }
    switch (rng.randi() % 9) {
        case 0:
            walk();
            turn_around();
            break;
        case 1:
        case 3: stand("mechant"); break;
        case 2: stand("idle_court"); break;
        case 4: shoot("tir"); break;
        // Anger turns 5 and 6 into shots, so "tir" goes from one draw in nine to three in nine.
        case 5: Mode_VENERE ? shoot("tir") : stand("idle"); break;
        case 6: Mode_VENERE ? shoot("tir") : stand("idle_court"); break;
        case 7: walk(); break;
        // An 8 draws again: one time in three "tir_player", about 1 in 27 overall, otherwise
        // "mechant" held under the shot timer.
        default: shoot(rng.randi() % 3 == 0 ? "tir_player" : "mechant"); break;
    }
}

void Covid::_on_AnimationPlayer_animation_finished(const std::string& anim) {
    // A ball leaves the cycle of acts: whatever animation ended, it goes on with "balle_sol" and
    // no draw is made.
    if (Mode_BALLE) {
        play("balle_sol");
        return;
    }
    // Must come before the draws below, which `randomizator()` refuses while this timer runs.
    if (auto* t = get_node_as<Timer>("TimerTir")) t->stop();
    impact = false;
    if (anim == "mechant") {
        if (kind_.threat_walks) bougeabe = true;
        play("marche");
    } else if (anim == "marche") {
        // The first three cycles replay "marche", the small virus turning after each; the fourth
        // resets the count and draws a new act.
        if (++compte_marche >= 4) {
            bougeabe = false;
            compte_marche = 0;
            randomizator();
        } else {
            if (kind_.threat_walks) bougeabe = true;
            play("marche");
            if (kind_.walk_cycle_turns) turn_around();
        }
    } else if (anim == "dead") {
        bougeabe = false;
        balance_ta_puce();
    } else {
        // The big virus stands until the draw, which may set it walking again.
        if (kind_.stands_before_draw) bougeabe = false;
        randomizator();
    }
}

void Covid::_on_ZoneTir_body_entered(Node* body) {
    if (!is_hero(body)) return;
    bougeabe = false;
    // A hero who comes back while the timer runs does not restart the shot. Without the timer
    // there is no shot, but the virus still stops.
    if (auto* t = get_node_as<Timer>("TimerTir"); t && t->is_stopped()) {
        play("tir");
        t->start();
    }
}

void Covid::_on_TimerTir_timeout() {
    if (auto* t = get_node_as<Timer>("TimerTir")) t->stop();
    bougeabe = true;
}

void Covid::_on_ZoneRetourne_body_entered(Node* body) {
    if (!is_hero(body)) return;
    if (kind_.turn_zone_threatens)
        if (auto* t = get_node_as<Timer>("TimerTir"); !t || t->is_stopped()) play("mechant");
    turn_around();
}

void Covid::_on_ZoneTete_body_entered(Node* body) {
    if (!is_hero(body)) return;
    if (body->has_method("force_jump")) {
        body->call("force_jump");
        // Negative y is up, so this adds 7 * 50 = 350 of upward speed.
        velocity.y -= 7 * kPushForce;
    }
    vie -= 1;
    if (vie <= 0) {
        // Death is deferred, so it runs after this contact handler has returned. No ring of masks
        // is thrown on the fatal stomp.
        die_later();
        return;
    }
    util::play_sound(this, "Son_Aie");
    util::play_sound(this, "Son_Rebond");
    shoot_smiley();
    enter_ball();
}

void Covid::_on_Balle_body_entered(Node* body) {
    if (!Mode_BALLE || !is_hero(body)) return;
    velocity.y -= 7 * kPushForce;
    play("balle_air");
    // Only a hero moving down faster than 1 is thrown up; one who walks into the ball just kicks
    // it.
    if (body->get("velocity").as_vector2().y > 1) util::call_if_has(body, "force_jump");
    if (velocity.length() > kMinTriggerSpeed && velocity.y != 0 && can_play_sound()) {
        // Faster vertical motion lowers the pitch: 4 gives 0.8, and from 8 up it stays at 0.6.
        play_bounce(std::clamp(1 - std::abs(velocity.y / 20), 0.6, 1.0));
        last_sound_time = now_ms();
    }
}

void Covid::MasqueObligatoire(Vector2 impact_force) {
    vie -= 1;
    impact = true;
    util::play_sound(this, "Son_Rebond");
    if (vie <= 0) {
        grovid_dead();
        return;
    }
    rougir();
    ++compte;
    // The first hit throws the virus at twice the given force and curls up the small one. The big
    // one just plays "balle_air" and needs a second hit. Later hits outside ball mode curl either
    // kind and restart the count.
    if (compte == 1) {
        velocity = impact_force * 2;
        if (kind_.first_mask_balls) Mode_BALLE = true;
        play("balle_air");
        impact = false;
    } else if (!Mode_BALLE) {
        enter_ball();
        compte = 0;
        impact = false;
    }
}

void Covid::coup_parapluie() {
    // One blow counts until `impact` is cleared by the end of the bounce sound or, outside ball
    // mode, of an animation. Thus a single swing cannot take life at each call.
    if (impact) return;
    impact = true;
    // Half a life per blow: the small virus with 5 lives falls at the tenth, the big one with 9 at
    // the eighteenth.
    vie -= 0.5;
    if (vie <= 0) {
        util::play_sound(this, "Son_Rebond");
        if (kind_.umbrella_kills_at_once) grovid_dead();
        else die_later();
        return;
    }
    util::play_sound(this, "Son_Aie");
    util::play_sound(this, "Son_Rebond");
    if (Mode_BALLE) {
        play("balle_air");
        velocity.y -= 14 * kPushForce;
    } else {
        shoot_smiley();
    }
}

void Covid::_on_TimerBalle_timeout() {
    auto* ball = get_node_as<Timer>("TimerBalle");
    if (!kind_.rights_itself) {
        if (auto* t = get_node_as<Timer>("TimerTir")) t->stop();
        if (!Mode_BALLE) {
            set_rotation(0);
        } else if (floor_holds()) {
            Mode_BALLE = false;
            Mode_VENERE = true;
            if (ball) ball->stop();
            set_rotation(0);
            randomizator();
        } else {
            rotate(kRotationResetSpeed * (1.0 / 60) * std::numbers::pi / 180);
            if (ball) ball->start();
        }
        return;
    }
    // Reached at the timeout after the virus has uncurled: the timer stops and the next act is
    // drawn.
    if (!Mode_BALLE) {
        if (ball) ball->stop();
        bougeabe = false;
        randomizator();
        return;
    }
    // Brings the angle into -pi to pi, so the turn goes the shorter way: 270 degrees reads as -90
    // and needs 36 steps of 2.5 degrees.
    const double r = std::remainder(get_rotation(), 2 * std::numbers::pi);
    if (r == 0) {
        if (ball) ball->stop();
        return;
    }
    const double step = kRotationResetSpeed * (1.0 / 60) * std::numbers::pi / 180;
    // The last step lands exactly on 0 instead of swinging past it, and ends the ball phase.
    if (std::abs(r) <= step) {
        set_rotation(0);
        Mode_BALLE = false;
        Mode_VENERE = true;
        play("idle");
        bougeabe = false;
    } else {
        set_rotation(r - std::copysign(step, r));
    }
    // Started even after the last step, so that one more timeout reaches the branch that draws the
    // next act.
    if (ball) ball->start();
}

// Lowers red and blue, leaving the picture greener at each call, and takes no life. Full red is
// gone after 13 calls.
void Covid::acide() {
    if (auto* s = get_node_as<CanvasItem>("Sprite")) {
        s->modulate.r = std::max(0.f, s->modulate.r - 20.f / 255);
        s->modulate.b = std::max(0.f, s->modulate.b - 10.f / 255);
    }
}

void Covid::rougir() {
    if (auto* s = get_node_as<CanvasItem>("Sprite")) {
        // On an untinted picture red is already at its limit, so the change shows through green
        // and blue, which drop by 10/255 a hit.
        s->modulate.r = std::min(1.f, s->modulate.r + 20.f / 255);
        s->modulate.g = std::max(0.f, s->modulate.g - 10.f / 255);
        s->modulate.b = std::max(0.f, s->modulate.b - 10.f / 255);
    }
}

// Kills whatever is left of `vie`.
void Covid::wave() {
    Mode_BALLE = false;
    die_later();
}

void Covid::grovid_dead() {
    dead = true;
    bougeabe = false;
    // Must be off before "dead" ends; in ball mode the end of that animation would play
    // "balle_sol" and the chip would never be sent.
    Mode_BALLE = false;
    if (!util::play_animation(this, "AnimationPlayer", "dead"))
        call_deferred("balance_ta_puce");  // nothing to wait for
    for (const NodeRef& p : util::group_members(get_tree(), names::kPlayer))
        if (util::call_if_has(p.get(), "apply_shake")) util::call_if_has(p.get(), "_on_TimerRetourCassette_timeout");
}

void Covid::balance_ta_puce() {
    // The end of "dead", the deferred call and a call by name can all come here; the flag keeps it
    // to one chip.
    if (puce_envoie) return;
    puce_envoie = true;
    Node* parent = get_parent();
    std::string err;
    if (std::unique_ptr<Node> chip = parent ? instance_scene(names::kChip, &err) : nullptr) {
        // The chip becomes a sibling, so the local position can be copied as it is.
        if (auto* c = dynamic_cast<Node2D*>(chip.get())) c->set_position(get_position());
        parent->add_child(std::move(chip));
    }
    // The virus goes even when the chip scene could not be loaded.
    queue_free();
}

void Covid::throw_mask(Vector2 target, bool deferred, double nudge_x, bool flip) {
    SceneTree* tree = get_tree();
    if (!tree) return;
    std::string err;
    std::unique_ptr<Node> made = instance_scene(names::kMask, &err);
    auto* mask = dynamic_cast<Node2D*>(made.get());
    if (!mask) return;
    const Vector2 at = get_global_position();
    // Run once the mask is in the tree. The angle is measured from the virus, and the target is
    // handed over before the sideways nudge, so the nudge moves the mask without changing its
    // rotation.
    auto aim = [mask, at, target, nudge_x, flip] {
        mask->set_global_position(at);
        mask->set_rotation((target - at).angle());
        util::call_if_has(mask, "set_target", {Value(target)});
        mask->set_global_position(at + Vector2{nudge_x, 0});
        if (flip)
            if (auto* s = mask->get_node_as<Sprite>("Sprite")) s->flip_h = true;
    };
    NodeRef root(tree->root());
    if (!deferred) {
        tree->root()->add_child(std::move(made));
        aim();
        return;
    }
    // The shared holder makes the callback copyable, which a `unique_ptr` capture would prevent.
    // If the root is gone by then, the holder frees the unused mask.
    auto held = std::make_shared<std::unique_ptr<Node>>(std::move(made));
    defer([root, held, aim] {
        if (Node* r = root.get(); r && *held) {
            r->add_child(std::move(*held));
            aim();
        }
    });
}

void Covid::aimed_mask() {
    Node2D* hero = first_hero(get_tree());
    if (!hero) return;
    bougeabe = false;
    // The small virus is unmirrored while its scale is positive; the big one flips its picture.
    const bool forward = kind_.mirrors_body ? get_scale().x > 0 : direction == 1;
    throw_mask(hero->get_global_position(), false, forward ? 35 : -50, kind_.mirrors_body && forward);
}

void Covid::TIR() {
    // A calm virus throws the aimed mask each time; an angry one does so one time in four and
    // throws the ring otherwise.
    if (!Mode_VENERE || shared_rng().randi() % 4 == 3) {
        aimed_mask();
        return;
    }
    bougeabe = false;
    shoot_smiley();
}

void Covid::shoot_smiley() {
    Node2D* hero = first_hero(get_tree());
    if (!hero) return;
    throw_mask(hero->get_global_position(), true, 0, false);
    // The hero's mask takes the place of angle 0, so seven others follow at 45 degree steps, aimed
    // at points 300 away: i = 2 aims straight down. All are deferred because a stomp calls this
    // from inside a contact signal.
    for (int i = 1; i < 8; ++i) {
        const double a = i * std::numbers::pi / 4;
        throw_mask(get_global_position() + Vector2{std::cos(a), std::sin(a)} * kRingRadius, true, 0, false);
    }
}

void Covid::Tir_Player() {
    if (!kind_.screen_mask || !get_tree()) return;
    std::string err;
    std::unique_ptr<Node> made = instance_scene(names::kFlyingMask, &err);
    if (auto* m = dynamic_cast<Node2D*>(made.get())) {
        // The mask goes under the root, so the virus's global position serves as its local one.
        m->set_position(get_global_position());
        get_tree()->root()->add_child(std::move(made));
    }
}

namespace {
// `ready()` connects signals by these names, so a handler renamed or added there must be
// registered here too.
template <class T>
void register_virus(ClassBuilder<T>& c) {
    c.property("speed", &T::speed).exported();
    c.property("gravity", &T::gravity).exported();
    c.property("ground_check_position", &T::ground_check_position).exported();
    c.property("direction", &T::direction);
    c.property("velocity", &T::velocity);
    c.property("bougeabe", &T::bougeabe);
    c.property("Mode_BALLE", &T::Mode_BALLE);
    c.property("Mode_VENERE", &T::Mode_VENERE);
    c.property("vie", &T::vie);
    c.property("compte", &T::compte);
    c.property("impact", &T::impact);
    c.property("dead", &T::dead);
    c.property("player_cible", &T::player_cible);
    c.method("MasqueObligatoire", &T::MasqueObligatoire);
    c.method("coup_parapluie", &T::coup_parapluie);
    c.method("acide", &T::acide);
    // Every colour name leads to the same death, and the arguments are ignored.
    for (const char* e : {"desimplantation", "desimplantation_rouge", "desimplantation_bleue", "desimplantation_verte",
                          "desimplantation_jaune", "desimplantation_blanche"})
        c.method_raw(e, [](T& v, const Args&) {
            v.wave();
            return Value();
        });
    c.method("TIR", &T::TIR);
    c.method("Tir_Player", &T::Tir_Player);
    c.method("grovid_dead", &T::grovid_dead);
    c.method("balance_ta_puce", &T::balance_ta_puce);
    c.method("_on_AnimationPlayer_animation_finished", &T::_on_AnimationPlayer_animation_finished);
    c.method("_on_ZoneTir_body_entered", &T::_on_ZoneTir_body_entered);
    c.method("_on_ZoneRetourne_body_entered", &T::_on_ZoneRetourne_body_entered);
    c.method("_on_ZoneTete_body_entered", &T::_on_ZoneTete_body_entered);
    c.method("_on_Balle_body_entered", &T::_on_Balle_body_entered);
    c.method("_on_TimerTir_timeout", &T::_on_TimerTir_timeout);
    c.method("_on_TimerBalle_timeout", &T::_on_TimerBalle_timeout);
    c.method("_on_sound_finished", &T::_on_sound_finished);
    c.method("_on_VisibilityNotifier2D_screen_entered", &T::_on_VisibilityNotifier2D_screen_entered);
    c.method("_on_VisibilityNotifier2D_screen_exited", &T::_on_VisibilityNotifier2D_screen_exited);
}
}  // namespace

MIR_REGISTER_SCRIPT(Covid, names::kVirus) { register_virus(c); }
MIR_REGISTER_SCRIPT(Grovid, names::kBigVirus) {}

}  // namespace mir::game
