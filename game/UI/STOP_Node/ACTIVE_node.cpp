/*
 * Suspends groups of nodes when a body of "player" leaves an area and resumes them when one
 * enters. `ACTIVE_node_V2` works through a list fixed in `ready()`, one node per timed step, with
 * a separate cursor for each direction. `ACTIVE_node_V2_old` handles its whole group in one
 * deferred call and records the shapes and sounds it switched, so that resuming touches only
 * those. `ACTIVE_node` just flips processing flags. The zones share the body filter `on_hero()`,
 * and the two fuller forms leave timers, positional sounds and static bodies to the helpers in
 * `zones`.
 */
#include "game/UI/STOP_Node/ACTIVE_node.h"

#include <algorithm>

#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/physics/collision_object_2d.h"
#include "engine/render/particles.h"
#include "engine/scene/scene_tree.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {

// Connects both body signals of `area` through one filter: the callbacks run only for a live node
// in "player", so a signal without arguments or with an empty handle is dropped.
void on_hero(Area2D* area, std::function<void(Node*)> in, std::function<void(Node*)> out) {
    auto hook = [area](const char* signal, std::function<void(Node*)> fn) {
        area->connect(signal, Callable::bound(area, [fn = std::move(fn)](const Args& a) {
                          Node* b = a.empty() ? nullptr : a[0].as_noderef().get();
                          if (b && b->is_in_group("player")) fn(b);
                      }));
    };
    hook("body_entered", std::move(in));
    hook("body_exited", std::move(out));
}

}  // namespace

// ---- main form ----

void ACTIVE_node_V2::ready() {
    set_process(true);
    // The list is taken once; nodes that join the group later are not managed by this zone.
    for (Node* n : get_tree()->get_nodes_in_group(target_group)) target_nodes.emplace_back(n);
    // `held_[i]` belongs to `target_nodes[i]`, so the two must keep the same size and order.
    held_.assign(target_nodes.size(), {});
    on_hero(
        this, [this](Node* b) { _on_body_entered(b); }, [this](Node* b) { _on_body_exited(b); });
    defer([this] { start_pass(false); });
}

void ACTIVE_node_V2::_on_body_entered(Node*) {
    print("player dans la zone:", target_group);
    player_in_area = true;
    get_tree()->add_wait(this, SceneTree::WaitKind::Seconds, initial_delay,
                         [this] { defer([this] { start_pass(true); }); });
}

void ACTIVE_node_V2::_on_body_exited(Node*) {
    print("player se casse de :", target_group);
    player_in_area = false;
    defer([this] { start_pass(false); });
}

// Rewinds the cursor of the requested direction only; the other one keeps its place.
void ACTIVE_node_V2::start_pass(bool resume) {
    (resume ? activate_step : deactivate_step) = 0;
    advance(resume);
}

// Handles one live node, then books its own next call. With three nodes of which the second is
// freed, and 0.1 s steps, node 0 is done at once and node 2 after 0.1 s; the call at 0.2 s finds
// the cursor at 3 and ends the pass.
void ACTIVE_node_V2::advance(bool resume) {
    int64_t& step = resume ? activate_step : deactivate_step;
    while (step < int64_t(target_nodes.size())) {
        const size_t i = size_t(step);
        // Advanced before the node is handled, so that both the skip below and the next booked
        // call move on to the following node.
        ++step;
        if (!util::is_kept(target_nodes[i].get())) continue;  // freed: no wait
        resume ? resume_node(i) : suspend_node(i);
        get_tree()->add_wait(this, SceneTree::WaitKind::Seconds, resume ? enable_timer : disable_timer,
                             [this, resume] { defer([this, resume] { advance(resume); }); });
        return;
    }
}

void ACTIVE_node_V2::suspend_node(size_t index) {
    Node* n = target_nodes[index].get();
    if (auto* p = dynamic_cast<CPUParticles2D*>(n)) {
        p->emitting = false;
        // A pass may meet particles that an earlier one already stopped; they are listed once.
        if (std::none_of(stopped_particles.begin(), stopped_particles.end(),
                         [p](const NodeRef& r) { return r.get() == p; }))
            stopped_particles.emplace_back(p);
    }
    zones::set_processing(n, false);
    util::call_if_has(n, "stop");
    // Whatever this stops among the children goes into the node's own record, from which
    // `resume_node()` restores it.
    zones::suspend_children(n, held_[index]);
}

void ACTIVE_node_V2::resume_node(size_t index) {
    Node* n = target_nodes[index].get();
    if (auto* p = dynamic_cast<CPUParticles2D*>(n)) {
        p->emitting = true;
        // Entries whose node has been freed are dropped along with this one.
        std::erase_if(stopped_particles, [p](const NodeRef& r) { return !r || r.get() == p; });
    }
    zones::set_processing(n, true);
    util::call_if_has(n, "start");
    zones::resume_children(n, held_[index]);
}

MIR_REGISTER_SCRIPT(ACTIVE_node_V2, "UI/STOP_Node/ACTIVE_node_V2") {
    c.property("target_group", &ACTIVE_node_V2::target_group).exported();
    c.property("player_in_area", &ACTIVE_node_V2::player_in_area);
    c.property("deactivate_step", &ACTIVE_node_V2::deactivate_step);
    c.property("activate_step", &ACTIVE_node_V2::activate_step);
}

