// The engine's examples as one program: a scene per feature under examples/content/scenes:
//   Drawing    sprites, tile map, text, lines, particles, lights, a camera following a walker
//   Physics    a box to steer (arrows, Up or Space), slopes, a rigid crate, a lamp area
//   Animation  an animated sprite, a tween and a particle burst fired by a method key
//   Audio      a synthesised chime played again and again through a reverb bus
//   Dialog     a character that talks through a timeline (T), in French or English
// `mirdolan-examples --scene Physics` (Drawing without --scene). They use nothing of the game.
#pragma once

#include "engine/app/app.h"

namespace mir::examples {

GameHooks hooks();

}  // namespace mir::examples
