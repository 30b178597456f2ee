// A scene load spread over frames, one stage per poll, for the loading screens.
//
// The stages of a scene from the content folder: each scene it instances (found in its file) is
// compiled in a stage of its own, then the scene itself, then the node tree is built. A scene
// known only in memory has the last two stages. `begin_staged_load` gives null when the scene
// does not exist.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace mir {
class Node;
}

namespace mir::game {

class SceneStages {
public:
    enum class Poll { Ok, Eof, Error };
    virtual ~SceneStages() = default;
    // Runs the next stage: Ok when more are left, Eof when the load has finished, Error when a
    // stage failed (the load is over).
    virtual Poll poll() = 0;
    virtual int get_stage() const = 0;  // stages done
    virtual int get_stage_count() const = 0;
    // The loaded tree, once poll gave Eof (null when none came out).
    virtual std::unique_ptr<Node> take() = 0;
};

using SceneStagesFactory = std::function<std::unique_ptr<SceneStages>(const std::string& path)>;

// Null when the load cannot begin (no such scene).
std::unique_ptr<SceneStages> begin_staged_load(const std::string& path);
// Replaces how loads begin (tests); an empty function restores the scene library.
void set_staged_load_factory(SceneStagesFactory f);

}  // namespace mir::game

namespace mir::game {

// Puts `next` in the place of `current`: as the tree's current scene when `current` is that scene
// or inside it, else beside it under the root (end of frame) with `current` freed.
void replace_scene(Node* current, std::unique_ptr<Node> next);
// Instances the progress bar scene `bar_scene` and adds it to the root at the end of the frame;
// null (one line) when it cannot be instanced.
Node* add_progress_bar(Node* from, const std::string& bar_scene);
// Sets "value" on the bar (0 to 100).
void set_bar_value(Node* bar, double value);

}  // namespace mir::game
