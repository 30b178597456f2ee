/*
 * Handles two projectiles that both free themselves when their sound ends. The first flies to a
 * target and acts on the bodies it touches; the second stays in place, grows a little each physics
 * step and then opens an overlay. For both, playing `Son` is therefore also the start of their
 * removal.
 */
#include "game/Mob/Masque.h"

#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

void Masque::ready() {
    util::connect_method(this, "TouchMasque", "body_entered", "_on_TouchMasque_body_entered");
    util::connect_method(this, "Son", "finished", "_on_Son_finished");
    util::play_animation(this, "AnimationPlayer", "vol");
}

void Masque::physics_process(double dt) {
    if (is_reflected) {
        // A reflected mask without a target neither moves nor changes its animation.
        if (!has_target) return;
        speed = REFLECTED_SPEED;
        fly(speed, dt);
        return;
    }
    if (has_target && fly(speed, dt)) return;
    if (velocity.y == 0) util::play_animation(this, "AnimationPlayer", "stop");
}

void Masque::_on_TouchMasque_body_entered(Node* body) {
    if (!body) return;
    if (body->has_method("Attrape_Masque")) {
        body->call("Attrape_Masque");
        // Hidden and not freed, because freeing the node now would cut off its sound;
        // _on_Son_finished() removes it. The tests below still run for the same body.
        hide();
        util::play_sound(this, "Son");
    }
    if (body->is_in_group("velo_player")) util::call_if_has(body, "accident_de_la_route");
    if ((body->is_in_group("player") || body->is_in_group("grovid")) && body->has_method("MasqueObligatoire")) {
        // An enemy needs both groups, "grovid" from the outer test and kEnemies here, as well as a
        // reflected mask.
        if (body->is_in_group("player") || (body->is_in_group(names::kEnemies) && is_reflected)) {
            body->call("MasqueObligatoire", {push()});
            util::play_sound(this, "Son");
        }
    }
}

double Masque_Player::grow(double scale) {
    const double r = scale / TARGET_SCALE;
    return scale + (TARGET_SCALE - scale) * 0.2 * r * r;
}

void Masque_Player::ready() {
    util::connect_method(this, "Son", "finished", "_on_Son_finished");
    set_scale({START_SCALE, START_SCALE});
}

void Masque_Player::physics_process(double /*dt*/) {
    const double s = get_scale().x;
    if (s < GROWN) {
        const double next = grow(s);
        set_scale({next, next});
        return;
    }
    if (overlay_opened || !get_tree() || get_tree()->get_first_node_in_group("menu_telepuce")) return;
    open_overlay();
}

void Masque_Player::open_overlay() {
    // Set before the lookups, so a failed opening is not tried again on the next step.
    overlay_opened = true;
    SceneTree* tree = get_tree();
    Node* scene = tree->current_scene();
    Node* holder = scene ? scene->get_node_or_null("UI/CenterContainer") : nullptr;
    if (!holder) {
        print("Noeud introuvable : UI/CenterContainer");
    } else if (!SceneLibrary::get().exists(names::kMaskOverlay)) {
        print("Scène introuvable : ", names::kMaskOverlay);
    } else if (std::unique_ptr<Node> overlay = SceneLibrary::get().instance(names::kMaskOverlay)) {
        Node* added = holder->add_child(std::move(overlay));
        const Vector2 size = tree->view().viewport_size;
        added->set("rect_min_size", size);
        added->set("rect_size", size);
        added->set("rect_position", Vector2{0, 0});
    }
    // Played on the failing paths too, so that the node is still removed.
    util::play_sound(this, "Son");
}

MIR_REGISTER_SCRIPT(Masque, names::kMask) {
    c.property("speed", &Masque::speed);
    c.property("impact_force", &Masque::impact_force).exported();
    c.method("_on_TouchMasque_body_entered", &Masque::_on_TouchMasque_body_entered);
    c.method("_on_Son_finished", &Masque::_on_Son_finished);
}

MIR_REGISTER_SCRIPT(Masque_Player, names::kFlyingMask) {
    c.property("overlay_opened", &Masque_Player::overlay_opened);
    c.method("_on_Son_finished", &Masque_Player::_on_Son_finished);
}

}  // namespace mir::game
