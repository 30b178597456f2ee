// How the shooters fire masks, smileys and chip projectiles, written once for every shooter (the
// viruses, the phone enemies, the bosses, the test shooter). Each shot is added to the scene
// root, placed, turned toward its point and given that point with `set_target`; the point is the
// first member of "player" where he stands at the shot (a shot with no hero gets no target).
// `facing` is 1 (right) or -1 (left). Shots made "deferred" are added and aimed at the end of
// the frame. Each returns what it made now (empty when deferred, or when the scene is missing).
#pragma once

#include <vector>

#include "engine/core/value.h"

namespace mir {
class Node2D;
}  // namespace mir

namespace mir::game::shots {

// A virus's mask shot: one `Mob/Masque` at the shooter aimed at the hero, then moved 35 px right
// or 50 px left by its facing.
Node2D* mask_at_hero(Node2D* shooter, int facing);
// The ring of eight: from the shooter's position plus `offset`, the first aimed at the hero, the
// seven others at points 300 px from the shooter at 45, 90 ... 315 degrees (none straight right). `scene` is
// `Mob/Masque` for the viruses, `Mob/Smiley` for the robot-pet boss (offset (0, -80)).
std::vector<Node2D*> ring(Node2D* shooter, const char* scene, Vector2 offset = {}, bool deferred = false);
// The flying mask at the shooter, with no target.
Node2D* flying_mask(Node2D* shooter);
// The phone enemy's smiley: one `Mob/Smiley` at the shooter aimed at the hero.
Node2D* smiley_at_hero(Node2D* shooter);
// The giant robot's chip projectile: at the shooter plus (100, 32) facing right, (-100, 32)
// facing left, aimed at the hero.
Node2D* chip_projectile(Node2D* shooter, int facing);

}  // namespace mir::game::shots