// ---- simplest form ----

void ACTIVE_node::ready() {
    on_hero(
        this, [this](Node* b) { _on_body_entered(b); }, [this](Node* b) { _on_body_exited(b); });
}

// Reaches the members and their direct children; deeper nodes keep their setting. The group is
// read anew at each switch, so late members are included.
void ACTIVE_node::switch_group(bool on) {
    for (const NodeRef& r : util::group_members(get_tree(), group_name)) {
        Node* n = r.get();
        if (!n) continue;
        n->set_process(on);
        for (size_t i = 0; i < n->get_child_count(); ++i) n->get_child(i)->set_process(on);
    }
}

void ACTIVE_node::_on_body_entered(Node*) {
    print("player rentre dans la zone d'activation");
    switch_group(true);
}

void ACTIVE_node::_on_body_exited(Node*) {
    print("player quitte  la zone d'activation");
    switch_group(false);
}

MIR_REGISTER_SCRIPT(ACTIVE_node, "UI/STOP_Node/ACTIVE_node") {
    c.property("group_name", &ACTIVE_node::group_name).exported();
}

// ---- all-at-once forms ----

void ACTIVE_node_V2_old::ready() {
    set_process(true);
    on_hero(
        this, [this](Node* b) { _on_body_entered(b); }, [this](Node* b) { _on_body_exited(b); });
    // Deferred so that the group is suspended after `ready()` has returned, not from within it.
    defer([this] { suspend(); });
}

void ACTIVE_node_V2_old::_on_body_entered(Node*) {
    print("player dans la place");
    player_in_area = true;
    defer([this] { resume(); });
}

void ACTIVE_node_V2_old::_on_body_exited(Node*) {
    print("player quitte la place");
    player_in_area = false;
    defer([this] { suspend(); });
}

// Walks the subtree below `n`. Suspending records and switches only enabled shapes and playing
// sounds, so a shape that was already disabled stays disabled after the resume. Resuming switches
// back only what is on record. The walk does not go below a node it has just switched, but it does
// descend through all others.
void ACTIVE_node_V2_old::search(Node* n, bool suspending) {
    for (size_t i = 0; i < n->get_child_count(); ++i) {
        Node* c = n->get_child(i);
        NodeRef ref(c);
        if (auto* shape = dynamic_cast<CollisionShapeBase*>(c)) {
            if (suspending && !shape->is_disabled()) {
                disabled_collision_shapes.push_back(ref);
                // The change is deferred while the record is made at once, so two suspensions in a
                // row can list the same shape twice; `std::erase` removes every copy, and one
                // resume is enough.
                c->defer([shape] { shape->set_disabled(true); });
                continue;
            }
            if (!suspending && std::erase(disabled_collision_shapes, ref)) {
                c->defer([shape] { shape->set_disabled(false); });
                continue;
            }
        }
        auto* voice = dynamic_cast<AudioVoice*>(c);
        if (voice && suspending && voice->is_playing()) {
            paused_audio_players.push_back(ref);
            c->defer([voice] { voice->set_stream_paused(true); });
            continue;
        }
        if (voice && !suspending && std::erase(paused_audio_players, ref)) {
            c->defer([voice] { voice->set_stream_paused(false); });
            continue;
        }
        search(c, suspending);
    }
}

void ACTIVE_node_V2_old::suspend() {
    for (const NodeRef& r : util::group_members(get_tree(), target_group)) {
        Node* n = r.get();
        if (!n) continue;
        n->set_process(false);
        n->set_physics_process(false);
        // Runs before `suspend_children()`, which may stop direct-child sounds: `search()` records
        // a sound only while it is still playing.
        search(n, true);
        zones::suspend_children(n, held_.of(n), stops_child_sounds());
    }
    // Sent once after the members, to all of "tempo", whether or not they belong to
    // `target_group`.
    zones::call_tempo(this, "stop");
}

void ACTIVE_node_V2_old::resume() {
    for (const NodeRef& r : util::group_members(get_tree(), target_group)) {
        Node* n = r.get();
        if (!n) continue;
        n->set_process(true);
        n->set_physics_process(true);
        // Works from the lists filled by `suspend()`; with nothing on record it changes no shape
        // and no sound.
        search(n, false);
        n->set_process_internal(true);
        zones::resume_children(n, held_.of(n));
    }
    zones::call_tempo(this, "start");
}

MIR_REGISTER_SCRIPT(ACTIVE_node_V2_old, "UI/STOP_Node/ACTIVE_node_V2_old") {
    c.property("target_group", &ACTIVE_node_V2_old::target_group).exported();
    c.property("player_in_area", &ACTIVE_node_V2_old::player_in_area);
}
// Adds no properties: this form differs from its base only in the answer of
// `stops_child_sounds()`.
MIR_REGISTER_SCRIPT(ACTIVE_node_V2_test, "UI/STOP_Node/ACTIVE_node_V2_test") {}

}  // namespace mir::game
