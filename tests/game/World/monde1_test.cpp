// World 1's music zones, slowed looping sample and street lamps: the zone plays only its chosen
// track and keeps it going by the rules of each track once seen, the sample loops slowed on a copy
// of its own, the lamp's light takes its exported power; and the checked-in walk through the test
// level meets them all.
#include <gtest/gtest.h>

#include "engine/audio/audio_files.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/input/input.h"
#include "engine/input/replay.h"
#include "engine/render/light_2d.h"
#include "engine/scene/class_db.h"
#include "game/World/decors/musique/MusicMonde1.h"
#include "game/World/decors/musique/Sample_en_boucle.h"
#include "game/World/decors/usine/lampadaire_dos.h"
#include "game/common/names.h"
#include "tests/game/World/world_fixture.h"

namespace mir::test {
namespace {

using game::MusicMonde1;

// A bare stage whose camera sees (-320, -180) to (320, 180).
constexpr const char* kStage = R"({"root": {"type": "Node2D", "name": "Plateau", "children": [
  {"type": "Camera2D", "name": "Camera2D", "properties": {"current": true}}]}})";
// The stage's camera never moves, so a zone at the origin is in view from its first frames, while
// one at x 8000 lies far past the right edge at 320 and stays unseen for the whole test.
constexpr Vector2 kSeen{0, 0}, kUnseen{8000, 0};

// Starts each test on the bare stage, so the zones playing there are the ones the test adds
// itself. Tests that need a real level load it over the stage.
class Monde1Test : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        SceneLibrary::get().add_virtual("Test/Plateau", kStage);
        load_level("Test/Plateau");
    }
    // The sound and the position are set before the zone joins the tree, so it starts with them in
    // place. The scene owns the node after the move; the returned pointer is only borrowed and
    // holds until the zone is freed. Null means the scene's root is not a MusicMonde1.
    MusicMonde1* add_zone(int64_t sound, Vector2 at) {
        auto node = instance_scene("World/decors/musique/MusicMonde1");
        auto* zone = dynamic_cast<MusicMonde1*>(node.get());
        if (!zone) return nullptr;
        zone->selected_sound = sound;
        zone->set_position(at);
        scene()->add_child(std::move(node));
        return zone;
    }
};

TEST_F(Monde1Test, AZonePlaysOnlyItsChosenTrack) {
    // Sounds are numbered one below their player: Sound8 is expected on player 8, hence `sound +
    // 1` below. The loop also relies on the ten values following one another.
    for (int64_t sound = MusicMonde1::Sound1; sound <= MusicMonde1::Sound10; ++sound) {
        SCOPED_TRACE(sound);
        MusicMonde1* zone = add_zone(sound, kUnseen);
        ASSERT_TRUE(zone);
        step();
        // Every player is checked, not just the chosen one, so a second track playing along fails
        // too.
        for (int track = 1; track <= MusicMonde1::kTracks; ++track)
            EXPECT_EQ(zone->player(track)->is_playing(), track == sound + 1) << "M1_" << track;
        const std::string eighth = zone->player(8)->get_stream_name();
        // Player 8 gets the rally mix only when its own sound is chosen; with any other sound it
        // must keep the stream its scene gives it.
        if (sound == MusicMonde1::Sound8) EXPECT_EQ(eighth, game::names::kMonde1RallyMix);
        else EXPECT_EQ(eighth, "sounds/musique/monde1/piste8.ogg");
        EXPECT_FALSE(zone->get_node_as<CanvasItem>("CollisionPolygon2D")->is_visible());
        // Freeing is deferred, so the step lets this zone go before the next one is added.
        zone->queue_free();
        step();
    }
}

