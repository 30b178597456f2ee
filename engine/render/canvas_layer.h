// CanvasLayer: a separate canvas drawn above (or below) the world: HUDs and menus in screen
// space. Layers draw in `layer` order (the world is layer 0; equal layers in tree order), each
// with its own transform; the camera does not move them unless `follow_viewport_enable` is set.
// Hiding a layer hides everything on it.
#pragma once

#include "engine/scene/node.h"

namespace mir {

class CanvasLayer : public Node {
    MIR_CLASS(CanvasLayer, Node)
public:
    int layer = 1;
    Vector2 offset{};
    double rotation = 0;  // radians
    Vector2 scale{1, 1};
    bool follow_viewport_enable = false;
    bool visible = true;

    Transform2D get_transform() const { return Transform2D::make(offset, rotation, scale); }
    // Canvas -> screen: the layer's transform, after the camera's view when following it.
    Transform2D screen_transform() const;
    void show() { visible = true; }
    void hide() { visible = false; }
};

}  // namespace mir
