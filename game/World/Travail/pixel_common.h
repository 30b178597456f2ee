// What every object of the top-down work level shares: it draws itself by its height on screen
// (its layer is its local y, truncated, so what stands lower covers what stands higher), and the
// line's workers and hatch draw their sound pitch afresh at each action.
#pragma once

#include <cmath>
#include <string>

#include "engine/os/random.h"
#include "engine/scene/node2d.h"

namespace mir::game::pixel {

inline void sort_by_height(Node2D& n) { n.z_index = int(std::trunc(n.get_position().y)); }

// A contact normal's component counts when it is clearly off zero.
inline bool has(double c) { return std::abs(c) > 1e-3; }

// The sound player at `path` under `n` gets a pitch in [0.89, 1.2].
void random_pitch(Node* n, const std::string& path, RandomNumberGenerator& rng);

// Instances `scene` at `at` under `parent` at the end of the frame (as `from` defers it); the
// new node is handed to `made` just before it enters. A scene that does not load prints one line.
void add_later(Node& from, Node* parent, const char* scene, Vector2 at, void (*made)(Node&) = nullptr);

}  // namespace mir::game::pixel