// What each track does at its end, with the zone seen or never seen.
TEST_F(Monde1Test, TracksAtTheirEndFollowTheirRule) {
    struct Row {
        int64_t sound;
        bool seen, again;
    };
    // `again` is read right at the track's end. That is why Sound8 has false even when seen: its
    // return comes later, after a delay, and is checked apart.
    const Row rows[] = {{MusicMonde1::Sound1, false, false}, {MusicMonde1::Sound1, true, true},
                        {MusicMonde1::Sound7, false, false}, {MusicMonde1::Sound7, true, true},
                        {MusicMonde1::Sound8, false, false}, {MusicMonde1::Sound8, true, false},
                        {MusicMonde1::Sound9, false, true},  {MusicMonde1::Sound10, false, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "sound " << r.sound << (r.seen ? " seen" : " never seen"));
        MusicMonde1* zone = add_zone(r.sound, r.seen ? kSeen : kUnseen);
        ASSERT_TRUE(zone);
        // The zone needs frames on the stage before its seen flag means anything, and the flag
        // must be settled before the track ends, since it decides what happens then.
        step(2);
        EXPECT_EQ(zone->active_zone_zik, r.seen);
        AudioStreamPlayer2D* p = zone->player(int(r.sound) + 1);
        bool ended = false;
        p->connect("finished", Callable([&](const Args&) { ended = true; }));
        // Jumps to 0.03 s before the end, about two ticks at 60 a second, so the four ticks
        // allowed below are enough and no track has to play through.
        p->seek(p->get_stream()->get_length() - 0.03);
        ASSERT_GE(step_until([&] { return ended; }, 4), 0);
        EXPECT_EQ(p->is_playing(), r.again);
        if (r.sound == MusicMonde1::Sound8) {
            // The rally mix comes back after a whole 3 to 15 seconds, and only once the zone was seen.
            const int waited = step_until([&] { return p->is_playing(); }, 16 * 60);
            // step_until gives the ticks waited, or -1 when the limit runs out. With delays of 3
            // to 15 seconds the bounds are 179 to 901 ticks, one tick of slack on each side.
            if (r.seen) {
                EXPECT_GE(waited, MusicMonde1::MIN_DELAY * 60 - 1);
                EXPECT_LE(waited, MusicMonde1::MAX_DELAY * 60 + 1);
                // Accepts one tick either side of a whole second: 239, 240 and 241 give 0, 1 and
                // 2, while 238 gives 59 and 242 gives 3, and both fail.
                EXPECT_LE((waited + 1) % 60, 2) << waited << " ticks is not a whole number of seconds";
            } else {
                // The search lasted 960 ticks, longer than the longest delay of 900, so -1 means
                // the mix is not coming back.
                EXPECT_EQ(waited, -1);
            }
        }
        // The zone has to be gone before this pass ends, because the lambda connected to its
        // player refers to the local `ended`.
        zone->queue_free();
        step();
    }
}

TEST_F(Monde1Test, TheLoopingSampleIsSlowedOnItsOwnCopy) {
    auto node = instance_scene("World/decors/musique/Sample_en_boucle");
    auto* player = dynamic_cast<game::Sample_en_boucle*>(node.get());
    ASSERT_TRUE(player);
    scene()->add_child(std::move(node));
    auto sample = std::dynamic_pointer_cast<AudioSample>(player->get_stream());
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->get_mix_rate(), 100);
    EXPECT_EQ(sample->get_loop_mode(), AudioSample::LOOP_FORWARD);
    EXPECT_EQ(sample->get_loop_begin(), 0);
    EXPECT_EQ(sample->get_loop_end(), sample->frame_count());
    // Loads the same file again by its path. Had the player changed the loaded stream instead of a
    // copy, the slow rate and the loop would show up here.
    auto shared = std::dynamic_pointer_cast<AudioSample>(load_audio_stream("sounds/musique/monde1/sample_boucle.wav"));
    ASSERT_TRUE(shared);
    EXPECT_NE(shared, sample);
    EXPECT_EQ(shared->get_mix_rate(), kAudioMixRate) << "other players of the file keep its rate";
    EXPECT_EQ(shared->get_loop_mode(), AudioSample::LOOP_DISABLED);
    // Half a second of recording, slowed 441 times, still plays long after.
    step(120);
    EXPECT_TRUE(player->is_playing());
    // The position counts slowed playing time: 120 ticks are 2 seconds. Counted in the recording's
    // own time it would be only 2 / 441, about 0.005.
    EXPECT_NEAR(player->get_playback_position(), 2.0, 0.1);
}

