// The edges of play: the credits train's wagons and seats from the save, its target speed,
// easing, backward scrub, dance beats and name label; the retirement ending's money and way out,
// the pollution ending in English, the limbo's entry and the label that shows at zero health.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_voice.h"
#include "engine/dialog/dialog_box.h"
#include "engine/dialog/dialog_node.h"
#include "engine/dialog/dialog_system.h"
#include "engine/os/os.h"
#include "engine/physics/navigation_region_2d.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/timer.h"
#include "game/Global/SaveManager.h"
#include "game/Objects/Vehicules/ALE_803/Train_ALe_803_Amis.h"
#include "game/World/Fin/Fin_Pollution.h"
#include "game/World/Fin/Fin_Retraite.h"
#include "game/common/names.h"
#include "game/common/node_util.h"
#include "game/support/game_fixture.h"

namespace mir::test {

// A dancer of "player": counts its beats.
class DancingHero : public StandInPlayer {
    MIR_CLASS(DancingHero, StandInPlayer)
public:
    // Starts at zero with each loaded hero, so a test can compare exact counts.
    int beats = 0;
    void mirdolan_danse_boom() { ++beats; }
};
// The beat method is bound by name so that the train can call it on whatever node stands in for
// the hero. Levels ask for this class through the type "Test/Danseur".
MIR_REGISTER_SCRIPT(DancingHero, "Test/Danseur") { c.method("mirdolan_danse_boom", &DancingHero::mirdolan_danse_boom); }

namespace {

using game::Train_ALe_803_Amis;

class Endings : public GameTest {
protected:
    // A save whose first world holds `friends` friend records of the entity scene, and a second
    // world with `more` (the scene name of each is `scene`).
    void save_friends(int friends, int more = 0, const char* odd_scene = nullptr) {
        // Builds n records with ids counted up from `first`. The odd scene replaces only the
        // second record (i == 1), so it has an effect only when n is at least 2.
        auto records = [](int n, int first, const char* odd) {
            Array a;
            for (int i = 0; i < n; ++i) {
                Dictionary r;
                r.set("id", Value("ami-" + std::to_string(first + i)));
                r.set("scene_path", Value(odd && i == 1 ? odd : "Test/Entite"));
                a.push_back(Value(r));
            }
            return a;
        };
        Dictionary w1, w2, worlds, data;
        w1.set("amis", Value(records(friends, 0, odd_scene)));
        // Ids go on where the first world stopped: with 6 and 5 friends the worlds hold ami-0 to
        // ami-5 and ami-6 to ami-10, so no id comes twice.
        w2.set("amis", Value(records(more, friends, nullptr)));
        worlds.set("Usine1", Value(w1));
        worlds.set("Usine2", Value(w2));
        data.set("worlds", Value(worlds));
        // ASSERT macros return from the function they stand in, which is why this helper has to be
        // void.
        ASSERT_TRUE(game::SaveManager::write(Value(data), game::names::kSaveFile));
    }
    Train_ALe_803_Amis* train_level(const std::string& hero_type = "Test/Danseur", double hero_x = -5000) {
        // The counter gives each call a scene name of its own, since one test may build several
        // trains and each must come from its own level text.
        static int n = 0;
        const std::string name = "Test/TrainLevel" + std::to_string(++n);
        SceneLibrary::get().add_virtual(name, R"({"root": {"type": "Node2D", "name": "Nature", "children": [
          {"instance": "Objects/Vehicules/ALE_803/Train_ALe_803_Amis", "name": "Train"},
          {"type": ")" + hero_type + R"(", "name": "Player", "groups": ["player"], "properties": {"position": [)" +
                                                  std::to_string(hero_x) + R"(, 0]}}]}})");
        Node* r = load_level(name);
        // One frame runs before the train is handed out, so tests see it after its first update
        // and not just after loading.
        step();
        return r->get_node_as<Train_ALe_803_Amis>("Train");
    }
    // Gives the position relative to the parent, so wagon offsets do not depend on where the train
    // stands. The reference must hold a Node2D.
    static double x_of(const NodeRef& r) { return r.as<Node2D>()->get_position().x; }
};

TEST_F(Endings, WagonsAndSeatsFollowTheFriendsOfEveryWorld) {
    struct Case {
        int first_world, second_world;
        size_t wagons;
        // The first entry is the tail and the last the pilot; in every case below both stay empty.
        std::vector<int> seated;  // per wagon from the tail
    };
    // Ten friends fill a wagon, and at least one passenger wagon runs between tail and pilot. So 0
    // and 10 friends both give 3 wagons, 11 give 4 with the last friend alone in the second
    // passenger wagon, and 25 give 5, seated 10, 10 and 5.
    for (const Case& c : {Case{0, 0, 3, {0, 0, 0}}, Case{10, 0, 3, {0, 10, 0}}, Case{6, 5, 4, {0, 10, 1, 0}},
                          Case{20, 5, 5, {0, 10, 10, 5, 0}}}) {
        SCOPED_TRACE(c.first_world + c.second_world);
        // The save must be written before the train is built, because the train takes its friends
        // from it.
        save_friends(c.first_world, c.second_world);
        Train_ALe_803_Amis* t = train_level();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->nombre_d_amis, c.first_world + c.second_world);
        // Stops the test on a wrong count, since the loop below indexes `wagons` up to the
        // expected number.
        ASSERT_EQ(t->wagons.size(), c.wagons);
        for (size_t i = 0; i < c.wagons; ++i) {
            EXPECT_DOUBLE_EQ(x_of(t->wagons[i]), 395.0 * double(i));
            EXPECT_EQ(t->seated(i), c.seated[i]) << "wagon " << i;
        }
        EXPECT_EQ(t->wagons.back().get()->get_name(), "Wagon_Pilote");
    }
    // A new train built from the save left by the last case: five wagons put the pilot at 4 * 395
    // = 1580.
    EXPECT_DOUBLE_EQ(x_of(train_level()->wagons.back()), 1580) << "25 friends: the pilot at 1580";
}

TEST_F(Endings, SeatedFriendsAreFrozenPropsAndAnUnknownSceneLeavesItsSeatFree) {
    save_friends(3, 0, "Mob/Inconnu");
    Train_ALe_803_Amis* t = train_level();
    // The count still includes the record that cannot be built, so `nombre_d_amis` may be larger
    // than the number of friends seated.
    EXPECT_EQ(t->nombre_d_amis, 3);
    EXPECT_EQ(t->seated(1), 2) << "the record of an unknown scene is passed over";
    // Index 0 is the tail, so the first friends sit in wagon 1.
    Node* wagon = t->wagons[1].get();
    std::vector<Node*> seated;
    // The wagon has other children as well; the "siege" entry marks those placed on a seat.
    for (Node* c : wagon->get_children())
        if (c->has_meta("siege")) seated.push_back(c);
    ASSERT_EQ(seated.size(), 2u);
    EXPECT_EQ(seated[0]->get_meta("id").as_string(), "ami-0");
    EXPECT_EQ(seated[1]->get_meta("id").as_string(), "ami-2");
    // ami-2 is the third record but takes the second seat: the record that was passed over uses
    // none up.
    EXPECT_DOUBLE_EQ(dynamic_cast<Node2D*>(seated[1])->get_position().x, -36) << "the second seat";
    for (Node* s : seated) {
        EXPECT_TRUE(s->get_groups().empty()) << "not saved with the world";
        EXPECT_FALSE(s->is_processing() || s->is_physics_processing());
    }
    // Looks at the whole tree, not only this wagon: code that walks the group "amis" must not find
    // the passengers.
    EXPECT_TRUE(group("amis").empty());
}

TEST_F(Endings, TargetSpeedEasingAndTheBackwardScrubWrap) {
    Train_ALe_803_Amis* t = train_level();
    // Three markers split the line along the train. Up to w1 the target is -4, from w1 to w2 it
    // rises evenly to 0, from w2 to w3 it rises to 4, and beyond that it stays at 4. Halfway
    // between w1 and w2 therefore gives -2.
    const double w1 = t->get_node_as<Node2D>("Wagon_Fin/pitch_min")->get_global_position().x;
    const double w2 = t->get_node_as<Node2D>("Wagon_Pilote/pitch_zero")->get_global_position().x;
    const double w3 = t->get_node_as<Node2D>("Wagon_Pilote/pitch_max")->get_global_position().x;
    struct Case {
        double x, speed;
    };
    for (Case c : {Case{w1 - 50, -4}, Case{w1, -4}, Case{(w1 + w2) / 2, -2}, Case{w2, 0}, Case{(w2 + w3) / 2, 2},
                   Case{w3 + 1, 4}}) {
        t->update_target_speed(c.x);
        EXPECT_NEAR(t->target_speed, c.speed, 1e-9) << c.x;
    }
    // The hero beyond the front: the speed eases toward 4 by 1/12 a frame.
    group("player")[0]->set("position", Value(Vector2{w3 + 100, 0}));
    // Switched on by hand before the frame in which the speed and the music are checked.
    t->active_le_son = true;
    step();
    // The speed was 0, so one frame gives 0 + (4 - 0) / 12, about 0.333. The result would differ
    // if the train had already been moving.
    EXPECT_NEAR(t->current_speed, 4.0 / 12.0, 1e-9);
    auto* music = dynamic_cast<AudioVoice*>(t->get_node_or_null("Musique"));
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->is_playing());
    // Backward from near the start: the scrub wraps to the end.
    t->current_speed = -1.0;
    // Speed and last direction are both negative, so the call below sees a train that was already
    // running backward.
    t->last_direction = -1.0;
    t->reverse_position = 0.01;
    t->handle_audio(1.0 / 60.0);
    const double len = music->get_stream()->get_length();
    // At speed -1 a frame of 1/60 s takes 2/60 s off the position: 0.01 - 0.0333 is about -0.0233,
    // which wraps to 0.0233 s before the end.
    EXPECT_NEAR(t->reverse_position, len + 0.01 - 2.0 / 60.0, 1e-6);
    // Standing still stops the music and keeps its place.
    t->current_speed = 0.005;
    // 0.005 is not zero, so this also shows that a very slow train counts as standing still.
    t->handle_audio(1.0 / 60.0);
    EXPECT_FALSE(music->is_playing());
}

TEST_F(Endings, DanceBeatsFollowTheMusicSpeed) {
    Train_ALe_803_Amis* t = train_level();
    auto* hero = dynamic_cast<DancingHero*>(group("player")[0]);
    auto* music = dynamic_cast<AudioVoice*>(t->get_node_or_null("Musique"));
    // The music speed is set directly, so the beat interval can be tested without driving the
    // train.
    music->set_pitch_scale(4.0);
    t->mettre_a_jour_timer_danse();
    EXPECT_EQ(hero->beats, 1) << "the first beat at once";
    EXPECT_NEAR(t->get_node_as<Timer>("Timer_Danse")->wait_time, 0.111, 1e-9);
    // 0.111 * 60 is 6.66, rounded up to 7, plus one spare frame: 8 frames. A third beat would need
    // more than 13, so the count must be exactly 2.
    step(int(std::ceil(0.111 * 60)) + 1);
    EXPECT_EQ(hero->beats, 2);
}

TEST_F(Endings, TheNameLabelJoinsTheLettersOrShowsTheMarksAlone) {
    Train_ALe_803_Amis* t = train_level();
    // With no letters found yet, the label shows only the marks, with their leading space.
    EXPECT_EQ(game::util::caption(t, "Wagon_Pilote/Nom"), " !!!");
    dialog().set_variable("P1", Value("M"));
    dialog().set_variable("P3", Value("R"));
    // P2 was never set, and the letters around it close up without a gap.
    EXPECT_EQ(game::train_name_banner(tree.get()), "MR !!!");
}

TEST_F(Endings, RetirementSavesTheMoneyAndLeavesForTheLogo125sLater) {
    global->current_piece = 42;
    Node* root = load_level("World/Fin/Fin_Retraite");
    auto* fin = dynamic_cast<game::Fin_Retraite*>(root);
    ASSERT_NE(fin, nullptr);
    // The handler is called directly, so the test need not wait for the animation to play through.
    fin->_on_animation_finished("fin");
    // The money must be in the save file at once, before the wait for the next scene begins.
    EXPECT_EQ(read_save().get("current_piece").as_int(), 42);
    // 74 frames are about 1.23 s, just short of 1.25 s, and the three frames further down bring it
    // to about 1.28 s. The two checks thus hold the delay between those bounds.
    step(74);
    EXPECT_EQ(tree->current_scene(), root);
    step(3);
    ASSERT_NE(tree->current_scene(), nullptr);
    EXPECT_EQ(tree->current_scene()->scene_file_path(), game::names::kLogoScreen);
}

TEST_F(Endings, PollutionEndingInEnglish) {
    OS::get().set_locale("en_US");
    Node* root = load_level("World/Fin/Fin_Pollution");
    auto* fin = dynamic_cast<game::Fin_Pollution*>(root);
    ASSERT_NE(fin, nullptr);
    EXPECT_EQ(fin->talker.timeline, "TRAD/ENG/Lapiwifi");
    EXPECT_EQ(game::util::caption(root, "Generique/Titre"), "THE END");
    // The visible text is compared with its English twin in the same scene, so the wording can
    // change without touching this test.
    EXPECT_EQ(game::util::caption(root, "Generique/Texte"), game::util::caption(root, "Generique/Texte_ENG"));
    // Here 4 gives plain talk, while 6 and 7 each give a different laugh. STREQ compares the
    // characters, not the pointers.
    EXPECT_STREQ(game::Fin_Pollution::laugh_for(4), "parle");
    EXPECT_STREQ(game::Fin_Pollution::laugh_for(7), "rigole");
    EXPECT_STREQ(game::Fin_Pollution::laugh_for(6), "rigole2");
}

TEST_F(Endings, LimboGivesALifeAndACoinAndCongratulationsShowAtZeroHealth) {
    // Both counters start at zero so that the single life and the single coin can be seen to come
    // from the limbo.
    global->vie = 0;
    global->current_coins = 0;
    load_level("World/Limbes");
    EXPECT_EQ(global->vie, 1);
    EXPECT_EQ(global->current_coins, 1);
    SceneLibrary::get().add_virtual("Test/Bravo", R"({"root": {"type": "Node2D", "name": "R", "children": [
      {"instance": "World/Congrulations", "name": "Bravo"}]}})");
    Node* r = load_level("Test/Bravo");
    auto* label = r->get_node_as<Node2D>("Bravo");
    step();
    // The limbo left one coin, so the label is still hidden. It follows `current_coins`; `vie` is
    // not touched again in this test.
    EXPECT_FALSE(label->is_visible());
    global->current_coins = 0;
    step();
    EXPECT_TRUE(label->is_visible());
    global->current_coins = 3;
    step();
    EXPECT_TRUE(label->is_visible()) << "it never hides again";
}

