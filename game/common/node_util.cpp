/*
 * Finds nodes by path and acts on them according to their runtime type. Most helpers go through
 * `at`, which turns a null start node or a failed lookup into null, and the casts or null tests
 * that follow turn that null into no action, false or "". The path helpers keep no state and look
 * the node up again on each call; `KeptAnimation` holds child references for repeated use and
 * falls back to `play_animation`. The signal helpers leave callbacks connected after they return,
 * while the group helpers start from the scene tree instead of a path.
 */
#include "game/common/node_util.h"

#include <limits>

#include "engine/anim/animated_sprite.h"
#include "engine/anim/animation_player.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/text.h"
#include "engine/scene/node2d.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace mir::game::util {

namespace {
Node* at(Node* n, const std::string& path) { return n ? n->get_node_or_null(path) : nullptr; }
}  // namespace

void play_sound(Node* n, const std::string& path) {
    if (auto* v = dynamic_cast<AudioVoice*>(at(n, path))) v->play();
}

void stop_sound(Node* n, const std::string& path) {
    if (auto* v = dynamic_cast<AudioVoice*>(at(n, path))) v->stop();
}

bool play_animation(Node* n, const std::string& path, const std::string& animation) {
    Node* a = at(n, path);
    // A sprite is not asked whether it has the animation, so this branch reports true for any
    // name.
    if (auto* s = dynamic_cast<AnimatedSprite*>(a)) {
        s->play(animation);
        return true;
    }
    auto* p = dynamic_cast<AnimationPlayer*>(a);
    // Reached with a null `p` when the node is some other kind, so a path to a character's root
    // finds the player directly under it.
    if (!p && a) p = a->get_node_as<AnimationPlayer>("AnimationPlayer");
    if (!p || !p->has_animation(animation)) return false;
    p->play(animation);
    return true;
}

bool KeptAnimation::play(Node& owner, const std::string& animation) {
    if (auto* s = sprite_.get(owner)) {
        s->play(animation);
        return true;
    }
    if (auto* p = player_.get(owner)) {
        // Ends here instead of falling through: the child itself is the player, so a lookup by
        // path would meet the same missing animation.
        if (!p->has_animation(animation)) return false;
        p->play(animation);
        return true;
    }
    return play_animation(&owner, name_, animation);  // the player under that child, or none
}

std::string current_animation(Node* n, const std::string& path) {
    Node* a = at(n, path);
    // Looks only at the node itself, not at an AnimationPlayer child: a path that `play_animation`
    // served through that child gives "" here.
    if (auto* p = dynamic_cast<AnimationPlayer*>(a)) return p->get_assigned_animation();
    if (auto* s = dynamic_cast<AnimatedSprite*>(a)) return s->get_animation();
    return "";
}

// Menus show and hide their parts every tick: the canvas items are told by their kind flag.
void set_shown(Node* n, const std::string& path, bool shown) {
    Node* t = at(n, path);
    // The static_cast checks nothing at run time, so the flag test must come first.
    if (t && t->has_kind(Node::KIND_CANVAS_ITEM)) static_cast<CanvasItem*>(t)->set_visible(shown);
    else if (auto* layer = dynamic_cast<CanvasLayer*>(t)) layer->visible = shown;
}

bool is_shown(Node* n, const std::string& path) {
    Node* t = at(n, path);
    if (t && t->has_kind(Node::KIND_CANVAS_ITEM)) return static_cast<CanvasItem*>(t)->is_visible();
    if (auto* layer = dynamic_cast<CanvasLayer*>(t)) return layer->visible;
    return false;
}

void set_caption(Node* n, const std::string& path, const std::string& text) {
    Node* t = at(n, path);
    if (auto* b = dynamic_cast<Button*>(t)) b->text = text;
    else if (auto* l = dynamic_cast<Label*>(t)) l->set_text(text);
    else if (auto* l2 = dynamic_cast<Label2D*>(t)) l2->set_text(text);
}

std::string caption(Node* n, const std::string& path) {
    Node* t = at(n, path);
    if (auto* b = dynamic_cast<Button*>(t)) return b->text;
    if (auto* l = dynamic_cast<Label*>(t)) return l->get_text();
    if (auto* l2 = dynamic_cast<Label2D*>(t)) return l2->get_text();
    return "";
}

void focus(Node* n, const std::string& path) {
    auto* c = dynamic_cast<Control*>(at(n, path));
    if (c && c->is_inside_tree() && c->focus_mode != FocusMode::None && c->is_visible()) c->grab_focus();
}

bool on_signal(Node* n, const std::string& path, const std::string& signal, std::function<void()> fn) {
    Node* t = at(n, path);
    if (!t) return false;
    // `fn` is moved into the connected callable and so outlives this call; the signal's arguments
    // are dropped.
    t->connect(signal, Callable([fn = std::move(fn)](const Args&) { fn(); }));
    return true;
}

bool connect_method(Node* n, const std::string& path, const std::string& signal, const std::string& method) {
    Node* t = at(n, path);
    if (!t) return false;
    // The signal comes from `t`, but the method is looked up on `n`, the node the path starts
    // from.
    t->connect(signal, Callable(n, method));
    return true;
}

bool call_if_has(Node* target, const std::string& method, const Args& args) {
    if (!target || !target->has_method(method)) return false;
    target->call(method, args);
    return true;
}

bool is_kept(const Node* n) { return n && n->is_inside_tree() && !n->is_queued_for_deletion(); }

std::vector<NodeRef> group_members(SceneTree* tree, const std::string& group) {
    std::vector<NodeRef> out;
    if (!tree) return out;
    for (Node* n : tree->get_nodes_in_group(group)) out.emplace_back(n);
    return out;
}

Node2D* nearest_in_group(SceneTree* tree, const std::string& group, Vector2 p) {
    if (!tree) return nullptr;
    Node2D* nearest = nullptr;
    double best = std::numeric_limits<double>::infinity();
    for (Node* n : tree->get_nodes_in_group(group))
        if (auto* n2 = dynamic_cast<Node2D*>(n)) {
            const double d = n2->get_global_position().distance_to(p);
            // Strictly less keeps the earlier member on a tie: with distances 5, 3, 3 the second
            // is returned. Starting from infinity lets the first finite distance win.
            if (d < best) {
                best = d;
                nearest = n2;
            }
        }
    return nearest;
}

void loop_sounds(Node* n, std::initializer_list<const char*> paths) {
    if (!n) return;
    for (const char* path : paths)
        if (Node* s = n->get_node_or_null(path); s && dynamic_cast<AudioVoice*>(s)) {
            // The callback holds a handle rather than the raw pointer and resolves it at each
            // finish; a null result fails the cast and nothing plays.
            NodeRef me(s);
            s->connect("finished", Callable::bound(s, [me](const Args&) {
                           if (auto* v = dynamic_cast<AudioVoice*>(me.get())) v->play();
                       }));
        }
}

}  // namespace mir::game::util
