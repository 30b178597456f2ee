// The robot walker shared by every walking robot of the factory worlds: a kinematic body that
// stands or walks at random, turns at walls, is pressed flat by a stomp on its head, is turned
// about by the umbrella, talks through the dialog protocol (game/common/talker) and, freed by a
// colour wave, is replaced by a free human and throws its chip (game/common/replacement).
//
// A walker kind is one `WalkerKind` table: gravity, the states it travels to, its behaviour
// draw, how it talks and what each wave frees it into. A class per kind only registers the
// operations that kind answers (`register_*` below), so a kind without an operation does not
// answer it when callers test by name.
//
// Scene parts driven by name (each optional; a missing timer is made with a default length and
// one line): the AnimationTree `AnimationTree` (states "idle", "marche", "marche_colere" and the
// kind's own), the sprite `roboman` (mirrored while walking right), the head area `Tete`, the
// repeating behaviour timer `IdleTimer`, the one-shot timers `TimerFlat` and `TimerControl`, the
// sound `Son_Impact`, the area `ZoneDialogue` with its hidden bubble `Bulle`.
#pragma once

#include <array>
#include <string>

#include "engine/os/random.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/scene/class_db.h"
#include "game/common/names.h"
#include "game/common/replacement.h"
#include "game/common/talker.h"
#include "game/common/walk_util.h"

namespace mir {
class AnimatedSprite;
class Sprite;
class Timer;
}

namespace mir::game {

struct WalkerKind {
    enum class Draw { Standard, Afraid };
    // How the mouth is answered: never; once while no other dialog runs; once; once while
    // "Compte_peur" is at most 4; on every use.
    enum class Talk { None, OnceWhenFree, Once, OnceUnafraid, Always };
    enum class Clock { None, WhileTalking, Always };

    double speed = 50;
    double gravity = 800;
    bool walks_at_entry = false;
    const char* entry_state = "idle";
    const char* still_state = "idle";           // holds still in this state
    const char* walk_state = "marche";          // calm walk (controlled walk, draw 4)
    const char* angry_state = "marche_colere";  // draws 1, 3 and 5
    const char* draw3_state = "marche_colere";
    const char* flat_state = "idle";
    const char* umbrella_state = "marche_colere";
    Draw draw = Draw::Standard;
    bool jitter = true;       // speed jitter and a fresh timer period every frame
    bool controlled = false;  // answers the controlled walk
    Talk talk = Talk::None;
    Clock clock = Clock::None;
    bool answers_puce = true;  // the dialog's "puce" chips the hero
    bool walks_after_flat = false;
    bool never_moves = false;
    bool votes = true;  // a voter (`Vote`) is freed into a sheep human
    // What each wave frees it into: colourless, yellow, blue, green (nulls: no liberation).
    std::array<const char*, 4> freed{};
};

class RobotWalker : public KinematicBody2D {
    MIR_CLASS(RobotWalker, KinematicBody2D)
public:
    explicit RobotWalker(const WalkerKind& kind);

    const WalkerKind& kind;
    // Exported (by the kinds that have them).
    double speed;
    bool deja_parle = false;
    bool Vote = false;
    bool ProPlus = true;

    Vector2 velocity;
    int64_t direction = 1;
    bool bougeable = false;
    bool is_flat = false;
    bool controle_en_cours = false;
    Talker talker;
    replacement::Replacer replacer;

    // Entry points (registered per kind).
    void desimplantation() { liberate(0); }
    void desimplantation_jaune() { liberate(1); }
    void desimplantation_bleue() { liberate(2); }
    void desimplantation_verte() { liberate(3); }
    virtual void coup_parapluie();
    virtual void Dialogue();
    void controle_de_q();
    void stop();
    void fin_controle_de_q();
    void Pro_Plus() { ProPlus = false; }
    virtual void acide();

    // Own scene's events.
    void _on_IdleTimer_timeout();
    virtual void _on_Tete_body_entered(Node* body);
    virtual void _on_TimerFlat_timeout();
    void _on_ZoneDialogue_body_entered(Node* body);
    void _on_ZoneDialogue_body_exited(Node* body);
    virtual void dialog_listener(const std::string& s);

    // The animation state the walker is in ("" without a tree).
    std::string state() const;
    const std::string& current_state() const { return anim_.state(*this); }
    void travel(const std::string& s);
    RandomNumberGenerator& rng() { return rng_; }

