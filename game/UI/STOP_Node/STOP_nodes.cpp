/*
 * Runs or freezes the nodes that overlap an area, depending on whether the hero is inside.
 * `OverlapZone` turns the body, area and animation signals into virtual calls; the derived zones
 * answer them through the two `Player_...` methods, which set `player_in_area` and lead to
 * `toggle_zone()` and from there to `toggle_node()` for each member. What a freeze stops is kept
 * per node in the shared `held_` records and given back on the next run. `hook_signals()` has to
 * come before "ouvre" is played, because the end of that animation drives the opening sequence.
 * `STOP_nodes_Auto` stands apart and only plays animations.
 */
#include "game/UI/STOP_Node/STOP_nodes.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {

constexpr const char* kMachineGroups[] = {"ennemis", "carton",  "tempo",   "trappe",
                                          "roulant", "puce_c1", "puce_c2", "puce"};

// Hands `fn` the node carried by the signal, or null when there is none, so each receiver has to
// cope with null. A null `source` is simply not connected.
void connect_node(Node* self, Node* source, const char* signal, std::function<void(Node*)> fn) {
    if (!source) return;
    source->connect(signal, Callable::bound(self, [fn = std::move(fn)](const Args& a) {
                        fn(a.empty() ? nullptr : a[0].as_noderef().get());
                    }));
}

}  // namespace

// ---- shared ----

void OverlapZone::hook_signals() {
    // Builds one handler per direction; other bodies are dropped here, so `on_hero()` is called
    // for the hero alone.
    auto hero = [this](bool in) {
        return [this, in](Node* b) {
            if (b && b->get_name() == "Player") on_hero(in);
        };
    };
    connect_node(this, this, "body_entered", hero(true));
    connect_node(this, this, "body_exited", hero(false));
    connect_node(this, this, "area_entered", [this](Node* a) { on_area(a, true); });
    connect_node(this, this, "area_exited", [this](Node* a) { on_area(a, false); });
    if (Node* anim = get_node_or_null("AnimationPlayer"))
        anim->connect("animation_finished", Callable::bound(this, [this](const Args& a) {
                          if (!a.empty()) on_animation_finished(a[0].as_string());
                      }));
}

void OverlapZone::play(const char* animation) { util::play_animation(this, "AnimationPlayer", animation); }

bool OverlapZone::hero_overlaps() const {
    auto bodies = get_overlapping_bodies();
    return std::any_of(bodies.begin(), bodies.end(), [](Node* b) { return b->get_name() == "Player"; });
}

void OverlapZone::Player_dans_la_place() {
    print("Player dans la place");
    // Set before the switch, so the flag already holds the new state while members are being
    // toggled.
    player_in_area = true;
    toggle_zone(true);
}

void OverlapZone::Player_quitte_la_place() {
    print("Player quitte la place");
    player_in_area = false;
    toggle_zone(false);
}

// ---- eight machine groups ----

bool STOP_nodes::is_machine(Node* n) {
    // One matching group is enough. Null counts as no machine, which lets `on_area()` pass its
    // argument on unchecked.
    return n && std::any_of(std::begin(kMachineGroups), std::end(kMachineGroups),
                            [n](const char* g) { return n->is_in_group(g); });
}

void STOP_nodes::ready() {
    hook_signals();
    // The timeout repeats the exit. Freezing twice does no harm to the records: they keep the
    // first velocity, and a sound already stopped is not added again.
    if (auto* t = get_node_as<Timer>("Timer"))
        t->connect("timeout", Callable::bound(this, [this](const Args&) { Player_quitte_la_place(); }));
    play("ouvre");
    toggle_zone(true);
    // A hero who is already overlapping is treated as entering; otherwise the members just
    // switched on are frozen until "ouvre" ends.
    if (hero_overlaps()) on_hero(true);
    else toggle_zone(false);
    for (Node* a : get_overlapping_areas())
        if (is_machine(a)) on_area(a, true);
}

// Children are handled before their parent, and each node of the subtree has a record of its own,
// as the helpers in `zones` look at direct children only.
void STOP_nodes::toggle_node(Node* n, bool on) {
    n->set_process_internal(on);
    for (size_t i = 0; i < n->get_child_count(); ++i) toggle_node(n->get_child(i), on);
    // Sent for both directions; when switching off, the "stop" at the end follows it and is the
    // last call "tempo" gets.
    zones::call_tempo(this, "start");
    if (on) {
        zones::resume_children(n, held_for(n));
        return;
    }
    // The record is fetched here, after the recursion: `held_for()` may add or drop records, so a
    // reference should not be kept across those calls.
    zones::suspend_children(n, held_for(n));
    zones::call_tempo(this, "stop");
}

void STOP_nodes::toggle_zone(bool on) {
    for (Node* b : get_overlapping_bodies())
        if (is_machine(b)) toggle_node(b, on);
    for (Node* a : get_overlapping_areas())
        if (is_machine(a)) toggle_node(a, on);
}

void STOP_nodes::on_hero(bool entered) {
    auto* t = get_node_as<Timer>("Timer");
    if (entered) {
        Player_dans_la_place();
        // Cancels a countdown left from an earlier exit, which would otherwise freeze the zone
        // around the hero.
        if (t) t->stop();
    } else {
        Player_quitte_la_place();
        if (t) t->start();
    }
}

