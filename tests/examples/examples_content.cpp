// Points the whole test program at the examples' content before the first test.
#include <gtest/gtest.h>

#include "engine/core/paths.h"
#include "engine/scene/scene_file.h"

namespace {

class ExamplesContent : public ::testing::Environment {
public:
    void SetUp() override {
        mir::set_content_dir(MIR_EXAMPLES_CONTENT_DIR);
        mir::SceneLibrary::get().clear_cache();
        mir::SceneLibrary::get().rescan();
    }
};

[[maybe_unused]] ::testing::Environment* const content = ::testing::AddGlobalTestEnvironment(new ExamplesContent);

}  // namespace
