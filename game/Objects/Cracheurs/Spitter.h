// The spitting hatches of the chip line: closed cartons (`Trappe_Carton`), components in turn,
// kind 1 then 2 (`Trappe_Composant`), or what `choix_composant` names (`Trappe_Carton_lapiwifi`:
// 0 closed carton, 1 lapiwifi component, 2 capsule). Each spit is a child at (16, 16).
//
// The rhythm is the AnimationPlayer `AnimationPlayer`: the end of "crache" or "crache2" spits
// and draws the next one ("crache" with a chance of 1/2 after "crache", 1/5 after "crache2"; the
// lapiwifi hatch only plays "crache2"), with the sound `Son` at a fresh pitch. "RESET" ends the
// cycle. A hatch spits from the level's start; `stop()` halts it only after a `start()`.
#pragma once

#include "engine/os/random.h"
#include "engine/scene/node2d.h"

namespace mir::game {

struct SpitterKind {
    enum class Makes { Cartons, Components, Choice };
    Makes makes = Makes::Cartons;
    bool second_only = false;  // plays only "crache2"
};

class Spitter : public Node2D {
    MIR_CLASS(Spitter, Node2D)
public:
    explicit Spitter(const SpitterKind& k) : kind(k) {}
    const SpitterKind& kind;
    bool active = false;
    bool change_compo = false;
    int64_t choix_composant = 0;

    void start();
    void stop();
    void _on_AnimationPlayer_animation_finished(const std::string& anim);
    void ready() override;
    RandomNumberGenerator& rng() { return rng_; }

private:
    void spit();
    const char* product();
    const char* first() const { return kind.second_only ? "crache2" : "crache"; }
    RandomNumberGenerator rng_;
};

}  // namespace mir::game
