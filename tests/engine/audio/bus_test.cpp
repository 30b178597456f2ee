// Bus layout (data file and built-in fallback), lookups, routing, volume, mute and sends.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "audio_test_util.h"
#include "engine/audio/audio_files.h"
#include "engine/core/log.h"

namespace mir {
namespace {

// Checks how the audio server builds its buses and carries sound through them to "Master". Most
// tests take the server from a scene tree, step the tree so that blocks are mixed, and then
// measure the last block or the analyzer on "Master"; the layout tests compare names, sends and
// effects instead. Refused settings are judged by two things together: the state the server ends
// up in and the number of log lines captured.
float peak(const std::vector<float>& v, int channel) {
    float m = 0;
    // Samples are interleaved left, right, so starting at the channel number and stepping by 2
    // stays on one side.
    for (size_t i = size_t(channel); i < v.size(); i += 2) m = std::max(m, std::fabs(v[i]));
    return m;
}

// Lists the effects in slot order, so comparing the result also checks the order in which they are
// chained.
std::vector<std::string> effect_types(const AudioServer& s, int bus) {
    std::vector<std::string> t;
    for (int i = 0; i < s.get_bus_effect_count(bus); ++i) t.push_back(s.get_bus_effect(bus, i)->type_name());
    return t;
}

TEST(AudioBuses, GameLayoutComesFromTheContentFile) {
    SceneTree tree;
    // Capturing starts before the service is first asked for, so a complaint made while the layout
    // loads would be caught.
    LogCapture log;
    AudioServer& s = tree.service<AudioServer>();
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    const std::vector<std::string> names = {"Master", "Distortion", "Reverb", "Reverb+", "Delay", "Panner", "Delay+"};
    // Runs parallel to names. The first entry stays empty because "Master" holds two effects and
    // is checked apart from the loop.
    const std::vector<std::string> kinds = {"", "distortion", "reverb", "reverb", "delay", "panner", "delay"};
    ASSERT_EQ(s.get_bus_count(), int(names.size()));
    for (int i = 0; i < s.get_bus_count(); ++i) {
        EXPECT_EQ(s.get_bus_name(i), names[size_t(i)]);
        EXPECT_EQ(s.get_bus_index(names[size_t(i)]), i);
        if (i > 0) {
            EXPECT_EQ(s.get_bus_send(i), "Master");
            EXPECT_EQ(effect_types(s, i), std::vector<std::string>{kinds[size_t(i)]});
        }
    }
    EXPECT_EQ(effect_types(s, 0), (std::vector<std::string>{"record", "spectrum_analyzer"}));
    EXPECT_NE(s.get_bus_effect_as<AudioEffectRecord>(0, 0), nullptr);
    EXPECT_NE(s.get_bus_effect_as<AudioEffectSpectrumAnalyzer>(0, 1), nullptr);
    EXPECT_TRUE(s.is_bus_effect_enabled(0, 0));
    EXPECT_TRUE(s.is_bus_effect_enabled(0, 1));
    s.set_bus_effect_enabled(0, 1, false);
    EXPECT_FALSE(s.is_bus_effect_enabled(0, 1));
    // "Master" has slots 0 and 1 and the buses end at 6, so a slot or a bus past the end gives
    // null.
    EXPECT_EQ(s.get_bus_effect(0, 2), nullptr);
    EXPECT_EQ(s.get_bus_effect(9, 0), nullptr);

    // The built-in fallback is the same layout.
    AudioBusLayout def = default_audio_bus_layout();
    // Must stop the test on a mismatch, since the loop below uses the same index for def and
    // names.
    ASSERT_EQ(def.size(), names.size());
    for (size_t i = 0; i < def.size(); ++i) {
        EXPECT_EQ(def[i].name, names[i]);
        EXPECT_EQ(def[i].send, i ? "Master" : "");
        ASSERT_EQ(int(def[i].effects.size()), s.get_bus_effect_count(int(i)));
        for (size_t k = 0; k < def[i].effects.size(); ++k) {
            EXPECT_EQ(std::string(def[i].effects[k].effect->type_name()),
                      s.get_bus_effect(int(i), int(k))->type_name());
            EXPECT_TRUE(def[i].effects[k].enabled);
        }
    }
}

TEST(AudioBuses, UnknownBusFallsBackToMasterWithOneLine) {
    test::PlayerRig rig(test::sine_sample(440, 0.5), "Nope");
    LogCapture log;
    EXPECT_FALSE(rig.server.has_bus("Nope"));
    rig.player->play();
    rig.tree.step(5);
    // The name is met on the way through five ticks, yet it may be reported just once; the direct
    // lookup below must not add a second line.
    EXPECT_EQ(log.count("\"Nope\""), 1u);
    // At 440 Hz a 735-frame block holds about seven cycles, so its peak comes close to the full
    // amplitude of 0.5.
    EXPECT_GT(peak(rig.server.last_block(), 0), 0.4f);  // heard through "Master"
    // An unknown name gives index 0, the same as "Master", so has_bus is what tells the two apart.
    EXPECT_EQ(rig.server.get_bus_index("Nope"), 0);
    EXPECT_EQ(log.count("\"Nope\""), 1u);
}

TEST(AudioBuses, BadLayoutFilesGiveOneLineAndTheBuiltInLayout) {
    // Each text breaks one rule of the format, so a failure points at a single check. A send, for
    // instance, must name a bus listed before its own.
    const std::pair<const char*, const char*> files[] = {
        {"not json", "{\"buses\": ["},
        {"no buses", "{\"buses\": []}"},
        {"first is not Master", R"({"buses": [{"name": "Reverb"}]})"},
        {"duplicate name", R"({"buses": [{"name": "Master"}, {"name": "A"}, {"name": "A"}]})"},
        {"send to a later bus", R"({"buses": [{"name": "Master"}, {"name": "A", "send": "B"}, {"name": "B"}]})"},
        {"unknown effect", R"({"buses": [{"name": "Master", "effects": [{"type": "flanger"}]}]})"},
        {"unknown parameter", R"({"buses": [{"name": "Master", "effects": [{"type": "reverb", "size": 1}]}]})"},
        {"parameter of the wrong type",
         R"({"buses": [{"name": "Master", "effects": [{"type": "panner", "pan": "left"}]}]})"},
        {"bad distortion mode",
         R"({"buses": [{"name": "Master", "effects": [{"type": "distortion", "mode": "fuzz"}]}]})"},
        {"volume not a number", R"({"buses": [{"name": "Master", "volume_db": null}]})"},
    };
    const std::string path = (std::filesystem::temp_directory_path() / "mir_bad_layout.json").string();
    SceneTree tree;
    AudioServer& s = tree.service<AudioServer>();
    for (auto& [what, text] : files) {
        SCOPED_TRACE(what);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the server reads it.
        std::ofstream(path) << text;
        LogCapture log;
        EXPECT_FALSE(s.load_bus_layout(path));
        EXPECT_EQ(log.lines().size(), 1u);
        // Seven buses ending in "Delay+" mark the built-in layout; no part of the refused file may
        // remain.
        EXPECT_EQ(s.get_bus_count(), 7);
        EXPECT_EQ(s.get_bus_name(6), "Delay+");
    }
    LogCapture log;
    EXPECT_FALSE(s.load_bus_layout(path + ".missing"));
    EXPECT_EQ(log.lines().size(), 1u);
    // A good file replaces the layout.
    std::ofstream(path) << R"({"buses": [{"name": "Master"}, {"name": "Music", "volume_db": -6, "mute": true}]})";
    EXPECT_TRUE(s.load_bus_layout(path));
    EXPECT_EQ(s.get_bus_count(), 2);
    EXPECT_FLOAT_EQ(s.get_bus_volume_db(1), -6.0f);
    EXPECT_TRUE(s.is_bus_mute(1));
    std::filesystem::remove(path);
}

TEST(AudioBuses, EveryBusReachesMasterWithItsVolumeAndMute) {
    for (const char* bus : {"Distortion", "Reverb", "Reverb+", "Delay", "Panner", "Delay+"}) {
        SCOPED_TRACE(bus);
        test::PlayerRig rig(test::sine_sample(1000, 0.25), bus);
        rig.player->play();
        rig.tree.step(4);
        // The analyzer sits on "Master", so a reading here proves that the sound went through the
        // bus and its send.
        Vector2 m = rig.analyzer()->get_magnitude_for_frequency_range(900, 1100);
        // Both sides are added so that the check does not depend on how an effect spreads the
        // sound between them.
        EXPECT_GT(m.x + m.y, 0.05);
        const int idx = rig.server.get_bus_index(bus);
        rig.server.set_bus_mute(idx, true);
        // 80 ticks of 735 frames are 58800 frames, about 1.3 seconds at 44100 Hz.
        rig.tree.step(80);  // echoes and tails die out too once the bus is muted
        EXPECT_LT(peak(rig.server.last_block(), 0) + peak(rig.server.last_block(), 1), 1e-6f);
    }
    // Volume in dB, applied after the effects (-6 dB is about half).
    test::PlayerRig rig(test::sine_sample(1000, 0.5), "Master");
    rig.player->play();
    rig.tree.step(2);
    const float full = peak(rig.server.last_block(), 0);
    // The gain is 10^(-6.0206 / 20), which is 0.5.
    rig.server.set_bus_volume_db(0, -6.0206f);
    // The gain change is ramped inside a block, so a second tick is needed for a block at the
    // settled level.
    rig.tree.step(2);
    EXPECT_NEAR(peak(rig.server.last_block(), 0), full / 2, 0.01);
}

// Unmuting a bus, or bringing it back to 0 dB, ramps the gain across the block: a steady tone
// comes back without a step (a click) between two frames.
TEST(AudioBuses, UnmuteAndBackToZeroDecibelsRampWithinTheBlock) {
    // With a constant signal, a difference between neighbouring frames can come only from the
    // gain.
    std::vector<int16_t> level(44100 * 2, int16_t(16384));  // a steady 0.5 on both channels
    auto steady = AudioSample::from_frames(std::move(level));
    steady->set_loop_mode(AudioSample::LOOP_FORWARD);
    steady->set_loop_end(44100);
    const struct {
        const char* what;
        std::function<void(AudioServer&)> quiet, back;
    } cases[] = {
        {"unmute", [](AudioServer& s) { s.set_bus_mute(0, true); }, [](AudioServer& s) { s.set_bus_mute(0, false); }},
        {"back to 0 dB", [](AudioServer& s) { s.set_bus_volume_db(0, -60); },
         [](AudioServer& s) { s.set_bus_volume_db(0, 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::PlayerRig rig(steady);
        rig.player->play();
        rig.tree.step(2);
        c.quiet(rig.server);
        rig.tree.step(3);
        c.back(rig.server);
        // Exactly one tick, so that last_block is the block holding the ramp; one more would show
        // only the settled level.
        rig.tree.step(1);
        const std::vector<float>& b = rig.server.last_block();
        ASSERT_GE(b.size(), 4u);
        // Muted, the block starts from 0; at -60 dB the gain is 0.001, so it starts near 0.0005.
        // Both are under the limit.
        EXPECT_LT(b[0], 0.01f) << "the block starts where the quiet one ended";
        EXPECT_NEAR(b[b.size() - 2], 0.5f, 0.01f);
        float step = 0;
        // Compares with two samples back, which is the previous frame of the same channel.
        for (size_t i = 2; i < b.size(); ++i) step = std::max(step, std::fabs(b[i] - b[i - 2]));
        // An even rise from 0 to 0.5 over 735 frames moves about 0.0007 a frame, while an instant
        // change would show as a step near 0.5.
        EXPECT_LT(step, 0.002f) << "no jump between two frames";
    }
}

TEST(AudioBuses, SendsOnlyGoToEarlierBuses) {
    SceneTree tree;
    AudioServer& s = tree.service<AudioServer>();
    LogCapture log;
    // "Reverb" is bus 2 and "Delay+" is bus 6, so this send points forward: it is refused with one
    // log line and the old send stays.
    s.set_bus_send(s.get_bus_index("Reverb"), "Delay+");
    EXPECT_EQ(s.get_bus_send(s.get_bus_index("Reverb")), "Master");
    EXPECT_EQ(log.lines().size(), 1u);
    // From bus 6 back to bus 2 is allowed. Sends that only lead to lower indexes cannot form a
    // loop.
    s.set_bus_send(s.get_bus_index("Delay+"), "Reverb");
    EXPECT_EQ(s.get_bus_send(s.get_bus_index("Delay+")), "Reverb");
    // A chain Delay+ -> Reverb -> Master still reaches the output.
    auto* p = tree.root()->make_child<AudioStreamPlayer>();
    p->set_stream(test::sine_sample(1000, 0.25));
    p->set_bus("Delay+");
    p->play();
    tree.step(3);
    EXPECT_GT(peak(s.last_block(), 0), 0.05f);
}

TEST(AudioBuses, EachTickMixes735Frames) {
    SceneTree tree;
    AudioServer& s = tree.service<AudioServer>();
    tree.step(3);
    // 735 frames are 44100 / 60, one tick's share of a second at 60 ticks; the block holds two
    // floats per frame.
    EXPECT_EQ(s.mixed_frames(), 3u * 735u);
    EXPECT_EQ(s.last_block().size(), 735u * 2u);
    // Mixing is driven by the ticks alone here, which keeps the frame count exact without a sound
    // device.
    EXPECT_FALSE(s.has_device());
}

}  // namespace
}  // namespace mir
