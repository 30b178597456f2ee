/*
 * Varies sound pitch and brings new scene instances into the tree: `add_later()` builds and places
 * the node at once, but attaches it only when the deferred call runs.
 */
#include "game/World/Travail/pixel_common.h"

#include <memory>

#include "engine/audio/audio_voice.h"
#include "engine/core/log.h"
#include "engine/scene/scene_file.h"

namespace mir::game::pixel {

void random_pitch(Node* n, const std::string& path, RandomNumberGenerator& rng) {
    if (auto* s = dynamic_cast<AudioVoice*>(n ? n->get_node_or_null(path) : nullptr))
        s->set_pitch_scale(rng.randf_range(0.89, 1.2));
}

void add_later(Node& from, Node* parent, const char* scene, Vector2 at, void (*made)(Node&)) {
    std::string err;
    std::unique_ptr<Node> n = instance_scene(scene, &err);
    if (!n || !parent) {
        print(from.get_name(), ": the scene \"", scene, "\" does not load (", err, ")");
        return;
    }
    if (auto* n2 = dynamic_cast<Node2D*>(n.get())) n2->set_position(at);
    if (made) made(*n);
    NodeRef where(parent);
    // The shared holder makes the closure copyable around a `unique_ptr`. If the parent has gone,
    // the node is freed with it.
    auto held = std::make_shared<std::unique_ptr<Node>>(std::move(n));
    from.defer([where, held] {
        if (Node* w = where.get(); w && *held) w->add_child(std::move(*held));
    });
}

}  // namespace mir::game::pixel
