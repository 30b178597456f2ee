/*
 * Moves a talking character who either follows a hero or wanders. Each physics frame sets the
 * horizontal velocity from one of these two modes, adds gravity, and moves only if `bougeable` is
 * set. Entering `ZoneColle` stores the hero and so selects following; leaving it clears the
 * reference and draws a new posture. The dialog runs beside this through the talker, and
 * `ZoneDialogue` shows the bubble and closes the talk on exit.
 */
#include "game/Mob/Professeur_Lionaile.h"

#include "engine/render/sprite.h"
#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/Mob/talk_character.h"
#include "game/common/node_util.h"

namespace mir::game {

void Professeur_Lionaile::ready() {
    talker.choose_timeline();
    for (const char* zone : {"ZoneColle", "ZoneDialogue"}) {
        const std::string z = zone;
        // The handler name is built from the zone name, so "ZoneColle" gives
        // "_on_ZoneColle_body_entered"; it must match the registered method.
        util::connect_method(this, z, "body_entered", "_on_" + z + "_body_entered");
        util::connect_method(this, z, "body_exited", "_on_" + z + "_body_exited");
    }
    util::connect_method(this, "IdleTimer", "timeout", "_on_IdleTimer_timeout");
    talk::show_bubble(this, false);
}

void Professeur_Lionaile::play(const char* animation) {
    // The modes ask for their animation on every frame; without this test it would be requested
    // again each time.
    if (util::current_animation(this, "AnimationPlayer") != animation)
        util::play_animation(this, "AnimationPlayer", animation);
}

void Professeur_Lionaile::physics_process(double dt) {
    // Reads the velocity left by the previous frame; at zero the sprite is unflipped.
    if (auto* sprite = get_node_as<Sprite>("ProfesseurLionaile")) sprite->flip_h = velocity.x > 0;
    if (util::is_kept(player_reference.get())) follow_player();
    else handle_random_movement();
    apply_gravity(dt);
    if (bougeable) velocity = move_and_slide(velocity, Vector2{0, -1});
}

void Professeur_Lionaile::follow_player() {
    auto* hero = dynamic_cast<Node2D*>(player_reference.get());
    if (!util::is_kept(hero)) {
        // A hero who is gone is forgotten here, so that this frame and the next ones wander.
        player_reference = {};
        handle_random_movement();
        return;
    }
    const Vector2 d = (hero->get_global_position() - get_global_position()).normalized();
    velocity.x = d.x * speed;
    // Kept so that wandering goes on the same way once the hero leaves; a hero straight above or
    // below leaves it unchanged.
    if (d.x != 0) direction = d.x > 0 ? 1 : -1;
}

void Professeur_Lionaile::handle_random_movement() {
    // Tells how the last move ended. Clearing `bougeable` stops further moves, so he stays idle
    // here until something else sets him going.
    if (is_on_wall()) {
        play("idle");
        bougeable = false;
    } else {
        play("marche");
        bougeable = true;
        velocity.x = speed * double(direction);
    }
    // Drawn per frame, this halves the average walk: a speed of 40 covers about 20 px a second. It
    // also clears the fall speed gathered so far.
    if (rng_.randf() < 0.5) velocity = {};
}

// With draws from 1 to 5, standing comes up three times in five. While he wanders clear of a wall,
// the next frame sets the walk and `velocity.x` afresh, so what lasts of a draw is the `direction`
// from draw 1.
void Professeur_Lionaile::posture(int64_t draw) {
    switch (draw) {
        case 1:
            bougeable = true;
            play("marche");
            direction = rng_.randf() < 0.5 ? -1 : 1;
            break;
        case 3:
            bougeable = true;
            play("marche");
            velocity.x = rng_.randf_range(-40, 40);
            break;
        default:  // 2, 4, 5
            bougeable = false;
            play("idle");
            velocity = {};
            break;
    }
}

void Professeur_Lionaile::dialog_listener(const std::string& s) {
    // `quit()` is virtual, so the derived professor's version runs for him.
    if (s == "quit") quit();
    else if (s == "fin") BravoMenu();
    else talk::take_common(*this, talker, s);
    talker.envoie_lettre();
}

void Professeur_Lionaile::BravoMenu() { talk::open_stage_report(*this, report_); }

void Professeur_Lionaile::_on_ZoneColle_body_entered(Node* body) {
    if (!talk::is_player(body)) return;
    player_reference = NodeRef(body);
    // `follow_player()` sets only velocity and direction; without this flag, a professor who was
    // standing would not move.
    bougeable = true;
    follow_player();
}

void Professeur_Lionaile::_on_ZoneColle_body_exited(Node* body) {
    if (!talk::is_player(body)) return;
    player_reference = {};
    posture(rng_.randi_range(1, 5));
}

void Professeur_Lionaile::_on_ZoneDialogue_body_entered(Node* body) {
    if (talk::is_player(body)) talk::show_bubble(this, true);
}

void Professeur_Lionaile::_on_ZoneDialogue_body_exited(Node* body) {
    if (!talk::is_player(body)) return;
    talk::show_bubble(this, false);
    Talker::end_to_idle(get_tree());
    if (Global* g = Global::of(this)) g->show_ui_elements();
}

void Professeur_Lionaile_V2::quit() {
    // The talker's `fin_dialogue()` is not called on this path.
    if (SceneTree* tree = get_tree()) tree->set_pause(false);
    if (Global* g = Global::of(this)) g->show_ui_elements();
}

MIR_REGISTER_SCRIPT(Professeur_Lionaile, "Mob/Professeur_Lionaile") {
    register_talker_properties(c);
    c.property("speed", &Professeur_Lionaile::speed);
    c.property("bougeable", &Professeur_Lionaile::bougeable);
    c.property("direction", &Professeur_Lionaile::direction);
    // A pointer to a virtual method still dispatches by object, so a call on the derived professor
    // reaches his empty override.
    c.method("Dialogue", &Professeur_Lionaile::Dialogue);
    c.method("Fin_Dialogue", &Professeur_Lionaile::Fin_Dialogue);
    c.method("dialog_listener", &Professeur_Lionaile::dialog_listener);
    c.method("BravoMenu", &Professeur_Lionaile::BravoMenu);
    c.method("_on_IdleTimer_timeout", &Professeur_Lionaile::_on_IdleTimer_timeout);
    c.method("_on_ZoneColle_body_entered", &Professeur_Lionaile::_on_ZoneColle_body_entered);
    c.method("_on_ZoneColle_body_exited", &Professeur_Lionaile::_on_ZoneColle_body_exited);
    c.method("_on_ZoneDialogue_body_entered", &Professeur_Lionaile::_on_ZoneDialogue_body_entered);
    c.method("_on_ZoneDialogue_body_exited", &Professeur_Lionaile::_on_ZoneDialogue_body_exited);
}

MIR_REGISTER_SCRIPT(Professeur_Lionaile_V2, "Mob/Professeur_Lionaile_V2") {}

}  // namespace mir::game
