// What the effect zones of Objects/Audio_FX share: finding a node's sound players and moving
// them onto a bus, and the pass over everything that overlaps a zone.
//
// The sound players of a node are its direct children that are players, plain or positional.
// A pass with buses (B, A) puts the plain players of every overlapping body on B and those of
// every overlapping area on A; positional players are left alone by a pass.
#pragma once

#include <string>

#include "engine/physics/area_2d.h"

namespace mir::game::audio_fx {

enum class Kinds { Plain, Both };

bool is_hero(const Node* body);
// Direct children of `n` that are sound players of `kinds`, onto `bus`.
void set_players_bus(Node* n, const std::string& bus, Kinds kinds = Kinds::Both);
// Every sound player below `n` (walking through children that are not players themselves) onto
// `bus`, written only where it differs.
void set_subtree_bus(Node* n, const std::string& bus);
void pass(Area2D& zone, const std::string& body_bus, const std::string& area_bus);

}  // namespace mir::game::audio_fx
