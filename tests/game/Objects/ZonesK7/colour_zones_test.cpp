// The colour-reactive objects: the seven entry points on every kind, the blinking of zones no wave
// has coloured, the solid zone and its touch area, the blob, the Lapiwifi zone and its pet, and
// the grid builder.
#include <gtest/gtest.h>

#include <set>

#include "engine/anim/animation_player.h"
#include "engine/core/log.h"
#include "engine/os/random.h"
#include "engine/physics/collision_object_2d.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/timer.h"
#include "game/Objects/BriqueCouleurMusique/Brique_Couleur_Musique.h"
#include "game/Objects/ZonesK7/Grille_Couleur_K7.h"
#include "game/Objects/ZonesK7/Zone_Couleur_Cassette.h"
#include "game/Objects/ZonesK7/Zone_K7_Grafen.h"
#include "game/Objects/ZonesK7/Zone_Lapiwifi_Cassette.h"
#include "game/common/colour_waves.h"
#include "game/support/game_fixture.h"

namespace mir::test {
namespace {

using namespace game;
using colours::Couleur;

// Objects stand near the origin, where the camera looks, so they count as on screen; tests that
// need an off-screen object place it thousands of units away.
class ColourTest : public GameTest {
protected:
    // A level with `nodes` (JSON, comma-separated) and a hero parked far off.
    Node* level(const std::string& nodes) {
        // Makes each level name unique, which matters here because some tests load dozens.
        static int n = 0;
        const std::string name = "Test/Couleurs" + std::to_string(++n);
        // The current camera decides what is on screen. The hero has mask 0: the zones notice him,
        // he collides with nothing himself.
        SceneLibrary::get().add_virtual(name, R"({"root": {"type": "Node2D", "name": "Niveau", "children": [
          {"type": "Camera2D", "name": "Camera2D", "properties": {"current": true, "position": [0, 0]}},
          {"type": "Test/Player", "name": "Player", "properties": {"position": [-5000, 0], "collision_layer": 2, "collision_mask": 0},
           "children": [{"type": "CollisionShape2D", "name": "C", "properties": {"shape": {"type": "rectangle", "extents": [6, 11]}}}]},
          )" + nodes + "]}}");
        Node* r = load_level(name);
        step(1);
        return r;
    }
    static std::string obj(const std::string& scene, const std::string& name, Vector2 at = {0, 0},
                           const std::string& props = "") {
        // Extra properties are raw JSON and get their comma only when present.
        return R"({"instance": ")" + scene + R"(", "name": ")" + name + R"(", "properties": {"position": [)" +
               std::to_string(at.x) + ", " + std::to_string(at.y) + "]" + (props.empty() ? "" : ", " + props) + "}}";
    }
    template <class T = Node>
    T* at(const std::string& path) {
        return dynamic_cast<T*>(tree->current_scene()->get_node_or_null(path));
    }
    static Color rect(Node* n) { return colours::rect_colour(n); }
    // The timer must exist: a wrong name is not handled here.
    static bool timer_runs(Node* n, const char* t) { return !n->get_node_as<Timer>(t)->is_stopped(); }
    static std::string anim(Node* n) {
        return n->get_node_as<AnimationPlayer>("AnimationPlayer")->get_current_animation();
    }
    static bool pet_shown(Node* l) { return l->get_node_as<CanvasItem>("ZOneCassetteLapiwifi")->is_visible(); }
    // Also used to take the hero away, by passing his parking place. The two frames let the zone
    // notice the change.
    void touch(Vector2 p) {
        at<Node2D>("Player")->set_global_position(p);
        step(2);
    }
};

const char* kKinds[] = {"Objects/BriqueCouleurMusique/Brique_Couleur_Musique",
                        "Objects/RadioCassette/Zone_Couleur_Cassette", "Objects/ZonesK7/Zone_Couleur_Cassette2",
                        "Objects/ZonesK7/Zone_K7_Grafen", "Objects/ZonesK7/Zone_Lapiwifi_Cassette"};

