// The camera shake of the steered bodies: the strength fades by `fade` per second and the
// body's child camera `Camera2D` takes a random offset within it; at rest the offset is zero.
#pragma once

namespace mir {
class Node;
class RandomNumberGenerator;
}  // namespace mir

namespace mir::game {

void shake_step(Node* body, double& strength, double fade, double dt, RandomNumberGenerator& rng);

}  // namespace mir::game