void STOP_nodes::on_area(Node* area, bool entered) {
    if (!is_machine(area)) return;
    // A machine arriving without the hero inside is left as it is; one that leaves is frozen in
    // either case, since `toggle_zone()` no longer reaches it.
    if (entered && player_in_area) toggle_node(area, true);
    else if (!entered) toggle_node(area, false);
}

void STOP_nodes::on_animation_finished(const std::string& name) {
    // The end of "ouvre" uses the same call as the hero's entry, so `player_in_area` is true
    // during "charge" and machines that drift in then run as well.
    if (name == "ouvre") {
        Player_dans_la_place();
        play("charge");
    } else if (name == "charge") {
        Player_quitte_la_place();
        if (auto* t = get_node_as<Timer>("Timer")) t->start();
    }
}

MIR_REGISTER_SCRIPT(OverlapZone, "UI/STOP_Node/OverlapZone") {
    c.property("player_in_area", &OverlapZone::player_in_area);
    c.method("Player_dans_la_place", &OverlapZone::Player_dans_la_place);
    c.method("Player_quitte_la_place", &OverlapZone::Player_quitte_la_place);
}
MIR_REGISTER_SCRIPT(STOP_nodes, "UI/STOP_Node/STOP_nodes") {}

// ---- one group ----

void STOP_nodes_V2::ready() {
    hook_signals();
    play("ouvre");
    // Also sets `area_active`, so the entry below only marks the hero as present and does not
    // switch the members a second time.
    toggle_zone(true);
    if (hero_overlaps()) on_hero(true);
}

void STOP_nodes_V2::Player_dans_la_place() {
    print("Player dans la place");
    player_in_area = true;
    // Switches only on a change of state: toggling is not free, as each member walks its subtree
    // and the whole "tempo" group.
    if (!area_active) toggle_zone(true);
}

void STOP_nodes_V2::Player_quitte_la_place() {
    print("Player quitte la place");
    player_in_area = false;
    if (area_active) toggle_zone(false);
}

void STOP_nodes_V2::toggle_node(Node* n, bool on) {
    // A node outside the group ends the walk: its children are not visited, even if they are
    // members themselves.
    if (!n || !n->is_in_group(group_name)) return;
    n->set_process_internal(on);
    for (const NodeRef& r : util::group_members(get_tree(), "tempo")) {
        Node* t = r.get();
        if (!t) continue;
        // Asked before each call because this loop runs once per toggled member: a "tempo" node
        // that is already active is not started again, nor an idle one stopped again.
        const bool active = t->get("active").as_bool();
        if (on && !active && t->has_method("start")) {
            print("trappe node start");
            t->call("start");
        } else if (!on && active && t->has_method("stop")) {
            print("trappe node stop");
            t->call("stop");
        }
    }
    if (on) zones::resume_children(n, held_for(n));
    else zones::suspend_children(n, held_for(n));
    for (size_t i = 0; i < n->get_child_count(); ++i) toggle_node(n->get_child(i), on);
}

void STOP_nodes_V2::toggle_zone(bool on) {
    // Stored first, and also when nothing overlaps, since the entry, exit and area handlers all
    // decide by it.
    area_active = on;
    for (Node* b : get_overlapping_bodies())
        if (!b->is_in_group("player")) toggle_node(b, on);
    for (Node* a : get_overlapping_areas()) toggle_node(a, on);
}

void STOP_nodes_V2::on_hero(bool entered) {
    // Reacts to changes only: a second entry while `player_in_area` is already true does nothing.
    if (entered && !player_in_area) Player_dans_la_place();
    else if (!entered && player_in_area) Player_quitte_la_place();
}

void STOP_nodes_V2::on_area(Node* area, bool entered) {
    // A member area moving in runs only while the zone is off, one moving out stops only while
    // it is on: members overlapping the zone otherwise run while the hero is inside.
    if (entered && !area_active) toggle_node(area, player_in_area);
    else if (!entered && area_active) toggle_node(area, false);
}

void STOP_nodes_V2::on_animation_finished(const std::string& name) {
    // If the zone is still on from `ready()`, this only sets `player_in_area`; the members are
    // switched off when "charge" ends.
    if (name == "ouvre") {
        Player_dans_la_place();
        play("charge");
    } else if (name == "charge") {
        Player_quitte_la_place();
    }
}

MIR_REGISTER_SCRIPT(STOP_nodes_V2, "UI/STOP_Node/STOP_nodes_V2") {
    c.property("group_name", &STOP_nodes_V2::group_name).exported();
    c.property("area_active", &STOP_nodes_V2::area_active);
}

// ---- companion ----

void STOP_nodes_Auto::ready() {
    util::play_animation(this, "AnimationPlayer", "charge");
    // The handler does not look at the name: whichever animation ends, "stop" is played next.
    if (Node* anim = get_node_or_null("AnimationPlayer"))
        anim->connect("animation_finished", Callable::bound(this, [this](const Args&) {
                          util::play_animation(this, "AnimationPlayer", "stop");
                      }));
}

MIR_REGISTER_SCRIPT(STOP_nodes_Auto, "UI/STOP_Node/STOP_nodes_Auto") {}

}  // namespace mir::game
