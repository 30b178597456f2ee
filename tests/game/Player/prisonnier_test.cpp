// The prisoner of the prison level: walking, falling, touching and talking, the guard's key, the
// doors and the electrocution, in a small level built per test.
#include <gtest/gtest.h>

#include "engine/anim/animation_player.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/physics/area_2d.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_file.h"
#include "game/Player/Mirdolan_Prisonnier.h"
#include "hero_fixture.h"

namespace mir::test {
namespace {

// The prison guard as the prisoner sees it: a parent of a "clef" area that loses its key.
class GardeDeTest : public Node2D {
    MIR_CLASS(GardeDeTest, Node2D)
public:
    int pertes = 0;
    void Perd_ses_clefs() { ++pertes; }
};

// A prison door seen as an area and as a body: counts its openings.
class PorteZoneDeTest : public Area2D {
    MIR_CLASS(PorteZoneDeTest, Area2D)
public:
    int ouvertures = 0;
    void ouvre_porte() { ++ouvertures; }
};

class PorteCorpsDeTest : public StaticBody2D {
    MIR_CLASS(PorteCorpsDeTest, StaticBody2D)
public:
    int ouvertures = 0;
    void ouvre_porte() { ++ouvertures; }
};

}  // namespace

MIR_REGISTER_SCRIPT(GardeDeTest, "Test/GardePrison") { c.method("Perd_ses_clefs", &GardeDeTest::Perd_ses_clefs); }
MIR_REGISTER_SCRIPT(PorteZoneDeTest, "Test/PorteZone") { c.method("ouvre_porte", &PorteZoneDeTest::ouvre_porte); }
MIR_REGISTER_SCRIPT(PorteCorpsDeTest, "Test/PorteCorps") { c.method("ouvre_porte", &PorteCorpsDeTest::ouvre_porte); }

namespace {

using game::Mirdolan_Prisonnier;

// A rectangle shape of half-size (w, h), as a child object.
std::string rect(double w, double h) {
    return R"({"type": "CollisionShape2D", "name": "C", "properties": {"shape": {"type": "rectangle", "extents": [)" +
           std::to_string(w) + ", " + std::to_string(h) + "]}}}";
}

// A node of `type` at x, standing on the floor, in `groups`, with a 4 x 20 shape.
std::string thing(const std::string& type, const std::string& name, double x, const std::string& groups,
                  const std::string& children = "") {
    return R"({"type": ")" + type + R"(", "name": ")" + name + R"(", "groups": [)" + groups +
           R"(], "properties": {"position": [)" + std::to_string(x) + R"(, -20]}, "children": [)" +
           (children.empty() ? rect(4, 20) : children) + "]}";
}

class Prisonnier : public HeroTest {
protected:
    // Loads the floor (top at y = 0), `extra` and the prisoner at `at`.
    Mirdolan_Prisonnier* prison(const std::string& extra = "", Vector2 at = {0, -12}, const std::string& props = "") {
        static int n = 0;
        std::string name = "Test/PrisonLevel" + std::to_string(++n);
        std::string text =
            R"({"root": {"type": "Node2D", "name": "Niveau", "children": [)" + box("Sol", -2000, 0, 2000, 40);
        if (!extra.empty()) text += ",\n" + extra;
        text += ",\n" + inst("Player/Mirdolan_Prisonnier", "Prisonnier", at, props) + "]}}";
        SceneLibrary::get().add_virtual(name, text);
        root = load_level(name);
        EXPECT_NE(root, nullptr);
        M = root ? root->get_node_as<Mirdolan_Prisonnier>("Prisonnier") : nullptr;
        EXPECT_NE(M, nullptr);
        step(10);
        return M;
    }

    Sprite* sprite(const char* n) { return M->get_node_as<Sprite>(n); }
    AnimationPlayer* anim() { return M->get_node_as<AnimationPlayer>("AnimationPlayer"); }
    bool sounding(const char* n) { return M->get_node_as<AudioStreamPlayer2D>(n)->is_playing(); }
    void silence(const char* n) { M->get_node_as<AudioStreamPlayer2D>(n)->stop(); }
    // Holds `a` until `done` holds (at most `max` frames), then releases it.
    template <class F>
    int hold_until(const std::string& a, F done, int max = 120) {
        press(a);
        int t = step_until(done, max);
        release(a);
        step();
        return t;
    }