// Five kinds times seven colours, each on a fresh level, because an earlier colour can change how
// an object answers the next one.
TEST_F(ColourTest, EveryEntryPointOnEveryKind) {
    for (const char* kind : kKinds)
        for (int i = 0; i < colours::kCount; ++i) {
            const auto c = Couleur(i);
            const std::string what = std::string(kind) + " " + colours::entry(c);
            level(obj(kind, "O", {100, 100}));
            Node* o = at("O");
            ASSERT_TRUE(o) << what;
            // Called by name, the way a colour is delivered to objects of unrelated classes.
            o->call(colours::entry(c));
            step(1);
            // A cast to the common colour table: it must succeed for every kind, and gives the
            // expected colour without a list in the test.
            const auto* table = dynamic_cast<colours::Table*>(o);
            ASSERT_TRUE(table) << what;
            EXPECT_EQ(rect(o), table->of(c)) << what;
            // Red has an effect of its own on several kinds; for the Lapiwifi zone orange counts
            // like red.
            const bool red = c == colours::ROUGE, out = red || c == colours::ORANGE;
            // The checks below are not exclusive: an object goes through each one whose class it
            // has.
            if (auto* b = dynamic_cast<Brique_Couleur_Musique*>(o)) {
                // Only red leaves the brick's inner shape enabled.
                EXPECT_EQ(b->get_node_as<CollisionShape2D>("Area2D/CollisionShape2D")->is_disabled(), !red) << what;
            }
            if (auto* z = dynamic_cast<Zone_Couleur_Cassette*>(o)) {
                EXPECT_TRUE(z->coloree) << what;
                // A coloured zone stops its blinking timer, or the next tick would paint over the
                // colour.
                EXPECT_FALSE(timer_runs(z, "Timer")) << what;
            }
            if (auto* z = dynamic_cast<Zone_Couleur_Cassette2*>(o)) {
                // A mask of 0 lets everything through: only red makes this zone solid.
                EXPECT_EQ(z->get_collision_mask(), red ? colours::kSolidMask : 0u) << what;
            }
            if (auto* g = dynamic_cast<Zone_K7_Grafen*>(o)) {
                // Blue is the one colour that leaves the blob active.
                EXPECT_EQ(g->desactive, c != colours::BLEUE) << what;
            }
            if (auto* l = dynamic_cast<Zone_Lapiwifi_Cassette*>(o)) {
                EXPECT_EQ(l->sorti, out) << what;
                EXPECT_EQ(l->get_collision_mask(), out ? colours::kSolidMask : 0u) << what;
            }
        }
}

TEST_F(ColourTest, UncolouredZonesBlinkFaintlyAmongTheirOwnColoursAndApart) {
    level(obj("Objects/RadioCassette/Zone_Couleur_Cassette", "A", {100, 100}) + ", " +
          obj("Objects/RadioCassette/Zone_Couleur_Cassette", "B", {200, 100}));
    auto* a = at<Zone_Couleur_Cassette>("A");
    auto* b = at<Zone_Couleur_Cassette>("B");
    EXPECT_EQ(rect(a).a, 1.f) << "the first colour shows fully until the first tick";
    // Drops the transparency, so that the two zones are compared by colour alone.
    auto opaque = [](Color c) { return Color{c.r, c.g, c.b, 1}; };
    // Compared exactly, channel by channel: blinking may change the alpha but must leave the
    // colours untouched.
    const std::set<std::tuple<float, float, float>> allowed = {
        {a->orange_color.r, a->orange_color.g, a->orange_color.b},
        {a->jaune_color.r, a->jaune_color.g, a->jaune_color.b},
        {1, 1, 1}};
    int differ = 0;
    for (int tick = 0; tick < 40; ++tick) {
        // Ticks come from calling the handlers, so no frames are needed and both zones get the
        // same number.
        a->_on_Timer_timeout();
        b->_on_Timer_timeout();
        const Color ca = rect(a);
        EXPECT_FLOAT_EQ(ca.a, 0.2f);
        EXPECT_TRUE(allowed.count({ca.r, ca.g, ca.b})) << "a zone only blinks orange, yellow or white";
        if (!(opaque(ca) == opaque(rect(b)))) ++differ;
    }
    // Two independent draws agree now and then by chance, so only a clear share of the 40 ticks
    // has to differ.
    EXPECT_GT(differ, 10) << "two zones drawn in the same frame do not blink in step";
}

TEST_F(ColourTest, SeededRunsBlinkAlike) {
    auto run = [&] {
        // Seeded before the level loads, so that draws made while loading are repeated too.
        seed_shared_rng(1234);
        level(obj("Objects/RadioCassette/Zone_Couleur_Cassette", "A", {100, 100}));
        std::vector<float> seen;
        for (int tick = 0; tick < 12; ++tick) {
            at<Zone_Couleur_Cassette>("A")->_on_Timer_timeout();
            seen.push_back(rect(at("A")).g);
        }
        return seen;
    };
    // The whole sequences are compared, which also shows that nothing random is left over from the
    // first run.
    EXPECT_EQ(run(), run());
}

