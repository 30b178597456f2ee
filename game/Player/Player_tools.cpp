// The hero's tools on level objects: the hand, the mouth, the watering can, planting, the
// umbrella shield, the handwheel hooks and boarding a vehicle.
#include <cmath>

#include "engine/anim/animation_player.h"
#include "engine/core/log.h"
#include "engine/physics/area_2d.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Global/Global.h"
#include "game/Player/Player.h"
#include "game/common/colour_waves.h"
#include "game/common/item_pad.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {

using util::call_if_has;

// The two arrays are parallel: one ordinal picks the seed's name and its plant's scene, so
// "carotte" is 2 and gives kCarrot. A new kind needs an entry at the same place in both and a
// higher kSeedKinds, or seed_ordinal() turns it down.
constexpr const char* kSeeds[] = {"fleur", "tomate", "carotte", "ronce"};
constexpr const char* kPlants[] = {names::kDahlia, names::kTomato, names::kCarrot, names::kBramble};
constexpr int kSeedKinds = 4;
const Vector2 kPlantOffset{20, -60};

// The ordinal of a seed given as an ordinal or a name; -1 for anything else.
int seed_ordinal(const Value& seed) {
    // The range is checked before the value is narrowed to int: 3 passes, while 4 and -1 both give
    // -1, so the callers can index the arrays with any result that is not negative.
    if (seed.is_int()) return seed.as_int() >= 0 && seed.as_int() < kSeedKinds ? int(seed.as_int()) : -1;
    if (seed.is_string())
        for (int i = 0; i < kSeedKinds; ++i)
            if (seed.as_string() == kSeeds[i]) return i;
    return -1;
}

// A missing area gives an empty list, so callers can loop over the result without testing the node
// first.
std::vector<Node*> overlapping(Area2D* a, bool areas) {
    if (!a) return {};
    return areas ? a->get_overlapping_areas() : a->get_overlapping_bodies();
}

}  // namespace

// An unknown seed falls back to "tomate" here but to an empty string in plant_scene(). With
// ordinal 7, plant() therefore counts the tomato seeds, then stops at the empty scene before
// taking one.
std::string Player::seed_name(const Value& seed) {
    int i = seed_ordinal(seed);
    return i >= 0 ? kSeeds[i] : "tomate";
}

std::string Player::plant_scene(const Value& seed) {
    int i = seed_ordinal(seed);
    return i >= 0 ? kPlants[i] : "";
}

bool Player::has_graine(const std::string& kind) const {
    Global* g = global();
    return g && g->get_item_graine_count(kind) > 0;
}

void Player::remove_item() {
    if (Global* g = global()) {
        g->remove_item("graine");
        g->remove_item_graine("fleur");
    }
}

// ---- set-up of the tool areas ----------------------------------------------------------------

void Player::connect_tool_areas() {
    // An area absent from the scene is skipped without a message, and its handler is then not
    // connected here.
    auto hook = [this](const char* path, const char* method) {
        if (auto* a = get_node_as<Area2D>(path)) a->connect("body_entered", Callable(this, method));
    };
    hook("Sprite/colision_main", "_on_colision_main_body_entered");
    hook("Sprite/colision_bouche", "_on_colision_bouche_body_entered");
    hook("bouclier", "_on_bouclier_body_entered");
    hook("DetectVoiture", "_on_DetectVoiture_body_entered");
    if (auto* a = get_node_as<Area2D>("DetectVoiture"))
        a->connect("body_exited", Callable(this, "_on_DetectVoiture_body_exited"));
    // Both watering timers end in the same handler, which must therefore cope with either of them
    // still running.
    on_timeout(T_arrose_timer, [this] { _on_arrose_timeout(); });
    on_timeout(T_arrose_timer_jump, [this] { _on_arrose_timeout(); });
    on_timeout(T_ActionTourne, [this] { _on_ActionTourne_timeout(); });
    on_timeout(T_TimerRetourCassette, [this] { _on_TimerRetourCassette_timeout(); });
}

// ---- hand and mouth --------------------------------------------------------------------------

