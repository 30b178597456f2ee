// The hero's tools on a tiny level with stand-ins and injected input: the look that follows the
// selection, the hand's order of calls, watering and what it costs, planting, the umbrella
// shield, dances and boarding.
#include <gtest/gtest.h>

#include "engine/audio/audio_stream_player.h"
#include "engine/os/random.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/timer.h"
#include "game/Objects/Baril/Baril.h"
#include "game/World/Test/Recepteur.h"
#include "game/support/tool_stand_ins.h"
#include "hero_fixture.h"

using namespace mir;
using namespace mir::test;
using game::Player;
using game::Recepteur;

namespace {

// Levels here are put together from JSON text: thing() and receiver() each return one node, and
// the tests join several with commas before handing them to level().
class Tools : public HeroTest {
protected:
    // Paths start at the current scene. A node that has been freed gives null, which the shield
    // test relies on.
    template <class T>
    T* get(const std::string& path) {
        return tree->current_scene()->get_node_as<T>(path);
    }
    // A node of `type` (a scene-less class) at `at`, with a small body shape and `groups`.
    static std::string thing(const std::string& type, const std::string& name, Vector2 at,
                             const std::string& groups = "", const std::string& children = "") {
        // `groups` and `children` are pasted in as JSON, so group names must come with their own
        // quotes, as in R"("baril")". The collision shape is the first child and any others follow
        // it after a comma.
        return R"({"type": ")" + type + R"(", "name": ")" + name + R"(", "properties": {"position": [)" +
               std::to_string(at.x) + ", " + std::to_string(at.y) + R"(], "collision_layer": 4}, "groups": [)" +
               groups + R"(], "children": [{"type": "CollisionShape2D", "name": "S", "properties": {"shape":
               {"type": "circle", "radius": 4}}})" +
               (children.empty() ? "" : ", " + children) + "]}";
    }
    static std::string receiver(const std::string& name, Vector2 at, const std::string& groups = "",
                                const std::string& children = "") {
        // Empty groups or children leave their keys out of the JSON altogether. A Recepteur counts
        // the calls made on it by method name, and the tests read them back with count().
        std::string g = groups.empty() ? "" : R"(, "groups": [)" + groups + "]";
        std::string c = children.empty() ? "" : R"(, "children": [)" + children + "]";
        return R"({"instance": "World/Test/Recepteur", "name": ")" + name + R"(", "properties": {"position": [)" +
               std::to_string(at.x) + ", " + std::to_string(at.y) + "]}" + g + c + "}";
    }
    // Selecting and owning are separate: a null `owned` selects the item without putting it in the
    // bag. The two names also differ in case, such as "Arrosoir" for the selection and "arrosoir"
    // for the bag.
    void hold(const char* item, const char* owned = nullptr, int n = 1) {
        global->selected_item = item;
        if (owned)
            for (int i = 0; i < n; ++i) global->add_item(owned);
    }
    // The bag lives in the global state and outlasts a level, so tests that loop over cases clear
    // it themselves. Seeds are counted in a second list, which has to go too.
    void empty_bag() {
        global->inventory.clear();
        global->inventaire_graine.clear();
    }
};

TEST_F(Tools, LookFollowsTheSelection) {
    struct Case {
        const char* name;
        const char* item;
        const char* owned;
        // `before` is forced on the hero and `after` is expected one frame later. Where the two
        // are equal, the selection must not change the look.
        int64_t before;
        bool dead;
        int64_t after;
    };
    const Case cases[] = {
        {"can", "Arrosoir", "arrosoir", Player::Normal, false, Player::Arroseur},
        {"no can: unchanged", "Arrosoir", nullptr, Player::Parapluie, false, Player::Parapluie},
        {"seeds", "Graine", nullptr, Player::Arroseur, false, Player::Normal},
        {"the seed list keeps the look", "graine", nullptr, Player::Arroseur, false, Player::Arroseur},
        {"cassette", "Cassette", "cassette", Player::Normal, false, Player::RadioCassette},
        {"no cassette", "Cassette", nullptr, Player::RadioCassette, false, Player::Normal},
        {"umbrella", "Parapluie", "parapluie", Player::Normal, false, Player::Parapluie},
        {"umbrella while down: unchanged", "Parapluie", "parapluie", Player::Malade, true, Player::Malade},
        {"suit", "Combinaison", "combinaison", Player::Normal, false, Player::Combinaison},
        {"no suit: unchanged", "Combinaison", nullptr, Player::Arroseur, false, Player::Arroseur},
        {"the mask stays", "Cassette", "cassette", Player::Masque, false, Player::Masque},
        {"a damage look lasts one frame", "Cassette", "cassette", Player::Peur, false, Player::RadioCassette},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hold(c.item, c.owned);
        // The level comes first, so that the forced look and `mort` land on this case's hero.
        // Setting them earlier would touch the hero of the case before.
        level();
        P->apparence = c.before;
        P->mort = c.dead;
        step(1);
        EXPECT_EQ(P->apparence, c.after);
        // Without this, the can of the first case would still be owned in the second, which tests
        // having none.
        empty_bag();
    }
}

