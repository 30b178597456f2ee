// Bloblo, the slow sticky blob: it wanders at 10 px/s and, once the hero is in its sticky zone
// `ZoneColle`, follows him for good at 50 px/s while it divides his walking speed by 4 and his
// jump by 3. It gives back exactly what it took: to the body it slowed when that body leaves
// the zone, whatever its groups by then (a hero respawning from inside is out of "player"
// while he is untouchable), and to every body still inside when Bloblo itself goes.
// A stomp (or a falling barrel) flattens it; the stomp bounces the hero.
//
// Scene parts beside those of StateWalker.h: the animation player `AnimationSplatch` ("Splatch").
#pragma once

#include <vector>

#include "game/Mob/Lapiwifi/StateWalker.h"

namespace mir::game {

class Bloblo : public StateWalker {
    MIR_CLASS(Bloblo, StateWalker)
public:
    static constexpr double kCalm = 10, kSticky = 50;
    static const StateKind kKind;
    Bloblo() : StateWalker(kKind) {}

    void _on_Tete_body_entered(Node* body) override;
    void _on_TimerFlat_timeout() override;
    void _on_ZoneColle_body_entered(Node* body) override;
    void _on_ZoneColle_body_exited(Node* body) override;

    // The bodies it slowed that have not had their speeds back.
    size_t slowed() const { return slowed_.size(); }

    void physics_process(double dt) override;
    void exit_tree() override;

protected:
    void behaviour_draw() override;

private:
    void slow(Node* body);
    void give_back(Node* body);
    void set_head(bool on);
    std::vector<NodeRef> slowed_;
};

}  // namespace mir::game
