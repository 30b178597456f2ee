// Controller of factory world 7 (root "Usine7", group "usine"): the factory entry of its row,
// with the extra switch-block pairs of worlds 6 and 7, and the scripted events of the boss's
// factory. The scene connects each area's body signals here.
//
// - Before the wipe: the first ambience track under `musique` starts and the four electrified
//   wires under `Map_Fond` are told to `stop()`. Whenever an ambience track ends, one of the
//   three is drawn and played (`randome_ambiance()`); `Active_zik` and `Stop_zik` start and stop
//   the fourth track, which loops while `zik_activee` stays set.
// - `zone_surveillance` (once) and `zone_surveillance2` (once, in Lapiwifi mode) show the chip
//   phone's surveillance screen under `UI/CenterContainer` and put a target marker on the level.
// - `Transhumanisator`: a body offering `trans_transition` gets it; the light
//   `Lumiere_transhumanizator` runs through "phase1" to "phase3" on its three timers and rests in
//   "phase0"; the hero inside sees through the machine's camera.
// - `zone_cerveau_tube` wakes the brain `Mob/cerveau` in its tube ("arrive", then "flotte"); the
//   hero leaving makes it flee ("fuite"), and a running brain comes out once that ends.
//   `zone_cerveau_tube2` releases a running brain further on (once) and makes the next
//   surveillance screen come in Lapiwifi mode.
// - `zone_active_robopork` wakes the robot pigs; `Zone_casse_beton` arms the reinforced concrete
//   walls under `BETON`.
#pragma once

#include <string>

#include "engine/os/random.h"
#include "game/World/common/LevelController.h"

namespace mir::game {

class Usine_7 : public LevelController {
    MIR_CLASS(Usine_7, LevelController)
public:
    // Sound players under `musique`: the three ambience tracks, the fourth track, the tube.
    static constexpr const char* kAmbience[3] = {"musique/Ambiance1", "musique/Ambiance2", "musique/Ambiance3"};
    static constexpr const char* kFourthTrack = "musique/Zik";
    static constexpr const char* kTubeSound = "musique/Tube";
    static constexpr const char* kWires[4] = {"Map_Fond/fil_electrise", "Map_Fond/fil_electrise2",
                                              "Map_Fond/fil_electrise3", "Map_Fond/fil_electrise4"};
    static constexpr const char* kLight = "Lumiere_transhumanizator";
    static constexpr const char* kBrain = "Mob/cerveau";
    // Where the surveillance screen is put in its container.
    static constexpr Vector2 kScreenAt{0, -300};
    // Where the running brain of `zone_cerveau_tube2` comes out.
    static constexpr Vector2 kSecondBrainAt{5856, 760};
    // How far below the level root the brain that flees the tube comes out.
    static constexpr double kFledBrainDrop = 128;

    bool surveillance_ok = false;
    bool surveillance_lapiwifi = false;
    bool cervo_fuite = false;
    bool cervo_en_fuite = false;
    bool zik_activee = false;

    Usine_7() : LevelController("World/Usine-7") {}

    void surveillance();
    void randome_ambiance();
    // Arms every node of `node`'s subtree (itself first, depth first) that offers `feu`.
    void parcourir_nodes(Node* node);

    void _on_Active_zik_body_entered(Node* body);
    void _on_Stop_zik_body_entered(Node* body);
    void _on_zone_surveillance_body_entered(Node* body);
    void _on_zone_surveillance2_body_entered(Node* body);
    void _on_Transhumanisator_body_entered(Node* body);
    void _on_Transhumanisator_body_exited(Node* body);
    void _on_Timer1_timeout();
    void _on_Timer2_timeout();
    void _on_Timer3_timeout();
    void _on_zone_cerveau_tube_body_entered(Node* body);
    void _on_zone_cerveau_tube_body_exited(Node* body);
    void _on_zone_cerveau_tube2_body_entered(Node* body);
    void _on_cerveau_animation_finished();
    void _on_zone_active_robopork_body_entered(Node* body);
    void _on_Zone_casse_beton_body_entered(Node* body);

    void ready() override;

protected:
    void before_wipe() override;

private:
    void play_brain(const std::string& animation);
    void light_phase(const std::string& phase);
    void start_light_timer(int n, bool unless_running);
    // A running brain added at the end of the frame under `parent` at `at`.
    void release_brain(Node* parent, Vector2 at);

    RandomNumberGenerator rng_;
    std::string brain_animation_;
};

}  // namespace mir::game
