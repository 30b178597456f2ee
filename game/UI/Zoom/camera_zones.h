// Areas that change the view while the hero, or the vehicle he rides, is inside. Each finds the
// body's camera as its child `Camera2D`, the name the hero, the bicycles and the cars share.
// - `Zoom_Reglable` eases that camera up by `move_distance` and zooms it by `zoom_factor`, and
//   resets it when the body leaves;
// - `Camera_fixe` makes its own camera current while a hero is in its area `zone_camera`, and
//   gives the view back to the body's camera when he leaves;
// - `ZoneZoomIn`, `ZoneZoomOut` and `ZoneZoomOutPlus` ask the camera for the named zoom
//   operation on entry and for `ZoomInStop()` on exit, when it offers them.
#pragma once

#include "engine/physics/area_2d.h"
#include "engine/scene/node2d.h"

namespace mir::game {

inline constexpr const char* kBodyCamera = "Camera2D";

class Zoom_Reglable : public Area2D {
    MIR_CLASS(Zoom_Reglable, Area2D)
public:
    double zoom_factor = 1.0;    // exported
    double move_distance = 0.0;  // exported

    void ready() override;
    void _on_body_entered(Node* body);
    void _on_body_exited(Node* body);
};

class Camera_fixe : public Node2D {
    MIR_CLASS(Camera_fixe, Node2D)
public:
    void ready() override;
    void _on_zone_camera_body_entered(Node* body);
    void _on_zone_camera_body_exited(Node* body);
};

class ZoomTrigger : public Area2D {
    MIR_CLASS(ZoomTrigger, Area2D)
public:
    void ready() override;
    void _on_body_entered(Node* body);
    void _on_body_exited(Node* body);

protected:
    struct Form {
        const char* on_entry;
        bool deferred;
    };
    virtual Form form() const { return {"ZoomIn", true}; }
};

class ZoneZoomIn : public ZoomTrigger {
    MIR_CLASS(ZoneZoomIn, ZoomTrigger)
};

class ZoneZoomOut : public ZoomTrigger {
    MIR_CLASS(ZoneZoomOut, ZoomTrigger)
protected:
    Form form() const override { return {"ZoomOut", false}; }
};

class ZoneZoomOutPlus : public ZoomTrigger {
    MIR_CLASS(ZoneZoomOutPlus, ZoomTrigger)
protected:
    Form form() const override { return {"ZoomOutPlus", false}; }
};

}  // namespace mir::game
