/*
 * Finds sound players below a node by their type and sets their bus, either one level deep or
 * through the whole subtree. The given node itself is not moved, and a null node is ignored.
 */
#include "game/Objects/Audio_FX/audio_fx_common.h"

#include "engine/audio/audio_stream_player.h"

namespace mir::game::audio_fx {

bool is_hero(const Node* body) { return body && body->is_in_group("player"); }

void set_players_bus(Node* n, const std::string& bus, Kinds kinds) {
    if (!n) return;
    for (Node* c : n->get_children()) {
        if (auto* p = dynamic_cast<AudioStreamPlayer*>(c)) p->set_bus(bus);
        else if (auto* p2 = dynamic_cast<AudioStreamPlayer2D*>(c); p2 && kinds == Kinds::Both) p2->set_bus(bus);
    }
}

void set_subtree_bus(Node* n, const std::string& bus) {
    if (!n) return;
    for (Node* c : n->get_children()) {
        if (auto* v = dynamic_cast<AudioVoice*>(c)) {
            if (v->get_bus() != bus) v->set_bus(bus);
            // The walk ends at a player, so players nested below another player keep their bus.
            continue;
        }
        set_subtree_bus(c, bus);
    }
}

void pass(Area2D& zone, const std::string& body_bus, const std::string& area_bus) {
    // Bodies come before areas, and `Kinds::Plain` leaves positional players untouched.
    for (Node* b : zone.get_overlapping_bodies()) set_players_bus(b, body_bus, Kinds::Plain);
    for (Node* a : zone.get_overlapping_areas()) set_players_bus(a, area_bus, Kinds::Plain);
}

}  // namespace mir::game::audio_fx