// Areas under the hand open; a door or ball turns backwards once while "down" is held, else
// opens; then the body's parent opens, or a barrel is pushed away from the hero.
void Player::use_hand() {
    auto* hand = get_node_as<Area2D>("Sprite/colision_main");
    if (!hand) return;
    for (Node* a : overlapping(hand, true)) call_if_has(a, "ouvre_porte");
    // Visibility gates only the direct opening of doors and balls below. The areas above, the
    // body's parent and the barrels respond to a hidden hand too.
    const bool out = hand->is_visible();
    for (Node* b : overlapping(hand, false)) {
        if ((b->is_in_group("porte") || b->is_in_group("balle")) && b->has_method("ouvre_porte") && out) {
            // The flag is spent only by a body that really has "inverse"; one without it leaves
            // the flag set for the next body in the list.
            if (tourne_inverse) {
                if (call_if_has(b, "inverse")) tourne_inverse = false;
            } else {
                b->call("ouvre_porte");
            }
        }
        // A parent that opens ends the handling of this body, so a barrel under such a parent is
        // not pushed.
        if (call_if_has(b->get_parent(), "ouvre_porte")) continue;
        if (b->is_in_group("baril"))
            if (auto* body = dynamic_cast<Node2D*>(b)) {
                // The direction has length 1, so distance does not change the push: a barrel 30 px
                // right and 40 px below gives (0.6, 0.8). The push is added to the barrel's
                // present velocity, so repeated calls build up.
                Vector2 dir = (body->get_global_position() - get_global_position()).normalized();
                b->set("velocity", b->get("velocity").as_vector2() + dir * pushForce);
            }
    }
}

void Player::use_mouth() {
    for (Node* b : overlapping(get_node_as<Area2D>("Sprite/colision_bouche"), false)) call_if_has(b, "Dialogue");
}

// ---- watering --------------------------------------------------------------------------------

bool Player::watering_action() {
    // The first press chooses its timer and pose by fire, floor or air. A further press while
    // watering() holds skips that choice and always turns into the salto.
    const bool moving_left = movement_dir < 0;
    const char* salto = moving_left ? "salto_arrose_action_inverse" : "salto_arrose_action";
    if (!watering()) {
        if (running(T_TimerFeu)) {
            show_anim("arrose_feu");
            if (Timer* t = timer(T_arrose_timer)) t->start();
        } else if (is_on_floor()) {
            show_anim(std::fabs(velocity.x) > 0.5 ? "arrose-M-action" : "arrose");
            if (Timer* t = timer(T_arrose_timer)) t->start();
        } else {
            if (Timer* t = timer(T_arrose_timer_jump)) t->start();
            show_anim(salto);
        }
        if (is_on_floor()) set_emitting("Eau_Particule", false);
        return true;
    }
    // Only a stopped timer is started, so pressing again during the salto does not prolong the
    // watering.
    if (Timer* t = timer(T_arrose_timer_jump); t && t->is_stopped()) t->start();
    if (AnimationPlayer* ap = anim_player()) ap->stop();
    show_anim(salto);
    return true;
}

// Every frame of a watering, what the spray meets gets its answer.
void Player::watering_contacts() {
    if (!watering()) return;
    for (Node* b : overlapping(get_node_as<Area2D>("collision_arrose"), false)) {
        // Only "arrose" asks for a group; the other two calls reach whatever body has the method.
        // One body can receive all three, and receives them again on each frame it stays in the
        // spray, so the receivers must bear repeated calls.
        if (b->is_in_group("plantes")) call_if_has(b, "arrose");
        call_if_has(b, "electricite");
        call_if_has(b, "bug");
    }
}

// One watering costs one can, whichever of its timers ends it.
void Player::_on_arrose_timeout() {
    soufleur_de_feu();
    // A salto begun during a ground watering leaves both timers running. Whichever fires first
    // stops the other here and below, otherwise the second timeout would take another can.
    if (Timer* t = timer(T_arrose_timer_jump)) t->stop();
    state = Idle;
    if (Global* g = global()) g->remove_item("arrosoir");
    action = false;
    if (Timer* t = timer(T_arrose_timer)) t->stop();
    if (Timer* t = timer(T_ActionTimer)) t->stop();
    set_emitting("Eau_Particule", false);
}

// ---- planting --------------------------------------------------------------------------------