    Node* root = nullptr;
    Mirdolan_Prisonnier* M = nullptr;
};

TEST_F(Prisonnier, SetsUpInThePlayerGroupsWithTheKeyShownOnlyWhenCarried) {
    prison();
    EXPECT_TRUE(M->is_in_group("player"));
    EXPECT_TRUE(M->is_in_group("player_prison")) << "the prison cupboard frees this group";
    EXPECT_FALSE(M->Porte_Clef);
    EXPECT_FALSE(sprite("Clef")->is_visible());
    EXPECT_TRUE(M->is_on_floor());
    EXPECT_EQ(anim()->get_current_animation(), "idle");

    prison("", {0, -12}, R"("Porte_Clef": true)");
    EXPECT_TRUE(sprite("Clef")->is_visible());
}

TEST_F(Prisonnier, WalksAtItsSpeedAndMirrorsBothSprites) {
    struct Case {
        std::vector<std::string> held;
        double vx;
        bool mirrored;
        const char* animation;
    };
    for (const Case& c : {Case{{}, 0, false, "idle"}, Case{{"right"}, 55, false, "marche"},
                          Case{{"left"}, -55, true, "marche"}, Case{{"left", "right"}, 55, false, "marche"}}) {
        std::string trace;
        for (const auto& a : c.held) trace += a + " ";
        SCOPED_TRACE(trace);
        prison();
        // Start mirrored the other way, so each case shows the flip it sets.
        sprite("Mirdolan")->flip_h = sprite("Clef")->flip_h = !c.mirrored;
        double x0 = M->get_position().x;
        for (const auto& a : c.held) press(a);
        step(30);
        // The floor contact takes a hair off the slide.
        EXPECT_NEAR(M->velocity.x, c.vx, 0.01);
        EXPECT_NEAR(M->get_position().x - x0, c.vx * 0.5, 0.01);
        EXPECT_NEAR(M->get_position().y, -11, 0.5);
        EXPECT_EQ(anim()->get_current_animation(), c.animation);
        if (!c.held.empty()) {
            EXPECT_EQ(sprite("Mirdolan")->flip_h, c.mirrored);
            EXPECT_EQ(sprite("Clef")->flip_h, c.mirrored);
        }
        for (const auto& a : c.held) release(a);
    }
}

TEST_F(Prisonnier, FallsWithTwiceTheGravityInTheAir) {
    prison("", {0, -200});
    ASSERT_FALSE(M->is_on_floor());
    double v0 = M->velocity.y;
    double y0 = M->get_position().y;
    step(30);
    ASSERT_FALSE(M->is_on_floor());
    EXPECT_NEAR(M->velocity.y - v0, 400 * 0.5, 1e-6);
    // Each frame moves with the speed after the first gravity step: 400/60 per frame minus 200/60.
    double fall = 0;
    for (int i = 1; i <= 30; ++i) fall += (v0 + 400.0 * (i - 1) / 60 + 200.0 / 60) / 60;
    EXPECT_NEAR(M->get_position().y - y0, fall, 1e-6);
    // Landed, it stands still on the floor.
    step_until([&] { return M->is_on_floor(); });
    step(3);
    EXPECT_NEAR(M->get_position().y, -11, 0.5);
    EXPECT_NEAR(M->velocity.y, 0, 1e-9);
}

TEST_F(Prisonnier, ActionTouchesOrTalksWithTheSelectedItem) {
    struct Case {
        const char* item;
        bool key;
        const char* animation;
        const char* line;
        bool key_sound;
    };
    for (const Case& c :
         {Case{"Main", false, "touche", "prisonnier touche", false},
          Case{"Main", true, "touche", "prisonnier touche", true},
          Case{"Bouche", true, "parle", "prisonnier parle", false}, Case{"main", true, "idle", nullptr, false}}) {
        SCOPED_TRACE(std::string(c.item) + (c.key ? " key" : ""));
        prison();
        M->Porte_Clef = c.key;
        global->selected_item = c.item;
        LogCapture log;
        tap("action");
        step();
        EXPECT_EQ(anim()->get_current_animation(), c.animation);
        EXPECT_EQ(sounding("SonClef"), c.key_sound);
        if (!c.line) {
            EXPECT_FALSE(M->action);
            EXPECT_FALSE(log.contains("prisonnier"));
            continue;
        }
        EXPECT_TRUE(M->action);
        EXPECT_EQ(log.count(c.line), 1u);
        // The animation runs to its end, then he stands free again.
        double length = anim()->get_current_animation_length();
        int t = step_until([&] { return !M->action; }, 120);
        EXPECT_NEAR((t + 2) / 60.0, length, 2.0 / 60);
        step();
        EXPECT_EQ(anim()->get_current_animation(), "idle");
    }
}

TEST_F(Prisonnier, FrozenWhileAnAnimationRunsGravityIncluded) {
    prison("", {0, -200});
    M->electrocute();
    Vector2 p0 = M->get_position();
    Vector2 v0 = M->velocity;
    press("right");
    step(30);  // "electrocute" lasts 0.8 s
    EXPECT_TRUE(M->action);
    EXPECT_EQ(M->get_position(), p0);
    EXPECT_EQ(M->velocity, v0);
    step_until([&] { return !M->action; });
    step(5);
    EXPECT_GT(M->get_position().x, p0.x);
    EXPECT_GT(M->get_position().y, p0.y);
    release("right");
}

TEST_F(Prisonnier, ElectrocutionCostsOneCoinWhenItEnds) {
    prison();
    global->current_coins = 3;
    global->selected_item = "Main";
    // It replaces a touch already running: the touch never ends, the shock does.
    tap("action");
    step(5);
    ASSERT_EQ(anim()->get_current_animation(), "touche");
    M->electrocute();
    step(30);  // past the end of "touche"
    EXPECT_TRUE(M->action);
    EXPECT_EQ(anim()->get_current_animation(), "electrocute");
    EXPECT_EQ(global->current_coins, 3);
    step_until([&] { return !M->action; });
    EXPECT_EQ(global->current_coins, 2);
    step(60);
    EXPECT_EQ(global->current_coins, 2);
}

TEST_F(Prisonnier, TakesTheGuardsKeyEveryTimeHeTouchesItsKeyArea) {
    struct Case {
        const char* guard;
        int pertes;
        bool sound;
    };
    for (Case c : {Case{"Test/GardePrison", 1, true}, Case{"Node2D", 0, false}}) {
        SCOPED_TRACE(c.guard);
        std::string area =
            R"({"type": "Area2D", "name": "Area_Clef", "groups": ["clef"], "children": [)" + rect(4, 8) + "]}";
        prison(thing(c.guard, "Gardien", 40, "", area));
        auto* guard = root->get_node_or_null("Gardien");
        hold_until("right", [&] { return M->Porte_Clef; });
        EXPECT_TRUE(M->Porte_Clef);
        EXPECT_TRUE(sprite("Clef")->is_visible());
        EXPECT_EQ(sounding("SonPrendClef"), c.sound);
        if (auto* g = dynamic_cast<GardeDeTest*>(guard)) {
            EXPECT_EQ(g->pertes, 1);
            // Back out and in again: the key is taken again, with its sound.
            silence("SonPrendClef");
            press("left");
            step(40);
            release("left");
            EXPECT_TRUE(M->Porte_Clef);
            hold_until("right", [&] { return g->pertes == 2; });
            EXPECT_EQ(g->pertes, 2);
            EXPECT_TRUE(sounding("SonPrendClef"));
        }
    }
}

TEST_F(Prisonnier, OpensADoorAreaOnlyWithTheKey) {
    for (bool key : {false, true}) {
        SCOPED_TRACE(key);
        prison(thing("Test/PorteZone", "Porte", 40, R"("porte")"));
        M->Porte_Clef = key;
        auto* door = root->get_node_as<PorteZoneDeTest>("Porte");
        press("right");
        step(60);  // well past the door
        release("right");
        EXPECT_EQ(door->ouvertures, key ? 1 : 0);
        EXPECT_EQ(M->Porte_Clef, key);
    }
}

TEST_F(Prisonnier, LeavesThroughADoorBodyUnlessAFugitive) {
    for (bool fugitive : {false, true}) {
        SCOPED_TRACE(fugitive);
        prison(thing("Test/PorteCorps", "Porte", 40, R"("porte")"));
        if (fugitive) M->add_to_group("fugitif");
        auto* door = root->get_node_as<PorteCorpsDeTest>("Porte");
        press("right");
        step(40);  // he reaches the door after about half a second
        release("right");
        step();
        EXPECT_EQ(door->ouvertures, fugitive ? 0 : 1);
        EXPECT_EQ(root->get_node_or_null("Prisonnier") != nullptr, fugitive);
    }
}

}  // namespace
}  // namespace mir::test
