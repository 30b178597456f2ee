/*
 * Starts and restarts a hazard's sound, and passes fire calls on to a body and its parent. Neither
 * helper keeps state of its own, and both return early when the node they need is absent.
 */
#include "game/World/decors/elements/hazard.h"

#include "engine/audio/audio_stream_player.h"
#include "engine/scene/node.h"
#include "game/common/node_util.h"

namespace mir::game::hazard {

void loop_sound(Node* owner, const std::string& path, const std::function<bool()>& keep) {
    Node* son = owner ? owner->get_node_or_null(path) : nullptr;
    if (!son) return;
    util::play_sound(owner, path);
    // The callback holds its own copy of `keep` and asks it at each end, so an empty `keep` loops
    // for good.
    son->connect("finished", Callable::bound(son, [son, keep](const Args&) {
                     if (!keep || keep())
                         if (auto* v = dynamic_cast<AudioVoice*>(son)) v->play();
                 }));
}

void burn(Node* body) {
    if (!body) return;
    util::call_if_has(body, "feu");
    util::call_if_has(body, "feu_final");
    util::call_if_has(body->get_parent(), "feu");
}

}  // namespace mir::game::hazard
