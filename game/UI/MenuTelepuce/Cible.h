// The target markers that fly over the level while a chip or report screen is open (scenes in
// group "suiveur"; the screens free them when they close).
//
// Every frame, unless its timer `Timer` runs or the hero it holds is gone, a marker searches the
// candidate nearest to the hero (not to itself; on equal distances the first met stays) and steps
// toward it at `speed` pixels per second. A candidate entering its area pauses it for one timer
// period and names it on the label `Label`.
// - `Cible` (with the chip phone screen): candidates "ennemis" then "amis"; the label shows the
//   touched body's node name.
// - `Cible_mirdolan` (with the report screens): candidates "ennemis" then "player", so it homes on
//   the hero; any body entering rewrites the label with the name the player typed (dialog
//   variables "P1" to "P9"). `reset_audio_bus()` turns its first audio-effect area `FX_MULTI` off
//   and its second `FX_MULTI2` on.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node2d.h"

namespace mir::game {

class Cible : public Node2D {
    MIR_CLASS(Cible, Node2D)
public:
    double speed = 200.0;
    NodeRef target_enemy;
    NodeRef player;

    void ready() override;
    void process(double dt) override;
    void _on_body_entered(Node* body);

protected:
    struct Table {
        std::vector<std::string> candidates;
        // Whether a touched body pauses the marker, and the label it then gets.
        bool names_the_body;
    };
    virtual const Table& table() const;

private:
    bool in_candidate_groups(const Node* n) const;
    std::string typed_name() const;
};

class Cible_mirdolan : public Cible {
    MIR_CLASS(Cible_mirdolan, Cible)
public:
    void reset_audio_bus();

protected:
    const Table& table() const override;
};

}  // namespace mir::game
