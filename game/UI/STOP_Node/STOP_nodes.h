// Activation zones over what overlaps them, recognising the hero by his node name "Player" (a
// ridden bicycle does not count):
// - `STOP_nodes` toggles the overlapping machines (members of eight groups) and the members of
//   "tempo"; a fresh zone runs its machines while "charge" plays, then freezes them until the
//   hero comes;
// - `STOP_nodes_V2` toggles the overlapping members of `group_name`;
// - `STOP_nodes_Auto` only cycles its animations "charge" then "stop".
#pragma once

#include <string>
#include <vector>

#include "engine/physics/area_2d.h"
#include "game/UI/STOP_Node/suspension.h"

namespace mir::game {

class OverlapZone : public Area2D {
    MIR_CLASS(OverlapZone, Area2D)
public:
    bool player_in_area = false;

    virtual void Player_dans_la_place();
    virtual void Player_quitte_la_place();

protected:
    void hook_signals();
    virtual void on_animation_finished(const std::string& name) = 0;
    virtual void on_hero(bool entered) = 0;
    virtual void on_area(Node* area, bool entered) = 0;
    // Switches the zone's members: what overlaps it now.
    virtual void toggle_zone(bool on) = 0;
    void play(const char* animation);
    zones::Held& held_for(Node* n) { return held_.of(n); }
    bool hero_overlaps() const;

private:
    zones::HeldByNode held_;
};

class STOP_nodes : public OverlapZone {
    MIR_CLASS(STOP_nodes, OverlapZone)
public:
    static bool is_machine(Node* n);

    void ready() override;
    void toggle_node(Node* n, bool on);

protected:
    void on_animation_finished(const std::string& name) override;
    void on_hero(bool entered) override;
    void on_area(Node* area, bool entered) override;
    void toggle_zone(bool on) override;
};

class STOP_nodes_V2 : public OverlapZone {
    MIR_CLASS(STOP_nodes_V2, OverlapZone)
public:
    std::string group_name = "default_group";  // exported
    bool area_active = false;

    void ready() override;
    void Player_dans_la_place() override;
    void Player_quitte_la_place() override;
    void toggle_node(Node* n, bool on);

protected:
    void on_animation_finished(const std::string& name) override;
    void on_hero(bool entered) override;
    void on_area(Node* area, bool entered) override;
    void toggle_zone(bool on) override;
};

class STOP_nodes_Auto : public Node {
    MIR_CLASS(STOP_nodes_Auto, Node)
public:
    void ready() override;
};

}  // namespace mir::game
