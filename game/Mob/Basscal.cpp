/*
 * Runs a talking, dancing character whose behaviour differs by variant_. ready connects zone and
 * timer signals by name, and physics_process then picks one of two movement steps, one for variant
 * 1 and one for the rest. Most handlers only set shared fields such as player_reference, bougeable
 * and is_flat, or the animation state, and the next physics step acts on them. Dialogue events
 * come back through dialog_listener, which opens the conversation, exchanges items and unlocks a
 * world.
 */
#include "game/Mob/Basscal.h"

#include "engine/anim/animation_tree.h"
#include "engine/dialog/dialog_system.h"
#include "engine/physics/area_2d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Global/Global.h"
#include "game/Mob/talk_character.h"
#include "game/common/hud.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {

Timer* timer(Node* n, const char* name) { return n->get_node_as<Timer>(name); }

}  // namespace

void Basscal::ready() {
    talker.choose_timeline();
    for (const char* zone : {"ZoneColle", "ZoneDialogue"}) {
        const std::string z = zone;
        util::connect_method(this, z, "body_entered", "_on_" + z + "_body_entered");
        util::connect_method(this, z, "body_exited", "_on_" + z + "_body_exited");
    }
    for (const char* zone : {"Tete", "ZoneElec", "Zone_retourne"})
        util::connect_method(this, zone, "body_entered", std::string("_on_") + zone + "_body_entered");
    for (const char* t : {"IdleTimer", "TimerFlat", "TimerCado"})
        util::connect_method(this, t, "timeout", std::string("_on_") + t + "_timeout");
    // Variant 1 does not get this poll, so ZoneColle is what gives it the hero.
    if (variant_ != 1) util::connect_method(this, "TimerCheckPlayer", "timeout", "check_player");
    if (Timer* t = timer(this, "TimerCado")) t->stop();
    // Until "activePascal" his talk zone does not even look.
    if (auto* zone = get_node_as<Area2D>("ZoneDialogue"); zone && bloque_dialoque) zone->set_monitoring(false);
    talk::show_bubble(this, false);
    travel("marche");
}

std::string Basscal::state() const {
    const auto* t = get_node_as<AnimationTree>("AnimationTree");
    return t ? t->get_current_node() : "";
}

void Basscal::travel(const std::string& s) {
    if (auto* t = get_node_as<AnimationTree>("AnimationTree")) t->travel(s);
}

// Both flips belong together: direction sets the walking sign, and the mirrored x scale makes the
// figure face that way.
void Basscal::turn() {
    direction = -direction;
    set_scale({-get_scale().x, get_scale().y});
}

void Basscal::physics_process(double dt) {
    if (variant_ == 1) physics_first(dt);
    else physics_variant(dt);
}

// The cases are tried in order. A requested dance keeps the gravity step but does not slide.
// Flattened, or still in the "danse" animation, he returns before both. Otherwise he moves, and
// gravity, added after the slide, counts in the next step.
void Basscal::physics_first(double dt) {
    if (bloque_dialoque) talk::show_bubble(this, false);
    if (ildanse) {
        travel("danse");
    } else if (is_flat || state() == "danse") {
        velocity = {};
        return;
    } else {
        if (player_reference.get()) follow_player();
        else handle_random_movement();
        if (bougeable) velocity = move_and_slide(velocity, Vector2{0, -1});
    }
    apply_gravity(dt);
}

void Basscal::physics_variant(double dt) {
    if (ildanse) {
        travel("danse");
        bougeable = false;
    }
    if (util::is_kept(player_reference.get())) follow_player();
    else handle_random_movement();
    // Clearing the velocity while he is held keeps gravity from adding up over the steps.
    if (bougeable) velocity = move_and_slide(velocity, Vector2{0, -1});
    else velocity = {};
    apply_gravity(dt);
}

// Only x is steered; y is left to gravity. The direction has length 1, so a hero 30 to the right
// and 40 below gives (0.6, 0.8) and an x velocity of 0.6 * speed: the steeper the angle, the
// slower he walks. A hero no longer kept clears the reference, which returns him to wandering.
void Basscal::follow_player() {
    auto* hero = dynamic_cast<Node2D*>(player_reference.get());
    if (!util::is_kept(hero)) {
        player_reference = {};
        return;
    }
    const Vector2 d = (hero->get_global_position() - get_global_position()).normalized();
    if (bougeable) velocity.x = d.x * speed;
}

