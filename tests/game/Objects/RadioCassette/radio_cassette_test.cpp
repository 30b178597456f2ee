// The tape sampler: recordings and their rotation, start-up, playback, selection, the ramps, the
// knob formulas, keys, the deck's animations, its buttons and knobs under mouse and touch, and
// bad cassette files.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/animation_player.h"
#include "engine/audio/audio_files.h"
#include "engine/audio/audio_server.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/input/input.h"
#include "engine/os/os.h"
#include "engine/scene/scene_file.h"
#include "engine/ui/button.h"
#include "engine/ui/touch_screen_button.h"
#include "game/Objects/RadioCassette/RadioCassette.h"
#include "game/common/names.h"
#include "game/support/game_fixture.h"

namespace mir {
namespace {

using game::RadioCassette;

// `frames` stereo frames whose left sample is `tag` and right sample the frame index (mod 2^15).
std::shared_ptr<AudioSample> tagged(int frames, int16_t tag) {
    std::vector<int16_t> s(size_t(frames) * 2);
    for (int i = 0; i < frames; ++i) {
        s[size_t(2 * i)] = tag;
        s[size_t(2 * i + 1)] = int16_t(i % 32768);
    }
    return AudioSample::from_frames(std::move(s));
}

std::shared_ptr<AudioSample> sine(int frames, double hz = 440, double amp = 0.4) {
    std::vector<int16_t> s(size_t(frames) * 2);
    for (int i = 0; i < frames; ++i)
        s[size_t(2 * i)] = s[size_t(2 * i + 1)] =
            int16_t(std::lrint(std::sin(2 * M_PI * hz * i / 44100.0) * amp * 32767));
    return AudioSample::from_frames(std::move(s));
}

class RadioCassetteTest : public test::GameTest {
protected:
    // Writes slot files with their slot number as tag, then builds the deck from its scene.
    RadioCassette* make_deck(std::vector<int> slots = {}, int frames = 100) {
        for (int s : slots)
            EXPECT_TRUE(
                write_cassette_wav(OS::get().user_path(RadioCassette::slot_name(s)), *tagged(frames, int16_t(s + 1))));
        std::string err;
        auto node = SceneLibrary::get().instance("Objects/RadioCassette/RadioCassette", &err);
        EXPECT_NE(node, nullptr) << err;
        deck = dynamic_cast<RadioCassette*>(tree->root()->add_child(std::move(node)));
        return deck;
    }
    // A music source on "Master".
    AudioStreamPlayer* music(std::shared_ptr<AudioSample> s) {
        auto* p = tree->root()->make_child<AudioStreamPlayer>();
        p->set_stream(std::move(s));
        p->play();
        return p;
    }
    int16_t tag_of(const std::string& name) {
        auto s = read_cassette_wav(OS::get().user_path(name));
        if (!s) return -1;
        float l, r;
        s->frame_at(0, l, r);
        return int16_t(std::lrint(l * 32768));
    }
    int64_t cassettes() { return global->get_item_count("cassette"); }
    void press(const std::string& a) { Input::of(*tree).action_press(a); }
    void release(const std::string& a) { Input::of(*tree).action_release(a); }

