// Shared helpers of the render tests: draw a tree with the software renderer and compare the
// frame with a checked-in PNG in tests/engine/render/golden (see support/golden.h).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/scene/node2d.h"
#include "engine/scene/scene_tree.h"
#include "support/golden.h"

namespace mir::test {

// A node that draws whatever its function draws.
class Drawer : public Node2D {
public:
    std::function<void(Canvas&)> fn;
    void draw(Canvas& c) override {
        if (fn) fn(c);
    }
};

inline std::string golden_path(const std::string& name) {
    return std::string(MIRDOLAN_CONTENT_DIR) + "/../tests/engine/render/golden/" + name + ".png";
}

inline Image draw_tree(SceneTree& tree) {
    Renderer& r = tree.service<Renderer>();
    r.draw_frame();
    return r.capture();
}

inline ::testing::AssertionResult matches_golden(const Image& img, const std::string& name) {
    return matches_golden_file(img, golden_path(name), name);
}

}  // namespace mir::test