TEST_F(Monde1Test, TheLampsLightTakesItsPower) {
    EXPECT_DOUBLE_EQ(ClassDB::find("World/decors/usine/lampadaire_dos")->default_value("Puissance_lumiere").as_float(),
                     2.02);
    load_level("World/Test/Monde1");
    // One lamp is expected at the class default and the other at a power of its own, so a light
    // with a fixed energy would fail on one of them.
    for (auto [lamp, energy] :
         {std::pair{"Decors/lampadaire_dos", 2.02}, std::pair{"Decors/lampadaire_dos_fort", 3.5}}) {
        SCOPED_TRACE(lamp);
        auto* l = at<game::lampadaire_dos>(lamp);
        ASSERT_TRUE(l);
        EXPECT_DOUBLE_EQ(l->get_node_as<Light2D>("Light2D")->energy, energy);
    }
}

TEST_F(Monde1Test, TheWalkThroughTheTestLevelMeetsEveryZone) {
    load_level("World/Test/Monde1");
    ReplayScript script;
    ASSERT_TRUE(
        script.load(std::string(MIRDOLAN_CONTENT_DIR) + "/../tests/game/World/monde1.replay", &Input::of(*tree).map()))
        << script.error_text();
    tree->service<ReplayPlayer>().start(script);
    auto* first = at<MusicMonde1>("Musique/ZonePiste1");
    auto* rally = at<MusicMonde1>("Musique/ZoneRallye");
    auto* far = at<MusicMonde1>("Musique/ZoneLointaine");
    ASSERT_TRUE(first && rally && far);
    // The frames the rally mix ended and came back.
    uint64_t rally_ended = 0, rally_back = 0;
    // Steps until the given frame has passed, so the targets must rise from call to call. The
    // rally player is watched at every step, which catches its end and its return even between two
    // checkpoints; 0 stands for not yet.
    auto run_to = [&](uint64_t frame) {
        while (tree->frame() <= frame) {
            step();
            const bool playing = rally->player(8)->is_playing();
            if (!playing && !rally_ended) rally_ended = tree->frame();
            if (playing && rally_ended && !rally_back) rally_back = tree->frame();
        }
    };
    run_to(60);
    EXPECT_FALSE(first->active_zone_zik);
    EXPECT_TRUE(at<game::Sample_en_boucle>("Decors/Sample_en_boucle")->is_playing());
    run_to(330);
    EXPECT_TRUE(first->active_zone_zik);
    EXPECT_TRUE(rally->active_zone_zik) << "seen before its mix ends";
    EXPECT_TRUE(rally->player(8)->is_playing());
    run_to(600);
    EXPECT_TRUE(tree->service<ReplayPlayer>().finished());
    EXPECT_GT(at<Node2D>("Player")->get_position().x, 1900);
    EXPECT_FALSE(far->active_zone_zik);
    EXPECT_FALSE(far->player(2)->is_playing()) << "never seen: one play, then silence";
    // Off screen again by now, the first zone keeps looping; the rally mix comes back a whole
    // 3 to 15 seconds after its end.
    run_to(1300);
    // The flag stays set once the zone has been seen; leaving the view does not clear it.
    EXPECT_TRUE(first->active_zone_zik);
    EXPECT_TRUE(first->player(1)->is_playing());
    // Both frames must be known before they are subtracted: they are unsigned, and a missing
    // return would wrap round to a huge delay.
    ASSERT_GT(rally_ended, 0u);
    ASSERT_GT(rally_back, 0u);
    EXPECT_GE(rally_back - rally_ended, uint64_t(MusicMonde1::MIN_DELAY * 60 - 1));
    EXPECT_LE(rally_back - rally_ended, uint64_t(MusicMonde1::MAX_DELAY * 60 + 1));
    EXPECT_TRUE(at<game::Sample_en_boucle>("Decors/Sample_en_boucle")->is_playing());
}

}  // namespace
}  // namespace mir::test