TEST_F(ColourTest, SolidZoneTurnsSolidWithRedOnlyWhenUntouched) {
    level(obj("Objects/ZonesK7/Zone_Couleur_Cassette2", "S", {100, 100}));
    auto* s = at<Zone_Couleur_Cassette2>("S");
    // The hero is inside when red arrives: the zone must not close around him, so it keeps both
    // its colour and its mask.
    touch({100, 100});
    ASSERT_TRUE(s->touche_player);
    s->call("desimplantation_rouge");
    EXPECT_NE(rect(s), s->rouge_color);
    EXPECT_EQ(s->get_collision_mask(), 0u);
    touch({-5000, 0});
    // The refusal is not remembered: once he is gone, the same call works.
    s->call("desimplantation_rouge");
    EXPECT_EQ(s->get_collision_mask(), colours::kSolidMask);
    touch({100, 70});  // standing on it afterwards leaves it solid
    EXPECT_EQ(s->get_collision_mask(), colours::kSolidMask);
}

TEST_F(ColourTest, BlobBlueRecoloursThenAnotherColourBurstsThenNothing) {
    level(obj("Objects/ZonesK7/Zone_K7_Grafen", "G", {100, 100}));
    auto* g = at<Zone_K7_Grafen>("G");
    g->call("desimplantation_bleue");
    // The first blue only recolours, so the blob remains active and goes on animating.
    EXPECT_FALSE(g->desactive);
    EXPECT_EQ(g->get_node_as<CanvasItem>("BlobGrafen")->modulate, (Color{0.98f, 0.49f, 0.f, 1.f}));
    step(60);
    // True when the name starts with "blob", whichever shape is playing at that moment.
    EXPECT_TRUE(anim(g).rfind("blob", 0) == 0) << "it keeps changing shape";
    g->call("desimplantation_verte");
    EXPECT_TRUE(g->desactive);
    EXPECT_EQ(anim(g), "eclate");
    // The shape is disabled in the course of the burst, so the test waits for it to play out.
    step(60);
    EXPECT_TRUE(g->get_node_as<CollisionShape2D>("CollisionShape2D")->is_disabled()) << "a burst blob no longer blocks";
    g->call("desimplantation_rouge");
    // Green stays on show: after the burst even red changes nothing.
    EXPECT_EQ(rect(g), g->verte_color);
}

// Orange starts the hide timer every time, red by a draw. Of 60 red zones about 20 are expected,
// and more than 10 but fewer than 30 are accepted.
TEST_F(ColourTest, LapiwifiHideTimerOrangeAlwaysRedOneInThree) {
    // A fixed seed makes the draws, and so the count, the same in every run.
    seed_shared_rng(99);
    int red_timers = 0;
    const int zones = 60;
    for (int i = 0; i < zones; ++i) {
        level(obj("Objects/ZonesK7/Zone_Lapiwifi_Cassette", "L", {100, 100}) + ", " +
              obj("Objects/ZonesK7/Zone_Lapiwifi_Cassette", "O", {200, 100}));
        at("L")->call("desimplantation_rouge");
        at("O")->call("desimplantation_orange");
        red_timers += timer_runs(at("L"), "Timer_cache");
        EXPECT_TRUE(timer_runs(at("O"), "Timer_cache"));
    }
    EXPECT_GT(red_timers, zones / 6);
    EXPECT_LT(red_timers, zones / 2);
}

TEST_F(ColourTest, LapiwifiPetComesOutHidesAndWaitsForTheScreen) {
    level(obj("Objects/ZonesK7/Zone_Lapiwifi_Cassette", "L", {100, 100}) + ", " +
          obj("Objects/ZonesK7/Zone_Lapiwifi_Cassette", "Loin", {5000, 5000}));
    auto* l = at<Zone_Lapiwifi_Cassette>("L");
    EXPECT_TRUE(l->visible_a_lecran);
    // Fire brings the pet out as red and orange do.
    l->call("feu");
    EXPECT_TRUE(l->sorti);
    EXPECT_TRUE(pet_shown(l));
    l->call("desimplantation_jaune");  // back in at once, no closing
    EXPECT_FALSE(l->sorti);
    EXPECT_FALSE(pet_shown(l));
    // Yellow hides the pet without the closing animation, unlike the umbrella below.
    EXPECT_NE(anim(l), "ferme");
    EXPECT_EQ(l->get_collision_mask(), 0u);

    // The umbrella off screen does nothing; on screen it closes through "ferme".
    auto* far = at<Zone_Lapiwifi_Cassette>("Loin");
    // Being off screen does not stop colours from working; it only stops the umbrella.
    far->call("desimplantation_rouge");
    far->coup_parapluie();
    EXPECT_TRUE(far->sorti);
    EXPECT_EQ(rect(far), far->rouge_color);
    l->call("desimplantation_rouge");
    // Leaves the pet time to come out before the blow.
    step(30);
    l->coup_parapluie();
    EXPECT_EQ(anim(l), "ferme");
    step(30);
    EXPECT_FALSE(l->sorti);
    EXPECT_FALSE(l->coloree) << "the end of ferme lets it blink again";
    // The faint alpha of the blinking state: the zone is back among the uncoloured ones.
    EXPECT_FLOAT_EQ(rect(l).a, 0.2f);
}

