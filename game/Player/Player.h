// The hero: the kinematic body the player steers through a level (scene "Player/Player"), on the
// movement core of game/Player/HeroCore.h.
//
// Over the core's frame the hero adds, before the state query, the slope tilt, the cassette
// recall and the camera shake; a landing from a fall is its own state (`Reception`) with a mini
// shake; knockbacks move him apart from gravity; the fall death sounds and shakes.
//
// Damage verbs set a damage look (`apparence`) and `mort`; the next physics frame shows the look
// and takes its cost from the run state once per run of the look's timer. The end of that timer
// either gets the hero up where he is (MaladeTimer, TimerImpact, eating, a mask) or respawns him
// at the nearest return point of the group "zone_retour" (TimerMort), out of the group "player"
// until TimerInvincible runs out.
//
// Files: Player.cpp (set-up, input, the frame's extra steps, camera, registration),
// Player_items.cpp (item actions, looks and the animation table), Player_tools.cpp (hand, mouth,
// watering, planting, shield, boarding), Player_throw.cpp (the cassette throw, recall and end),
// Player_damage.cpp (damage, death and respawn).
#pragma once

#include <string>

#include "engine/os/random.h"
#include "game/Player/HeroCore.h"
#include "game/common/child_ref.h"

namespace mir {
class Area2D;
class RayCast2D;
class Sprite;
}  // namespace mir

namespace mir::game {

class Player : public HeroCore {
    MIR_CLASS(Player, HeroCore)
public:
    enum STATES : int64_t { Idle, Attend, Walk, Course, Jump, Reception, Fall, Climb, Glide, Action, Mort, Pilote };
    enum Costume : int64_t {
        Normal,
        Arroseur,
        Implant,
        Malade,
        Roundup,
        Peur,
        Electrocute,
        Implante,
        Ecrase,
        Ecrase_voiture,
        Pantin,
        Petrole,
        BainAcide,
        Parapluie,
        Combinaison,
        Masque,
        Evanoui,
        Invisible,
        RadioCassette,
        Cdrom
    };
    enum ItemGraine : int64_t { FLEUR, TOMATE, CAROTTE, RONCE };

    Player();

    // ---- settings (exported) ----
    double randomStrength = 20.0;
    double shakeFade = 5.0;

    // ---- movement ----
    bool en_voiture = false;
    bool radio_cassette = false;
    bool is_impacted = false;
    bool tourne_inverse = false;
    bool tilt_armed = false;

    // ---- looks and items ----
    static constexpr double kPushForce = 100;
    static constexpr double kRecallSpeed = 420;  // px/s
    static constexpr double kRecallReach = 50;   // px: a recalled cassette nearer than this is freed
    static constexpr double kThrowOffset = 42;   // px beside the throw point
    static constexpr double kThrowImpulse = 200;
    bool ouvrable = false;
    bool discute = false;
    double pushForce = kPushForce;
    int64_t double_k7 = 1;
    NodeRef cassette_instance, cassette_instance2;
    bool bouclier_actif = false;
    bool danse_boom = false;
    bool action_dos = false;
    bool cassette_loaded = false, cassette_sortie = false, Cassette_en_retour = false;

    // ---- damage ----
    int64_t cd_dans_ta_face = 0;
    int64_t compte_masque = 0;
    bool gros_choc = false;
    bool musele = false;
    bool aveugler = false;
    Vector2 impact_direction;
    Vector2 impact_velocity;
    Array zone_retour;  // the return points known to the hero (weak refs)

    // ---- camera shake ----
    double shake_strength = 0;

    void Pause_post_dialogue();

    // ---- camera ----
    void apply_shake() { shake_strength = randomStrength; }
    void apply_mini_shake() { shake_strength = 0.2 * randomStrength; }
    void move_camera_up_and_zoom(double zoom_factor, double move_distance);
    void reset_camera_position_and_zoom();

    // ---- damage verbs ----
    void electrocute();
    void roundup();
    void acide();
    void BainddAcide();
    void Ecrasement();
    void impact_cd();
    void impact(Vector2 impact_force);
    void evanoui();
    void prend_cher() { gros_choc = true; }
    void se_fait_manger();
    void accident_de_la_route();
    void accident_de_velo();
    void aveugle();
    void implantation();
    void feu();
    void soufleur_de_feu();
    void MasqueObligatoire(Vector2 impact_force);
    void Cado_Masque();
    void Mange_tomate() { eat("mange_tomate"); }
    void Mange_carotte() { eat("mange_carotte"); }
    void Mange_ronce() { eat("mange_ronce"); }
    void Mange_gelule() { eat("mange_gelule"); }
    Node* get_zone_retour_plus_proche();
    void Telepuce();

