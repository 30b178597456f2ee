/*
 * Keeps a pipe sounding and counts the strikes on it until it breaks. Each finished sound calls
 * Randomizator(), which starts the next, and `casse` stops both this chain and the counting in
 * boom().
 */
#include "game/Mob/Lapiwifi_Boss/Tuyau.h"

#include <string>

#include "engine/physics/pin_joint_2d.h"
#include "engine/scene/scene_tree.h"
#include "game/common/names.h"
#include "game/common/node_util.h"
#include "game/common/scene_parts.h"

namespace mir::game {

namespace {

std::string sound(int n) { return "Bonome_Papier8/Son" + std::to_string(n); }

}  // namespace

void Tuyau::ready() {
    util::report_missing(this, {"AnimationPlayer", "PinJoint8", "Bonome_Papier8"});
    for (int n = 1; n <= 5; ++n) util::connect_method(this, sound(n), "finished", "Randomizator");
    util::play_animation(this, "AnimationPlayer", "gigote");
    util::play_sound(this, sound(2));
}

void Tuyau::Randomizator() {
    if (!casse) util::play_sound(this, sound(1 + int(rng_.randi() % 4)));
}

void Tuyau::boom() {
    if (casse) return;
    // Draws 0, 1 and 2 count and 3 does not. With `compte` at 7 the next call goes straight on to
    // the break, so it takes at least eight calls, about ten on average.
    if (compte < BREAKING_COUNT) {
        if (rng_.randi() % 4 != 3) ++compte;
        return;
    }
    // Set before the boss is called, so a strike coming back from that call returns at once.
    casse = true;
    if (auto* joint = get_node_as<PinJoint2D>("PinJoint8")) joint->set_node_b("");
    util::play_animation(this, "AnimationPlayer", "fin");
    if (!get_tree()) return;
    for (const NodeRef& boss : util::group_members(get_tree(), "boss"))
        if (Node* b = boss.get()) util::call_if_has(b, "fragilise");
}

MIR_REGISTER_SCRIPT(Tuyau, names::kPetBossPipe) {
    c.property("casse", &Tuyau::casse);
    c.property("compte", &Tuyau::compte);
    c.method("boom", &Tuyau::boom);
    c.method("Randomizator", &Tuyau::Randomizator);
}

}  // namespace mir::game
