// The pollution ending (`World/Fin/Fin_Pollution`): the credits `Generique` rise 1 px a frame
// once `active_generique()` is called, over a laughing character `Rieur` who picks "parle",
// "rigole" or "rigole2" at random after each animation; when the scene's animation "fin" ends,
// vehicle and run modes go off and the closing dialog starts (`dialog_start`, "Lapiwifi", with
// "TRAD/ENG/" in English). Its "quit" puts the dialog to rest and resumes; the scene stays.
#pragma once

#include "engine/os/random.h"
#include "engine/scene/node2d.h"
#include "game/common/talker.h"

namespace mir::game {

class Fin_Pollution : public Node2D {
    MIR_CLASS(Fin_Pollution, Node2D)
public:
    Fin_Pollution() : talker(*this, "Lapiwifi") {}

    Talker talker;
    bool bouge_generique = false;

    void active_generique() { bouge_generique = true; }
    void Dialogue();
    void dialog_listener(const std::string& s);
    void _on_animation_finished(const std::string& anim);
    // The laughing character's next animation for a draw of 0 to 8.
    static const char* laugh_for(int draw);
    void _on_Rieur_animation_finished();

    void ready() override;
    void process(double dt) override;

private:
    RandomNumberGenerator rng_;
};

}  // namespace mir::game
