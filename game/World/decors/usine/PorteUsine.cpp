/*
 * Opens the door on the hero's first entry and lets a virus out when the opening animation ends.
 * Two flags carry the state: `ouverte` stops a second opening and `mob_lance` a second virus. Both
 * are bound as properties and are not cleared in this class.
 */
#include "game/World/decors/usine/PorteUsine.h"

#include "engine/scene/scene_file.h"
#include "game/common/names.h"
#include "game/common/node_util.h"
#include "game/common/scene_parts.h"

namespace mir::game {

void PorteUsine::ready() {
    util::report_missing(this, {"Zone", "AnimationPlayer", "Son"});
    util::connect_method(this, "Zone", "body_entered", "_on_Zone_body_entered");
    util::connect_method(this, "AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
    util::play_animation(this, "AnimationPlayer", "bloquee");
}

void PorteUsine::_on_Zone_body_entered(Node* body) {
    if (ouverte || !body || !body->is_in_group(names::kPlayer)) return;
    ouverte = true;
    util::play_animation(this, "AnimationPlayer", "ouvre");
    util::play_sound(this, "Son");
}

void PorteUsine::_on_AnimationPlayer_animation_finished(const std::string& anim) {
    if (anim == "ferme") {
        util::play_animation(this, "AnimationPlayer", "bloquee");
        return;
    }
    if (anim != "ouvre" || mob_lance) return;
    // Set before the virus is created, so a failed load is not tried again.
    mob_lance = true;
    Node* parent = get_parent();
    std::string err;
    std::unique_ptr<Node> virus = parent ? instance_scene(names::kVirus, &err) : nullptr;
    // A null parent also leaves `virus` null, so `parent` is valid below this line.
    if (!virus) return;  // nothing lets out, and no "apparait"
    // The virus becomes the door's sibling, so the door's own position is the right base: a door
    // at x = 200 puts it at x = 248, same y. The position is set before the node joins the tree.
    if (auto* v = dynamic_cast<Node2D*>(virus.get())) v->set_position(get_position() + Vector2{kVirusOffsetX, 0});
    parent->add_child(std::move(virus));
    util::play_animation(this, "AnimationPlayer", "apparait");
}

MIR_REGISTER_SCRIPT(PorteUsine, names::kFactoryDoor) {
    c.property("ouverte", &PorteUsine::ouverte);
    c.property("mob_lance", &PorteUsine::mob_lance);
    c.method("_on_Zone_body_entered", &PorteUsine::_on_Zone_body_entered);
    c.method("_on_AnimationPlayer_animation_finished", &PorteUsine::_on_AnimationPlayer_animation_finished);
}

}  // namespace mir::game
