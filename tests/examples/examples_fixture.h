// The examples' tests read the examples' content (examples/content), set for the whole program
// by examples_content.cpp; their golden frames are in tests/examples/golden.
#pragma once

#include <string>

#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_tree.h"
#include "support/golden.h"

namespace mir::test {

inline Image draw_tree(SceneTree& tree) {
    Renderer& r = tree.service<Renderer>();
    r.draw_frame();
    return r.capture();
}

inline ::testing::AssertionResult matches_example_golden(const Image& img, const std::string& name) {
    return matches_golden_file(img, std::string(MIR_SOURCE_DIR) + "/tests/examples/golden/" + name + ".png", name);
}

}  // namespace mir::test