void Basscal::handle_random_movement() {
    if (is_on_wall()) {
        travel("balance");
        turn();
    } else {
        travel("marche");
        bougeable = true;
        velocity.x = speed * double(direction);
    }
    // Drawn on every call: about half the steps lose their whole velocity, y included, so he walks
    // at roughly half the set speed on average.
    if (rng_.randf() < 0.5) velocity = {};
}

// draw counts from 1, so 5 picks kStates[4], "danse". Draws 1 and 3 both walk, and only they leave
// him free to move: 1 keeps his velocity and turns him half the time, 3 gives a random sideways
// speed. Values outside 1 to 7 change nothing.
void Basscal::posture(int64_t draw) {
    static const char* const kStates[] = {"marche", "parle", "marche", "idle", "danse", "salue", "balance"};
    if (draw < 1 || draw > 7) return;
    bougeable = draw == 1 || draw == 3;
    travel(kStates[draw - 1]);
    if (draw == 1) {
        if (rng_.randf() < 0.5) turn();
    } else if (draw == 3) {
        velocity.x = rng_.randf_range(-40, 40);
    } else {
        velocity = {};
    }
}

void Basscal::Dialogue() {
    if (variant_ == 3 || bloque_dialoque) return;
    const Global* g = Global::of(this);
    // With no "parapluie" in the bag the variable is reset before the talk starts, so the value is
    // in place for the timeline.
    if (variant_ == 1 && g && g->get_item_count("parapluie") == 0)
        if (SceneTree* tree = get_tree()) tree->service<DialogSystem>().set_variable("Basscal/Cadeau", 0);
    talker.dialogue();
}

void Basscal::Fin_Dialogue() { talk::end_dialog(*this); }

void Basscal::dialog_listener(const std::string& s) {
    Global* g = Global::of(this);
    if (s == "activePascal") {
        // The zone must watch again and the flag must fall: while bloque_dialoque is set,
        // physics_first hides the bubble on each step and Dialogue refuses to start.
        if (variant_ == 1) {
            if (auto* zone = get_node_as<Area2D>("ZoneDialogue")) zone->set_monitoring(true);
            bloque_dialoque = false;
        }
        talk::show_bubble(this, true);
    } else if (s == "quit") {
        Fin_Dialogue();
    } else if (s == "CadoGraine") {
        if (g) g->remove_item("graine");
    } else if (s == "CadoParapluie") {
        if (g) g->add_item("parapluie");
        if (variant_ == 1 && get_tree())
            for (const NodeRef& pad : util::group_members(get_tree(), "manette_action"))
                util::call_if_has(pad.get(), "cado_parapluie");
    } else if (s == "debloque_fin" && variant_ == 2) {
        if (g) g->unlock_world("nature");
    }
}

void Basscal::libre() {
    ildanse = false;
    // A running timer is left alone, so repeated calls do not push the talk back.
    if (Timer* t = timer(this, "TimerCado"); t && t->is_stopped()) t->start();
}

// Starts the talk directly, past the checks in Dialogue; cado keeps a later timeout from repeating
// it.
void Basscal::_on_TimerCado_timeout() {
    if (cado) return;
    if (Timer* t = timer(this, "TimerCado")) t->stop();
    cado = true;
    talker.dialogue();
}

// Takes the first member of "player"; while there is none, it starts its timer again to retry.
void Basscal::check_player() {
    SceneTree* tree = get_tree();
    Node* first = nullptr;
    if (tree) {
        auto players = tree->get_nodes_in_group("player");
        if (!players.empty()) first = players.front();
    }
    if (util::is_kept(first)) {
        player_reference = NodeRef(first);
    } else if (Timer* t = timer(this, "TimerCheckPlayer")) {
        t->start();
    }
}

void Basscal::handle_player_jump(Node* body) {
    velocity = {};
    util::call_if_has(body, "force_jump");
}

void Basscal::hide_ui_elements() {
    hud::set_visible_by_path(get_tree(), talker.usine_choice, hud::three_elements(), false);
}

void Basscal::show_ui_elements() {
    hud::set_visible_by_path(get_tree(), talker.usine_choice, hud::three_elements(), true);
}

