// The hero bodies' squash and stretch (the limbo body, the assets hero): the sprite squashes on the
// way up, stretches into a fall and springs back to (1, 1). Each body says when; these are the moves.
#pragma once

namespace mir {
class Node2D;
class Tween;
}  // namespace mir

namespace mir::game::squash {

// One frame of the jump: the scale halfway to the squashed (1.18, 0.85).
void squash_up(Node2D& sprite);
// The stretch into a fall, to (0.85, 1.18) over 0.35 s, in place of any scale move under way.
void stretch_down(Tween& tween, Node2D& sprite);
// Springs back to (1, 1) over 0.2 s (at once without a tween); `replace` drops a scale move under
// way first.
void spring_back(Tween* tween, Node2D& sprite, bool replace);

}  // namespace mir::game::squash
