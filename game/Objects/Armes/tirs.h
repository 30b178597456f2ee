// How the shooters fire the lasers and bombs, written once for every shooter:
// - the sentry robot: a moving laser as its own child, 40 px to the side it faces and 30 to 50 px
//   lower, flying that way;
// - the robot-pet mini boss: a turret laser and its vertically mirrored twin beside itself;
// - the robot boss: a bomb under the scene root, 100 px to the side it faces and 32 px lower,
//   aimed at the hero's position.
// `facing` is 1 (right) or -1 (left). Each returns what it made (null when its scene is missing).
#pragma once

namespace mir {
class Node;
class Node2D;
}  // namespace mir

namespace mir::game::tirs {

Node* laser_sentinelle(Node2D* shooter, int facing);
// The turret laser on the shooter's side `facing`, its mirrored twin on the other side.
void lasers_tourelle(Node2D* shooter, int facing, Node** first = nullptr, Node** second = nullptr);
Node* bombe(Node2D* shooter, int facing);

}  // namespace mir::game::tirs
