/*
 * Moves a marker toward the candidate nearest to the hero and labels it on contact. ready() looks
 * the hero up, process() searches afresh and takes one step per frame, and a body entering the
 * area may start the timer that holds process() back. The two classes share this code and differ
 * through the virtual table(), which gives the groups to search and the kind of label.
 */
#include "game/UI/MenuTelepuce/Cible.h"

#include <limits>

#include "engine/dialog/dialog_system.h"
#include "engine/physics/area_2d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {

// The last member of "player", or null.
Node* last_player(SceneTree* tree) {
    if (!tree) return nullptr;
    auto members = tree->get_nodes_in_group("player");
    return members.empty() ? nullptr : members.back();
}

}  // namespace

const Cible::Table& Cible::table() const {
    static const Table t{{"ennemis", "amis"}, true};
    return t;
}

const Cible::Table& Cible_mirdolan::table() const {
    static const Table t{{"ennemis", "player"}, false};
    return t;
}

void Cible::ready() {
    util::play_animation(this, "AnimationPlayer", "cibe");
    player = NodeRef(last_player(get_tree()));
    if (Node* area = get_node_or_null("Area2D"))
        area->connect("body_entered", Callable::bound(this, [this](const Args& a) {
                          if (!a.empty()) _on_body_entered(a[0].as_node());
                      }));
}

void Cible::process(double dt) {
    auto* timer = get_node_as<Timer>("Timer");
    // A marker without a timer is never held back. The hero held from the last search is tested
    // before a new one is looked up.
    if ((timer && !timer->is_stopped()) || !util::is_kept(player.get())) return;
    target_enemy = NodeRef();
    player = NodeRef(last_player(get_tree()));
    auto* hero = dynamic_cast<Node2D*>(player.get());
    if (!hero) return;
    const Vector2 from = hero->get_global_position();
    double best = std::numeric_limits<double>::infinity();
    for (const std::string& group : table().candidates) {
        for (Node* n : get_tree()->get_nodes_in_group(group)) {
            auto* c = dynamic_cast<Node2D*>(n);
            if (!c || !util::is_kept(c)) continue;
            double d = (c->get_global_position() - from).length();
            if (d < best) {
                best = d;
                target_enemy = NodeRef(c);
            }
        }
    }
    if (auto* target = dynamic_cast<Node2D*>(target_enemy.get())) {
        Vector2 to = target->get_global_position() - get_global_position();
        // Normalizing makes the step depend on time alone: at speed 200 and dt 0.02 the marker
        // moves 4 pixels. The length test leaves out the zero vector, which has no direction.
        if (to.length() > 0) set_global_position(get_global_position() + to.normalized() * speed * dt);
    }
}

bool Cible::in_candidate_groups(const Node* n) const {
    for (const std::string& g : table().candidates)
        if (n->is_in_group(g)) return true;
    return false;
}

std::string Cible::typed_name() const {
    if (!get_tree()) return {};
    const DialogSystem& d = get_tree()->service<DialogSystem>();
    std::string name;
    for (int slot = 1; slot <= 9; ++slot) {
        Value v = d.get_variable("P" + std::to_string(slot));
        // Slots without a string add nothing, so "A", unset, "B" gives "AB".
        if (v.is_string()) name += v.str_ref();
    }
    return name;
}

void Cible::_on_body_entered(Node* body) {
    if (!body) return;
    bool candidate = in_candidate_groups(body);
    // Being a candidate is enough for the pause, in both classes; `names_the_body` picks only the
    // label.
    if (candidate)
        if (auto* timer = get_node_as<Timer>("Timer")) timer->start();
    if (table().names_the_body) {
        if (candidate) util::set_caption(this, "Label", body->get_name());
    } else {
        util::set_caption(this, "Label", typed_name());
    }
}

void Cible_mirdolan::reset_audio_bus() {
    if (auto* first = get_node_as<Area2D>("FX_MULTI")) first->set_monitoring(false);
    if (auto* second = get_node_as<Area2D>("FX_MULTI2")) second->set_monitoring(true);
}

MIR_REGISTER_SCRIPT(Cible, "UI/MenuTelepuce/Cible") {
    c.property("speed", &Cible::speed).exported();
    c.method("_on_body_entered", &Cible::_on_body_entered);
}

MIR_REGISTER_SCRIPT(Cible_mirdolan, "UI/MenuTelepuce/Cible_mirdolan") {
    // Registered because the report screens call it on the markers by name.
    c.method("reset_audio_bus", &Cible_mirdolan::reset_audio_bus);
}

}  // namespace mir::game