    // Where a deck node is on screen (the deck sits in the world with no camera).
    Vector2 at(const std::string& path) {
        Node* n = deck->get_node_or_null(path);
        EXPECT_NE(n, nullptr) << path;
        if (auto* c = dynamic_cast<Control*>(n)) return c->get_screen_rect().center();
        if (auto* t = dynamic_cast<TouchScreenButton*>(n)) return t->get_global_transform().xform(t->area().center());
        if (auto* n2 = dynamic_cast<Node2D*>(n)) return n2->get_global_position();
        return {};
    }
    void mouse(Vector2 p, bool down) {
        tree->push_event(InputEvent::mouse_motion(p, {}));
        tree->push_event(InputEvent::mouse_button(1, p, down));
        step(1);
    }
    void click(const std::string& path) {
        Vector2 p = at(path);
        mouse(p, true);
        mouse(p, false);
    }
    CanvasItem* rec_label() { return dynamic_cast<CanvasItem*>(deck->get_node_or_null("Boitier/Rec")); }
    // -1 (a failure) when the deck has no such animation.
    double anim_length(const std::string& name) {
        auto* player = deck->get_node_as<AnimationPlayer>("AnimationPlayer");
        auto anim = player ? player->get_animation(name) : nullptr;
        EXPECT_TRUE(anim) << "no animation " << name;
        return anim ? anim->length : -1;
    }
    // The frames of a cassette file, or -1 when it does not read.
    static int64_t frames_in(const std::string& name) {
        auto s = read_cassette_wav(OS::get().user_path(name));
        return s ? s->frame_count() : -1;
    }
    // The deck's loaded sample and its player. When one is missing the test fails here and goes
    // on with a silent stand-in, so one broken deck never takes the whole program down.
    AudioSample& loaded() {
        if (auto s = deck->sample()) return *s;
        ADD_FAILURE() << "the deck holds no sample";
        static auto stand_in = AudioSample::from_frames({0, 0});
        return *stand_in;
    }
    AudioStreamPlayer& voice() {
        if (AudioStreamPlayer* p = deck->player()) return *p;
        ADD_FAILURE() << "the deck has no player";
        static AudioStreamPlayer stand_in;
        return stand_in;
    }
    RadioCassette* deck = nullptr;
};

TEST_F(RadioCassetteTest, FifthRecordingRotatesTheFilesAndAddsOneCassette) {
    ASSERT_TRUE(make_deck({0, 1, 2, 3}));
    music(sine(44100));
    const int64_t before = cassettes();
    deck->_on_BoutonEnregistrer_pressed();
    step(3);
    deck->_on_BoutonEnregistrer_released();
    EXPECT_FALSE(deck->recording);
    EXPECT_EQ(cassettes(), before + 1);
    EXPECT_EQ(deck->last_recorded_file, "cassette0.wav");
    EXPECT_EQ(deck->total_audio_length, 3 * kAudioFramesPerTick);
    // Former 0..2 moved up by one, former 3 is gone; the new one is the mix.
    EXPECT_EQ(tag_of("cassette1.wav"), 1);
    EXPECT_EQ(tag_of("cassette2.wav"), 2);
    EXPECT_EQ(tag_of("cassette3.wav"), 3);
    EXPECT_EQ(frames_in("cassette0.wav"), 3 * kAudioFramesPerTick);
    EXPECT_EQ(RadioCassette::list_cassettes().size(), 4u);
    EXPECT_FALSE(OS::get().file_exists("cassette4.wav"));
    EXPECT_TRUE(deck->RegleEndPoint);
}

// A rotation a kill cut short (a gap at 1, the new take still pending) is finished when the deck
// starts, before it picks its start-up recording.
TEST_F(RadioCassetteTest, StartUpFinishesAnInterruptedRotation) {
    ASSERT_TRUE(write_cassette_wav(OS::get().user_path(game::names::kPendingCassette), *tagged(100, 9)));
    ASSERT_TRUE(make_deck({0, 2}));
    EXPECT_EQ(tag_of("cassette0.wav"), 9);
    EXPECT_EQ(tag_of("cassette1.wav"), 1);
    EXPECT_EQ(tag_of("cassette2.wav"), 3);
    EXPECT_FALSE(OS::get().file_exists("cassette3.wav"));
    EXPECT_FALSE(OS::get().file_exists(game::names::kPendingCassette));
    EXPECT_EQ(deck->last_recorded_file, "cassette2.wav");
    EXPECT_EQ(deck->cassette_files, (std::vector<std::string>{"cassette0.wav", "cassette1.wav", "cassette2.wav"}));
}

TEST_F(RadioCassetteTest, RecordingOfTheHeadlessMixReadsBackBitIdentical) {
    ASSERT_TRUE(make_deck());
    auto tone = sine(44100, 523.25, 0.5);
    // Started in the same tick as the capture: the tape holds the tone from its first frame.
    music(tone);
    deck->record();
    step(60);
    deck->_on_BoutonEnregistrer_released();
    auto back = read_cassette_wav(OS::get().user_path("cassette0.wav"));
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->frame_count(), 60 * kAudioFramesPerTick);
    std::vector<uint8_t> want(tone->get_data().begin(), tone->get_data().begin() + 60 * kAudioFramesPerTick * 4);
    EXPECT_EQ(back->get_data(), want);
}

TEST_F(RadioCassetteTest, StartUpTakesTheOldestKeptRecordingAndPlayPlaysIt) {
    ASSERT_TRUE(make_deck({0, 1}, 44100));
    EXPECT_EQ(deck->last_recorded_file, "cassette1.wav");
    EXPECT_EQ(deck->total_audio_length, 44100);
    EXPECT_EQ(deck->animation(), "stop");
    deck->play();
    step(1);
    EXPECT_TRUE(deck->EnLecture);
    ASSERT_NE(deck->sample(), nullptr);
    float l, r;
    loaded().frame_at(0, l, r);
    EXPECT_EQ(std::lrint(l * 32768), 2);  // cassette1's tag
    EXPECT_TRUE(voice().is_playing());
    // A selection does not change what "play" plays.
    deck->cassette_button(0);
    deck->play();
    loaded().frame_at(0, l, r);
    EXPECT_EQ(std::lrint(l * 32768), 2);
}

TEST_F(RadioCassetteTest, NoRecordingAtAll) {
    ASSERT_TRUE(make_deck());
    EXPECT_EQ(deck->last_recorded_file, "");
    EXPECT_EQ(deck->total_audio_length, 0);
    deck->play();
    step(30);
    EXPECT_TRUE(deck->EnLecture);
    EXPECT_NEAR(deck->time_elapsed, 0.5, 1e-9);
    // The display is written before the counter moves on in the same physics frame.
    EXPECT_EQ(deck->display(), "PLAY: " + format_float(29.0 / 60.0) + " s");
    deck->select_next();  // nothing
    EXPECT_EQ(deck->cassette_index, 0);
}

TEST_F(RadioCassetteTest, BadRecordingFilesKeepThePlayersSample) {
    ASSERT_TRUE(make_deck({0}, 50));  // loads cassette0
    auto kept = deck->sample();
    ASSERT_NE(kept, nullptr);
    auto good = encode_cassette_wav(*tagged(10, 5));
    struct Case {
        const char* what;
        std::string bytes;
        const char* line;
    };
    const Case cases[] = {
        {"empty", "", "Le fichier audio est vide."},
        {"truncated", std::string(good.begin(), good.end() - 7), "truncated"},
        {"not a wave", "hello, not audio at all", "not a RIFF WAVE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write_user_file("cassette1.wav", c.bytes);
        deck->last_recorded_file = "cassette1.wav";
        LogCapture log;
        deck->play();
        EXPECT_TRUE(log.contains(c.line));
        EXPECT_TRUE(deck->EnLecture);
        EXPECT_EQ(deck->sample(), kept);
        EXPECT_EQ(deck->total_audio_length, 50);
    }
    OS::get().delete_file("cassette1.wav");
    LogCapture log;
    deck->cassette_button(1);
    EXPECT_TRUE(log.contains("Le fichier audio n'existe pas."));
    EXPECT_EQ(deck->sample(), kept);
}

TEST_F(RadioCassetteTest, RecordingFaultsAreMended) {
    ASSERT_TRUE(make_deck({0}));
    music(sine(44100));
    const int64_t before = cassettes();
    // Zero frames: pressed and released before any mix.
    {
        LogCapture log;
        deck->record();
        deck->_on_BoutonEnregistrer_released();
        EXPECT_TRUE(log.contains("Aucune donnée d'enregistrement disponible."));
    }
    EXPECT_EQ(cassettes(), before);
    EXPECT_FALSE(OS::get().file_exists("cassette1.wav"));  // nothing shifted
    EXPECT_EQ(tag_of("cassette0.wav"), 1);
    // A release with nothing recording writes nothing (not the last take again).
    deck->record();
    step(2);
    deck->_on_BoutonEnregistrer_released();
    EXPECT_EQ(cassettes(), before + 1);
    deck->_on_BoutonEnregistrer_released();
    EXPECT_EQ(cassettes(), before + 1);
    // A second "rec" keeps the take going; the capture is capped.
    deck->record();
    step(2);
    deck->record();
    step(2);
    auto* fx = tree->service<AudioServer>().get_bus_effect_as<AudioEffectRecord>(0, 0);
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->captured_frames(), 4 * kAudioFramesPerTick);
    EXPECT_EQ(fx->get_max_frames(), int64_t(RadioCassette::kMaxRecordingSeconds * 44100));
    deck->stop();
    EXPECT_EQ(frames_in("cassette0.wav"), 4 * kAudioFramesPerTick);
    // A take that reaches the cap ends and is written by itself.
    deck->record();
    fx->set_max_frames(3 * kAudioFramesPerTick);
    step(5);
    EXPECT_FALSE(deck->recording);
    EXPECT_FALSE(fx->is_recording_active());
    EXPECT_EQ(cassettes(), before + 3);
    EXPECT_EQ(frames_in("cassette0.wav"), 3 * kAudioFramesPerTick);
}

TEST_F(RadioCassetteTest, CassetteButtonsSelectTheirOwnSlot) {
    ASSERT_TRUE(make_deck({0, 1, 2}));
    deck->cassette_button(2);
    EXPECT_EQ(deck->cassette_index, 2);
    EXPECT_EQ(global->selected_K7, 2);
    float l, r;
    loaded().frame_at(0, l, r);
    EXPECT_EQ(std::lrint(l * 32768), 3);
    deck->select_next();  // from the button's slot on
    EXPECT_EQ(deck->cassette_index, 0);
    EXPECT_EQ(global->selected_K7, 0);
}

TEST_F(RadioCassetteTest, CassetteButtonWhileRecordingSavesFirst) {
    ASSERT_TRUE(make_deck({0, 1}));
    music(sine(44100));
    deck->record();
    step(2);
    deck->cassette_button(1);
    EXPECT_FALSE(deck->recording);
    // What plays as cassette1.wav is the recording that was cassette0.wav before the shift.
    float l, r;
    loaded().frame_at(0, l, r);
    EXPECT_EQ(std::lrint(l * 32768), 1);
    EXPECT_EQ(frames_in("cassette0.wav"), 2 * kAudioFramesPerTick);
}

TEST_F(RadioCassetteTest, SelectionListIsBuiltByAPreviousOnAnEmptyList) {
    ASSERT_TRUE(make_deck());
    music(sine(44100));
    for (int i = 0; i < 2; ++i) {
        deck->record();
        step(1);
        deck->_on_BoutonEnregistrer_released();
    }
    deck->select_previous();  // builds the list only
    EXPECT_EQ(deck->cassette_files.size(), 2u);
    EXPECT_FALSE(voice().is_playing());
    deck->select_previous();
    EXPECT_EQ(deck->cassette_index, 1);
    EXPECT_TRUE(voice().is_playing());
    EXPECT_EQ(global->selected_K7, 1);
}

TEST_F(RadioCassetteTest, KnobFormulas) {
    struct Case {
        const char* what;
        double got, want, tol;
    };
    const Case cases[] = {
        {"pitch at the top", RadioCassette::pitch_for(-20), 20.0, 1e-12},
        {"pitch at the bottom", RadioCassette::pitch_for(25), 0.1, 1e-12},
        {"pitch at rest", RadioCassette::pitch_for(23), 0.984, 0.001},
        {"pitch near 1", RadioCassette::pitch_for(22.96), 1.0, 0.005},
        {"volume top", RadioCassette::volume_for(-20), 20, 1e-12},
        {"volume bottom", RadioCassette::volume_for(20), -20, 1e-12},
        {"volume is -y", RadioCassette::volume_for(7.5), -7.5, 1e-12},
        {"keys rate top", RadioCassette::rate_for_keys(-35), 44100, 1e-9},
        {"keys rate bottom", RadioCassette::rate_for_keys(5), 100, 1e-9},
        {"keys one step up from rest", RadioCassette::rate_for_keys(-1.1), 6810, 1e-6},
        {"touch rate top", RadioCassette::rate_for_touch(0), 44100, 1e-9},
        {"touch rate bottom", RadioCassette::rate_for_touch(35), 100, 1e-9},
        {"antenna at -17", RadioCassette::antenna_degrees(-17), 30, 1e-12},
        {"antenna at 20", RadioCassette::antenna_degrees(20), -10, 1e-12},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.got, c.want, c.tol) << c.what;
}

TEST_F(RadioCassetteTest, RampDurations) {
    ASSERT_TRUE(make_deck({0}, 44100));
    deck->toggle_loop();
    deck->play();  // looped from the start of the tape: start ramp
    ASSERT_TRUE(deck->start_ramp_running);
    std::vector<double> pitches;
    for (int i = 0; i < 36 && deck->start_ramp_running; ++i) {
        if (i % 6 == 0) pitches.push_back(voice().get_pitch_scale());
        step(1);
    }
    EXPECT_FALSE(deck->start_ramp_running);
    ASSERT_EQ(pitches.size(), 6u);
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(pitches[size_t(k)], 0.75 + 0.05 * k, 1e-9);
    step(1);
    EXPECT_NEAR(voice().get_pitch_scale(), RadioCassette::pitch_for(23), 1e-9);  // the knob again

    struct Stop {
        double pitch_y;
        int ticks;
    };
    for (Stop s : {Stop{23, 12}, Stop{-20, 174}}) {
        SCOPED_TRACE(s.pitch_y);
        deck->pitch_y = s.pitch_y;
        deck->play();
        step(1);
        deck->stop();
        int ticks = 0;
        while (deck->arret_en_cours && ticks < 400) {
            step(1);
            ++ticks;
        }
        EXPECT_EQ(ticks, s.ticks);  // 0.2 s and 2.9 s
        EXPECT_FALSE(deck->EnLecture);
        EXPECT_FALSE(deck->looping);
        EXPECT_TRUE(deck->DebutDeBande);
        EXPECT_FALSE(voice().is_playing());
    }
}

TEST_F(RadioCassetteTest, StartPointAndLoopPoints) {
    ASSERT_TRUE(make_deck({0}, 441000));
    deck->start_x = 45;
    deck->play();
    step(1);
    EXPECT_NEAR(voice().get_playback_position(), 5.0, 0.05);
    EXPECT_EQ(loaded().get_loop_mode(), AudioSample::LOOP_DISABLED);
    // Loop over the whole tape, then the end point moves the loop end within a physics frame.
    deck->start_x = 0;
    deck->toggle_loop();
    EXPECT_EQ(loaded().get_loop_begin(), 0);
    EXPECT_EQ(loaded().get_loop_end(), 441000);
    deck->drag_end(-45);
    step(1);
    EXPECT_EQ(loaded().get_loop_end(), 220500);
    // Reverse twice with the loop off: loops forward, loop reel at rest.
    deck->toggle_loop();
    deck->toggle_reverse();
    EXPECT_EQ(loaded().get_loop_mode(), AudioSample::LOOP_BACKWARD);
    deck->toggle_reverse();
    step(1);
    EXPECT_EQ(loaded().get_loop_mode(), AudioSample::LOOP_FORWARD);
    EXPECT_FALSE(deck->looping);
    auto* tape = dynamic_cast<Node2D*>(deck->get_node_or_null("Boitier/bande3"));
    ASSERT_NE(tape, nullptr);
    EXPECT_EQ(tape->get_position().y, -20);
}

TEST_F(RadioCassetteTest, KeysWaitForTheLoadTimerAndFollowTheFactor) {
    ASSERT_TRUE(make_deck({0}, 1000));
    deck->Radio_Cassette_ON();
    press("rec");
    step(1);
    EXPECT_FALSE(deck->recording);  // the press that opened the panel does not act
    release("rec");
    step(int(RadioCassette::kLoadDelay * 60) + 1);
    press("LB");
    step(60);
    release("LB");
    step(1);
    EXPECT_NEAR(deck->acceleration_factor, 19.0, 1e-9);
    press("start_point_right");
    step(1);
    release("start_point_right");
    step(1);
    EXPECT_NEAR(deck->start_x, 1.9, 1e-9);
    EXPECT_TRUE(deck->RegleStartPoint);
    EXPECT_EQ(deck->display(), "START: " + format_float(deck->start_seek_normalized));
    press("RB");
    step(1);
    EXPECT_NEAR(deck->acceleration_factor, 18.7, 1e-9);
    step(70);
    EXPECT_EQ(deck->acceleration_factor, 1.0);
    release("RB");
    // Rate: one key step up from rest.
    press("resolution_up");
    step(1);
    release("resolution_up");
    step(1);
    EXPECT_EQ(loaded().get_mix_rate(), 6810);
    // The display falls back after its time.
    step(int(RadioCassette::kDisplayTime * 60) + 2);
    EXPECT_FALSE(deck->RegleHz);
    EXPECT_EQ(deck->display().rfind("PLAY: ", 0), 0u);
    deck->Radio_Cassette_OFF();
    press("rec");
    step(1);
    EXPECT_FALSE(deck->recording);
}

TEST_F(RadioCassetteTest, TouchDragsOnTheKnobs) {
    ASSERT_TRUE(make_deck({0}, 1000));
    deck->drag_rate(0.5);  // less than a pixel from rest: clamped to 0
    EXPECT_EQ(loaded().get_mix_rate(), 44100);
    EXPECT_TRUE(deck->RegleHz);
    deck->release_rate();
    EXPECT_FALSE(deck->RegleHz);
    deck->drag_pitch(-100);
    EXPECT_EQ(deck->pitch_y, -20);
    deck->drag_volume(100);
    EXPECT_EQ(deck->volume_y, 20);
    step(1);
    EXPECT_EQ(voice().get_volume_db(), -20);
    deck->drag_start(200);
    EXPECT_NEAR(deck->start_x, 89.99 - 0.0, 1e-9);
    deck->drag_end(-200);
    EXPECT_NEAR(deck->end_x, deck->start_x + 0.01, 1e-9);
}

TEST_F(RadioCassetteTest, RecRunsIntoRecordingThenTheRecordLabelGoesOut) {
    ASSERT_TRUE(make_deck());
    music(sine(44100 * 10));
    ASSERT_NE(rec_label(), nullptr);
    step(1);
    EXPECT_FALSE(rec_label()->is_visible());  // "stop" at start
    deck->record();
    EXPECT_EQ(deck->animation(), "rec");
    step(1);
    EXPECT_TRUE(rec_label()->is_visible());
    const int rec_ticks = int(std::ceil(anim_length("rec") * 60));
    step(rec_ticks);
    EXPECT_EQ(deck->animation(), "recording");
    EXPECT_TRUE(rec_label()->is_visible());
    step(int(std::ceil(anim_length("recording") * 60)) + 1);
    EXPECT_FALSE(rec_label()->is_visible());
    EXPECT_EQ(deck->animation(), "recording");
    EXPECT_TRUE(deck->recording);  // the label goes out, the capture goes on

    // Play during "rec": it replaces the chain, the label goes out and nothing follows.
    deck->stop();
    step(30);
    deck->record();
    step(2);
    EXPECT_TRUE(rec_label()->is_visible());
    deck->play();  // saves the two-tick take and plays it: it ends with "stop"
    EXPECT_EQ(deck->animation(), "play");
    step(rec_ticks + 5);
    EXPECT_NE(deck->animation(), "recording");
    EXPECT_FALSE(rec_label()->is_visible());
}

TEST_F(RadioCassetteTest, TheDecksButtonsAnswerMouseAndTouch) {
    ASSERT_TRUE(make_deck({0, 1}, 44100));
    deck->set_position({260, 150});
    music(sine(44100 * 10));
    step(1);
    const int64_t before = cassettes();
    // Recording lasts while the record button is held.
    mouse(at("Boitier/Boutons/BoutonEnregistrer"), true);
    EXPECT_TRUE(deck->recording);
    step(3);
    mouse(at("Boitier/Boutons/BoutonEnregistrer"), false);
    EXPECT_FALSE(deck->recording);
    EXPECT_EQ(cassettes(), before + 1);
    EXPECT_EQ(deck->last_recorded_file, "cassette0.wav");

    click("Boitier/Boutons/BoutonLecture");
    EXPECT_TRUE(deck->EnLecture);
    EXPECT_EQ(deck->animation(), "play");
    click("Boitier/Boutons/Boucle");
    EXPECT_TRUE(deck->looping);

    // The reverse toggle and the "reverse" action keep each other in step, flipping once each.
    auto* rev = dynamic_cast<BaseButton*>(deck->get_node_or_null("Boitier/Reverse"));
    ASSERT_NE(rev, nullptr);
    click("Boitier/Reverse");
    EXPECT_TRUE(deck->reverse);
    EXPECT_TRUE(rev->is_pressed());
    EXPECT_EQ(loaded().get_loop_mode(), AudioSample::LOOP_BACKWARD);
    deck->toggle_reverse();
    EXPECT_FALSE(deck->reverse);
    EXPECT_FALSE(rev->is_pressed());

    // The momentary reverse: backward while held, forward once let go, the flag untouched.
    mouse(at("Boitier/Boutons/ReverseMomentane"), true);
    EXPECT_EQ(loaded().get_loop_mode(), AudioSample::LOOP_BACKWARD);
    mouse(at("Boitier/Boutons/ReverseMomentane"), false);
    EXPECT_EQ(loaded().get_loop_mode(), AudioSample::LOOP_FORWARD);
    EXPECT_FALSE(deck->reverse);

    // Cassette 2 plays slot 1 (the former cassette0 after the shift); a finger on the touch
    // buttons walks the selection list.
    click("Boitier/Boutons/BoutonCassette2");
    EXPECT_EQ(deck->cassette_index, 1);
    float l, r;
    loaded().frame_at(0, l, r);
    EXPECT_EQ(std::lrint(l * 32768), 1);
    ASSERT_EQ(deck->cassette_files.size(), 2u);  // the list of start-up
    for (const char* b : {"Boitier/Boutons/Suivant", "Boitier/Boutons/Precedent"}) {
        SCOPED_TRACE(b);
        const int64_t was = deck->cassette_index;
        tree->push_event(InputEvent::touch(0, at(b), true));
        step(1);
        tree->push_event(InputEvent::touch(0, at(b), false));
        step(1);
        EXPECT_EQ(deck->cassette_index, (was + 1) % 2);
        EXPECT_EQ(global->selected_K7, deck->cassette_index);
    }

    // A drag on a knob moves it and presses nothing under the pointer's path.
    const Vector2 knob = at("Boitier/PicoPitch");
    mouse(knob, true);
    tree->push_event(InputEvent::mouse_motion(knob + Vector2{0, -10}, {0, -10}));
    step(1);
    mouse(knob + Vector2{0, -10}, false);
    EXPECT_NEAR(deck->pitch_y, 13, 1e-9);
    EXPECT_TRUE(deck->ReglePitch);
    EXPECT_FALSE(deck->recording);

    click("Boitier/Boutons/Stop");
    EXPECT_TRUE(deck->arret_en_cours);
    EXPECT_EQ(deck->animation(), "stop");
}

TEST_F(RadioCassetteTest, AHiddenDeckTakesNoPressesAndAHeldRecordEndsWhenHidden) {
    ASSERT_TRUE(make_deck());
    deck->set_position({260, 150});
    music(sine(44100 * 10));
    step(1);
    const Vector2 p = at("Boitier/Boutons/BoutonEnregistrer");
    mouse(p, true);
    step(2);
    ASSERT_TRUE(deck->recording);
    deck->set_visible(false);  // the panel closes with the button still held
    step(2);
    EXPECT_FALSE(deck->recording);
    EXPECT_TRUE(OS::get().file_exists("cassette0.wav"));
    mouse(p, false);
    click("Boitier/Boutons/BoutonLecture");
    EXPECT_FALSE(deck->EnLecture);
}

}  // namespace
}  // namespace mir
