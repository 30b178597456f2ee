// Medorodor, the shy one. Any body coming near makes him hide under his disguise ("se_cache",
// then "deguise"); when it goes he comes out and sniffs ("decache", then "renifle"). His timeline
// ("Medorodor") can make him cry ("pleure": from the end of that dialog until a dahlia touches
// him), gives the hero the pencil and takes the notebook ("crayon": every drawing sheet goes bare
// at once), and "finito_dialogue" ends his talking for good. The dahlia (`cueille()`, once)
// calms him; when he has first sniffed it he talks again by himself.
//
// `Medorodor_Content` is him happy with his dahlia: his timeline ("Medorodor/Bravo") reads the
// friends freed in the last save file ("Amis_Libres").
#pragma once

#include "engine/os/random.h"
#include "engine/physics/physics_body_2d.h"
#include "game/common/names.h"
#include "game/common/talker.h"

namespace mir::game {

class Medorodor : public StaticBody2D {
    MIR_CLASS(Medorodor, StaticBody2D)
public:
    Medorodor() : talker(*this, names::kMedorodorTimeline, 10) {}

    bool medorodor_pleure = false;
    bool fini_de_causer = false;
    bool cado = false;
    bool dialogucado = false;
    Talker talker;

    void ready() override;
    void Dialogue();
    void Fin_Dialogue();
    void dialog_listener(const std::string& s);
    void envoie_lettre() { talker.envoie_lettre(); }
    void quit();
    void cueille();
    void hide_ui_elements();
    void show_ui_elements();

    void _on_AnimationPlayer_animation_finished(const std::string& anim);
    void _on_ZonePresence_body_entered(Node* body) { presence(body, "se_cache"); }
    void _on_ZonePresence_body_exited(Node* body) { presence(body, "decache"); }
    void _on_Son_pleure_finished();
    void _on_DialogArea_body_exited(Node* body);

private:
    void presence(Node* body, const char* alone);
    void cry();
    void play(const std::string& anim);
};

class Medorodor_Content : public StaticBody2D {
    MIR_CLASS(Medorodor_Content, StaticBody2D)
public:
    Medorodor_Content() : talker(*this, names::kMedorodorBravoTimeline, 9) {}

    bool fini_de_causer = false;
    int64_t amis_libres = 0;
    Talker talker;

    void ready() override;
    void Dialogue();
    void Fin_Dialogue() { talker.fin_dialogue(); }
    void dialog_listener(const std::string& s);
    void quit();
    void randomizator();

    void _on_AnimationPlayer_animation_finished(const std::string&) { randomizator(); }
    void _on_ZoneDialogue_body_entered(Node* body);
    void _on_ZoneDialogue_body_exited(Node* body);

private:
    RandomNumberGenerator rng_;
};

// "crayon": the hero gets the pencil and gives up the notebook; every drawing sheet goes bare.
void give_pencil(Node& giver);

}  // namespace mir::game
