// EnergyChain: the common base of the energy-sucking chains. A chain hangs from a fixed link; its
// final link (the helmet end) creeps toward a followed body, and while a body of its pump groups
// stands in the pump zone the chain powers its side of the vote network: `start()` on "poteau1"
// (plus) or "poteau2" (minus), `start_plus()` / `start_moins()` on "electricite_desactivable" and
// a vote on "election" at each tick of its vote timer. Bodies entering the pump zone get `stop()`
// (a robot's controlled walk) and `fin_controle_de_q()` when they leave.
//
// The variants (reference, boss, older) differ by the table `kind()` returns and a few hooks.
// Distances are measured in level coordinates. When the followed body is freed the chain cuts
// its side once (`stop_pompage`) and goes home.
//
// Children used by name: the fixed link `chaine_maillon_fixe`, the final link
// `chaine_maillon_fixe2` carrying `zone_colle`, the light `Lumiere`, the pump zone `zone_pompe`
// and the helmets `Casques` (with its `AnimationPlayer` and the sounds `Son1`, `Son2`, `Son3`);
// the action zone `zone_action`, the rest point `Point_retour` and the vote timer `TimerVote`.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node2d.h"
#include "game/common/names.h"

namespace mir::game {

struct ChainKind {
    std::vector<std::string> follow, release, pump;
    double stop_distance = 120;
    int sounds = 2;  // helmet sound players that loop while pumping
};

class EnergyChain : public Node2D {
    MIR_CLASS(EnergyChain, Node2D)
public:
    static constexpr double kSpeed = 50;  // px/s

    bool vote_plus = true;
    int64_t position_depart = 120;
    bool is_following_player = false;
    NodeRef player_reference;
    bool pompage_en_cours = false;

    void ready() override;
    void physics_process(double dt) override;
    // The links between the fixed and the final link, one every 8 px.
    void draw(Canvas& c) override;

    void stop_pompage();
    void _on_zone_entered(Node* body);  // zone_colle and zone_action
    void _on_zone_exited(Node* body);
    void _on_zone_pompe_body_entered(Node* body);
    void _on_zone_pompe_body_exited(Node* body);
    void _on_TimerVote_timeout();
    void _on_sound_finished(int index);

    Node2D* final_link() const;
    Node* target() const { return player_reference.get(); }
    int stop_pompage_calls() const { return stop_pompage_calls_; }

protected:
    virtual const ChainKind& kind() const;
    virtual void setup();
    virtual void pump_start(Node* body);
    virtual void pump_end();
    virtual void on_loop(int index) {}
    virtual void after_move(Node2D* link, Vector2 dir) {}
    virtual void zone_left(Node* body);
    virtual bool draws_links() const { return true; }
    // Step 2 of the pump end, shared with stop_pompage: the side goes off, the feed is cut.
    void cut_side();
    void call_group(const std::string& group, const char* method);
    void light(bool on);
    static bool in_any(Node* body, const std::vector<std::string>& groups);
    const char* side_group() const { return vote_plus ? names::kPlusSide : names::kMinusSide; }
    void go_home();

private:
    bool target_lost_ = false;
    bool followed_body_ = false;
    int stop_pompage_calls_ = 0;
};

}  // namespace mir::game
