// Pieces the on-screen pads share: the picture a frame copies from an item sprite, the looks of
// the item pads and the key events the direction pads inject.
#pragma once

#include <string>

namespace mir {
class Node;
class Sprite;
}  // namespace mir

namespace mir::game {

// Makes `to` show the picture `from` shows (texture, grid and frame); nothing when either is null.
void copy_picture(const Sprite* from, Sprite* to);

// One look of an item pad: the look node shown (the other three hidden), the opacity of the three
// main frames, whether the sprites and the count frame are shown, and the frames' visibility
// (1 shown, 0 hidden, -1 left as they are).
struct ItemPadLook {
    const char* look = nullptr;
    double frames_opacity = 1.0;
    bool sprites = true;
    bool count_frame = true;
    int frames_visible = 1;
};
void apply_look(Node* pad, const ItemPadLook& look);

// Puts a new instance of `scene` at `pad`'s place among its parent's children (same child index
// and name) and frees `pad` at the end of the frame. False, with one printed line, when the scene
// does not load or `pad` has no parent; `pad` then stays.
bool replace_by_scene(Node* pad, const char* scene);

}  // namespace mir::game
