// The desktop front end's device: queued a few ticks ahead, and a missing device falls back to
// the headless mix with one printed line.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "audio_test_util.h"
#include "engine/core/log.h"

namespace mir {
namespace {

// Restores an environment variable when the test ends.
struct EnvGuard {
    std::string name, old;
    bool had;
    EnvGuard(const char* n, const char* v) : name(n), had(std::getenv(n) != nullptr) {
        if (had) old = std::getenv(n);
        setenv(n, v, 1);
    }
    ~EnvGuard() {
        if (had) setenv(name.c_str(), old.c_str(), 1);
        else unsetenv(name.c_str());
    }
};

TEST(AudioDevice, NoDeviceFallsBackToHeadlessWithOneLine) {
    ASSERT_FALSE(SDL_WasInit(SDL_INIT_AUDIO));
    EnvGuard env("SDL_AUDIODRIVER", "no_such_driver");
    test::PlayerRig rig(test::sine_sample(440, 0.5));
    LogCapture log;
    EXPECT_FALSE(rig.server.open_device());
    EXPECT_FALSE(rig.server.open_device());
    EXPECT_EQ(log.count("No audio device"), 1u);
    EXPECT_FALSE(rig.server.has_device());
    rig.player->play();
    rig.recorder()->set_recording_active(true);
    rig.tree.step(3);
    ASSERT_NE(rig.recorder()->get_recording(), nullptr);
    EXPECT_EQ(rig.recorder()->get_recording()->frame_count(), 3 * kAudioFramesPerTick);
    EXPECT_FALSE(SDL_WasInit(SDL_INIT_AUDIO));
}

TEST(AudioDevice, QueueStaysAFewTicksAhead) {
    EnvGuard env("SDL_AUDIODRIVER", "dummy");
    const uint32_t tick_bytes = uint32_t(kAudioFramesPerTick) * 2 * sizeof(float);
    {
        test::PlayerRig rig(test::sine_sample(440, 0.5));
        ASSERT_TRUE(rig.server.open_device());
        EXPECT_TRUE(rig.server.has_device());
        rig.player->play();
        // Ticks far faster than real time: the queue must not grow without bound.
        for (int i = 0; i < 300; ++i) {
            rig.tree.tick();
            EXPECT_LE(SDL_GetQueuedAudioSize(rig.server.device_id()),
                      tick_bytes * (AudioServer::kDeviceTicksAhead * 2 + 1));
        }
        EXPECT_EQ(rig.server.mixed_frames(), uint64_t(300) * kAudioFramesPerTick);
    }
    EXPECT_FALSE(SDL_WasInit(SDL_INIT_AUDIO));  // closing the server released what it opened
}

}  // namespace
}  // namespace mir
