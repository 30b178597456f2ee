/*
 * Fits the hero into the frame of HeroCore: a constant table gives the core his states, looks and
 * options, and overridden hooks decide when input counts, how strongly a glide falls, what happens
 * on landing and how a knockback moves. The hooks talk through member flags and timers: a timer
 * arms the slope tilt that the floor step uses, is_impacted both blocks input and switches the
 * movement, and shake_strength is set by one call and consumed by the frame step. The registration
 * at the end gives scripts and other nodes access by name.
 */
#include "game/Player/Player.h"

#include "game/Player/camera_shake.h"

#include "engine/input/input.h"
#include "engine/physics/ray_cast_2d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Player/PlayerCamera.h"

namespace mir::game {

namespace {

// Factor from degrees to radians, for example 45 * kDeg is about 0.785.
constexpr double kDeg = M_PI / 180.0;

// The core works with plain state and look numbers, so this table tells it which ordinals of the
// hero's enums play each part. Designated initializers must keep the order in which HeroForm
// declares its fields. footsteps() reads the last two: a wall step sounds at pitch 1.2 and at -20
// dB, the same loudness as a floor step.
constexpr HeroForm kHero{
    .states = {.Idle = Player::Idle,
               .Walk = Player::Walk,
               .Jump = Player::Jump,
               .Fall = Player::Fall,
               .Climb = Player::Climb,
               .Glide = Player::Glide,
               .Action = Player::Action,
               .Mort = Player::Mort,
               .Reception = Player::Reception},
    .looks = {.Normal = Player::Normal,
              .Arroseur = Player::Arroseur,
              .Implante = Player::Implante,
              .Ecrase = Player::Ecrase,
              .Masque = Player::Masque},
    .descent_with_one_jump_is_jump = true,
    .glides_with_up = true,
    .jump_press_levels_body = true,
    .wall_step_pitch = 1.2,
    .wall_step_db = -20,
};

}  // namespace

Player::Player() : HeroCore(kHero) {}

// ---- lifecycle -------------------------------------------------------------------------------

void Player::ready() {
    // The core's set-up runs first, then the hero takes his further timers, and only after that
    // are handlers attached to timers.
    HeroCore::ready();
    take_timers(T_CoreCount, T_Count);
    on_timeout(T_Check_Rotation, [this] { _on_Timer_Check_Rotation_timeout(); });
    on_timeout(T_TimerImpact, [this] { _on_TimerImpact_timeout(); });
    on_timeout(T_TimerInvincible, [this] { _on_TimerInvincible_timeout(); });
    on_timeout(T_TimerMasque, [this] { _on_TimerMasque_timeout(); });
    on_timeout(T_TimerFeu, [this] { _on_TimerFeu_timeout(); });
    connect_tool_areas();

    // Puts the scene into its starting look. Every child is looked up and tested, so a scene that
    // lacks one still starts.
    discute = false;
    if (Node2D* m = child2d("Sprite/colision_bouche")) m->hide();
    if (Node2D* f = child2d("TeteFeu")) f->hide();
    if (Node2D* p = child2d("Pantin")) p->hide();
    if (auto* s = get_node_as<CollisionShapeBase>("CollisionShapeEcrase")) s->set_disabled(true);
    read_zone_retour();
}

// ---- input -----------------------------------------------------------------------------------

// Input waits after a dialog and is ignored while knocked back, in radio mode and riding.
// "down" turns the hand's use backwards while held.
bool Player::input_step_start(Input& i) {
    if (running(T_TimerPause) || is_impacted || radio_cassette || en_voiture) return false;
    if (i.is_action_just_pressed("down")) tourne_inverse = true;
    if (i.is_action_just_released("down")) tourne_inverse = false;
    return true;
}

bool Player::other_take_off_press(Input& i) const {
    return i.is_action_just_pressed("down") && gravity_normal.y < 0;  // away from a floor overhead
}

void Player::Pause_post_dialogue() {
    // Starts only a stopped timer, so repeated calls do not prolong a pause already running. While
    // it runs, input_step_start() refuses input.
    if (Timer* t = timer(T_TimerPause); t && t->is_stopped()) t->start();
}

// ---- the frame's extra steps -----------------------------------------------------------------

double Player::glide_gravity() const {
    // Up is tested before down and wins when both are held; without an input object the umbrella
    // falls at the middle rate. With a fall_gravity of 900 the umbrella gives 10 with up, 225 with
    // down and 45 with neither, while other looks give 60.
    if (apparence == Parapluie) {
        Input* i = in();
        if (i && i->is_action_pressed("up")) return fall_gravity / 90.0;
        if (i && i->is_action_pressed("down")) return fall_gravity / 4.0;
        return fall_gravity / 20.0;
    }
    if (apparence == RadioCassette) return fall_gravity / 7.0;
    return fall_gravity / 15.0;
}

void Player::frame_start_steps(double dt) {
    if (is_on_floor()) {
        // The tilt waits for one run of the check timer after the hero touches the floor, and
        // leaving the floor disarms it again. The is_stopped test matters: restarting the timer
        // each frame would keep it from ever running out.
        if (tilt_armed) slope_tilt();
        else if (Timer* t = timer(T_Check_Rotation); t && t->is_stopped()) t->start();
    } else {
        tilt_armed = false;
    }
    // These steps run in the air as well as on the floor.
    recall_step();
    watering_contacts();
    shake_step(dt);
}

void Player::landed() {
    if (Node2D* s = child2d("Sprite")) s->set_rotation(0);
    state = Reception;
    play_sound("Son_Reception");
    // Sets the shake to a fifth of randomStrength, 4 at the default of 20, replacing whatever
    // strength was left.
    apply_mini_shake();
    if (Timer* tc = timer(T_TimerChute)) tc->stop();
}

// A knockback loses a tenth of its speed a frame, moves with no snap and no floor (the hero is
// airborne), bounces off what it hits at 0.8 and ends below 10 px/s. Its world velocity is kept
// in the frame of gravity, as the hero's velocity always is.
void Player::move(double dt) {
    if (!is_impacted) {
        HeroCore::move(dt);
        return;
    }
    // The decay counts frames, not dt, so its length in seconds follows the physics rate. Without
    // a hit, 200 px/s goes to 180, then 162, and falls below 10 in the 29th frame.
    impact_velocity = impact_velocity.lerp({0, 0}, 0.1);
    move_and_slide(impact_velocity, {}, {}, false, 4, kFloorMaxAngleDeg * kDeg);
    // Bounces the speed from before the slide, which is why the result of move_and_slide is not
    // stored. A speed of (100, 50) hitting a surface with normal (0, -1) becomes (80, -40); a
    // second contact in the same frame bounces and damps it again.
    for (const KinematicCollision2D& c : slide_collisions()) impact_velocity = impact_velocity.bounce(c.normal) * 0.8;
    if (impact_velocity.length() < 10) is_impacted = false;
    // The angle turns the gravity direction onto straight down. It is 0 under normal gravity; with
    // gravity pointing up it is half a turn, so (50, -30) is stored as (-50, 30). This also runs
    // in the last knockback frame, so the normal movement takes over with the remaining speed.
    double a = gravity_normal.angle_to({0, 1});
    velocity = impact_velocity.rotated(a);
}

// On a slope one floor ray loses the ground: the body turns a degree a frame toward it.
void Player::slope_tilt() {
    auto* r1 = ground_rays_[0].get(*this);
    auto* r2 = ground_rays_[1].get(*this);
    if (!r1 || !r2) return;
    bool a = r1->is_colliding(), b = r2->is_colliding();
    // With both rays on the ground the present angle is kept, and with neither the body goes
    // upright at once, whatever the state.
    if (a && b) return;
    if (!a && !b) {
        set_rotation(0);
        return;
    }
    if (state == Jump || state == Action || state == Mort) return;
    // The ray that still hits decides the direction, and the sign of inv_mov reverses it. With
    // inv_mov at 1 and only the first ray hitting, 10 degrees becomes 9.
    set_rotation_degrees(get_rotation_degrees() + (a ? -inv_mov : inv_mov));
}

// ---- camera ----------------------------------------------------------------------------------

void Player::move_camera_up_and_zoom(double zoom_factor, double move_distance) {
    // Does nothing when there is no such camera child.
    if (auto* cam = get_node_as<PlayerCamera>("Camera2D")) cam->move_camera_up_and_zoom(zoom_factor, move_distance);
}

void Player::reset_camera_position_and_zoom() {
    if (auto* cam = get_node_as<PlayerCamera>("Camera2D")) cam->reset_camera_position_and_zoom();
}

// The namespace is needed: inside the class the plain name would find this member, not the free
// function.
void Player::shake_step(double dt) { game::shake_step(this, shake_strength, shakeFade, dt, rng_); }

// ---- registration ----------------------------------------------------------------------------

MIR_REGISTER_SCRIPT(Player, "Player/Player") {
    // These two are the settings marked as exported; the properties after them are registered
    // without that mark.
    c.property("randomStrength", &Player::randomStrength).exported();
    c.property("shakeFade", &Player::shakeFade).exported();

    c.property("en_voiture", &Player::en_voiture);
    c.property("radio_cassette", &Player::radio_cassette);
    c.property("is_impacted", &Player::is_impacted);
    c.property("discute", &Player::discute);
    c.property("ouvrable", &Player::ouvrable);
    c.property("pushForce", &Player::pushForce);
    c.property("double_k7", &Player::double_k7);
    c.property("action_dos", &Player::action_dos);
    c.property("tourne_inverse", &Player::tourne_inverse);
    c.property("danse_boom", &Player::danse_boom);
    c.property("cassette_loaded", &Player::cassette_loaded);
    c.property("cassette_sortie", &Player::cassette_sortie);
    c.property("Cassette_en_retour", &Player::Cassette_en_retour);
    c.property("cassette_instance", &Player::cassette_instance);
    c.property("cassette_instance2", &Player::cassette_instance2);
    c.property("bouclier_actif", &Player::bouclier_actif);
    c.property("cd_dans_ta_face", &Player::cd_dans_ta_face);
    c.property("compte_masque", &Player::compte_masque);
    c.property("gros_choc", &Player::gros_choc);
    c.property("musele", &Player::musele);
    c.property("aveugler", &Player::aveugler);
    c.property("shake_strength", &Player::shake_strength);
    c.property("zone_retour", &Player::zone_retour);

    // The handlers that ready() binds through lambdas need no entry here.
    c.method("Pause_post_dialogue", &Player::Pause_post_dialogue);
    c.method("apply_shake", &Player::apply_shake);
    c.method("apply_mini_shake", &Player::apply_mini_shake);
    c.method("move_camera_up_and_zoom", &Player::move_camera_up_and_zoom);
    c.method("reset_camera_position_and_zoom", &Player::reset_camera_position_and_zoom);

    c.method("electrocute", &Player::electrocute);
    c.method("roundup", &Player::roundup);
    c.method("acide", &Player::acide);
    c.method("BainddAcide", &Player::BainddAcide);
    c.method("Ecrasement", &Player::Ecrasement);
    c.method("impact_cd", &Player::impact_cd);
    c.method("impact", &Player::impact);
    c.method("evanoui", &Player::evanoui);
    c.method("prend_cher", &Player::prend_cher);
    c.method("se_fait_manger", &Player::se_fait_manger);
    c.method("accident_de_la_route", &Player::accident_de_la_route);
    c.method("accident_de_velo", &Player::accident_de_velo);
    c.method("aveugle", &Player::aveugle);
    c.method("implantation", &Player::implantation);
    c.method("feu", &Player::feu);
    c.method("soufleur_de_feu", &Player::soufleur_de_feu);
    c.method("MasqueObligatoire", &Player::MasqueObligatoire);
    c.method("Cado_Masque", &Player::Cado_Masque);
    c.method("Mange_tomate", &Player::Mange_tomate);
    c.method("Mange_carotte", &Player::Mange_carotte);
    c.method("Mange_ronce", &Player::Mange_ronce);
    c.method("Mange_gelule", &Player::Mange_gelule);
    c.method("get_zone_retour_plus_proche", &Player::get_zone_retour_plus_proche);
    c.method("Telepuce", &Player::Telepuce);

    // The spelling with three t's is part of the registered name, so callers by name must use it
    // exactly.
    c.method("Mode_Radio_Cassettte_ON", &Player::Mode_Radio_Cassettte_ON);
    c.method("Mode_Radio_Cassettte_OFF", &Player::Mode_Radio_Cassettte_OFF);
    c.method("_on_TimerRetourCassette_timeout", &Player::_on_TimerRetourCassette_timeout);
    c.method("mirdolan_danse_boom", &Player::mirdolan_danse_boom);
    c.method("Bonus_double_K7", &Player::Bonus_double_K7);
    c.method("Volant", &Player::Volant);
    c.method("deVolant", &Player::deVolant);
    c.method("remove_item", &Player::remove_item);
    c.method("has_graine", &Player::has_graine);
    c.method("_on_colision_main_body_entered", &Player::_on_colision_main_body_entered);
    c.method("_on_colision_bouche_body_entered", &Player::_on_colision_bouche_body_entered);
    c.method("_on_bouclier_body_entered", &Player::_on_bouclier_body_entered);
    c.method("_on_DetectVoiture_body_entered", &Player::_on_DetectVoiture_body_entered);
    c.method("_on_DetectVoiture_body_exited", &Player::_on_DetectVoiture_body_exited);
    c.method("ignore_vehicle", &Player::ignore_vehicle);
}

}  // namespace mir::game