    void enter_tree() override;
    void ready() override;
    void process(double dt) override;
    void physics_process(double dt) override;

protected:
    // The behaviour draw of a firing not under control.
    virtual void behaviour_draw();
    // The walker neither moves nor falls this frame.
    virtual bool holds_still() const;
    void liberate(int colour);
    virtual bool may_talk() const;
    void walk_on(const char* anim);
    void stand(const char* anim);
    Timer* timer(const char* name, double default_length, bool one_shot);
    // Faces the way it walks (the sprite mirrored while walking right).
    virtual void mirror();
    // The HUD nodes under "<usine_choice>/UI/" from the tree's root, for the robots that hide the
    // HUD by their own means: "Manette_direction", "Manette_action", "CoinCounter" and, when
    // asked, the pause menu's "MenuPause/BoutonPause". A missing node prints a line.
    void own_hud(bool shown, bool pause_button);
    // Ends a dialog of a robot with its own HUD: the dialog system to "Fin",
    // "Mecanique/DialogueEnCours" to "0", the game unpaused, the bubble hidden, the HUD shown.
    void end_own_dialog(bool pause_button);
    bool wall_ahead() const;

    RandomNumberGenerator rng_;

private:
    // The children read every tick.
    mutable walk::TreeState anim_;
    ChildRef<Sprite> sprite_{"roboman"};
    ChildRef<AnimatedSprite> animated_{"roboman"};
    ChildRef<Timer> idle_{"IdleTimer"};
};

// The dialog variable `var` read as a whole number (unset or empty: 0).
int64_t dialog_number(SceneTree* tree, const std::string& var);
// What robot men and robot women are freed into: colourless, yellow, blue, green.
inline constexpr std::array<const char*, 4> kFreedMen{names::kFreeMen[0], names::kFreeMen[1], names::kFreeMen[2],
                                                      names::kFreeMen[3]};
inline constexpr std::array<const char*, 4> kFreedWomen{names::kFreeWomen[0], names::kFreeWomen[1],
                                                        names::kFreeWomen[2], names::kFreeWomen[3]};

using replacement::register_replacer;

// Registration of what every kind has: the scene events and the state.
template <class T>
void register_walker_base(ClassBuilder<T>& c) {
    c.property("velocity", &T::velocity);
    c.property("direction", &T::direction);
    c.property("bougeable", &T::bougeable);
    c.property("is_flat", &T::is_flat);
    c.property("controle_en_cours", &T::controle_en_cours);
    c.method("state", &T::state);
    c.method("_on_IdleTimer_timeout", &T::_on_IdleTimer_timeout);
    c.method("_on_Tete_body_entered", &T::_on_Tete_body_entered);
    c.method("_on_TimerFlat_timeout", &T::_on_TimerFlat_timeout);
    register_replacer(c);
}
template <class T>
void register_speed(ClassBuilder<T>& c) {
    c.property("speed", &T::speed).exported();
}
template <class T>
void register_talk(ClassBuilder<T>& c, bool once) {
    if (once) c.property("deja_parle", &T::deja_parle).exported();
    register_talker_properties(c);
    c.method("Dialogue", &T::Dialogue);
    c.method("dialog_listener", &T::dialog_listener);
    c.method("_on_ZoneDialogue_body_entered", &T::_on_ZoneDialogue_body_entered);
    c.method("_on_ZoneDialogue_body_exited", &T::_on_ZoneDialogue_body_exited);
}
template <class T>
void register_liberation(ClassBuilder<T>& c) {
    c.method("desimplantation", &T::desimplantation);
    c.method("desimplantation_jaune", &T::desimplantation_jaune);
    c.method("desimplantation_bleue", &T::desimplantation_bleue);
    c.method("desimplantation_verte", &T::desimplantation_verte);
}
template <class T>
void register_umbrella(ClassBuilder<T>& c) {
    c.method("coup_parapluie", &T::coup_parapluie);
}
template <class T>
void register_control(ClassBuilder<T>& c) {
    c.method("controle_de_q", &T::controle_de_q);
    c.method("stop", &T::stop);
    c.method("fin_controle_de_q", &T::fin_controle_de_q);
    c.method("_on_TimerControl_timeout", &T::fin_controle_de_q);
}
template <class T>
void register_vote(ClassBuilder<T>& c) {
    c.property("Vote", &T::Vote).exported();
    c.property("ProPlus", &T::ProPlus).exported();
    c.method("Pro_Plus", &T::Pro_Plus);
}

}  // namespace mir::game
