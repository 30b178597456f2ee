/*
 * Freezes the direct children of a node and later gives back what was running.
 * `suspend_children()` writes playing sounds and belt velocities into a `Held`, and
 * `resume_children()` replays and then empties it, so both must be given the same record.
 * `HeldByNode` finds that record by node.
 */
#include "game/UI/STOP_Node/suspension.h"

#include <algorithm>

#include "engine/audio/audio_stream_player.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/common/node_util.h"

namespace mir::game::zones {

void Held::keep_sound(Node* n) {
    if (std::none_of(sounds.begin(), sounds.end(), [n](const NodeRef& r) { return r.get() == n; }))
        sounds.emplace_back(n);
}

void Held::keep_static(Node* n, Vector2 v) {
    // A second suspension finds the body already still: the first velocity is the one to give back.
    if (std::none_of(statics.begin(), statics.end(), [n](const auto& s) { return s.first.get() == n; }))
        statics.emplace_back(NodeRef(n), v);
}

Held& HeldByNode::of(Node* n) {
    // Records of freed nodes are dropped at each lookup, so the list does not grow as nodes come
    // and go.
    std::erase_if(held_, [](const auto& h) { return !h.first; });
    auto it = std::find_if(held_.begin(), held_.end(), [n](const auto& h) { return h.first.get() == n; });
    if (it == held_.end()) it = held_.insert(held_.end(), {NodeRef(n), {}});
    return it->second;
}

void set_processing(Node* n, bool on) {
    n->set_process(on);
    n->set_physics_process(on);
    n->set_process_internal(on);
}

void suspend_children(Node* n, Held& held, bool stop_sounds) {
    for (size_t i = 0; i < n->get_child_count(); ++i) {
        Node* c = n->get_child(i);
        if (auto* t = dynamic_cast<Timer*>(c)) {
            t->paused = true;
        } else if (auto* s = dynamic_cast<AudioStreamPlayer2D*>(c)) {
            if (!stop_sounds) continue;
            // Asked before `stop()`, after which no sound would count as playing.
            if (s->is_playing()) held.keep_sound(s);
            s->stop();
        } else if (auto* b = dynamic_cast<StaticBody2D*>(c)) {
            held.keep_static(b, b->get_constant_linear_velocity());
            b->set_constant_linear_velocity({0, 0});
        }
    }
}

void resume_children(Node* n, Held& held) {
    for (size_t i = 0; i < n->get_child_count(); ++i)
        if (auto* t = dynamic_cast<Timer*>(n->get_child(i))) t->paused = false;
    // Sounds start again from the beginning, not from where they were cut.
    for (const NodeRef& r : held.sounds)
        if (auto* s = r.as<AudioStreamPlayer2D>()) s->play(0.0);
    for (const auto& [r, v] : held.statics)
        if (auto* b = r.as<StaticBody2D>()) b->set_constant_linear_velocity(v);
    // Without this reset, a body held at 50 and later set to 80 would return to 50 after the next
    // suspension, since `keep_static()` keeps the first value.
    held = Held{};
}

void call_tempo(Node* from, const char* method) {
    for (const NodeRef& r : util::group_members(from->get_tree(), "tempo")) util::call_if_has(r.get(), method);
}

}  // namespace mir::game::zones