void Player::plant() {
    Global* g = global();
    if (!g || !get_tree()) return;
    // The first call only switches gardening mode on; a seed is planted by a later call made while
    // the mode is still on.
    if (!g->is_jardinage_mode_active()) {
        g->set_jardinage_mode(true);
        return;
    }
    const Value seed = g->selected_graine;
    const std::string name = seed_name(seed);
    if (g->get_item_graine_count(name) <= 0) return;
    const std::string scene = plant_scene(seed);
    if (scene.empty()) return;
    std::string err;
    // The plant is built before any count changes, so a scene that fails to load costs no seed.
    std::unique_ptr<Node> p = instance_scene(scene, &err);
    if (!p) {
        print_line("Impossible de planter " + scene + " : " + err);
        return;
    }
    const bool dahlia = seed_ordinal(seed) == 0;
    // The counts are read before the seed is taken, so 1 means this planting uses the last of its
    // kind. With "graine" also at 1, a dahlia closes the seed lists and another plant asks for the
    // next item; with "graine" at 3, the next seed is asked for instead.
    if (g->get_item_graine_count(name) == 1) {
        if (g->get_item_count("graine") == 1) {
            if (dahlia) item_pad::close_seed_lists(*get_tree());
            else item_pad::ask_next_item(*get_tree());
        } else {
            item_pad::ask_next_graine(*get_tree());
        }
    }
    g->remove_item_graine(name);
    if (dahlia) show_anim(std::fabs(velocity.x) > 0.5 ? "touche_marche" : "touche");
    if (Node* parent = get_parent()) {
        Node* added = parent->add_child(std::move(p));
        // The plant becomes the hero's sibling and is placed once it is in the tree, since a
        // global position depends on the parent. A hero at (100, 200) plants at (120, 140).
        if (auto* n2 = dynamic_cast<Node2D*>(added)) n2->set_global_position(get_global_position() + kPlantOffset);
    }
    action = false;
    if (Node2D* h = child2d("Sprite/colision_main")) h->hide();
    if (Timer* t = timer(T_ActionTimer)) t->stop();
}

// ---- the umbrella shield ---------------------------------------------------------------------

void Player::_on_bouclier_body_entered(Node* body) {
    if (!body || !get_tree()) return;
    // The umbrella counts as raised only while the action timer runs.
    const bool up = running(T_ActionTimer);
    // Bosses are tested before enemies, so one in both groups gets the shake and the sound as well
    // as the blow.
    if (body->is_in_group("boss") && body->has_method("coup_parapluie")) {
        if (up) {
            body->call("coup_parapluie");
            apply_shake();
            play_sound("Son_Impact");
        }
        return;
    }
    if ((body->is_in_group("ennemis") || body->is_in_group("balle")) && body->has_method("coup_parapluie")) {
        if (up) body->call("coup_parapluie");
        return;
    }
    // A "smiley" is sent to the nearest "phone" and a "masque" to the nearest "grovid"; when the
    // level holds no such target, the body is removed.
    const char* target_group = body->is_in_group("smiley") ? "phone" : body->is_in_group("masque") ? "grovid" : nullptr;
    if (!target_group) return;
    play_sound("Son_Impact");
    if (Node2D* nearest = util::nearest_in_group(get_tree(), target_group, get_global_position()))
        body->call("reflect", {nearest->get_global_position()});
    else body->queue_free();
}

// ---- handwheels ------------------------------------------------------------------------------

void Player::deVolant() {
    action_dos = false;
    state = Walk;
    show_anim("walk");
    action = false;
    if (Node2D* h = child2d("Sprite/colision_main")) h->hide();
}

// Gardening mode ends with the action, so the next plant() has to switch it on again before it can
// plant.
void Player::_on_ActionTourne_timeout() {
    action = false;
    if (Global* g = global()) g->set_jardinage_mode(false);
}

// ---- boarding --------------------------------------------------------------------------------

void Player::_on_DetectVoiture_body_entered(Node* body) {
    if (!body || mort || en_voiture || !get_tree()) return;
    if (!body->is_in_group("vehicule") && !body->is_in_group("velo")) return;
    // The vehicle just left still overlaps the hero and would take him back at once; it is ignored
    // until its exit is reported.
    if (left_vehicle && left_vehicle.get() == body) return;
    en_voiture = true;
    state = Pilote;
    if (Global* g = global()) g->set_vehicule_mode(true);
    item_pad::refresh_first(*get_tree());
    hide();
    // Deletion waits for the end of the frame, so the hero is hidden at once and the call to the
    // vehicle can still follow. Until then en_voiture keeps a second vehicle from boarding him
    // too.
    queue_free();
    call_if_has(body, "Pilotage");
}

void Player::_on_DetectVoiture_body_exited(Node* body) {
    // Only the exit of the remembered vehicle clears the reference; another one driving off
    // changes nothing.
    if (body && left_vehicle.get() == body) left_vehicle = NodeRef();
}

}  // namespace mir::game
