// The fireball (its random first recording, its cursor, its one hit that ends the throw) and the
// double-cassette bonus (its counter, its sound, who can take it, its glow on screen).
#include <gtest/gtest.h>

#include "engine/audio/audio_stream.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/os/random.h"
#include "engine/scene/scene_file.h"
#include "game/Objects/RadioCassette/Boule_feu.h"
#include "game/Objects/RadioCassette/bonus/Bonus_Double_K7.h"
#include "game/Player/Player.h"
#include "game/World/Test/Recepteur.h"
#include "game/support/game_fixture.h"
#include "game/support/recordings.h"

namespace mir {
namespace {

using game::Bonus_Double_K7;
using game::Boule_feu;
using game::Recepteur;

// Loads small levels holding a fireball or a double-cassette bonus, then moves bodies onto them
// and checks the outcome. Recordings and the random seed must be set before make_level(), because
// the fireball picks its first recording while the level loads. Nodes are placed apart and brought
// together later, followed by a few steps so that physics can report the contact. Results are read
// from the receivers' call counts, the "k7" group, the hero's counter and the players.
class FireballBonus : public test::GameTest {
protected:
    // The counter keeps level names distinct, which matters to the test that loads twelve of them.
    Node* make_level(const std::string& children) {
        static int n = 0;
        std::string name = "Test/FeuLevel" + std::to_string(++n);
        SceneLibrary::get().add_virtual(
            name, R"({"root": {"type": "Node2D", "name": "Niveau", "children": [)" + children + "]}}");
        return load_level(name);
    }
    // `more` lands inside the properties object right after the position, so it must begin with
    // its own comma.
    static std::string at(const std::string& scene, const std::string& name, Vector2 p, const std::string& more = "") {
        return R"({"instance": ")" + scene + R"(", "name": ")" + name + R"(", "properties": {"position": [)" +
               std::to_string(p.x) + ", " + std::to_string(p.y) + "]" + more + "}}";
    }
    // Searches the current level only and gives null once the node is gone, which the bonus test
    // uses to see that it was freed.
    template <class T>
    T* get(const std::string& n) {
        return tree->current_scene()->get_node_as<T>(n);
    }
    double playing_seconds(AudioStreamPlayer2D* p) {
        auto s = std::dynamic_pointer_cast<AudioSample>(p->get_stream());
        return s ? double(s->frame_count()) / kAudioMixRate : 0.0;
    }
};

// Twelve fixed seeds make the random choice repeatable while still producing both recordings.
TEST_F(FireballBonus, FireballFirstRecordingIsRandomAndRtTakesTheSecond) {
    test::write_tone(0, 300, 1.0);
    test::write_tone(1, 300, 2.0);
    global->selected_K7 = 0;
    bool seen[2] = {false, false};
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        // Seeded before the level loads; afterwards the choice would already be made.
        seed_shared_rng(seed);
        make_level(at("Objects/RadioCassette/Boule_feu", "Feu", {0, -200}, R"(, "gravity_scale": 0)"));
        auto* f = get<Boule_feu>("Feu");
        const double secs = playing_seconds(f->player());
        ASSERT_TRUE(secs == 1.0 || secs == 2.0);
        // The comparison serves as the index: false marks the one-second recording, true the
        // two-second one.
        seen[secs == 2.0] = true;
        EXPECT_DOUBLE_EQ(f->player()->get_volume_db(), 10.0);
        EXPECT_EQ(global->selected_K7, 0) << "the selection is neither read nor written";
        press("RT");
        step(1);
        release("RT");
        step(1);
        // The cursor starts at 0 whatever was drawn, so one step forward lands on slot 1. When the
        // draw had already given slot 1, the same recording is chosen again.
        EXPECT_DOUBLE_EQ(playing_seconds(f->player()), 2.0) << "the second listed, whatever the first was";
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

// Unlike the thrown cassette, which flies on after burning a body of "zone_k7", the fireball ends
// at its first hit whatever the group.
TEST_F(FireballBonus, FireballBurnsTheFirstBodyWithFeuAndEndsTheThrow) {
    test::write_tone(0, 300, 1.0);
    make_level(at("Objects/RadioCassette/Boule_feu", "Feu", {0, -200}, R"(, "gravity_scale": 0)") + ",\n" +
               at("World/Test/Recepteur", "Zone", {300, 0}) + ",\n" + at("World/Test/Recepteur", "Autre", {-300, 0}) +
               ",\n" +
               R"({"type": "StaticBody2D", "name": "Mur", "properties": {"position": [0, 300], "collision_layer": 4},
               "children": [{"type": "CollisionShape2D", "name": "S", "properties": {"shape": {"type": "circle", "radius": 4}}}]})");
    get<Node>("Zone")->add_to_group("zone_k7");  // a colour zone: the fireball ends the throw anyway
    // A body without feu() is no hit.
    get<Node2D>("Mur")->set_global_position({0, -200});
    // The wall overlaps the fireball during these steps, so the throw still being there shows that
    // contact alone does not end it.
    step(2);
    ASSERT_EQ(group("k7").size(), 1u);
    // Two bodies in one frame: one burns, the throw ends.
    get<Node2D>("Zone")->set_global_position({0, -200});
    get<Node2D>("Autre")->set_global_position({0, -200});
    step(2);
    // Which body is met first is left open; the sum shows that the second gets nothing, even
    // though both overlap in the same frame.
    EXPECT_EQ(get<Recepteur>("Zone")->count("feu") + get<Recepteur>("Autre")->count("feu"), 1);
    EXPECT_TRUE(group("k7").empty());
}

// Burning does not depend on sound: no tone is written, the player stays idle and the hit still
// counts.
TEST_F(FireballBonus, NoRecordingFliesSilentAndStillBurns) {
    make_level(at("Objects/RadioCassette/Boule_feu", "Feu", {0, -200}, R"(, "gravity_scale": 0)") + ",\n" +
               at("World/Test/Recepteur", "R", {300, 0}));
    EXPECT_FALSE(get<Boule_feu>("Feu")->player()->is_playing());
    get<Node2D>("R")->set_global_position({0, -200});
    step(2);
    EXPECT_EQ(get<Recepteur>("R")->count("feu"), 1);
}

// The bonus stays in place until its sound ends, so the hero can leave and enter again, and each
// entry adds to double_k7.
TEST_F(FireballBonus, BonusCountsEachEntryRestartsItsSoundAndLetsRobotsPass) {
    make_level(at("Objects/RadioCassette/bonus/Bonus_Double_K7", "Bonus", {0, 0}) + ",\n" +
               at("Player/Player", "Player", {300, -200}) + ",\n" + at("World/Test/Recepteur", "Robot", {-300, 0}));
    auto* hero = get<game::Player>("Player");
    auto* son = get<Bonus_Double_K7>("Bonus")->get_node_as<AudioStreamPlayer>("Son");
    hero->set_physics_process(false);  // held where the test puts him
    get<Node2D>("Robot")->set_global_position({0, 0});
    step(2);
    EXPECT_FALSE(son->is_playing()) << "a robot passes through";

    hero->set_global_position({0, 0});
    step(2);
    EXPECT_EQ(hero->double_k7, 3);
    EXPECT_TRUE(son->is_playing());
    // Lets the sound run ten ticks further, so that a restart can be told from plain progress.
    step(10);
    const double pos = son->get_playback_position();
    hero->set_global_position({300, -200});
    // The hero needs steps outside the area, or his return would not be seen as a new entry.
    step(2);
    hero->set_global_position({0, 0});
    step(2);
    // From 3 to 5: the second entry adds two.
    EXPECT_EQ(hero->double_k7, 5) << "collected again before its sound ends";
    // Without a restart the position would have moved on by about four ticks since `pos` was read;
    // after one it is at most about two ticks in.
    EXPECT_LT(son->get_playback_position(), pos) << "the sound starts again";
    step(120);
    EXPECT_EQ(get<Node>("Bonus"), nullptr) << "gone once its sound ends";
}

// The camera stays at the origin, so moving the bonus to x = 5000 takes it out of view; the steps
// let the change of visibility reach it.
TEST_F(FireballBonus, BonusGlowsOnlyOnScreen) {
    make_level(R"({"type": "Camera2D", "name": "Camera", "properties": {"current": true}},)" +
               at("Objects/RadioCassette/bonus/Bonus_Double_K7", "Bonus", {0, 0}));
    auto* b = get<Bonus_Double_K7>("Bonus");
    step(2);
    EXPECT_TRUE(b->glow());
    b->set_global_position({5000, 0});
    step(2);
    EXPECT_FALSE(b->glow());
}

}  // namespace
}  // namespace mir
