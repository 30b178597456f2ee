// The credits train of the nature world. It carries every friend saved in any world, ten to a
// wagon (extra wagons copied from the base friends' wagon go right after the tail); its speed and
// its music follow the hero's x against three markers along it (`pitch_min` on the tail,
// `pitch_zero` and `pitch_max` on the pilot), eased by 5 per second; backward it scrubs the music
// back; the hero dances to a beat every 0.444 / speed s; it drives the credits blocks (group
// "generique") at its own speed; the pilot's label shows the player's name.
//
// Seated friends are props: frozen (no processing) and out of every group, so they neither walk
// off nor get saved with the world. A record whose scene is not a registered scene is passed
// over and its seat stays free.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node2d.h"

namespace mir::game {

// The player's name from the name-entry letters "P1" to "P9" (absent ones skipped), then " !!!".
std::string train_name_banner(SceneTree* tree);

class Train_ALe_803_Amis : public Node2D {
    MIR_CLASS(Train_ALe_803_Amis, Node2D)
public:
    // Seats of a friends' wagon in filling order, relative to the wagon.
    static constexpr double kSeatX[] = {-12, -36, -60, -84, -108, 12, 36, 60, 84, 108};
    static constexpr double kSeatY = 5;
    static constexpr double kBeat = 0.444;

    int64_t amis_par_wagon = 10;
    double espace_entre_wagons = 395;
    double max_negative_speed = -4.0;
    double max_positive_speed = 4.0;
    double acceleration = 5.0;
    int64_t nombre_d_amis = 0;
    std::vector<NodeRef> wagons;  // from the tail (left) to the pilot (right)
    double target_speed = 0, current_speed = 0;
    bool active_le_son = false;
    double current_position = 0, reverse_position = 0;
    double last_direction = 1.0;
    int64_t position_plus = 1;

    void final_quitte();
    void play_generique() { call_generique("Animation_playing"); }
    void active_generique() { call_generique("active_generique"); }
    void desactive_generique() { call_generique("desactive_generique"); }
    void synchro_generique();
    void charger_amis_sauvegardes();
    void mettre_a_jour_wagons();
    void update_target_speed(double player_x);
    void handle_audio(double delta);
    void mettre_a_jour_timer_danse();
    void boom_danse();

    void _on_ZOne_playing_body(Node* body);
    void _on_Timer_Danse_timeout();
    void _on_Timer_Bouge_timeout();
    void _on_Musique_finished() { active_le_son = false; }

    // The friends seated in wagon `i` (0 the tail).
    int seated(size_t i) const;

    void ready() override;
    void process(double dt) override;

private:
    void call_generique(const char* method);
    void start_rolling();
    void seat(const Dictionary& record, size_t& wagon, int& taken);
};

// The small train of the intro: only the name on its pilot.
class Train_ALe_803 : public Node2D {
    MIR_CLASS(Train_ALe_803, Node2D)
public:
    void ready() override;
};

}  // namespace mir::game