TEST_F(Tools, HandTurnsBackOncePerDownThenOpensAndPushes) {
    hold("Main");
    // The door is a child of the frame because the hand calls "ouvre_porte" on the door's parent
    // when "down" turns it back. The frame itself hangs far above, out of the hero's reach.
    const std::string door = receiver("Porte", {32, -12}, R"("porte")");
    level(receiver("Cadre", {32, -400}, "", door) + ",\n" + thing("Test/Baril", "Baril", {32, -12}, R"("baril")"));
    // The door's own position is relative to its parent, which would put it at (64, -412). Setting
    // the global position brings it next to the hero and leaves the frame where it was.
    get<Node2D>("Cadre/Porte")->set_global_position({32, -12});
    // The contact has to be noticed by the physics steps before `ouvrable` can be true.
    step(2);
    auto* d = get<Recepteur>("Cadre/Porte");
    auto* frame = get<Recepteur>("Cadre");
    ASSERT_TRUE(P->ouvrable);
    press("down");
    step(1);
    // With "down" held, the door gets "inverse" and its parent gets the opening call. The next
    // press, with the mark used up, opens the door itself.
    tap("action");
    EXPECT_EQ(d->count("inverse"), 1);
    EXPECT_EQ(d->count("ouvre_porte"), 0);
    EXPECT_FALSE(P->tourne_inverse) << "forgotten after one use";
    EXPECT_EQ(frame->count("ouvre_porte"), 1) << "the parent opens";
    step(30);
    tap("action");  // "down" still held, but already used
    EXPECT_EQ(d->count("inverse"), 1);
    EXPECT_EQ(d->count("ouvre_porte"), 1);
    release("down");
    // The barrel has no opening parent: it is pushed away from the hero.
    auto* b = get<StandInBarrel>("Baril");
    // The barrel was in reach for both presses, and each gave it one push of kPushForce. The
    // pushes add up, and x is positive because the barrel stands to the hero's right.
    EXPECT_NEAR(b->velocity.length(), 2 * Player::kPushForce, 1e-6);
    EXPECT_GT(b->velocity.x, 0);
}

// The factory's own barrels, not stand-ins: the hand must reach their bodies, switching the
// bouncing one on and pushing the rolling one away.
TEST_F(Tools, HandReachesTheFactoryBarrels) {
    for (const char* scene : {"Objects/Baril/Baril_V2", "Objects/Baril/Baril"}) {
        SCOPED_TRACE(scene);
        hold("Main");
        level(inst(scene, "Baril", {32, -8}));
        // Gives the barrel time to come to rest and be noticed by the hand before the press.
        step(30);
        Node* barrel = tree->current_scene()->get_node_or_null("Baril");
        ASSERT_NE(barrel, nullptr);
        tap("action");
        step(1);
        // The scene decides which class the barrel has, and the class decides what a press must
        // do: a bouncing barrel is switched on, while the other gains speed to the right.
        if (auto* bouncing = dynamic_cast<game::BouncingBarrel*>(barrel)) EXPECT_TRUE(bouncing->bounce_active);
        else EXPECT_GT(dynamic_cast<game::Baril*>(barrel)->velocity.x, 0);
    }
}

// The first press finds nobody in reach and must leave no trace. Once the friend is moved beside
// the hero, two steps are enough for `discute` to be set, and a single press then gives a single
// "Dialogue".
TEST_F(Tools, MouthTalksOnceSomethingWasInReach) {
    hold("Bouche");
    level(receiver("Ami", {32, -400}));
    tap("action");
    auto* friend_ = get<Recepteur>("Ami");
    EXPECT_FALSE(P->discute);
    get<Node2D>("Ami")->set_global_position(P->get_global_position() + Vector2{32, -6});
    step(2);
    ASSERT_TRUE(P->discute);
    step(30);
    tap("action");
    EXPECT_EQ(friend_->count("Dialogue"), 1);
}

