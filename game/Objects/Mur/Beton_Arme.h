// The reinforced-concrete walls: a static block broken knock by knock by the music (cracks, then
// the concrete bursts, then the steel grid), at once by fire, or armed to blow on the next body
// that enters its blast area.
//
// A knock raises `nombre_de_coup` (+1, soft +0.5) and runs the show of the band the count falls
// in: pictures shown and hidden, sounds and emitters, with short (0.1 .. 0.6 s) and long
// (0.1 .. 3 s) pauses. `choc` is set while a show runs and cleared at the end of each pause: a
// knock that comes while it is set is dropped. Every pause runs on the one timer `TimerPause`; a
// show that starts while another waits restarts it, and both go on at its end. A show waits on
// that timer as a wait owned by the wall, so a freed wall drops its waiting shows.
//
// Scene parts by name (each optional): the shape `CollisionShape2D`, the area `ZoneExplosion`,
// the ten pictures `BetonArmeCiment1..3`, `BetonArmeCraque1..4`, `BetonArmeGrille`,
// `BetonArmeGrille2..3`, the emitters `Particules_Beton` and `Particules_Metal`, the sounds
// `Son_Toc`, `Son_Craque1`, `Son_Craque2`, `Son_Beton_Pete`, `Son_Metal_Pete` and, for the
// variant that answers only on screen, `VisibilityNotifier2D`.
#pragma once

#include <functional>
#include <vector>

#include "engine/os/random.h"
#include "engine/physics/physics_body_2d.h"

namespace mir {
class Timer;
}

namespace mir::game {

struct ConcreteWallVariant {
    bool on_screen_only = false;  // knocks and fire count only while on screen
    bool idle_fire_arms = false;  // fire that finds nothing to do arms the wall
    bool talks = false;           // debug lines on full knocks
    bool stops_timer = true;      // stops its pause timer before being freed
};

class ConcreteWall : public StaticBody2D {
    MIR_CLASS(ConcreteWall, StaticBody2D)
public:
    explicit ConcreteWall(const ConcreteWallVariant& v) : variant(v) {}
    const ConcreteWallVariant& variant;

    double nombre_de_coup = 0;
    bool choc = false;
    bool beton_pete = false;
    bool metal_pete = false;
    bool feu_touche = false;
    bool presque_pete = false;
    int64_t image_frame = 0;
    bool beton_visible = false;

    void Toc_toc_toc();
    void Toc_toc_toc_Tranquille();
    void desimplantation_rouge() { Toc_toc_toc(); }
    void desimplantation_verte() { Toc_toc_toc(); }
    void desimplantation_jaune() { Toc_toc_toc(); }
    void desimplantation_blanche() { Toc_toc_toc(); }
    void feu();
    void Ca_va_peter() { presque_pete = true; }

    void _on_ZoneExplosion_body_entered(Node* body);
    void _on_Son_Metal_Pete_finished();
    void _on_VisibilityNotifier2D_screen_entered() { beton_visible = true; }
    void _on_VisibilityNotifier2D_screen_exited() { beton_visible = false; }

    void ready() override;
    RandomNumberGenerator& rng() { return rng_; }

private:
    // One step of a show: an action, or a pause on the shared timer.
    struct Step {
        enum Kind { Act, Short, Long } kind = Act;
        std::function<void()> act;
    };
    using Show = std::vector<Step>;

    bool answers() const { return !variant.on_screen_only || beton_visible; }
    void knock(double amount);
    Show show_for(double count);
    void run(std::shared_ptr<Show> steps, size_t from);
    Timer* pause_timer();
    void show(const char* picture, bool on);
    void hide_faces_and_cracks();
    void hide_grids();
    void concrete_burst();
    void metal_burst();
    void sound(const char* name);
    void emit(const char* name);
    void finish();

    RandomNumberGenerator rng_;
    bool freeing_ = false;
};

}  // namespace mir::game
