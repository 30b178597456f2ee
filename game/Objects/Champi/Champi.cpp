/*
 * Drives the mushroom's growth and animations, and passes its dialog, bubble and eating on to the
 * MushroomTalk it holds. The flag pousse selects the starting animation and decides whether the
 * talk zone opens at once. Watering starts the growth animation, and the end of that animation
 * opens the talk zone and starts a dance.
 */
#include "game/Objects/Champi/Champi.h"

#include "engine/os/random.h"
#include "game/Objects/common/mechanism.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

void Champi::ready() {
    util::connect_method(this, "AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
    util::connect_method(this, "ZoneDialogue", "body_entered", "_on_ZoneDialogue_body_entered");
    util::connect_method(this, "ZoneDialogue", "body_exited", "_on_ZoneDialogue_body_exited");
    util::connect_method(this, "ChampiPsy", "body_entered", "_on_ChampiPsy_body_entered");
    talk.enter();
    if (pousse) {
        dance();
    } else {
        util::play_animation(this, "AnimationPlayer", "spore");
    }
    // A mushroom placed already grown can talk from the start; a spore waits for its growth to
    // end.
    set_talk_zone(pousse);
}

std::string Champi::animation() const { return util::current_animation(const_cast<Champi*>(this), "AnimationPlayer"); }

void Champi::set_talk_zone(bool on) { mech::set_shapes_enabled(get_node_or_null("ZoneDialogue"), on, true); }

// One of the three grown animations, drawn from a freshly seeded generator.
void Champi::dance() {
    static const char* const kDances[] = {"idle", "danse", "3eme_oeil"};
    RandomNumberGenerator fresh;
    // The range 1 to 3 is inclusive, so subtracting 1 gives an index from 0 to 2.
    util::play_animation(this, "AnimationPlayer", kDances[fresh.randi_range(1, 3) - 1]);
}

void Champi::arrose() {
    if (pousse) return;
    util::play_animation(this, "AnimationPlayer", "pousse");
    util::play_sound(this, "Son_Pousse");
    // Set as growth starts, so a second watering does nothing; the talk zone still waits for the
    // animation's end.
    pousse = true;
}

void Champi::_on_AnimationPlayer_animation_finished(const std::string& anim) {
    // Dances and the spore animation also report their end here and must not open the zone.
    if (anim != "pousse") return;
    set_talk_zone(true);
    pousse = true;
    dance();
}

void Champi::_on_ChampiPsy_body_entered(Node* body) {
    if (pousse && body && body->is_in_group("player")) dance();
}

MIR_REGISTER_SCRIPT(Champi, names::kMushroom) {
    register_mushroom_talk(c);
    c.property("pousse", &Champi::pousse).exported();
    c.method("arrose", &Champi::arrose);
    c.method("_on_AnimationPlayer_animation_finished", &Champi::_on_AnimationPlayer_animation_finished);
    c.method("_on_ChampiPsy_body_entered", &Champi::_on_ChampiPsy_body_entered);
}

MIR_REGISTER_SCRIPT(Champi_pot, names::kMushroomInPot) {}

}  // namespace mir::game
