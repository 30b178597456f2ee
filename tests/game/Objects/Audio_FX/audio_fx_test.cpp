// The effect zones: which bus each sound player is on as bodies and areas come and go.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_files.h"
#include "engine/audio/audio_server.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/input/input.h"
#include "engine/input/key_codes.h"
#include "engine/os/os.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_object_2d.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/scene/scene_file.h"
#include "game/Objects/Audio_FX/Multi_FX.h"
#include "game/support/game_fixture.h"

namespace mir {
namespace {

// A body or area far from the zone, with a plain and a positional player (and, for Multi_FX, a
// plain player one level down).
struct Thing {
    // The tree owns these nodes and a Thing just borrows them, so it can be copied freely but must
    // not outlive them.
    CollisionObject2D* node;
    AudioStreamPlayer* plain;
    AudioStreamPlayer2D* positional;
    AudioStreamPlayer* deep;
    // The order is plain, positional, deep: "Delay/Master/Master" means that a zone moved the
    // plain player and left the other two alone.
    std::string buses() const { return plain->get_bus() + "/" + positional->get_bus() + "/" + deep->get_bus(); }
};

class AudioFxTest : public test::GameTest {
protected:
    // Puts the zone at the origin, the same spot move() brings things to. add_child() takes the
    // ownership, so the returned pointer is a borrowed one.
    Area2D* zone(const std::string& name) {
        std::string err;
        auto n = SceneLibrary::get().instance("Objects/Audio_FX/" + name, &err);
        EXPECT_NE(n, nullptr) << err;
        auto* z = dynamic_cast<Area2D*>(tree->root()->add_child(std::move(n)));
        z->set_global_position({0, 0});
        return z;
    }
    // T picks the kind of collision object, and so whether the zone meets it as a body or as an
    // area.
    template <class T>
    Thing thing(const std::string& name, bool hero) {
        auto* n = tree->root()->make_child<T>();
        n->set_name(name);
        // Apart from the name, this group is the one difference between Hero and Enemy in the
        // Reverb test.
        if (hero) n->add_to_group("player");
        // The type of `n` depends on T, so `template` is needed here; without it the `<` would be
        // parsed as a less-than sign.
        auto* shape = n->template make_child<CollisionShape2D>();
        Dictionary d;
        d.set("type", Value("rectangle"));
        d.set("extents", Value(Vector2{4, 4}));
        shape->set("shape", Value(d));
        auto* plain = n->template make_child<AudioStreamPlayer>();
        auto* pos = n->template make_child<AudioStreamPlayer2D>();
        // The extra level shows how deep a zone looks: one that stops at the direct children
        // leaves `deep` on "Master".
        auto* holder = n->template make_child<Node2D>();
        auto* deep = holder->template make_child<AudioStreamPlayer>();
        // Placed far off before any step, so the zone meets the thing first when move() brings it
        // in.
        n->set_global_position({1000, 1000});
        return {n, plain, pos, deep};
    }
    // The step lets the physics notice the new place and report the entry or exit; without it the
    // buses would be read before the zone had reacted.
    void move(const Thing& t, bool inside) {
        t.node->set_global_position(inside ? Vector2{0, 0} : Vector2{1000, 1000});
        step(1);
    }
};

TEST_F(AudioFxTest, Reverb) {
    zone("REVERB");
    Thing hero = thing<KinematicBody2D>("Hero", true);
    Thing enemy = thing<KinematicBody2D>("Enemy", false);
    Thing area = thing<Area2D>("Area", false);
    // The enemy goes in first, so that it is already inside when the hero arrives: his entry then
    // moves its plain player but not its positional one.
    move(enemy, true);
    EXPECT_EQ(enemy.buses(), "Master/Master/Master");  // other bodies do nothing on their own
    move(hero, true);
    EXPECT_EQ(hero.buses(), "Reverb/Reverb/Master");
    EXPECT_EQ(enemy.buses(), "Reverb/Master/Master");
    move(area, true);
    EXPECT_EQ(area.buses(), "Reverb/Reverb/Master");
    move(area, false);
    EXPECT_EQ(area.buses(), "Master/Master/Master");
    move(hero, false);
    EXPECT_EQ(hero.buses(), "Master/Master/Master");
    EXPECT_EQ(enemy.buses(), "Reverb/Master/Master");  // the enemy stays on the zone's bus
}

TEST_F(AudioFxTest, ReverbPlus) {
    zone("REVERB+");
    Thing hero = thing<KinematicBody2D>("Hero", true);
    Thing area = thing<Area2D>("Area", false);
    move(area, true);  // areas go to "Reverb+" whether the hero is there or not
    EXPECT_EQ(area.buses(), "Reverb+/Reverb+/Master");
    LogCapture log;
    move(hero, true);
    EXPECT_TRUE(log.contains(" reverb : player dans la place"));
    EXPECT_EQ(hero.buses(), "Reverb+/Reverb+/Master");
    move(hero, false);
    EXPECT_TRUE(log.contains(" reverb : player quitte la place"));
    EXPECT_EQ(hero.buses(), "Master/Master/Master");
    move(area, false);
    EXPECT_EQ(area.buses(), "Master/Master/Master");
}

TEST_F(AudioFxTest, Delay) {
    zone("DELAY");
    Thing hero = thing<KinematicBody2D>("Hero", true);
    Thing cassette = thing<RigidBody2D>("Cassette", false);
    Thing area = thing<Area2D>("Area", false);
    move(cassette, true);
    move(area, true);
    move(hero, true);
    // One step more than move() takes, so the buses are read two steps after the hero's entry.
    step(1);
    EXPECT_EQ(hero.buses(), "Delay/Master/Master");
    EXPECT_EQ(cassette.buses(), "Delay/Master/Master");  // a positional player is not moved by a pass
    // An area's plain player goes to "Reverb" here, not to the "Delay" bus that the bodies get.
    EXPECT_EQ(area.buses(), "Reverb/Master/Master");
    move(hero, false);
    EXPECT_EQ(hero.buses(), "Master/Master/Master");
    EXPECT_EQ(cassette.buses(), "Delay/Master/Master");
}

TEST_F(AudioFxTest, Panner) {
    zone("PANNER");
    Thing body = thing<RigidBody2D>("Cassette", false);
    Thing area = thing<Area2D>("Area", false);
    move(body, true);
    step(1);
    // No hero is needed in this zone, and the two kinds of player part ways: plain to "Panner",
    // positional to "Reverb+".
    EXPECT_EQ(body.buses(), "Panner/Reverb+/Master");
    move(body, false);
    EXPECT_EQ(body.buses(), "Master/Master/Master");
    move(area, true);
    step(1);
    EXPECT_EQ(area.buses(), "Reverb+/Reverb+/Master");
    move(area, false);
    // Leaving puts a body back on "Master", as checked above, but an area keeps the zone's bus.
    EXPECT_EQ(area.buses(), "Reverb+/Reverb+/Master");
}

TEST_F(AudioFxTest, MultiFx) {
    auto* z = dynamic_cast<game::Multi_FX*>(zone("Multi_FX"));
    ASSERT_NE(z, nullptr);
    // Set before anything enters, since the entries below are expected to use this bus.
    z->Audio_BUS = "Delay";
    Thing hero = thing<KinematicBody2D>("Hero", true);
    Thing area = thing<Area2D>("Area", false);
    move(hero, true);
    EXPECT_EQ(hero.buses(), "Delay/Delay/Delay");
    z->_on_body_entered(hero.node);  // a second entry changes nothing more
    // One record for the hero, not one for each of his three moved players.
    EXPECT_EQ(z->changed.size(), 1u);
    move(area, true);
    EXPECT_EQ(area.buses(), "Delay/Delay/Delay");
    move(hero, false);
    EXPECT_EQ(hero.buses(), "Master/Master/Master");
    move(area, false);  // left after the hero: stays
    EXPECT_EQ(area.buses(), "Delay/Delay/Delay");
    EXPECT_TRUE(z->has_method("reset_audio_bus"));
}

TEST_F(AudioFxTest, FxMultiOnlyCarriesItsBus) {
    Area2D* z = zone("FX_Multi");
    Thing hero = thing<KinematicBody2D>("Hero", true);
    move(hero, true);
    EXPECT_EQ(hero.buses(), "Master/Master/Master");
    // The bus name can be read as a property, yet the hero's entry above moved none of his
    // players.
    EXPECT_EQ(z->get("FX").as_string(), "Reverb");
}

TEST_F(AudioFxTest, StudioLevelLoadsAndRecordsItsMusic) {
    Node* level = load_level("World/Test/Studio");
    ASSERT_NE(level, nullptr);
    ASSERT_NE(level->find_node("RadioCassette"), nullptr);
    step(30);
    auto* music = level->get_node_as<AudioStreamPlayer>("Musique");
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->is_playing());
    // R records the level's mix for a second and P ends the take: a cassette that is not silent.
    Input& in = Input::of(*tree);
    for (int key : {Key::R, Key::P}) {
        in.parse_input_event(InputEvent::key(key, true));
        // R is held for 60 steps and released for one more before P goes down, about 61 ticks in
        // all. The bound of 59 ticks below leaves a little slack for the start and the end of the
        // take.
        step(key == Key::R ? 60 : 1);
        in.parse_input_event(InputEvent::key(key, false));
        step(1);
    }
    auto take = read_cassette_wav(OS::get().user_path("cassette0.wav"));
    ASSERT_NE(take, nullptr);
    EXPECT_GE(take->frame_count(), 59 * kAudioFramesPerTick);
    float peak = 0;
    for (int64_t f = 0; f < take->frame_count(); ++f) {
        float l, r;
        take->frame_at(f, l, r);
        // Keeps the largest absolute sample of either channel, so a single sample above the
        // threshold proves that the take has sound.
        peak = std::max({peak, std::fabs(l), std::fabs(r)});
    }
    EXPECT_GT(peak, 0.01f);
}

}  // namespace
}  // namespace mir
