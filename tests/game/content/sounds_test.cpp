// The game's own sounds in content/sounds: every file loads by name and plays; the music
// loops carry energy in the bands the thrown cassette reads.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/audio_files.h"
#include "engine/audio/audio_test_util.h"
#include "engine/core/paths.h"

namespace mir {
namespace {

namespace fs = std::filesystem;

TEST(GameSounds, EverySoundLoadsAndTheMusicReachesTheColourBands) {
    const fs::path dir = fs::path(content_dir()) / "sounds";
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) names.push_back(fs::relative(e.path(), content_dir()).generic_string());
    ASSERT_GE(names.size(), 10u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        auto s = load_audio_stream(name);
        ASSERT_NE(s, nullptr);
        EXPECT_GT(s->get_length(), 0.01);
        if (name.rfind("sounds/music/", 0) != 0) continue;
        EXPECT_GT(s->get_length(), 4.0);
        test::PlayerRig rig(s);
        rig.player->play();
        rig.tree.step(60);
        auto* an = rig.analyzer();
        // Bass (80 Hz band) and the mid bands all move.
        EXPECT_GT(an->get_magnitude_for_frequency_range(-20, 1100).length(), 0.01);
        EXPECT_TRUE(rig.player->is_playing());
    }
}

}  // namespace
}  // namespace mir