    // ---- items ----
    void Mode_Radio_Cassettte_ON() { radio_cassette = true; }
    void Mode_Radio_Cassettte_OFF() { radio_cassette = false; }
    void Bonus_double_K7() { double_k7 += 2; }
    void _on_TimerRetourCassette_timeout();
    void mirdolan_danse_boom();
    void Volant() { action_dos = true; }
    void deVolant();
    void remove_item();
    bool has_graine(const std::string& kind) const;
    // The seed name of an ordinal (or of a name the run state holds): "fleur", "tomate", "carotte",
    // "ronce"; "tomate" for anything else.
    static std::string seed_name(const Value& seed);
    // The plant scene of a seed ordinal or name; "" for any other value.
    static std::string plant_scene(const Value& seed);

    // ---- area and timer ends of the tools ----
    void _on_colision_main_body_entered(Node*) { ouvrable = true; }
    void _on_colision_bouche_body_entered(Node*) { discute = true; }
    void _on_bouclier_body_entered(Node* body);
    void _on_DetectVoiture_body_entered(Node* body);
    void _on_DetectVoiture_body_exited(Node* body);
    // The vehicle he just got off: his detector passes it by until he has left it.
    void ignore_vehicle(Node* vehicle) { left_vehicle = NodeRef(vehicle); }
    NodeRef left_vehicle;
    void _on_arrose_timeout();
    void _on_ActionTourne_timeout();

    // ---- timer ends and animation ends ----
    void _on_IdleTimer_timeout() override;
    void _on_Timer_Check_Rotation_timeout() { tilt_armed = true; }
    void _on_TimerImpact_timeout();
    void _on_TimerInvincible_timeout() { add_to_group("player"); }
    void _on_TimerPetrole_timeout() override;
    void _on_TimerMasque_timeout();
    void _on_TimerFeu_timeout();
    void _on_animation_finished(const std::string& anim) override;

    void recovery() override;
    void respawn() override;
    void action_end() override;

    void ready() override;

protected:
    void update_item_pads();
    void stop_smokes();
    void revive_visuals();
    void set_emitting(const std::string& name, bool on);
    void read_zone_retour();
    void eat(const std::string& anim);
    void knockback(Vector2 v);

    bool input_step_start(Input& i) override;
    bool other_take_off_press(Input& i) const override;
    void start_item_action() override;
    bool dancing() const override { return danse_boom; }

    double glide_gravity() const override;
    void frame_start_steps(double dt) override;  // slope tilt, cassette recall, camera shake
    void animation_choice() override;
    void dead_frame() override;
    void look_from_item() override;
    void landed() override;
    void damage_checks() override;
    void crushed_by_fall() override;
    void move(double dt) override;  // a knockback moves apart from gravity

private:
    // Item actions by look; false when the press starts none.
    bool cassette_action();
    bool watering_action();
    bool shield_action();
    bool normal_action();
    void plant();
    void use_hand();
    void use_mouth();
    void watering_contacts();
    bool watering() const { return running(T_arrose_timer) || running(T_arrose_timer_jump); }
    void throw_or_recall();
    void throw_cassette();
    void show_cassette_rest();
    void connect_tool_areas();
    void umbrella_flight_sound();

    void slope_tilt();
    void recall_step();
    void shake_step(double dt);
    void face_the_walk(bool left);

    RandomNumberGenerator rng_;
    bool thrown_once_ = false;
    // What face_the_walk turns every tick: the sprites that flip, the hand and mouth under the
    // body sprite, the shield.
    ChildRef<Sprite> facing_[3] = {ChildRef<Sprite>("Sprite"), ChildRef<Sprite>("TeteFeu"),
                                   ChildRef<Sprite>("MirdolanradioCassette")};
    ChildRef<Node> body_sprite_{"Sprite"};
    ChildRef<Node2D> hand_mouth_[2] = {ChildRef<Node2D>("colision_main"), ChildRef<Node2D>("colision_bouche")};
    ChildRef<Node2D> shield_{"bouclier"};
    ChildRef<Area2D> shield_area_{"bouclier"};
    ChildRef<Node2D> radio_in_hand_{"MirdolanradioCassette"};
    ChildRef<RayCast2D> ground_rays_[2] = {ChildRef<RayCast2D>("RaySol1"), ChildRef<RayCast2D>("RaySol2")};
};

}  // namespace mir::game
