// The viruses (scenes "Mob/Covid", the small one, and "Mob/Grovid", the big one, a row of the
// same table): they walk their floors, draw what to do next at the end of each animation, shoot
// masks at the hero (one aimed mask, a ring of eight, or the screen-covering mask), curl into a
// bouncing ball when stomped or hit, and walk on angry for good after their first ball phase.
// The red, blue, green, yellow and white waves and the plain hit kill them into a chip, with a
// camera shake and the recall of the thrown cassettes. Touching one does the hero no harm.
//
// Scene parts: the AnimationPlayer `AnimationPlayer` ("mechant", "marche", "idle", "idle_court",
// "tir", "tir_player", "balle_air", "balle_sol", "impact", "dead"; "tir" and "tir_player" call
// `TIR()` and `Tir_Player()`), the picture `Sprite` (tinted), the rays `RayCastSol1`,
// `RayCastSol2` (floor) and `RayCastMur1`, `RayCastMur2` (walls), the areas `ZoneTete`,
// `ZoneTir`, `ZoneRetourne` and `Balle`, the timers `TimerBalle` and `TimerTir`, the sounds
// `Son_Rebond` (bounce), `Son_Aie` (hurt) and `Son_Trois`, the particles `Particules1` and
// `Particules2`, and the `VisibilityNotifier2D` (the small virus's on-screen flag).
#pragma once

#include "engine/os/random.h"
#include "engine/physics/physics_body_2d.h"
#include "game/common/node_util.h"

namespace mir {
class RayCast2D;
}

namespace mir::game {

// What sets the big virus apart from the small one.
struct VirusKind {
    double speed, angry_speed, lives;
    bool walks_at_start;
    bool mirrors_body;         // false: only the picture (and the turn and shot zones) flip
    bool on_screen_draws;      // draws by the on-screen flag; otherwise always the big table
    bool screen_mask;          // "tir_player" covers the screen
    bool walk_cycle_turns;     // a walk cycle below the fourth turns it around
    bool threat_walks;         // the end of "mechant" makes it walk
    bool stands_before_draw;   // stands at the end of any other animation
    bool turn_zone_threatens;  // `ZoneRetourne` plays "mechant" first
    bool first_mask_balls;     // the first mask hit curls it up
    bool rights_itself;        // its ball timer turns it upright the shorter way
    bool umbrella_kills_at_once;
    bool stands_still_in_ball;  // slides only while it walks, ball or not
};

class Covid : public KinematicBody2D {
    MIR_CLASS(Covid, KinematicBody2D)
public:
    static constexpr double kFriction = 0.8;
    static constexpr double kPushForce = 50;
    static constexpr double kMinTriggerSpeed = 20;
    static constexpr double kMaxRotationSpeed = 0.05;
    static constexpr double kStopSoundThreshold = 5;
    static constexpr double kSoundRepeatThreshold = 0.2;
    static constexpr double kSoundTriggerVelocity = 20;
    static constexpr double kMinPitch = 0.9, kMaxPitch = 1.5;
    static constexpr double kRotationResetSpeed = 150;  // degrees per second
    static constexpr double kRingRadius = 300;
    static constexpr double kStepBack = 10;
    static constexpr double kProbeAhead = 32;
    static const VirusKind kSmall, kBig;

    double speed = 30;
    double gravity = 400;
    Vector2 ground_check_position{0, 32};
    int64_t direction = -1;
    Vector2 velocity;
    bool bougeabe = false;
    bool Mode_BALLE = false;
    bool Mode_VENERE = false;
    double vie = 5;
    int64_t compte = 0;
    int64_t compte_marche = 0;
    bool impact = false;
    bool dead = false;
    bool puce_envoie = false;
    bool player_cible = false;
    bool is_on_ground = false;
    Vector2 previous_position;
    int64_t last_sound_time = 0;
    double pitch = 1;

    Covid() : Covid(kSmall) {}

    // Entry points.
    void MasqueObligatoire(Vector2 impact_force);
    void coup_parapluie();
    void acide();
    void wave();  // every colour that kills, and the plain hit
    void TIR();
    void Tir_Player();

    // Own operations.
    void randomizator();
    void shoot_smiley();
    void Balle(double dt);
    bool can_play_sound() const;
    void rougir();
    void grovid_dead();
    void balance_ta_puce();
    void turn_around();

    // Signal handlers.
    void _on_AnimationPlayer_animation_finished(const std::string& anim);
    void _on_ZoneTir_body_entered(Node* body);
    void _on_ZoneRetourne_body_entered(Node* body);
    void _on_ZoneTete_body_entered(Node* body);
    void _on_Balle_body_entered(Node* body);
    void _on_TimerTir_timeout();
    void _on_TimerBalle_timeout();
    void _on_sound_finished() { impact = false; }
    void _on_VisibilityNotifier2D_screen_entered() { player_cible = true; }
    void _on_VisibilityNotifier2D_screen_exited() { player_cible = false; }

    const VirusKind& kind() const { return kind_; }
    // Whether a ball waits for its bounce sound before damping (one wait at a time).
    bool waiting_for_sound() const { return ball_wait_; }
    // The point probes of the big virus: anything under `p` but the virus's own body and areas.
    bool probe(Vector2 p);
    void ready() override;
    void physics_process(double dt) override;

protected:
    explicit Covid(const VirusKind& k);
    void play(const char* anim);
    bool floor_holds() const;
    bool wall_near() const;
    void walk_step();
    void face();
    void aimed_mask();
    // A mask at the tree's root, facing and flying to `target`; deferred when asked.
    void throw_mask(Vector2 target, bool deferred, double nudge_x, bool flip);
    void play_bounce(double at_pitch);
    void die_later() { call_deferred("grovid_dead"); }
    void enter_ball();
    void damp();
    int64_t now_ms() const;
    RandomNumberGenerator pitch_rng_;
    VirusKind kind_;
    bool ball_wait_ = false;

private:
    // The floor and wall rays, cast every tick the virus walks.
    mutable ChildRef<RayCast2D> floor1_{"RayCastSol1"}, floor2_{"RayCastSol2"}, wall1_{"RayCastMur1"},
        wall2_{"RayCastMur2"};
    util::KeptAnimation anim_{"AnimationPlayer"};
};

class Grovid : public Covid {
    MIR_CLASS(Grovid, Covid)
public:
    Grovid() : Covid(kBig) {}
};

}  // namespace mir::game
