// The cassette throw: the thrown scene placed beside the hero with its impulse, the double throw
// of the bonus, the recall that flies every cassette back, and the end of a throw.
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Player/Player.h"
#include "game/common/names.h"

namespace mir::game {

namespace {
constexpr double kThrowRise = 10;  // px above the hero
}  // namespace

// A press with the cassette look throws when nothing is out and radio mode is off, and recalls
// otherwise; before the first throw a recall has nothing to bring back.
void Player::throw_or_recall() {
    if (!cassette_loaded && !radio_cassette) {
        throw_cassette();
    } else if (thrown_once_) {
        Cassette_en_retour = true;
    } else {
        cassette_loaded = false;
    }
}

void Player::throw_cassette() {
    SceneTree* t = get_tree();
    if (!t) return;
    const std::string scene = running(T_TimerFeu) ? names::kFireball : names::kThrownCassette;
    std::string err;
    std::unique_ptr<Node> first = instance_scene(scene, &err);
    if (!first) {
        print_line("Impossible de lancer " + scene + " : " + err);
        return;
    }
    const bool bonus = double_k7 >= 2;
    std::unique_ptr<Node> second = bonus ? instance_scene(scene, &err) : nullptr;

    const Vector2 at = get_global_position() + Vector2{0, -kThrowRise};
    auto* sprite = get_node_as<Sprite>("Sprite");
    const bool left = sprite && sprite->flip_h;
    const double side = left ? -1.0 : 1.0;
    const Vector2 impulse{side * kThrowImpulse, 0};
    // Under the level rather than the tree's root, so a cassette out at a scene change goes with
    // the level instead of playing on in the next one.
    Node* parent = t->current_scene() ? t->current_scene() : t->root();
    auto place = [&](std::unique_ptr<Node> n, double dx) {
        Node* k = parent->add_child(std::move(n));
        if (auto* k2 = dynamic_cast<Node2D*>(k)) k2->set_global_position(at + Vector2{dx, 0});
        k->set("direction", Vector2{-dx / kThrowOffset, 0});
        if (auto* body = dynamic_cast<RigidBody2D*>(k)) body->apply_impulse({0, 0}, impulse);
        return NodeRef(k);
    };
    cassette_instance = place(std::move(first), side * kThrowOffset);
    cassette_sortie = true;
    thrown_once_ = true;
    if (second) {
        cassette_instance2 = place(std::move(second), -side * kThrowOffset);
        --double_k7;
    }
    if (Timer* r = timer(T_TimerRetourCassette)) r->stop();
    cassette_loaded = true;
}

// The thrown cassettes fly back to the hero at 420 px/s and vanish within 50 px of him; the
// recall timer, started by the first step, ends the throw wherever they are.
void Player::recall_step() {
    if (!Cassette_en_retour || !get_tree()) return;
    bool left = false;
    Vector2 me = get_global_position();
    for (Node* n : get_tree()->get_nodes_in_group("k7")) {
        if (Timer* r = timer(T_TimerRetourCassette); r && r->is_stopped()) r->start();
        auto* k = dynamic_cast<Node2D*>(n);
        if (!k || k->is_queued_for_deletion()) continue;
        Vector2 p = k->get_global_position();
        if (p.distance_to(me) < kRecallReach) {
            k->queue_free();
            continue;
        }
        left = true;
        k->set_global_position(p + (me - p).normalized() * (kRecallSpeed * kTickDt));
    }
    if (left) return;
    Cassette_en_retour = cassette_sortie = cassette_loaded = false;
    show_cassette_rest();
}

void Player::show_cassette_rest() {
    show_anim(std::fabs(velocity.x) > 0.5 ? "walk_RadioCassette" : "idle_RadioCassette_clik");
}

void Player::_on_TimerRetourCassette_timeout() {
    if (get_tree())
        for (Node* n : get_tree()->get_nodes_in_group("k7")) n->queue_free();
    cassette_loaded = cassette_sortie = Cassette_en_retour = false;
    if (apparence == RadioCassette) show_cassette_rest();
    if (Timer* r = timer(T_TimerRetourCassette)) r->stop();
}

// The cassette look's action: the click pose, the radio-cassette sprite hidden, then the throw
// or the recall; while the action runs a press only shows the click again.
bool Player::cassette_action() {
    show_anim("idle_RadioCassette_clik");
    if (running(T_ActionTimer)) return true;
    if (Node2D* r = child2d("MirdolanradioCassette")) r->hide();
    throw_or_recall();
    if (Timer* a = timer(T_ActionTimer)) a->start();
    return true;
}

}  // namespace mir::game
