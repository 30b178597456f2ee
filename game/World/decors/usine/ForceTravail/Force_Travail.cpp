/*
 * Runs the office front from signals: the zone's enter and exit pick the door animation, and the
 * end of an animation picks a logo frame. The two screen signals keep `on_screen`, which gates
 * that last step. `ready()` connects the handlers by name, so each name there has to match one
 * bound in the registration block.
 */
#include "game/World/decors/usine/ForceTravail/Force_Travail.h"

#include "engine/render/sprite.h"
#include "game/Global/Global.h"
#include "game/common/node_util.h"

namespace mir::game {

void Force_Travail::ready() {
    util::connect_method(this, "Zone", "body_entered", "_on_Zone_body_entered");
    util::connect_method(this, "Zone", "body_exited", "_on_Zone_body_exited");
    util::connect_method(this, "AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
    util::connect_method(this, "VisibilityNotifier2D", "screen_entered", "_on_screen_entered");
    util::connect_method(this, "VisibilityNotifier2D", "screen_exited", "_on_screen_exited");
    Global* g = Global::of(this);
    // With no run state the test is false and the title is hidden, as in French.
    util::set_shown(this, "TitreAnglais", g && g->detect_language() != "FR");
}

void Force_Travail::_on_Zone_body_entered(Node* body) {
    if (body && body->is_in_group("player")) util::play_animation(this, "AnimationPlayer", "ouvre");
}

void Force_Travail::_on_Zone_body_exited(Node* body) {
    if (body && body->is_in_group("player")) util::play_animation(this, "AnimationPlayer", "ferme");
}

void Force_Travail::_on_AnimationPlayer_animation_finished(const std::string& /*anim*/) {
    if (!on_screen) return;
    // The draw does not look at the current frame, so the same logo can come up twice running.
    if (auto* logo = get_node_as<Sprite>("LogoForceTravail")) logo->set_frame(int(rng_.randi_range(0, 3)));
}

MIR_REGISTER_SCRIPT(Force_Travail, "World/decors/usine/ForceTravail/Force_Travail") {
    c.property("on_screen", &Force_Travail::on_screen);
    c.method("_on_Zone_body_entered", &Force_Travail::_on_Zone_body_entered);
    c.method("_on_Zone_body_exited", &Force_Travail::_on_Zone_body_exited);
    c.method("_on_AnimationPlayer_animation_finished", &Force_Travail::_on_AnimationPlayer_animation_finished);
    c.method("_on_screen_entered", &Force_Travail::_on_screen_entered);
    c.method("_on_screen_exited", &Force_Travail::_on_screen_exited);
}

}  // namespace mir::game
