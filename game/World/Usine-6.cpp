/*
 * Keeps the ground floor's sounds going by replaying each one when it finishes, and offers two
 * ways to still the level: a call that freezes the pump tile and an area that stops the barrels.
 */
#include "game/World/Usine-6.h"

#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/render/tile_map.h"
#include "engine/scene/scene_tree.h"
#include "game/common/node_util.h"

namespace mir::game {

void Usine_6::stop_pompage() {
    print("STOP POMPAGE");
    // The pump is an animated tile of `Map`: keeping its first frame stills every pump at once.
    auto* map = get_node_as<TileMap>("Map");
    if (!map) {
        log_error("World/Usine-6: no tile map 'Map' holds the pump tiles; nothing to stop");
        return;
    }
    map->tile_set->keep_first_frame(kPumpTile);
}

void Usine_6::_on_stop_barl_body_entered(Node* body) {
    if (!body || !body->is_in_group("player")) return;
    // Members without a `Stop` method are passed over.
    for (const NodeRef& ref : util::group_members(get_tree(), "balle"))
        if (Node* barrel = ref.get(); barrel && barrel->has_method("Stop")) barrel->call("Stop");
}

void Usine_6::ready() {
    if (Node* floor = get_node_or_null("Rez_de_chaussee"))
        for (Node* child : floor->get_children()) {
            // The callback holds a handle instead of a raw pointer, so a player that has been
            // freed is simply not replayed.
            NodeRef ref(child);
            auto again = [ref](const Args&) {
                if (auto* p = dynamic_cast<AudioVoice*>(ref.get())) p->play();
            };
            if (dynamic_cast<AudioVoice*>(child)) child->connect("finished", Callable::bound(this, again));
        }
    // The base runs last, so sounds started from there on already have their replay connected.
    LevelController::ready();
}

MIR_REGISTER_SCRIPT(Usine_6, "World/Usine-6") {
    c.method("stop_pompage", &Usine_6::stop_pompage);
    c.method("_on_stop_barl_body_entered", &Usine_6::_on_stop_barl_body_entered);
}

}  // namespace mir::game
