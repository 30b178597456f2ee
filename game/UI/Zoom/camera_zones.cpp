/*
 * Connects area signals to handlers that look up the entering or leaving body's camera and ask it
 * for a view change. Bodies that fail the group test or have no such camera are ignored, so other
 * physics bodies crossing a zone have no effect. Two of the zone kinds call camera methods by name
 * and skip a camera that lacks them; the fixed camera instead switches which Camera2D is current.
 * No handler counts the bodies inside: each entry and each exit acts by itself.
 */
#include "game/UI/Zoom/camera_zones.h"

#include "engine/core/log.h"
#include "engine/render/camera_2d.h"
#include "engine/scene/scene_tree.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {

// Wraps a handler taking a node into one taking signal arguments. A null area connects nothing,
// which leaves a Camera_fixe without its zone inert. The node reference may resolve to null, so
// each handler checks the body before using it.
void on_body(Node* area, const char* signal, std::function<void(Node*)> fn) {
    if (!area) return;
    area->connect(signal, Callable::bound(area, [fn = std::move(fn)](const Args& a) {
                      if (!a.empty()) fn(a[0].as_noderef().get());
                  }));
}

Node* camera_of(Node* body) { return body ? body->get_node_or_null(kBodyCamera) : nullptr; }

// Wider than the test of the other zones, which accept "player" only: a body in "velo_player" or
// "bricoltou" also moves its camera in a Zoom_Reglable.
bool rides_or_walks(Node* b) {
    return b && (b->is_in_group("player") || b->is_in_group("velo_player") || b->is_in_group("bricoltou"));
}

}  // namespace

// ---- adjustable zone ----

void Zoom_Reglable::ready() {
    on_body(this, "body_entered", [this](Node* b) { _on_body_entered(b); });
    on_body(this, "body_exited", [this](Node* b) { _on_body_exited(b); });
}

void Zoom_Reglable::_on_body_entered(Node* body) {
    Node* cam = rides_or_walks(body) ? camera_of(body) : nullptr;
    if (!cam) return;
    print("Entering zone, moving camera up and setting zoom factor to:", zoom_factor);
    // Both exported values travel together in one call, zoom first and distance second; the camera
    // method relies on that order.
    util::call_if_has(cam, "move_camera_up_and_zoom", {Value(zoom_factor), Value(move_distance)});
}

void Zoom_Reglable::_on_body_exited(Node* body) {
    Node* cam = rides_or_walks(body) ? camera_of(body) : nullptr;
    if (!cam) return;
    print("Exiting zone, resetting camera position and zoom");
    util::call_if_has(cam, "reset_camera_position_and_zoom");
}

MIR_REGISTER_SCRIPT(Zoom_Reglable, "UI/Zoom/Zoom_Reglable") {
    c.property("zoom_factor", &Zoom_Reglable::zoom_factor).exported();
    c.property("move_distance", &Zoom_Reglable::move_distance).exported();
    c.method("_on_body_entered", &Zoom_Reglable::_on_body_entered);
    c.method("_on_body_exited", &Zoom_Reglable::_on_body_exited);
}

// ---- fixed camera ----

void Camera_fixe::ready() {
    Node* zone = get_node_or_null("zone_camera");
    on_body(zone, "body_entered", [this](Node* b) { _on_zone_camera_body_entered(b); });
    on_body(zone, "body_exited", [this](Node* b) { _on_zone_camera_body_exited(b); });
}

void Camera_fixe::_on_zone_camera_body_entered(Node* body) {
    if (!body || !body->is_in_group("player")) return;
    if (auto* cam = get_node_as<Camera2D>("Camera2D")) cam->make_current();
}

void Camera_fixe::_on_zone_camera_body_exited(Node* body) {
    if (!body || !body->is_in_group("player")) return;
    // The view is released only if this camera still holds it, so a camera that became current in
    // the meantime is not cleared. The hero's own camera is made current afterwards, once this one
    // has let go.
    if (auto* cam = get_node_as<Camera2D>("Camera2D"); cam && cam->is_current()) cam->clear_current();
    if (auto* own = dynamic_cast<Camera2D*>(camera_of(body))) own->make_current();
}

MIR_REGISTER_SCRIPT(Camera_fixe, "UI/Zoom/Camera_fixe") {
    c.method("_on_zone_camera_body_entered", &Camera_fixe::_on_zone_camera_body_entered);
    c.method("_on_zone_camera_body_exited", &Camera_fixe::_on_zone_camera_body_exited);
}

// ---- zoom triggers ----

void ZoomTrigger::ready() {
    on_body(this, "body_entered", [this](Node* b) { _on_body_entered(b); });
    on_body(this, "body_exited", [this](Node* b) { _on_body_exited(b); });
}

void ZoomTrigger::_on_body_entered(Node* body) {
    Node* cam = body && body->is_in_group("player") ? camera_of(body) : nullptr;
    // form() is virtual, so this one handler serves every trigger kind: ZoneZoomOut yields
    // "ZoomOut" called at once, while ZoneZoomIn keeps the base form, "ZoomIn" deferred.
    const Form f = form();
    if (!cam || !cam->has_method(f.on_entry)) return;
    if (f.deferred) cam->call_deferred(f.on_entry);
    else cam->call(f.on_entry);
}

void ZoomTrigger::_on_body_exited(Node* body) {
    Node* cam = body && body->is_in_group("player") ? camera_of(body) : nullptr;
    if (!cam || !cam->has_method("ZoomInStop")) return;
    // The exit follows the same timing as the entry. A deferred "ZoomIn" is thus followed by a
    // deferred stop, and a stop cannot run ahead of an entry call still waiting.
    if (form().deferred) cam->call_deferred("ZoomInStop");
    else cam->call("ZoomInStop");
}

MIR_REGISTER_SCRIPT(ZoomTrigger, "UI/Zoom/ZoomTrigger") {
    c.method("_on_body_entered", &ZoomTrigger::_on_body_entered);
    c.method("_on_body_exited", &ZoomTrigger::_on_body_exited);
}
// These kinds add no handlers of their own; they differ from ZoomTrigger only in what form()
// returns, if they override it.
MIR_REGISTER_SCRIPT(ZoneZoomIn, "UI/Zoom/ZoneZoomIn") {}
MIR_REGISTER_SCRIPT(ZoneZoomOut, "UI/Zoom/ZoneZoomOut") {}
MIR_REGISTER_SCRIPT(ZoneZoomOutPlus, "UI/Zoom/ZoneZoomOutPlus") {}

}  // namespace mir::game