void Basscal::_on_Tete_body_entered(Node* body) {
    // y grows downwards, so only a falling hero counts: 120 passes, 0 or -200 does not.
    if (!talk::is_player(body) || body->get("velocity").as_vector2().y <= 0) return;
    velocity = {};
    if (is_flat) return;
    travel("salue");
    is_flat = true;
    if (Timer* t = timer(this, "TimerFlat")) t->start();
}

void Basscal::_on_TimerFlat_timeout() {
    // In variant 1 the "danse" state holds him still even after is_flat is cleared, until the
    // animation moves on.
    travel("danse");
    velocity = {};
    is_flat = false;
    if (Timer* t = timer(this, "TimerFlat")) t->stop();
    if (auto* head = get_node_as<Area2D>("Tete")) head->set_monitoring(true);
}

void Basscal::_on_ZoneElec_body_entered(Node* body) {
    if (talk::is_player(body)) travel("salue");
}

void Basscal::_on_Zone_retourne_body_entered(Node* body) {
    if (talk::is_player(body)) turn();
}

void Basscal::_on_ZoneColle_body_entered(Node* body) {
    if (!talk::is_player(body)) return;
    player_reference = NodeRef(body);
    // Set first, because follow_player gives no velocity while this is false.
    bougeable = true;
    follow_player();
}

void Basscal::_on_ZoneColle_body_exited(Node* body) {
    if (!talk::is_player(body)) return;
    player_reference = {};
    // In variant 1 the draw does not free him to move, as bougeable is cleared after it. The other
    // variants clear it before, so a draw of 1 or 3 lets them walk on.
    if (variant_ == 1) {
        posture(rng_.randi_range(1, 7));
        bougeable = false;
        return;
    }
    bougeable = false;
    posture(rng_.randi_range(1, 7));
    if (variant_ == 3) {
        if (SceneTree* tree = get_tree()) tree->set_pause(false);
        talk::to_idle(get_tree());
        if (Global* g = Global::of(this)) g->show_ui_elements();
    }
}

void Basscal::_on_ZoneDialogue_body_entered(Node* body) {
    if (talk::is_player(body) && !bloque_dialoque) talk::show_bubble(this, true);
}

void Basscal::_on_ZoneDialogue_body_exited(Node* body) {
    if (talk::is_player(body)) talk::show_bubble(this, false);
}

// The names given here are the ones ready connects by text, so a rename must be made in both
// places.
template <class T>
void register_basscal(ClassBuilder<T>& c) {
    register_talker_properties(c);
    c.property("direction", &T::direction);
    c.property("bougeable", &T::bougeable);
    c.property("ildanse", &T::ildanse);
    c.property("cado", &T::cado);
    c.property("bloque_dialoque", &T::bloque_dialoque);
    c.method("Dialogue", &T::Dialogue);
    c.method("Fin_Dialogue", &T::Fin_Dialogue);
    c.method("dialog_listener", &T::dialog_listener);
    c.method("danse", &T::danse);
    c.method("libre", &T::libre);
    c.method("check_player", &T::check_player);
    c.method("handle_player_jump", &T::handle_player_jump);
    c.method("_on_IdleTimer_timeout", &T::_on_IdleTimer_timeout);
    c.method("_on_TimerFlat_timeout", &T::_on_TimerFlat_timeout);
    c.method("_on_TimerCado_timeout", &T::_on_TimerCado_timeout);
    c.method("_on_Tete_body_entered", &T::_on_Tete_body_entered);
    c.method("_on_ZoneElec_body_entered", &T::_on_ZoneElec_body_entered);
    c.method("_on_Zone_retourne_body_entered", &T::_on_Zone_retourne_body_entered);
    c.method("_on_ZoneColle_body_entered", &T::_on_ZoneColle_body_entered);
    c.method("_on_ZoneColle_body_exited", &T::_on_ZoneColle_body_exited);
    c.method("_on_ZoneDialogue_body_entered", &T::_on_ZoneDialogue_body_entered);
    c.method("_on_ZoneDialogue_body_exited", &T::_on_ZoneDialogue_body_exited);
}

MIR_REGISTER_SCRIPT(Basscal, "Mob/Basscal") {
    register_basscal(c);
    c.method("hide_ui_elements", &Basscal::hide_ui_elements);
    c.method("show_ui_elements", &Basscal::show_ui_elements);
}

MIR_REGISTER_SCRIPT(Basscal_V2, "Mob/Basscal_V2") {}

MIR_REGISTER_SCRIPT(Basscal_V3, "Mob/Basscal_V3") {}

}  // namespace mir::game
