/*
 * Gives a pickup's content once, then keeps the node alive until its sound has ended. The
 * collected flag closes the pickup before give runs, and leave_after_sound takes over from there,
 * freeing the node either at once or from the sound's finished signal.
 */
#include "game/Objects/common/pickup.h"

#include "engine/audio/audio_stream_player.h"
#include "engine/scene/canvas_item.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace pickup {

void leave_after_sound(Node& n, const std::string& sound, bool hide_now) {
    auto* item = dynamic_cast<CanvasItem*>(&n);
    if (item && hide_now) item->hide();
    util::play_sound(&n, sound);
    Node* player = n.get_node_or_null(sound);
    auto* voice = dynamic_cast<AudioVoice*>(player);
    // Without a playing voice no finished signal would come, so the node is hidden and queued for
    // freeing here.
    if (!voice || !voice->is_playing()) {
        if (item) item->hide();
        n.queue_free();
        return;
    }
    // The callback holds a reference it can test, since the pickup may be freed by something else
    // before the sound ends.
    NodeRef self(&n);
    player->connect("finished",
                    Callable::bound(player,
                                    [self](const Args&) {
                                        Node* s = self.get();
                                        if (!s) return;
                                        if (auto* i = dynamic_cast<CanvasItem*>(s)) i->hide();
                                        s->queue_free();
                                    }),
                    CONNECT_ONESHOT);
}

}  // namespace pickup

void Pickup::ready() { util::connect_method(this, ".", "body_entered", "_on_body_entered"); }

bool Pickup::takes(Node* body) const { return body && body->is_in_group("player"); }

void Pickup::_on_body_entered(Node* body) {
    if (collected || !takes(body)) return;
    collected = true;
    give(body);
    pickup::leave_after_sound(*this, kSound, hide_when_taken_);
}

MIR_REGISTER_SCRIPT(Pickup, "Objects/common/Pickup") {
    c.property("collected", &Pickup::collected);
    c.method("_on_body_entered", &Pickup::_on_body_entered);
}

}  // namespace mir::game