TEST_F(Endings, TheGameOverDialogLeadsToTheLimbo) {
    global->Dialogue();
    // The dialog hangs under `global` and not under a level, since this test has loaded none.
    DialogNode* d = dialog_under(global);
    ASSERT_NE(d, nullptr);
    ASSERT_GE(step_until(
                  [&] {
                      // The condition also does the work: each time it runs it accepts the page on
                      // show, until the runner reaches a choice.
                      if (d->runner().state() == DialogRunner::State::Text) d->accept();
                      return d->runner().state() == DialogRunner::State::Choice;
                  },
                  300),
              0);
    const auto& labels = d->runner().choices();
    // Protects the two uses of the last entry below: `back()` on an empty list is undefined, and
    // its size minus one would be -1.
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels.back(), "Passer par les limbes");
    if (DialogBox* b = d->box()) b->reveal_all();
    d->choose(int(labels.size()) - 1);
    // No level was loaded before, so the first current scene to appear is the one the choice led
    // to.
    ASSERT_GE(step_until([&] { return tree->current_scene() != nullptr; }, 30), 0);
    EXPECT_EQ(tree->current_scene()->scene_file_path(), "World/Limbes");
    // A tree left paused would open the limbo frozen.
    EXPECT_FALSE(tree->is_paused());
}

TEST_F(Endings, TheWandererRoamsInsideItsRegion) {
    Node* root = load_level("World/Test/Train");
    auto* walker = root->get_node_as<Node2D>("Promeneur");
    auto* region = root->get_node_as<NavigationRegion2D>("NavigationRegion2D");
    ASSERT_NE(walker, nullptr);
    ASSERT_NE(region, nullptr);
    const Vector2 start = walker->get_global_position();
    double furthest = 0;
    for (int i = 0; i < 600; ++i) {
        step();
        furthest = std::max(furthest, walker->get_global_position().distance_to(start));
        // The point that the region calls closest must lie in the region itself; only then does
        // the distance measured next mean anything.
        ASSERT_TRUE(region->contains(region->get_closest_point(walker->get_global_position())));
        // The walker need not be exactly inside: it may stray up to 12 units from the nearest
        // point of the region, checked on each of the 600 frames.
        EXPECT_LT(region->get_closest_point(walker->get_global_position()).distance_to(walker->get_global_position()),
                  12.0);
    }
    // Measures the greatest distance from the start, not the path walked, so trembling on the spot
    // would not pass.
    EXPECT_GT(furthest, 40.0) << "it walks from point to point";
}

}  // namespace
}  // namespace mir::test