TEST_F(Tools, WateringCostsOneCanAndReachesWhatItMeets) {
    // Two cans allow two full waterings, so that a third press can be tried with none left.
    hold("Arrosoir", "arrosoir", 2);
    level(receiver("Plante", {24, -6}, R"("plantes")"));
    P->feu();
    step(2);
    tap("action");
    // The action runs over many frames, so the test waits for it to end, up to 200 frames, before
    // counting cans and calls.
    step_until([&] { return !P->action; }, 200);
    auto* p = get<Recepteur>("Plante");
    // The can is paid for once per watering, although the plant is called on every frame of it.
    EXPECT_EQ(global->get_item_count("arrosoir"), 1);
    EXPECT_GT(p->count("arrose"), 30) << "every frame of the watering";
    // The water sends "arrose", "electricite" and "bug" together to whatever it meets, so the
    // three counts must stay equal.
    EXPECT_EQ(p->count("arrose"), p->count("electricite"));
    EXPECT_EQ(p->count("bug"), p->count("arrose"));
    EXPECT_FALSE(P->running(Player::T_TimerFeu) && P->get_node_as<Node2D>("TeteFeu")->is_visible())
        << "the head fire is out";

    step(10);
    tap("action");
    step_until([&] { return !P->action; }, 200);
    EXPECT_EQ(global->get_item_count("arrosoir"), 0);
    // Taken after the second watering has ended, so that any further call could only come from the
    // press without a can.
    const int64_t before = p->count("arrose");
    step(10);
    EXPECT_EQ(P->apparence, Player::Arroseur) << "the look stays";
    tap("action");
    step(2);
    EXPECT_FALSE(P->action) << "a press with no can ends at once";
    EXPECT_EQ(p->count("arrose"), before);
}

