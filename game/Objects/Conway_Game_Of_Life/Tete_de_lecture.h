// The reading head a Life grid carries: a sweep animation ("lecture") and six lanes `Piste1` to
// `Piste6`, each an area with a lamp, a light animation ("allume") and a sound. A lane sounds and
// lights when a body of group "cellule" enters it; lanes 1 to 5 also answer areas of that group.
#pragma once

#include "engine/scene/node2d.h"

namespace mir::game {

class Tete_de_lecture : public Node2D {
    MIR_CLASS(Tete_de_lecture, Node2D)
public:
    static constexpr int kLanes = 6;

    void ready() override;
    void play();
    void stop();
    // Lane k (1..6) met a body (or an area) of group "cellule".
    void hit(int lane, Node* other, bool is_area);
    int hits(int lane) const { return lane >= 1 && lane <= kLanes ? hits_[lane - 1] : 0; }

private:
    int hits_[kLanes] = {};
};

}  // namespace mir::game
