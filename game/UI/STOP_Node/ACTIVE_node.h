// Activation zones over a group: the objects of one part of a level are suspended while the hero
// (a body of "player", a ridden bicycle included) is away and resumed when he comes in.
// - `ACTIVE_node_V2` manages the members of `target_group` found when it enters the tree and
//   walks them one every 0.1 s, suspending or resuming; the level starts suspended;
// - `ACTIVE_node` only switches the per-frame processing of a group and of its children;
// - `ACTIVE_node_V2_old` and `ACTIVE_node_V2_test` act on the whole group at once, disabling
//   collision shapes and pausing sounds too (the test form leaves direct-child positional sounds
//   paused rather than stopped).
#pragma once

#include <string>
#include <vector>

#include "engine/physics/area_2d.h"
#include "game/UI/STOP_Node/suspension.h"

namespace mir::game {

class ACTIVE_node_V2 : public Area2D {
    MIR_CLASS(ACTIVE_node_V2, Area2D)
public:
    std::string target_group = "3eme_etage";  // exported
    double initial_delay = 0.1;
    double disable_timer = 0.1;
    double enable_timer = 0.1;
    std::vector<NodeRef> target_nodes;
    int64_t deactivate_step = 0;
    int64_t activate_step = 0;
    std::vector<NodeRef> stopped_particles;
    bool player_in_area = false;

    void ready() override;
    void _on_body_entered(Node* body);
    void _on_body_exited(Node* body);

    void suspend_node(size_t index);
    void resume_node(size_t index);

private:
    void start_pass(bool resume);
    void advance(bool resume);
    std::vector<zones::Held> held_;  // one per managed node
};

class ACTIVE_node : public Area2D {
    MIR_CLASS(ACTIVE_node, Area2D)
public:
    std::string group_name = "nom_du_groupe";  // exported

    void ready() override;
    void _on_body_entered(Node* body);
    void _on_body_exited(Node* body);

private:
    void switch_group(bool on);
};

class ACTIVE_node_V2_old : public Area2D {
    MIR_CLASS(ACTIVE_node_V2_old, Area2D)
public:
    std::string target_group = "3eme_etage";  // exported
    bool player_in_area = false;
    std::vector<NodeRef> disabled_collision_shapes;
    std::vector<NodeRef> paused_audio_players;

    void ready() override;
    void _on_body_entered(Node* body);
    void _on_body_exited(Node* body);
    void suspend();
    void resume();

protected:
    // Whether direct-child positional sounds are stopped on suspend (else only paused).
    virtual bool stops_child_sounds() const { return true; }

private:
    void search(Node* n, bool suspending);
    zones::HeldByNode held_;
};

class ACTIVE_node_V2_test : public ACTIVE_node_V2_old {
    MIR_CLASS(ACTIVE_node_V2_test, ACTIVE_node_V2_old)
protected:
    bool stops_child_sounds() const override { return false; }
};

}  // namespace mir::game
