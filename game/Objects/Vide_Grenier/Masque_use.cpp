/*
 * Plays "bouge" when another body enters `Zone`; the mask skips itself, and a touch during a
 * running animation is dropped so that the movement does not start over halfway.
 */
#include "game/Objects/Vide_Grenier/Masque_use.h"

#include "engine/anim/animation_player.h"
#include "game/common/names.h"

namespace mir::game {

void Masque_use::ready() {
    if (Node* z = get_node_or_null("Zone")) z->connect("body_entered", Callable(this, "_on_Zone_body_entered"));
}

void Masque_use::_on_Zone_body_entered(Node* body) {
    if (body == this) return;
    auto* a = get_node_as<AnimationPlayer>("AnimationPlayer");
    if (a && !a->is_playing()) a->play("bouge");
}

MIR_REGISTER_SCRIPT(Masque_use, names::kLooseMask) {
    c.method("_on_Zone_body_entered", &Masque_use::_on_Zone_body_entered);
}

}  // namespace mir::game
