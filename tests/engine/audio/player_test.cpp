// Player nodes in a tree: play, stop, seek, finished, pause modes and the processing switch,
// pitch, bus changes, positional gains, autoplay, ClassDB and content streams.
#include <gtest/gtest.h>

#include <sndfile.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "audio_test_util.h"
#include "engine/audio/audio_files.h"
#include "engine/audio/audio_stream_file.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/scene/class_db.h"

namespace mir {
namespace {

namespace fs = std::filesystem;

float peak(const std::vector<float>& v, int channel) {
    float m = 0;
    for (size_t i = size_t(channel); i < v.size(); i += 2) m = std::max(m, std::fabs(v[i]));
    return m;
}

TEST(AudioPlayers, PlayStopSeekAndPosition) {
    test::PlayerRig rig(test::sine_sample(440, 0.5, 44100 * 3));
    AudioStreamPlayer* p = rig.player;
    EXPECT_FALSE(p->is_playing());
    EXPECT_EQ(p->get_playback_position(), 0.0);
    p->play(0.5);
    rig.tree.step(60);
    EXPECT_TRUE(p->is_playing());
    EXPECT_NEAR(p->get_playback_position(), 1.5, 1e-6);
    p->seek(0.25);
    EXPECT_NEAR(p->get_playback_position(), 0.25, 1e-6);
    EXPECT_GT(peak(rig.server.last_block(), 0), 0.4f);
    p->stop();
    rig.tree.step(1);
    EXPECT_FALSE(p->is_playing());
    EXPECT_EQ(peak(rig.server.last_block(), 0), 0.0f);
    // No stream: play does nothing.
    p->set_stream(nullptr);
    p->play();
    EXPECT_FALSE(p->is_playing());
}

TEST(AudioPlayers, FinishedIsEmittedAfterTheMixOnlyWithoutALoop) {
    auto once = test::sine_sample(440, 0.5, 500);  // ends inside the first tick
    once->set_loop_mode(AudioSample::LOOP_DISABLED);
    test::PlayerRig rig(once);
    int finished = 0;
    uint64_t mixed_at_signal = 0;
    rig.player->connect("finished", Callable([&](const Args&) {
                            ++finished;
                            mixed_at_signal = rig.server.mixed_frames();
                            rig.player->play();  // a handler may restart the player
                        }));
    rig.player->play();
    rig.tree.step(1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(mixed_at_signal, 735u);  // the block was mixed whole before the signal
    EXPECT_TRUE(rig.player->is_playing());
    rig.tree.step(1);
    EXPECT_EQ(finished, 2);
    // Looping forever never finishes.
    once->set_loop_mode(AudioSample::LOOP_FORWARD);
    once->set_loop_end(500);
    rig.tree.step(10);
    EXPECT_EQ(finished, 2);
    // A player freed by a handler of another player is simply gone.
    rig.player->stop();
    auto* other = rig.tree.root()->make_child<AudioStreamPlayer>();
    auto once2 = test::sine_sample(440, 0.5, 100);
    once2->set_loop_mode(AudioSample::LOOP_DISABLED);
    other->set_stream(once2);
    other->connect("finished", Callable([&](const Args&) { rig.player->queue_free(); }));
    other->play();
    rig.tree.step(3);
    EXPECT_EQ(rig.server.voice_count(), 1u);
}

TEST(AudioPlayers, HeldWhilePausedOrSuspended) {
    test::PlayerRig rig(test::sine_sample(440, 0.5, 44100 * 3));
    AudioStreamPlayer* p = rig.player;
    p->play();
    rig.tree.step(6);
    const double at = p->get_playback_position();

    rig.tree.set_pause(true);  // the player inherits the root's pausable mode
    rig.tree.step(6);
    EXPECT_EQ(p->get_playback_position(), at);
    EXPECT_EQ(peak(rig.server.last_block(), 0), 0.0f);
    p->set_pause_mode(PauseMode::Process);
    rig.tree.step(6);
    EXPECT_GT(p->get_playback_position(), at);
    rig.tree.set_pause(false);

    const double at2 = p->get_playback_position();
    p->set_process_internal(false);  // suspended with timers, animations and particles
    rig.tree.step(6);
    EXPECT_EQ(p->get_playback_position(), at2);
    EXPECT_TRUE(p->is_playing());
    p->set_process_internal(true);
    p->set_stream_paused(true);
    rig.tree.step(6);
    EXPECT_EQ(p->get_playback_position(), at2);
    p->set_stream_paused(false);
    rig.tree.step(6);
    EXPECT_NEAR(p->get_playback_position(), at2 + 0.1, 1e-6);
}

TEST(AudioPlayers, PitchVolumeAndBusWhilePlaying) {
    test::PlayerRig rig(test::sine_sample(440, 0.5, 44100 * 4));
    AudioStreamPlayer* p = rig.player;
    LogCapture log;
    p->set_pitch_scale(0);
    EXPECT_EQ(p->get_pitch_scale(), AudioVoice::kMinPitch);
    p->set("pitch_scale", -2.0);
    EXPECT_EQ(p->get_pitch_scale(), AudioVoice::kMinPitch);
    EXPECT_EQ(log.lines().size(), 2u);
    p->set_pitch_scale(2.0);
    p->play();
    rig.tree.step(30);
    EXPECT_NEAR(p->get_playback_position(), 1.0, 1e-6);

    p->set_volume_db(-6.0206);
    rig.tree.step(2);
    EXPECT_NEAR(peak(rig.server.last_block(), 0), 0.25f, 0.01f);
    p->set_volume_db(0);
    // To the "Panner" bus mid-play: the sound moves right; back to "Master" it is centred.
    p->set_bus("Panner");
    rig.tree.step(2);
    EXPECT_LT(peak(rig.server.last_block(), 0), 0.15f);
    EXPECT_GT(peak(rig.server.last_block(), 1), 0.6f);
    p->set("bus", "Master");
    rig.tree.step(2);
    EXPECT_NEAR(peak(rig.server.last_block(), 0), peak(rig.server.last_block(), 1), 1e-6);
    EXPECT_TRUE(p->is_playing());
}

TEST(AudioPlayers, PositionalGainsFollowTheListener) {
    SceneTree tree;
    AudioServer& s = tree.service<AudioServer>();
    auto* p = tree.root()->make_child<AudioStreamPlayer2D>();
    p->max_distance = 1000;
    struct Case {
        Vector2 at;
        float l, r;
    };
    s.set_listener_position({0, 0});
    const Case cases[] = {
        {{0, 0}, 1, 1},
        {{0, 500}, 0.5f, 0.5f},           // half way: half gain, straight below: centred
        {{0, 1000}, 0, 0},                // at max distance: silent
        {{320, 0}, 0.2f * 0.68f, 0.68f},  // at the screen's edge: panned right
        {{-160, 0}, 0.84f * 1.0f, 0.84f * 0.6f},
    };
    for (const Case& c : cases) {
        p->set_position(c.at);
        float l, r;
        p->gains_for(s.get_listener_position(), s.get_listener_half_width(), l, r);
        EXPECT_NEAR(l, c.l, 1e-3) << c.at.x << "," << c.at.y;
        EXPECT_NEAR(r, c.r, 1e-3) << c.at.x << "," << c.at.y;
    }
    // Without an override the listener is the current camera's centre.
    s.clear_listener_position();
    tree.view().camera_center = {5000, 0};
    EXPECT_EQ(s.get_listener_position(), Vector2(5000, 0));
    p->set_stream(test::sine_sample(440, 0.5));
    p->set_position({5000, 0});
    p->play();
    tree.step(2);
    EXPECT_GT(peak(s.last_block(), 0), 0.45f);
    tree.view().camera_center = {0, 0};
    tree.step(2);
    EXPECT_EQ(peak(s.last_block(), 0), 0.0f);
}

// A voice out of hearing is not rendered, but its playhead moves exactly as if it were: brought
// back in range it plays the same frames as one that was heard all along.
TEST(AudioPlayers, OutOfHearingKeepsThePlayheadExactly) {
    for (auto mode : {AudioSample::LOOP_DISABLED, AudioSample::LOOP_FORWARD, AudioSample::LOOP_BACKWARD,
                      AudioSample::LOOP_PING_PONG}) {
        SCOPED_TRACE(int(mode));
        auto smp = test::ramp_sample(3000);
        smp->set_loop_mode(mode);
        smp->set_loop_begin(500);
        smp->set_loop_end(2500);
        SceneTree far_tree, near_tree;
        auto make = [&](SceneTree& t, Vector2 at) {
            t.service<AudioServer>().set_listener_position({0, 0});
            auto* p = t.root()->make_child<AudioStreamPlayer2D>();
            p->max_distance = 1000;
            p->set_position(at);
            p->set_stream(smp);
            p->set_pitch_scale(0.77);
            p->play();
            return p;
        };
        auto* far = make(far_tree, {0, 5000});
        auto* heard = make(near_tree, {0, 0});
        for (int block = 0; block < 12; ++block) {
            far_tree.step(1);
            near_tree.step(1);
            EXPECT_EQ(peak(far_tree.service<AudioServer>().last_block(), 0), 0.0f);
            ASSERT_EQ(far->get_playback_position(), heard->get_playback_position()) << "block " << block;
            ASSERT_EQ(far->is_playing(), heard->is_playing()) << "block " << block;
        }
        far->set_position({0, 0});
        far_tree.step(2);  // the gains glide in over the first block
        near_tree.step(2);
        EXPECT_EQ(far_tree.service<AudioServer>().last_block(), near_tree.service<AudioServer>().last_block());
    }
}

TEST(AudioPlayers, RegisteredKindsAutoplayAndLeavingTheTreeStops) {
    for (const char* kind : {"AudioStreamPlayer", "AudioStreamPlayer2D"}) {
        SCOPED_TRACE(kind);
        SceneTree tree;
        std::unique_ptr<Node> n(ClassDB::instantiate_node(kind));
        ASSERT_NE(n, nullptr);
        for (const char* m : {"play", "stop", "is_playing", "get_playback_position", "seek"})
            EXPECT_TRUE(n->has_method(m)) << m;
        EXPECT_TRUE(n->has_signal("finished"));
        EXPECT_EQ(n->get("bus"), Value("Master"));
        auto* v = dynamic_cast<AudioVoice*>(n.get());
        ASSERT_NE(v, nullptr);
        v->set_stream(test::sine_sample(440, 0.5));
        n->set("autoplay", true);
        n->set("volume_db", -3.0);
        auto dup = n->duplicate();
        EXPECT_EQ(dup->get("volume_db"), Value(-3.0));
        tree.service<AudioServer>().set_listener_position({0, 0});
        Node* in = tree.root()->add_child(std::move(n));
        EXPECT_TRUE(v->is_playing());
        tree.step(2);
        AudioServer& s = tree.service<AudioServer>();
        EXPECT_GT(peak(s.last_block(), 0), 0.3f);
        auto out = tree.root()->remove_child(in);
        EXPECT_FALSE(v->is_playing());
        EXPECT_EQ(s.voice_count(), 0u);
        tree.step(1);
        EXPECT_EQ(peak(s.last_block(), 0), 0.0f);
        in->call("play", {0.0});  // outside the tree: it waits to be added
        tree.root()->add_child(std::move(out));
        tree.step(1);
        EXPECT_GT(peak(s.last_block(), 0), 0.3f);
    }
}

// A content folder of our own, with a short and a long sound.
class ContentSounds : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("mir_audio_content_" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "sounds");
        write_tone(dir_ / "sounds" / "short.wav", 22050, 1, 0.5);
        write_tone(dir_ / "sounds" / "long.flac", 22050, 1, kStreamAboveSeconds + 1);
        old_ = content_dir();
        set_content_dir(dir_.string());
        clear_audio_stream_cache();
    }
    void TearDown() override {
        set_content_dir(old_);
        clear_audio_stream_cache();
        fs::remove_all(dir_);
    }
    // A 300 Hz mono tone at `rate`.
    static void write_tone(const fs::path& p, int rate, int channels, double seconds) {
        SF_INFO info{};
        info.samplerate = rate;
        info.channels = channels;
        info.format = (p.extension() == ".flac" ? SF_FORMAT_FLAC : SF_FORMAT_WAV) | SF_FORMAT_PCM_16;
        SNDFILE* sf = sf_open(p.c_str(), SFM_WRITE, &info);
        ASSERT_NE(sf, nullptr);
        std::vector<short> v(size_t(seconds * rate));
        for (size_t i = 0; i < v.size(); ++i) v[i] = short(8000 * std::sin(2 * M_PI * 300 * double(i) / rate));
        sf_writef_short(sf, v.data(), sf_count_t(v.size()));
        sf_close(sf);
    }
    fs::path dir_;
    std::string old_;
};

TEST_F(ContentSounds, LoadedByNameCachedAndStreamedWhenLong) {
    auto shorts = load_audio_stream("sounds/short.wav");
    ASSERT_NE(shorts, nullptr);
    EXPECT_EQ(load_audio_stream("sounds/short.wav"), shorts);
    auto* smp = dynamic_cast<AudioSample*>(shorts.get());
    ASSERT_NE(smp, nullptr);
    EXPECT_EQ(smp->get_mix_rate(), 22050);
    EXPECT_FALSE(smp->is_stereo());
    EXPECT_NEAR(smp->get_length(), 0.5, 1e-3);

    auto longs = load_audio_stream("sounds/long.flac");
    auto* file = dynamic_cast<AudioStreamFile*>(longs.get());
    ASSERT_NE(file, nullptr);
    // Streamed and decoded playback give the same frames.
    auto decoded = decode_sound_file((dir_ / "sounds" / "long.flac").string(), nullptr);
    ASSERT_NE(decoded, nullptr);
    auto a = file->instance_playback();
    auto b = decoded->instance_playback();
    a->start(2.0);
    b->start(2.0);
    std::vector<float> fa(2 * 735), fb(2 * 735);
    for (int block = 0; block < 20; ++block) {  // crosses several decode blocks
        ASSERT_EQ(a->mix(fa.data(), 735, 0.75), 735);
        ASSERT_EQ(b->mix(fb.data(), 735, 0.75), 735);
        for (size_t i = 0; i < fa.size(); ++i) ASSERT_NEAR(fa[i], fb[i], 1e-6) << block << ":" << i;
    }
    // Looping restarts at the offset instead of ending.
    file->loop = true;
    a->seek(file->get_length() - 0.01);
    EXPECT_EQ(a->mix(fa.data(), 735, 1.0), 735);
    EXPECT_LT(a->get_position(), 0.01);
    file->loop = false;
    a->seek(file->get_length() - 0.01);
    EXPECT_LT(a->mix(fa.data(), 735, 1.0), 735);

    // Players take streams by name too.
    SceneTree tree;
    {
        LogCapture quiet;  // this content folder has no bus layout: the built-in one is used
        tree.service<AudioServer>();
    }
    auto* p = tree.root()->make_child<AudioStreamPlayer2D>();
    p->set("stream", "sounds/long.flac");
    EXPECT_EQ(p->get("stream"), Value("sounds/long.flac"));
    p->play();
    tree.step(3);
    EXPECT_GT(peak(tree.service<AudioServer>().last_block(), 0), 0.1f);
}

// Two scenes playing one sound share its decoded frames; freeing the first leaves them whole for
// the other, and what plays is the file's frames.
TEST_F(ContentSounds, ASoundSharedByTwoScenesOutlivesTheFirst) {
    auto make_scene = [] {
        auto tree = std::make_unique<SceneTree>();
        {
            LogCapture quiet;  // no bus layout in this content folder
            tree->service<AudioServer>();
        }
        auto* p = tree->root()->make_child<AudioStreamPlayer>();
        p->set_name("P");
        p->set("stream", "sounds/short.wav");
        return tree;
    };
    auto first = make_scene();
    auto second = make_scene();
    auto player = [](SceneTree& t) { return static_cast<AudioStreamPlayer*>(t.root()->get_node("P")); };
    ASSERT_NE(player(*first)->get_stream(), nullptr);
    EXPECT_EQ(player(*first)->get_stream(), player(*second)->get_stream());
    player(*first)->play();
    first->step(2);
    EXPECT_GT(peak(first->service<AudioServer>().last_block(), 0), 0.1f);
    first.reset();

    auto decoded = decode_sound_file((dir_ / "sounds" / "short.wav").string(), nullptr);
    ASSERT_NE(decoded, nullptr);
    auto ref = decoded->instance_playback();
    ref->start(0);
    std::vector<float> want(2 * 735);
    player(*second)->play();
    for (int block = 0; block < 5; ++block) {
        second->step(1);
        ref->mix(want.data(), 735, 1.0);
        EXPECT_EQ(second->service<AudioServer>().last_block(), want) << "block " << block;
    }
}

// A short sound decodes as its playbacks reach it: whatever the pitch, seeks, copies, the
// number of sounds open at once and its channels (mono and stereo are decoded straight into the
// sample's bytes, more channels through a conversion), what plays is the whole file's frames.
TEST_F(ContentSounds, ShortSoundsDecodeAsTheyPlayToTheFileFrames) {
    // A tone of its own on each channel (of three, the first two are kept), Vorbis and PCM.
    auto write = [&](const std::string& name, int format, double seconds, int channels) {
        SF_INFO info{};
        info.samplerate = 32000;
        info.channels = channels;
        info.format = format;
        SNDFILE* sf = sf_open((dir_ / "sounds" / name).c_str(), SFM_WRITE, &info);
        ASSERT_NE(sf, nullptr);
        const auto ch = size_t(channels);
        std::vector<short> v(size_t(seconds * info.samplerate) * ch);
        for (size_t i = 0; i < v.size(); ++i)
            v[i] = short(6000 * std::sin(2 * M_PI * (200.0 + 150.0 * double(i % ch)) * double(i / ch) / 32000));
        sf_writef_short(sf, v.data(), sf_count_t(v.size() / ch));
        sf_close(sf);
    };
    const int kSounds = 11;  // more than the decoders kept open at once
    // One, two or three channels, each at two of the three pitches below.
    auto channels_of = [](int i) { return 1 + (i / 2) % 3; };
    for (int i = 0; i < kSounds; ++i)
        write("s" + std::to_string(i) + (i % 2 ? ".wav" : ".ogg"),
              i % 2 ? SF_FORMAT_WAV | SF_FORMAT_PCM_16 : SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1.5 + 0.1 * i,
              channels_of(i));
    struct Pair {
        std::shared_ptr<AudioSample> sample, whole;
        std::unique_ptr<AudioPlayback> a, b;
    };
    std::vector<Pair> pairs;
    for (int i = 0; i < kSounds; ++i) {
        const std::string name = "sounds/s" + std::to_string(i) + (i % 2 ? ".wav" : ".ogg");
        Pair p;
        p.sample = std::dynamic_pointer_cast<AudioSample>(load_audio_stream(name));
        p.whole = decode_sound_file((dir_ / name).string(), nullptr);
        ASSERT_NE(p.sample, nullptr);
        ASSERT_NE(p.whole, nullptr);
        EXPECT_EQ(p.sample->is_stereo(), channels_of(i) >= 2) << name;
        EXPECT_EQ(p.sample->frame_count(), p.whole->frame_count()) << name;
        if (i == 3) p.sample = std::make_shared<AudioSample>(*p.sample);  // a copy before any decoding
        p.a = p.sample->instance_playback();
        p.b = p.whole->instance_playback();
        p.a->start(0.2 * (i % 3));
        p.b->start(0.2 * (i % 3));
        pairs.push_back(std::move(p));
    }
    std::vector<float> fa(2 * 735), fb(2 * 735);
    const double pitch[] = {1.0, 0.75, 1.6};
    for (int block = 0; block < 200; ++block)
        for (int i = 0; i < kSounds; ++i) {
            Pair& p = pairs[size_t(i)];
            if (block == 20 && i == 4) {  // a seek far ahead into frames not decoded yet
                p.a->seek(1.3);
                p.b->seek(1.3);
            }
            if (block == 30 && i == 5) {  // a copy in the middle of decoding, played alongside
                p.sample = std::make_shared<AudioSample>(*p.sample);
                p.a = p.sample->instance_playback();
                p.a->start(p.b->get_position());
            }
            const int na = p.a->mix(fa.data(), 735, pitch[i % 3]);
            ASSERT_EQ(na, p.b->mix(fb.data(), 735, pitch[i % 3])) << i << " block " << block;
            ASSERT_TRUE(std::equal(fa.begin(), fa.begin() + 2 * na, fb.begin())) << i << " block " << block;
        }
    for (Pair& p : pairs) EXPECT_EQ(p.sample->get_data(), p.whole->get_data());

    // A backward loop on a sample not decoded yet, and a file gone before its first play.
    write("back.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 0.5, 3);
    auto back = std::make_shared<AudioSample>(
        *std::dynamic_pointer_cast<AudioSample>(load_audio_stream("sounds/back.ogg")));
    auto whole = decode_sound_file((dir_ / "sounds" / "back.ogg").string(), nullptr);
    for (AudioSample* s : {back.get(), whole.get()}) {
        s->set_loop_mode(AudioSample::LOOP_BACKWARD);
        s->set_loop_end(s->frame_count());
    }
    auto a = back->instance_playback(), b = whole->instance_playback();
    a->start(0);
    b->start(0);
    ASSERT_EQ(a->mix(fa.data(), 735, 1.0), b->mix(fb.data(), 735, 1.0));
    EXPECT_EQ(fa, fb);
    write("gone.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 0.5, 3);
    auto gone = std::dynamic_pointer_cast<AudioSample>(load_audio_stream("sounds/gone.wav"));
    ASSERT_NE(gone, nullptr);
    fs::remove(dir_ / "sounds" / "gone.wav");
    LogCapture log;
    auto g = gone->instance_playback();
    g->start(0);
    EXPECT_EQ(g->mix(fa.data(), 735, 1.0), 0);
    EXPECT_EQ(gone->frame_count(), 0);
    EXPECT_EQ(log.lines().size(), 1u);
}

// Ogg Vorbis files are measured from their first and last pages: the same rate, channels and
// length as libsndfile reports, for the shipped music and for files of other shapes, and a file
// cut short is left to libsndfile.
TEST_F(ContentSounds, OggHeadersReadAsTheDecoderReportsThem) {
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(old_) / "sounds"))
        if (e.path().extension() == ".ogg") files.push_back(e.path());
    EXPECT_FALSE(files.empty());
    const struct {
        int channels, rate;
        double seconds;
    } shapes[] = {{1, 22050, 0.05}, {2, 44100, 3.0}, {3, 48000, 1.0}, {1, 8000, 14.0}};
    for (const auto& c : shapes) {
        SF_INFO info{};
        info.samplerate = c.rate;
        info.channels = c.channels;
        info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
        const fs::path p = dir_ / ("shape" + std::to_string(files.size()) + ".ogg");
        SNDFILE* sf = sf_open(p.c_str(), SFM_WRITE, &info);
        ASSERT_NE(sf, nullptr);
        std::vector<short> v(size_t(c.seconds * c.rate) * size_t(c.channels));
        for (size_t i = 0; i < v.size(); ++i) v[i] = short(5000 * std::sin(double(i) * 0.01));
        sf_writef_short(sf, v.data(), sf_count_t(v.size()) / c.channels);
        sf_close(sf);
        files.push_back(p);
    }
    {  // the last file cut in the middle of a page
        const fs::path cut = dir_ / "cut.ogg";
        fs::copy_file(files.back(), cut);
        fs::resize_file(cut, fs::file_size(cut) - 100);
        files.push_back(cut);
    }
    for (const fs::path& p : files) {
        SCOPED_TRACE(p.string());
        SF_INFO want{};
        SNDFILE* sf = sf_open(p.c_str(), SFM_READ, &want);
        if (sf) sf_close(sf);
        auto got = AudioStreamFile::open(p.string(), nullptr);
        ASSERT_EQ(got != nullptr, sf != nullptr && want.frames > 0);
        if (!got) continue;
        EXPECT_EQ(got->frame_count(), want.frames);
        EXPECT_EQ(got->channels(), want.channels);
        EXPECT_EQ(got->sample_rate(), want.samplerate);
    }
}

TEST_F(ContentSounds, BadNamesGiveOneLineAndNoStream) {
    for (const char* name : {"sounds/missing.wav", "../outside.wav", "/etc/passwd", "sounds/../../x.wav", ""}) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_EQ(load_audio_stream(name), nullptr);
        EXPECT_EQ(log.lines().size(), 1u);
    }
    std::ofstream(dir_ / "sounds" / "junk.wav") << "not a sound";
    LogCapture log;
    EXPECT_EQ(load_audio_stream("sounds/junk.wav"), nullptr);
    EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
}  // namespace mir
