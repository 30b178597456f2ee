// Two talking robots that take the hero's money and cannot be freed: the skeleton
// `ZeruzudodSquelette`, shuffling to and fro at 10 px/s (standing still while its probe `Bloque`
// touches something, pausing at walls for its `Timer`, moving on about half of the frames), and
// the shop cashier `Caissiere_Rurizizerizu`, who never moves.
//
// Both write the hero's money into "Piece" before each talk (every call to `Dialogue()` talks)
// and carry out their timeline's strings (`TradeTalk`): "quit" ends the dialog, "donne_piece"
// takes one piece, "puce" chips the hero, the letters fill the name slots (ten of them); the
// cashier also sells: "gelule" adds a capsule at (35, 35) by her, "masque" masks the hero.
// Neither answers a colour wave, the umbrella or a chip.
#pragma once

#include "engine/os/random.h"
#include "engine/physics/physics_body_2d.h"
#include "game/common/talker.h"

namespace mir::game {

// The dialog part both traders share.
struct TradeTalk {
    // "Piece" from the run state's money, then the timeline (paused game, HUD hidden).
    static void talk(Node& owner, Talker& talker);
    // One of the strings both answer ("quit", "donne_piece", "puce", the letters), then the
    // letter write that follows every string.
    static void take(Node& owner, Talker& talker, const std::string& s);
};

class ZeruzudodSquelette : public KinematicBody2D {
    MIR_CLASS(ZeruzudodSquelette, KinematicBody2D)
public:
    ZeruzudodSquelette() : talker(*this, "Lapiwifi", 10) {}

    static constexpr double kSpeed = 10.0, kGravity = 800.0;
    Talker talker;
    int direction = 1;
    bool bougeable = true;
    Vector2 velocity;

    void ready() override;
    void physics_process(double dt) override;

    void Dialogue() { TradeTalk::talk(*this, talker); }
    void dialog_listener(const std::string& s) { TradeTalk::take(*this, talker, s); }
    void Fin_Dialogue() { talker.fin_dialogue(); }
    void _on_Timer_timeout();
    void _on_ZoneDialogue_body_entered(Node* body);
    void _on_ZoneDialogue_body_exited(Node* body);

private:
    RandomNumberGenerator rng_;
};

class Caissiere_Rurizizerizu : public StaticBody2D {
    MIR_CLASS(Caissiere_Rurizizerizu, StaticBody2D)
public:
    Caissiere_Rurizizerizu();

    Talker talker;
    Vector2 next_position{35, 35};

    void ready() override;

    void Dialogue() { TradeTalk::talk(*this, talker); }
    // "gelule" and "masque" sell; any other string is the trade talk's.
    void dialog_listener(const std::string& s);
    void Fin_Dialogue() { talker.fin_dialogue(); }
    void Masque_attack();
    void quit();
    void _on_ZoneDialogue_body_entered(Node* body);
    void _on_ZoneDialogue_body_exited(Node* body);
};

}  // namespace mir::game