TEST_F(ColourTest, LapiwifiTouchFlagClearsWhenTheHeroLeavesEvenWithThePetIn) {
    level(obj("Objects/ZonesK7/Zone_Lapiwifi_Cassette", "L", {100, 100}));
    auto* l = at<Zone_Lapiwifi_Cassette>("L");
    // The pet is still in. If leaving did not clear the flag, the zone would refuse red from then
    // on.
    touch({100, 100});
    EXPECT_TRUE(l->touche_player);
    touch({-5000, 0});
    EXPECT_FALSE(l->touche_player);
    l->call("desimplantation_rouge");
    EXPECT_TRUE(l->sorti) << "a brush with the pet in does not leave the zone deaf to red";
    // Opened only now, so the message has to come from the second touch, the one with the pet out.
    LogCapture log;
    touch({100, 100});
    EXPECT_EQ(anim(l), "impact");
    EXPECT_TRUE(log.contains("zone k7 lapiwifi touche player"));
    l->call("desimplantation_orange");
    EXPECT_EQ(rect(l), l->rouge_color) << "ignored while touched";
}

TEST_F(ColourTest, GridFillsColumnByColumnInFourFramesAndPausesOffScreen) {
    level(obj("Objects/ZonesK7/Grille_Couleur_K7", "Grille", {0, 0}));
    auto* g = at<Grille_Couleur_K7>("Grille");
    // The level already stepped twice: at ten steps a frame, 25 squares and 6 column ends need four.
    int frames = 2;
    while (!g->grid_generated && frames < 10) {
        step(1);
        ++frames;
    }
    EXPECT_EQ(frames, 4);
    // Two children belong to the grid's own scene; the 5 x 5 squares come after them.
    ASSERT_EQ(g->get_child_count(), 2u + 25u);
    auto* last = dynamic_cast<Node2D*>(g->get_child(g->get_child_count() - 1));
    // The fifth column and row: 4 x 64 = 256 on both axes.
    EXPECT_EQ(last->get_position(), (Vector2{256, 256}));
    // Index 3 is the second square, since indexes 0 and 1 are the grid's own children.
    auto* second = dynamic_cast<Node2D*>(g->get_child(3));
    EXPECT_EQ(second->get_position(), (Vector2{0, 64})) << "column by column, top to bottom";

    level(obj("Objects/ZonesK7/Grille_Couleur_K7", "Grille", {0, 0}));
    g = at<Grille_Couleur_K7>("Grille");
    // Moved away after two frames, about 20 of the 31 steps, so the pause falls in the middle of
    // the work.
    g->set_global_position({8000, 8000});
    step(1);
    EXPECT_TRUE(g->grid_generation_paused);
    const size_t made = g->get_child_count();
    step(10);
    EXPECT_EQ(g->get_child_count(), made);
    g->set_global_position({0, 0});
    // At most 11 steps are left, two frames' worth, if the grid resumes where it stopped.
    step(5);
    EXPECT_TRUE(g->grid_generated);
}

TEST_F(ColourTest, GridWithABadSceneOrSizeSaysSoOnceAndBuildsNothing) {
    // An unknown scene, an empty width and a negative size: each must be refused before the first
    // square.
    const std::string cases[] = {R"("square_scene": "Objects/Nulle/Part")", R"("grid_width": 0)",
                                 R"("square_size": -4)"};
    for (const std::string& props : cases) {
        // Capturing starts before the level loads, so a message written while loading is counted.
        LogCapture log;
        level(obj("Objects/ZonesK7/Grille_Couleur_K7", "Grille", {0, 0}, props));
        // Twenty frames give a grid that retried or complained in every frame the time to show it.
        step(20);
        EXPECT_EQ(at("Grille")->get_child_count(), 2u) << props;
        EXPECT_EQ(log.count("grille couleur"), 1u) << props;
    }
}

}  // namespace
}  // namespace mir::test
