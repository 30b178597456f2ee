/*
 * Looks up a node by path, tests by cast which kind it is and acts only on the kinds it knows. A
 * null `n`, a missing node and a node of another type all end the same way: setters do nothing,
 * getters return an empty or false value.
 */
#include "game/World/common/node_util.h"

#include "engine/anim/animated_sprite.h"
#include "engine/anim/animation_player.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/render/canvas_layer.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace mir::game::util {

void play_sound(Node* n, const std::string& path) {
    Node* s = n ? n->get_node_or_null(path) : nullptr;
    // The cast goes to `AudioVoice`, the type shared by the plain and the positional player, so
    // one branch serves both.
    if (auto* v = dynamic_cast<AudioVoice*>(s)) v->play();
}

bool play_animation(Node* n, const std::string& path, const std::string& animation) {
    Node* a = n ? n->get_node_or_null(path) : nullptr;
    if (auto* p = dynamic_cast<AnimationPlayer*>(a)) {
        // Tested before playing, so an unknown name is reported as false and `play` is not called.
        if (!p->has_animation(animation)) return false;
        p->play(animation);
        return true;
    }
    if (auto* s = dynamic_cast<AnimatedSprite*>(a)) {
        s->play(animation);
        return true;
    }
    return false;
}

std::string current_animation(Node* n, const std::string& path) {
    Node* a = n ? n->get_node_or_null(path) : nullptr;
    if (auto* p = dynamic_cast<AnimationPlayer*>(a)) return p->get_assigned_animation();
    if (auto* s = dynamic_cast<AnimatedSprite*>(a)) return s->get_animation();
    return "";
}

void focus(Node* n, const std::string& path) {
    auto* c = dynamic_cast<Control*>(n ? n->get_node_or_null(path) : nullptr);
    // Focus is requested only when the control accepts it and is inside the tree; otherwise the
    // call passes silently.
    if (c && c->focus_mode != FocusMode::None && c->is_inside_tree()) c->grab_focus();
}

void set_shown(Node* n, const std::string& path, bool shown) {
    Node* t = n ? n->get_node_or_null(path) : nullptr;
    // Canvas items go through their setter, while a canvas layer has its `visible` field written
    // directly.
    if (auto* item = dynamic_cast<CanvasItem*>(t)) item->set_visible(shown);
    else if (auto* layer = dynamic_cast<CanvasLayer*>(t)) layer->visible = shown;
}

bool is_shown(Node* n, const std::string& path) {
    Node* t = n ? n->get_node_or_null(path) : nullptr;
    // This asks for `is_visible`, not `is_visible_in_tree`.
    if (auto* item = dynamic_cast<CanvasItem*>(t)) return item->is_visible();
    if (auto* layer = dynamic_cast<CanvasLayer*>(t)) return layer->visible;
    return false;
}

void set_caption(Node* n, const std::string& path, const std::string& text) {
    Node* t = n ? n->get_node_or_null(path) : nullptr;
    if (auto* b = dynamic_cast<Button*>(t)) b->text = text;
    else if (auto* l = dynamic_cast<Label*>(t)) l->set_text(text);
}

// An empty result can mean a missing node or a caption that is really empty; callers cannot tell
// the two apart.
std::string caption(Node* n, const std::string& path) {
    Node* t = n ? n->get_node_or_null(path) : nullptr;
    if (auto* b = dynamic_cast<Button*>(t)) return b->text;
    if (auto* l = dynamic_cast<Label*>(t)) return l->get_text();
    return "";
}

}  // namespace mir::game::util
