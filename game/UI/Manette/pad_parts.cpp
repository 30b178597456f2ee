/*
 * Holds helpers that work on a pad from outside: copying a sprite's picture, switching a pad's
 * look by showing and hiding its named children, and swapping a whole pad for a fresh scene
 * instance.
 */
#include "game/UI/Manette/pad_parts.h"

#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/canvas_item.h"
#include "engine/scene/scene_file.h"
#include "game/common/node_util.h"

namespace mir::game {

void copy_picture(const Sprite* from, Sprite* to) {
    if (!from || !to) return;
    to->set_texture(from->get_texture());
    to->set_hframes(from->get_hframes());
    // The grid is set before the frame, because a frame number only has meaning within its grid.
    to->set_vframes(from->get_vframes());
    to->set_frame(from->get_frame());
}

void apply_look(Node* pad, const ItemPadLook& look) {
    static const char* const kLooks[] = {"Style_Run", "Style_console", "Style_Vitre", "Style_Invisible"};
    static const char* const kFrames[] = {"ItemFrameRight", "ItemFrameLeft", "ItemFrame"};
    for (const char* frame : kFrames) {
        if (auto* f = pad->get_node_as<CanvasItem>(frame)) f->modulate.a = float(look.frames_opacity);
        if (look.frames_visible >= 0) util::set_shown(pad, frame, look.frames_visible == 1);
    }
    for (const char* l : kLooks) util::set_shown(pad, l, std::string(l) == look.look);
    util::set_shown(pad, "ItemSpriteContainer", look.sprites);
    util::set_shown(pad, "ItemFrame2", look.count_frame);
}

bool replace_by_scene(Node* pad, const char* scene) {
    Node* parent = pad->get_parent();
    std::string error;
    std::unique_ptr<Node> fresh = parent ? instance_scene(scene, &error) : nullptr;
    if (!fresh) {
        print("Impossible de charger la scène ", scene, " : ", error);
        return false;
    }
    // Read while the pad is still in place. With five children and index 2, the new node is
    // appended at 5, then moved to 2, which pushes the old pad to 3.
    int index = pad->get_index();
    std::string name = pad->get_name();
    // The old pad stays a sibling until the frame ends, so it gives up its name before the new
    // node takes it.
    pad->set_name(name + "_remplace");
    fresh->set_name(name);
    Node* added = parent->add_child(std::move(fresh));
    parent->move_child(added, size_t(index));
    pad->queue_free();
    return true;
}

}  // namespace mir::game
