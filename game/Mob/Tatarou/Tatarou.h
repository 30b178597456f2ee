// Tatarou the grocer cooks in his van. The van opens as the hero comes into `Zone_ouverture` and
// closes when he leaves (an entry only opens a closed shop, an exit only closes an open one, so
// a hero who turns back mid-way waits for the next trip). In the open shop his timeline sells the
// goods of a fixed table for seeds of any kind; it reads the seed count in "Inventaire/Graine".
// Each purchase lays its goods beside the van, 32 px after the last, and takes its price from the
// seed bag; a bag that cannot pay gets nothing and loses nothing.
#pragma once

#include "engine/os/random.h"
#include "engine/physics/physics_body_2d.h"
#include "game/common/names.h"
#include "game/common/talker.h"

namespace mir::game {

class Tatarou : public StaticBody2D {
    MIR_CLASS(Tatarou, StaticBody2D)
public:
    Tatarou() : talker(*this, names::kLapiwifiTimeline, 10) {}

    struct Goods {
        const char* string;  // what the timeline emits
        const char* scene;
        int price;  // in seeds
    };
    static const std::vector<Goods>& goods();

    bool epicerie_ouverte = false;
    Vector2 next_position{160, 74};
    Talker talker;

    void ready() override;
    void Dialogue();
    void Fin_Dialogue() { talker.fin_dialogue(); }
    void dialog_listener(const std::string& s);
    void envoie_lettre() { talker.envoie_lettre(); }
    void quit();
    void randomizator();
    // Lays the goods' scene at `next_position`; null (with one line) when it cannot be made.
    Node* load_and_position_node(const std::string& node_path);
    void hide_ui_elements();
    void show_ui_elements();

    void _on_AnimationPlayer_animation_finished(const std::string& anim);
    void _on_Zone_ouverture_body_entered(Node* body);
    void _on_Zone_ouverture_body_exited(Node* body);
    void _on_ZoneDialogue_body_entered(Node* body);
    void _on_ZoneDialogue_body_exited(Node* body);

private:
    void buy(const Goods& g);
    void write_seed_count();
    RandomNumberGenerator rng_;
};

}  // namespace mir::game
