/*
 * Runs the boss as a state machine in which the end of one animation chooses the next. Zone
 * signals and outside calls set flags; `physics_process()` turns them into motion, and the three
 * `randomizator` methods turn them into animations, one each for wandering, the chase and the
 * foundry. A random move is drawn when nothing is playing, so stopping the animation makes room
 * for a new choice. `activation` gates all motion, and `dans_la_fonderie`, once set, takes
 * precedence over wandering and chasing alike.
 */
#include "game/Mob/Robopork.h"

#include "engine/anim/animation_player.h"
#include "engine/scene/canvas_item.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Mob/projectile_shots.h"
#include "game/Objects/Armes/tirs.h"
#include "game/Objects/common/mechanism.h"
#include "game/common/names.h"
#include "game/common/node_util.h"
#include "game/common/scene_parts.h"

namespace mir::game {

namespace {

// False for null, so the zone handlers can ask this before they have checked the body.
bool is_brain(const Node* n) { return n && n->is_in_group("cerveau"); }

}  // namespace

void Robopork::ready() {
    util::report_missing(this, {"AnimationPlayer", "TimerChoix", "TimerCheckPlayer", "Timer_tete_rouge", "ZoneColle",
                                "Zone_Rotation", "Zone_Flamme", "Zone_Casse_Mur", "Zone_Pied", "Zone_Proche",
                                "Zone_Centre_Pied", "Zone_Electrik"});
    util::connect_method(this, "AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
    util::connect_method(this, "TimerChoix", "timeout", "_on_TimerChoix_timeout");
    util::connect_method(this, "TimerCheckPlayer", "timeout", "_on_TimerCheckPlayer_timeout");
    util::connect_method(this, "Timer_tete_rouge", "timeout", "_on_Timer_tete_rouge_timeout");
    // Handler names are built from the node names: "ZoneColle" gives "_on_ZoneColle_body_entered".
    // A zone added here needs a method registered under exactly that form at the end of the file.
    for (const char* zone : {"ZoneColle", "Zone_Rotation", "Zone_Flamme", "Zone_Casse_Mur", "Zone_Pied", "Zone_Proche",
                             "Zone_Centre_Pied", "Zone_Electrik"})
        util::connect_method(this, zone, "body_entered", std::string("_on_") + zone + "_body_entered");
    util::connect_method(this, "Zone_Flamme", "area_entered", "_on_Zone_Flamme_area_entered");
    util::connect_method(this, "Zone_Proche", "body_exited", "_on_Zone_Proche_body_exited");
    util::connect_method(this, "Visibilite", "screen_entered", "_on_Visibilite_screen_entered");
    util::connect_method(this, "Visibilite", "screen_exited", "_on_Visibilite_screen_exited");
    play("desactive");
}

void Robopork::play(const char* anim) { util::play_animation(this, "AnimationPlayer", anim); }

// Afterwards `animating()` is false, so the next `randomizator` call draws a move instead of
// returning early.
void Robopork::stop_animation() {
    if (auto* p = get_node_as<AnimationPlayer>("AnimationPlayer")) p->stop(false);
}

// Without an AnimationPlayer this is false, so the choice methods go on instead of waiting for an
// animation that cannot end.
bool Robopork::animating() const {
    auto* p = get_node_as<AnimationPlayer>("AnimationPlayer");
    return p && p->is_playing();
}

double Robopork::animation_speed() const {
    auto* p = get_node_as<AnimationPlayer>("AnimationPlayer");
    return p ? p->speed_scale : 1.0;
}

void Robopork::restart_timer(const char* name) {
    if (auto* t = get_node_as<Timer>(name)) t->start();
}

bool Robopork::timer_running(const char* name) const {
    auto* t = get_node_as<Timer>(name);
    return t && !t->is_stopped();
}

// Looked up afresh at each call. Null outside the tree, when the group is empty, or when its first
// node is not a Node2D.
Node2D* Robopork::hero() const {
    SceneTree* tree = get_tree();
    return tree ? dynamic_cast<Node2D*>(tree->get_first_node_in_group(names::kPlayer)) : nullptr;
}

// Asleep, the robot does not even fall. The floor and wall tests report the previous
// `move_and_slide()`, so they are read before the new move.
void Robopork::physics_process(double dt) {
    if (!activation) return;
    if (is_on_floor()) velocity.y = 0;
    else velocity.y += double(gravity) * dt;
    if (velocity.y < 0) velocity.y = 0;
    // Standing drops the whole velocity, fall included, and skips the move: a robot stopped in
    // mid-air hangs there until `bougeable` is true again.
    if (!bougeable || dans_la_fonderie) {
        velocity = {};
        return;
    }
    if (player_reference) {
        follow_player();
    } else {
        if (is_on_wall()) direction = -direction;
        velocity.x = double(speed * direction);
    }
    velocity = move_and_slide(velocity, Vector2{0, -1});
}

// Sets the horizontal speed and leaves the vertical one to `physics_process()`. A target that is
// gone stops the robot.
void Robopork::follow_player() {
    auto* chased = dynamic_cast<Node2D*>(player_reference.get());
    if (!chased || dans_la_fonderie) {
        velocity.x = 0;
        return;
    }
    if (bougeable) {
        const double dx = chased->get_global_position().x - get_global_position().x;
        // The sign of the distance counts, not its size: a hero 5 or 500 px to the right gives 150
        // at the starting speed, one exactly level gives 0.
        velocity.x = double(speed) * (dx > 0 ? 1.0 : dx < 0 ? -1.0 : 0.0);
    }
    // Speeds start at 150, so less than 30 means standing or exactly level with the hero. The
    // animation is stopped then, and the next frame with motion finds nothing playing and draws a
    // new move.
    if (std::abs(velocity.x) < 30) stop_animation();
    else if (!animating()) randomizator_follow();
}

// Takes the hero as target but leaves `chasse_player` alone; does nothing once a target is held.
void Robopork::check_player() {
    if (dans_la_fonderie || player_reference) return;
    Node2D* h = hero();
    if (!h) return;  // nobody to chase: the next tick of TimerCheckPlayer looks again
    player_reference = NodeRef(h);
    randomizator_follow();
}

void Robopork::randomizator() {
    if (dans_la_fonderie) {
        randomizator_final();
        return;
    }
    // A running animation is left to end by itself; its end or `TimerChoix` brings the next
    // choice.
    if (animating()) return;
    restart_timer("TimerChoix");
    // 0 and 1 walk, 2 and 3 turn: even odds.
    const bool walk = rng_.randi() % 4 < 2;
    bougeable = walk;
    play(walk ? "marche" : "rotation");
}

void Robopork::randomizator_follow() {
    if (dans_la_fonderie) {
        randomizator_final();
        return;
    }
    // `check_player()` calls back into this method, but only after setting `player_reference`, so
    // the inner call skips this block and the recursion ends there. With no hero found, the timer
    // looks again on its tick.
    if (!player_reference && !timer_running("TimerCheckPlayer")) {
        check_player();
        restart_timer("TimerCheckPlayer");
    }
    // Without `attaque` it just walks at its target; leaving the screen clears the flag.
    if (!attaque) {
        bougeable = true;
        if (!animating()) play("marche");
        return;
    }
    if (animating()) return;
    // A hero close by takes precedence over the draw. The robot stands for the stomp, and the end
    // of "ecrase" sets `bougeable` again.
    if (player_proche) {
        bougeable = false;
        play("ecrase");
        return;
    }
    // Repeated entries are the weights: of 8, "marche" has 3, "tir_puce" 2 and each flame walk 1.
    // The modulus below must match the length of this list.
    static constexpr const char* draws[] = {"marche", "marche_flamme",     "marche",               "tir_puce",
                                            "marche", "marche_flamme_bas", "marche_flamme_double", "tir_puce"};
    const char* next = draws[rng_.randi() % 8];
    bougeable = std::string(next) != "tir_puce";
    play(next);
}

// `fin` and the water flag are tested before `animating()`, so electrocution cuts into a running
// struggle, while the random moves wait for the current animation to end.
void Robopork::randomizator_final() {
    if (fin) {
        play("electrize2");
        return;
    }
    if (eau_dans_les_circuit) {
        play("electrize");
        return;
    }
    if (animating()) return;
    restart_timer("TimerChoix");
    bougeable = false;
    // 1 adds a shot to the struggle and 2 a triple bomb, so half the draws attack.
    switch (rng_.randi() % 4) {
        case 0: play("debat"); break;
        case 1:
            play("debat");
            shoot_puce();
            break;
        case 2:
            play("grosse_surchauffe");
            Multibombe();
            break;
        default: play("grosse_surchauffe"); break;
    }
}

// The second step, reached here or in `Activate2()`, plays "activation_cerveau", whose end sets
// `activation`. Further calls raise the counter and play nothing.
void Robopork::Activate() {
    if (dans_la_fonderie) return;
    ++activation_step;
    if (activation_step == 1) play("activation_cerveau_1");
    else if (activation_step == 2) play("activation_cerveau");
}

// `player_activ` lets the hero count once. After the brain, this makes the step 2 and starts the
// wake-up; before it, the step becomes 1 and only the sound plays.
void Robopork::Activate2() {
    if (dans_la_fonderie || player_activ) return;
    player_activ = true;
    ++activation_step;
    if (activation_step == 2) play("activation_cerveau");
    else util::play_sound(this, "Son_Reveil");
}

// A short cut past the two steps: `activation_step` stays as it is. If the robot is already awake
// and animating outside the foundry, `randomizator()` returns at once.
void Robopork::woken_by_brain() {
    activation = true;
    randomizator();
}

void Robopork::_on_AnimationPlayer_animation_finished(const std::string& anim) {
    // The foundry has its own chain and returns before the ordinary moves, since most of those
    // would set `bougeable` again.
    if (dans_la_fonderie) {
        if (anim == "debat" || anim == "grosse_surchauffe") {
            randomizator_final();
        } else if (anim == "electrize") {
            // Set first, so that later choices replay "electrize2" instead of drawing a struggle.
            fin = true;
            Cerveau_Fuite();
            play("electrize2");
        }
        return;
    }
    if (anim == "rotation") {
        // The picture is mirrored once the turn has ended, so the turn itself plays on the old
        // side.
        set_scale({-get_scale().x, get_scale().y});
        if (chasse_player) {
            randomizator_follow();
        } else {
            bougeable = false;
            play("idle");
        }
    } else if (anim == "idle") {
        bougeable = false;
        play("idle");
    } else if (anim == "marche") {
        bougeable = true;
        if (chasse_player) randomizator_follow();
        else play("marche");
    } else if (anim == "marche_flamme" || anim == "marche_flamme_bas" || anim == "marche_flamme_bas_2" ||
               anim == "marche_flamme_double" || anim == "surchauffe") {
        bougeable = true;
        randomizator_follow();
    } else if (anim == "ronce") {
        play("marche_flamme_bas_2");
        bougeable = true;
    } else if (anim == "ecrase") {
        bougeable = true;
        // The stomp uses up the flag: a hero who stays inside `Zone_Proche` is not stomped again
        // until he leaves and comes back.
        player_proche = false;
        if (player_reference) {
            randomizator_follow();
        } else {
            check_player();
            if (!timer_running("TimerCheckPlayer")) restart_timer("TimerCheckPlayer");
        }
    } else if (anim == "tir_puce") {
        bougeable = true;
        play("marche_flamme");
    } else if (anim == "activation_cerveau") {
        activation = true;
        randomizator();
        for (const NodeRef& wall : util::group_members(get_tree(), "laisse_beton"))
            if (Node* w = wall.get()) util::call_if_has(w, "feu");
    }
}

void Robopork::_on_TimerChoix_timeout() {
    if (dans_la_fonderie) randomizator_final();
    else if (chasse_player) randomizator_follow();
    else randomizator();
}

void Robopork::_on_TimerCheckPlayer_timeout() {
    if (!dans_la_fonderie) check_player();
}

// Counts through a cycle of eight calls: count 0 is a chip, 1 and 2 are even draws between chip
// and bomb, 3 to 6 are bombs, and 7 is the triple bomb that resets the count.
void Robopork::shoot_puce() {
    if (compte_tir >= 7) {
        Multibombe();
        compte_tir = 0;
        return;
    }
    const bool bomb = compte_tir >= 3 || (compte_tir >= 1 && rng_.randi() % 2 == 1);
    ++compte_tir;
    // The count has already risen, so a shot with no hero in the scene still advances the cycle.
    if (!hero()) return;
    if (bomb) tirs::bombe(this, facing());
    else shots::chip_projectile(this, facing());
}

// The bomb is a child of the tree root, so it neither moves nor mirrors with the robot. It starts
// 100 px ahead and 32 px lower, measured when it is fired.
void Robopork::bomb_at(Vector2 target) {
    SceneTree* tree = get_tree();
    auto made = tree ? mech::instance(names::kBomb) : nullptr;
    if (!made) return;
    auto* bomb = dynamic_cast<Node2D*>(tree->root()->add_child(std::move(made)));
    if (!bomb) return;
    bomb->set_global_position(get_global_position() + Vector2{100.0 * facing(), 32});
    util::call_if_has(bomb, "set_target", {Value(target)});
}

// The aim is fixed at the call: a hero at (400, 300) gives the targets (400, 300), (400, 200) and
// (450, 100), wherever he runs meanwhile.
void Robopork::Multibombe() {
    Node2D* h = hero();
    if (!h) return;
    const Vector2 p = h->get_global_position();
    // One bomb on the next frame, the next 0.2 s later, the last 0.4 s after that; the waits
    // belong to Robopork and go with it.
    wait_frames(1, [this, p] {
        bomb_at(p);
        wait_seconds(0.2, [this, p] {
            bomb_at(p + Vector2{0, -100});
            wait_seconds(0.4, [this, p] { bomb_at(p + Vector2{50, -200}); });
        });
    });
}

void Robopork::tint_head(bool red) {
    if (auto* head = get_node_as<CanvasItem>("Tete")) head->modulate = red ? Color{1, 0.2, 0.2, 1} : Color{1, 1, 1, 1};
}

// One round is 0.1 s red and 0.1 s white, then the overheating animation with the robot standing.
// `flash(1)` chains rounds until `n` is 6, about 1.2 s in all.
void Robopork::flash(int n) {
    tint_head(true);
    wait_seconds(FLASH_TIME, [this, n] {
        tint_head(false);
        wait_seconds(FLASH_TIME, [this, n] {
            stop_animation();
            if (auto* p = get_node_as<AnimationPlayer>("AnimationPlayer")) p->play("surchauffe");
            bougeable = false;
            if (n < FIRE_FLASHES) flash(n + 1);
        });
    });
}

// `Timer_tete_rouge` serves as a cooldown: fire that arrives while it runs is ignored, so lasting
// contact cannot pile up speed and flashes.
void Robopork::feu() {
    if (dans_la_fonderie || timer_running("Timer_tete_rouge")) return;
    restart_timer("Timer_tete_rouge");
    // From 150, three hits give 175, 200 and 225, and the animation rate goes from 1 to 1.3. At
    // 225 the test fails and a hit just flashes.
    if (speed <= MAX_FIRE_SPEED - FIRE_STEP) {
        speed += FIRE_STEP;
        if (auto* p = get_node_as<AnimationPlayer>("AnimationPlayer")) p->speed_scale += 0.1;
    }
    flash(1);
}

void Robopork::_on_Timer_tete_rouge_timeout() { tint_head(false); }

// The flag does the lasting work: `physics_process()` then holds the robot in place and the
// choices go to `randomizator_final()`. A repeated call leaves the running struggle alone.
void Robopork::feu_final() {
    if (dans_la_fonderie) return;
    bougeable = false;
    stop_animation();
    play("debat");
    dans_la_fonderie = true;
    // Drops the rate gained in `feu()`, so the foundry animations play at normal pace.
    if (auto* p = get_node_as<AnimationPlayer>("AnimationPlayer")) p->speed_scale = 1;
}

// Counts once, and only after the hero has been in the circuits. Outside the foundry the flag is
// remembered: when the first "debat" there ends, `randomizator_final()` sees it and plays
// "electrize", whose end sets `fin`.
void Robopork::electricite() {
    if (!player_dans_les_circuits || eau_dans_les_circuit) return;
    play("electrize");
    eau_dans_les_circuit = true;
}

void Robopork::Cerveau_Fuite() {
    if (cerveau_parti || !get_tree()) return;
    // Set before the drone is made, so a second call cannot release another one, nor retry after a
    // failure.
    cerveau_parti = true;
    auto drone = mech::instance(names::kBrainDrone);
    if (!drone) return;
    auto* d = dynamic_cast<Node2D*>(get_tree()->root()->add_child(std::move(drone)));
    if (d) d->set_global_position(get_global_position() + Vector2{0, -32});
}

void Robopork::tremblement() {
    if (!get_tree()) return;
    if (chasse_player) {
        for (const NodeRef& ref : util::group_members(get_tree(), names::kPlayer)) {
            Node* h = ref.get();
            if (!h) continue;
            // The count rises once per hero and call: with a single hero, every fourth call shakes
            // him. The walls below are knocked at each call, chase or not.
            if (++compte_kick == 4 && h->has_method("apply_mini_shake")) {
                h->call("apply_mini_shake");
                compte_kick = 0;
            }
        }
    }
    for (const NodeRef& wall : util::group_members(get_tree(), "nom_beton"))
        if (Node* w = wall.get()) util::call_if_has(w, "Toc_toc_toc_Tranquille");
}

void Robopork::_on_ZoneColle_body_entered(Node* body) {
    if (dans_la_fonderie) return;
    if (is_brain(body)) {
        woken_by_brain();
        util::call_if_has(body, "feu");
        return;
    }
    if (!mech::is_player(body)) return;
    attaque = true;
    // The first contact fixes the target. If the robot was standing, its speed is 0, so
    // `follow_player()` stops the idle animation; with `bougeable` set below, the next waking
    // frame then draws a move.
    if (!chasse_player) {
        player_reference = NodeRef(body);
        follow_player();
        util::play_animation(this, "Lumiere", "light");
    }
    chasse_player = true;
    bougeable = true;
}

void Robopork::_on_Zone_Rotation_body_entered(Node* body) {
    if (is_brain(body)) {
        woken_by_brain();
        util::call_if_has(body, "feu");
        return;
    }
    if (dans_la_fonderie || !mech::is_player(body)) return;
    bougeable = false;
    stop_animation();
    play("rotation");
    // Shots change side at once through `facing()`, while the picture waits for the end of
    // "rotation".
    regarde_a_gauche = !regarde_a_gauche;
}

// Still works in the foundry. The robot's own group is left out so that its flames do not burn it.
void Robopork::_on_Zone_Flamme_body_entered(Node* body) {
    if (!body || body->is_in_group("robopork")) return;
    if (is_brain(body)) woken_by_brain();
    util::call_if_has(body, "feu");
}

// Both the area and its parent are told, as a burnable object may answer `feu` on either node.
void Robopork::_on_Zone_Flamme_area_entered(Node* area) {
    if (!area) return;
    Node* parent = area->get_parent();
    if (!area->is_in_group("robopork")) util::call_if_has(area, "feu");
    if (parent && !parent->is_in_group("robopork")) util::call_if_has(parent, "feu");
}

void Robopork::_on_Zone_Casse_Mur_body_entered(Node* body) {
    if (dans_la_fonderie || !body) return;
    if (is_brain(body)) woken_by_brain();
    else if (mech::is_player(body)) attaque = true;
    else if (body->is_in_group("sol")) util::call_if_has(body, "feu");
}

void Robopork::_on_Zone_Pied_body_entered(Node* body) {
    if (!dans_la_fonderie && mech::is_player(body)) util::call_if_has(body, "Ecrasement");
}

// Only notes the hero; the stomp comes with the next draw in `randomizator_follow()`.
void Robopork::_on_Zone_Proche_body_entered(Node* body) {
    if (mech::is_player(body)) player_proche = true;
}

void Robopork::_on_Zone_Proche_body_exited(Node* body) {
    if (mech::is_player(body)) player_proche = false;
}

// The stand ends with the animation, which leads straight into "marche_flamme_bas_2" without a
// draw.
void Robopork::_on_Zone_Centre_Pied_body_entered(Node* body) {
    if (dans_la_fonderie || !body || !body->is_in_group("ronce")) return;
    bougeable = false;
    play("ronce");
    util::call_if_has(body, "graine");
}

// No exit handler clears this: one visit is enough for `electricite()` to work later.
void Robopork::_on_Zone_Electrik_body_entered(Node* body) {
    if (mech::is_player(body)) player_dans_les_circuits = true;
}

MIR_REGISTER_SCRIPT(Robopork, names::kRobopork) {
    c.property("speed", &Robopork::speed);
    c.property("gravity", &Robopork::gravity);
    c.property("velocity", &Robopork::velocity);
    c.property("direction", &Robopork::direction);
    c.property("bougeable", &Robopork::bougeable);
    c.property("chasse_player", &Robopork::chasse_player);
    c.property("attaque", &Robopork::attaque);
    c.property("player_proche", &Robopork::player_proche);
    c.property("regarde_a_gauche", &Robopork::regarde_a_gauche);
    c.property("compte_tir", &Robopork::compte_tir);
    c.property("compte_kick", &Robopork::compte_kick);
    c.property("activation", &Robopork::activation).exported();
    c.property("activation_step", &Robopork::activation_step).exported();
    c.property("player_activ", &Robopork::player_activ).exported();
    c.property("dans_la_fonderie", &Robopork::dans_la_fonderie);
    c.property("player_dans_les_circuits", &Robopork::player_dans_les_circuits);
    c.property("eau_dans_les_circuit", &Robopork::eau_dans_les_circuit);
    c.property("fin", &Robopork::fin);
    c.method("Activate", &Robopork::Activate);
    c.method("Activate2", &Robopork::Activate2);
    c.method("feu", &Robopork::feu);
    c.method("feu_final", &Robopork::feu_final);
    c.method("electricite", &Robopork::electricite);
    c.method("shoot_puce", &Robopork::shoot_puce);
    c.method("Multibombe", &Robopork::Multibombe);
    c.method("tremblement", &Robopork::tremblement);
    c.method("Cerveau_Fuite", &Robopork::Cerveau_Fuite);
    c.method("randomizator", &Robopork::randomizator);
    c.method("randomizator_follow", &Robopork::randomizator_follow);
    c.method("randomizator_final", &Robopork::randomizator_final);
    c.method("check_player", &Robopork::check_player);
    c.method("follow_player", &Robopork::follow_player);
    // `ready()` connects the signals by these names as text, so a renamed handler must change in
    // both places.
    c.method("_on_AnimationPlayer_animation_finished", &Robopork::_on_AnimationPlayer_animation_finished);
    c.method("_on_TimerChoix_timeout", &Robopork::_on_TimerChoix_timeout);
    c.method("_on_TimerCheckPlayer_timeout", &Robopork::_on_TimerCheckPlayer_timeout);
    c.method("_on_Timer_tete_rouge_timeout", &Robopork::_on_Timer_tete_rouge_timeout);
    c.method("_on_ZoneColle_body_entered", &Robopork::_on_ZoneColle_body_entered);
    c.method("_on_Zone_Rotation_body_entered", &Robopork::_on_Zone_Rotation_body_entered);
    c.method("_on_Zone_Flamme_body_entered", &Robopork::_on_Zone_Flamme_body_entered);
    c.method("_on_Zone_Flamme_area_entered", &Robopork::_on_Zone_Flamme_area_entered);
    c.method("_on_Zone_Casse_Mur_body_entered", &Robopork::_on_Zone_Casse_Mur_body_entered);
    c.method("_on_Zone_Pied_body_entered", &Robopork::_on_Zone_Pied_body_entered);
    c.method("_on_Zone_Proche_body_entered", &Robopork::_on_Zone_Proche_body_entered);
    c.method("_on_Zone_Proche_body_exited", &Robopork::_on_Zone_Proche_body_exited);
    c.method("_on_Zone_Centre_Pied_body_entered", &Robopork::_on_Zone_Centre_Pied_body_entered);
    c.method("_on_Zone_Electrik_body_entered", &Robopork::_on_Zone_Electrik_body_entered);
    c.method("_on_Visibilite_screen_entered", &Robopork::_on_Visibilite_screen_entered);
    c.method("_on_Visibilite_screen_exited", &Robopork::_on_Visibilite_screen_exited);
}

}  // namespace mir::game