TEST_F(Tools, Planting) {
    // Bare nodes take the place of the plant scenes. Each is named after its scene, because the
    // test looks the plant up in the level by that name.
    for (const char* s : {"Dahlia", "Tomate", "Carotte", "Mure_Ronce"})
        SceneLibrary::get().add_virtual(std::string("Objects/Plantes/") + s,
                                        std::string(R"({"root": {"type": "Node2D", "name": ")") + s + R"("}})");
    struct Case {
        const char* name;
        // The selection is either a number or a name: 0 is "fleur", planted as Dahlia, 1 is
        // "tomate", 2 is "carotte", and "ronce" grows a Mure_Ronce. A number such as 7 matches no
        // seed.
        Value seed;
        std::vector<const char*> bag;
        bool gardening;
        const char* planted;   // null: nothing
        // What is asked of the pad depends on what is left. With {"fleur", "tomate"} the last
        // flower goes but a tomato remains, so the next seed is wanted. With {"fleur"} alone
        // nothing remains and the seed list closes.
        const char* pad_call;  // asked of the pads, or null
    };
    const Case cases[] = {
        {"a dahlia", int64_t(0), {"fleur", "fleur"}, true, "Dahlia", nullptr},
        {"the last of its kind, not of all",
         int64_t(0),
         {"fleur", "tomate"},
         true,
         "Dahlia",
         "get_next_available_graine"},
        {"the last seed of all closes the seed lists",
         int64_t(0),
         {"fleur"},
         true,
         "Dahlia",
         "_on_TimerChoixGraine_timeout"},
        {"the last carrot of all", int64_t(2), {"carotte"}, true, "Carotte", "get_next_available_item"},
        {"a seed by name", Value("ronce"), {"ronce", "ronce"}, true, "Mure_Ronce", nullptr},
        {"none of that kind", int64_t(1), {"fleur"}, true, nullptr, nullptr},
        {"another value plants nothing", int64_t(7), {"tomate"}, true, nullptr, nullptr},
        {"no seed list open: nothing planted", int64_t(0), {"fleur"}, false, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        empty_bag();
        for (const char* k : c.bag) {
            // Each seed is entered twice, once in the general bag as "graine" and once by kind.
            // The first count tells whether any seed is left, the second whether one of this kind
            // is.
            global->add_item("graine");
            global->add_item_graine(k);
        }
        global->selected_graine = c.seed;
        hold("graine");
        level(R"({"type": "Test/Manette", "name": "Pad"})");
        global->set_jardinage_mode(c.gardening);
        // Counted before the press, since a successful planting must lower it by exactly one and a
        // refused one must leave it alone.
        const int64_t seeds = global->get_item_graine_count(Player::seed_name(c.seed).c_str());
        const Vector2 at = P->get_global_position() + Vector2{20, -60};
        tap("action");
        Node* plant = c.planted ? tree->current_scene()->get_node_or_null(c.planted) : nullptr;
        if (c.planted) {
            ASSERT_NE(plant, nullptr);
            EXPECT_EQ(dynamic_cast<Node2D*>(plant)->get_global_position(), at);
            EXPECT_EQ(global->get_item_graine_count(Player::seed_name(c.seed)), seeds - 1);
        } else {
            EXPECT_EQ(global->get_item_graine_count(Player::seed_name(c.seed)), seeds) << "no seed taken";
        }
        if (c.pad_call) {
            EXPECT_EQ(get<StandInPad>("Pad")->calls[c.pad_call], 1);
        }
        // Planting neither opens nor closes the gardening mode, even when the last seed is used.
        EXPECT_EQ(global->is_jardinage_mode_active(), c.gardening);
    }
    // A plant scene that does not load: nothing planted, no seed taken.
    SceneLibrary::get().add_virtual("Objects/Plantes/Tomate", "{ broken");
    empty_bag();
    global->add_item("graine");
    global->add_item_graine("tomate");
    // Number 1 selects the tomato, whose scene has just been broken. The count must stay at 1, so
    // a seed may be taken only once its plant has loaded.
    global->selected_graine = int64_t(1);
    level();
    global->set_jardinage_mode(true);
    tap("action");
    EXPECT_EQ(global->get_item_graine_count("tomate"), 1);
}

TEST_F(Tools, ShieldReflectsToTheNearestPhoneOrFreesTheProjectile) {
    struct Case {
        const char* name;
        const char* projectile_group;
        // Places are in level coordinates with the hero near x = 0, so Pres at -100 beats Loin at
        // 400. With targets at 200 and -200 the distances are equal and the first one in the level
        // is kept.
        std::vector<std::pair<const char*, Vector2>> targets;  // name (group "phone" / "grovid"), place
        const char* expected;                                  // null: freed
    };
    const Case cases[] = {
        {"nearest phone", R"("smiley")", {{"Loin", {400, -50}}, {"Pres", {-100, -50}}}, "Pres"},
        {"a tie: the first found", R"("smiley")", {{"Premier", {200, -50}}, {"Second", {-200, -50}}}, "Premier"},
        {"no phone: freed", R"("smiley")", {}, nullptr},
        {"a mask goes to the nearest grovid", R"("masque")", {{"G", {300, -50}}}, "G"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hold("Parapluie", "parapluie");
        // Wrapped in std::string because == on two C strings would compare addresses, not text.
        // Smileys are sent to phones and masks to grovids, so the targets are put in the matching
        // group.
        const char* group = std::string(c.projectile_group) == R"("smiley")" ? R"("phone")" : R"("grovid")";
        std::string extra = thing("Test/Projectile", "Balle", {0, -600}, c.projectile_group);
        for (auto& [n, p] : c.targets) extra += ",\n" + receiver(n, p, group);
        level(extra);
        // The projectile starts far above and is moved onto the hero once the level is running, so
        // the contact begins under the open umbrella.
        get<Node2D>("Balle")->set_global_position(P->get_global_position());
        step(2);
        if (c.expected) {
            auto* b = get<StandInProjectile>("Balle");
            ASSERT_NE(b, nullptr);
            // Two steps have passed with the projectile at the shield, yet it may be reflected
            // only once.
            EXPECT_EQ(b->reflects, 1);
            EXPECT_EQ(b->target, get<Node2D>(c.expected)->get_global_position());
        } else {
            EXPECT_EQ(get<Node>("Balle"), nullptr);
        }
    }
}

TEST_F(Tools, ShieldStrikesEnemiesOnlyWhileItsActionRuns) {
    hold("Parapluie", "parapluie");
    // Two enemies are needed: the first touches the hero before the action and the second only
    // during it, so each gives a fresh contact to judge.
    level(receiver("Robot", {0, -600}, R"("ennemis")") + ",\n" + receiver("Robot2", {0, -700}, R"("ennemis")"));
    get<Node2D>("Robot")->set_global_position(P->get_global_position());
    step(2);
    // Holding the umbrella does not hurt an enemy. The strike belongs to the action, which has not
    // started yet.
    EXPECT_EQ(get<Recepteur>("Robot")->count("coup_parapluie"), 0);
    tap("action");
    EXPECT_TRUE(P->bouclier_actif);
    get<Node2D>("Robot2")->set_global_position(P->get_global_position());
    step(2);
    EXPECT_EQ(get<Recepteur>("Robot2")->count("coup_parapluie"), 1);
    // Long enough for the action to run out, after which the shield must have come down by itself.
    step(40);
    EXPECT_FALSE(P->bouclier_actif) << "down at the end of the action";
}

TEST_F(Tools, SeededDancesOnTheFloorOnly) {
    auto dance_with_seed = [this](uint64_t seed) {
        // Seeding comes before the level is built, so that any random draw on the way to the dance
        // is repeated as well. Only then can equal seeds be expected to give equal dances.
        seed_shared_rng(seed);
        level("", {0, -12}, 30);
        P->mirdolan_danse_boom();
        EXPECT_TRUE(P->danse_boom);
        return P->anim_state();
    };
    const std::string a = dance_with_seed(5);
    // rfind with position 0 looks only at the start of the string, so this checks that the
    // animation name begins with "danse".
    EXPECT_EQ(a.rfind("danse", 0), 0u) << a;
    EXPECT_EQ(dance_with_seed(5), a);
    // A beat while walking starts none and ends a running one's mark.
    press("right");
    step(10);
    P->mirdolan_danse_boom();
    EXPECT_FALSE(P->danse_boom);
    release("right");
}

TEST_F(Tools, BoardingAVehicleUnlessDead) {
    for (bool dead : {false, true}) {
        SCOPED_TRACE(dead);
        level(thing("Test/Vehicule", "Velo", {0, -600}, R"("velo")") + R"(, {"type": "Test/Manette", "name": "Pad"})");
        // Boarding frees the hero, which leaves P dangling. The NodeRef turns null instead and can
        // still be asked after the steps.
        NodeRef hero(P);
        P->mort = dead;
        get<Node2D>("Velo")->set_global_position(P->get_global_position());
        step(2);
        auto* v = get<StandInVehicle>("Velo");
        // A dead hero passes through the same contact without boarding: no pilot call, no vehicle
        // mode, no calls on the pad, and he stays in the level.
        EXPECT_EQ(v->pilotages, dead ? 0 : 1);
        EXPECT_EQ(global->is_vehicule_mode_active(), !dead);
        EXPECT_EQ(hero.get() == nullptr, !dead) << "the hero is freed at the end of the frame";
        EXPECT_EQ(get<StandInPad>("Pad")->calls["update_display"], dead ? 0 : 1);
        EXPECT_EQ(get<StandInPad>("Pad")->calls["check_manette_style"], dead ? 0 : 1);
        // The vehicle mode is global and outlasts the level, so it has to be cleared or the second
        // turn would start with it on.
        global->set_vehicule_mode(false);
    }
}

TEST_F(Tools, PressesThatStartNoToolActionEndAtOnce) {
    struct Case {
        const char* name;
        const char* item;
        const char* owned;
    };
    const Case cases[] = {
        {"the suit", "Combinaison", "combinaison"},
        {"the can look without a can", "Arrosoir", nullptr},
        {"the cassette selected without a cassette", "Cassette", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        empty_bag();
        // The can look is taken on only with a can in the bag, so this case has to own one while
        // the level starts. It is taken away again before the press.
        if (std::string(c.item) == "Arrosoir") global->add_item("arrosoir");
        hold(c.item, c.owned);
        level();
        if (!c.owned) empty_bag();  // the can look stays once the last can is gone
        step(1);
        tap("action");
        EXPECT_FALSE(P->action);
        // The press must not leave the hero in the Action state either, where he would wait for
        // the end of an action that had not begun.
        EXPECT_NE(P->state, Player::Action);
        EXPECT_TRUE(group("k7").empty());
    }
}

TEST_F(Tools, HandwheelHooks) {
    hold("Main");
    level();
    // The two hooks are called directly, with no wheel in the level. Volant() marks the hero as
    // turned to the wheel, and that mark makes the hand's press start the turning timer.
    P->Volant();
    EXPECT_TRUE(P->action_dos);
    tap("action");
    EXPECT_TRUE(P->running(Player::T_ActionTourne)) << "the hand turns the wheel";
    // Leaving the wheel must cut the running turn short: both marks are cleared and the hero walks
    // again without waiting for the timer.
    P->deVolant();
    EXPECT_FALSE(P->action_dos || P->action);
    EXPECT_EQ(P->state, Player::Walk);
}

TEST_F(Tools, UmbrellaFlightSoundPlaysThroughAJump) {
    hold("Parapluie", "parapluie");
    level("", {0, -12}, 30);
    auto* son = P->get_node_as<AudioStreamPlayer2D>("son_parapluie_vole");
    ASSERT_NE(son, nullptr);
    tap("jump");
    step(12);
    // Checked first, because the sound is only of interest while the jump lasts.
    ASSERT_EQ(P->state, Player::Jump);
    EXPECT_TRUE(son->is_playing());
    // Twelve frames at 60 a second are 0.2 s, so a sound started once has played past 0.15 s. One
    // restarted on every frame would still be near zero.
    EXPECT_GT(son->get_playback_position(), 0.15) << "not restarted on every frame of the jump";
}

}  // namespace
