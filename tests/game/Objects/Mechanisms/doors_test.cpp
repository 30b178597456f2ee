// Doors, cages, cupboards and the prison.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/audio/audio_voice.h"
#include "engine/core/log.h"
#include "engine/dialog/dialog_system.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/render/camera_2d.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/control.h"
#include "game/Objects/Cage/CageIntro.h"
#include "game/Objects/Cage/GrandeCage.h"
#include "game/Objects/Porte/Porte.h"
#include "game/Objects/common/mechanism.h"
#include "game/Objects/placard/armoire_bois.h"
#include "game/Objects/placard/placard_prison.h"
#include "game/Objects/placard/placard_usine.h"
#include "game/common/names.h"
#include "game/common/node_util.h"
#include "machines_fixture.h"

using namespace mir;
using namespace mir::test;

namespace mir::test {

// A caged character: counts `libre()`.
class StandInCaged : public KinematicBody2D {
    MIR_CLASS(StandInCaged, KinematicBody2D)
public:
    // A count rather than a flag, so that a test can tell one call from two: the big cage is
    // expected to make exactly two.
    int libres = 0;
    void libre() { ++libres; }
};
// The talking pet: counts `Content()`.
class StandInPet : public KinematicBody2D {
    MIR_CLASS(StandInPet, KinematicBody2D)
public:
    int contents = 0;
    void Content() { ++contents; }
};

// The string is the type name that scene texts use, as in body("Test/Encage", ...), and `libre` is
// bound by name so that a cage can call it without knowing this class.
MIR_REGISTER_SCRIPT(StandInCaged, "Test/Encage") { c.method("libre", &StandInCaged::libre); }
MIR_REGISTER_SCRIPT(StandInPet, "Test/Lapin") { c.method("Content", &StandInPet::Content); }

}  // namespace mir::test

namespace {

// Scene text for a small body at y = -300, high above the machines, so that it touches no zone
// until a test moves it. `groups` is pasted in as it is: give it names already in quotes, or an
// empty text for no group. `mask` is a bit field: 8 sets bit 3, 12 sets bits 2 and 3.
std::string body(const char* type, const char* name, double x, const char* groups, int mask = 1) {
    char buf[600];
    // snprintf cuts whatever does not fit, which would leave broken scene text, so longer names or
    // group lists must still fit the buffer.
    std::snprintf(buf, sizeof buf,
                  R"({"type": "%s", "name": "%s", "groups": [%s], "properties": {"position": [%g, -300],
                      "collision_layer": 1, "collision_mask": %d}, "children": [{"type": "CollisionShape2D", "name": "C",
                      "properties": {"shape": {"type": "rectangle", "extents": [4, 4]}}}]})",
                  type, name, groups, x, mask);
    return buf;
}

class Doors : public MachinesTest {
protected:
    std::string var(const std::string& v) { return dialog().get_variable(v).as_string(); }
    // False for a missing node or one that is no voice as well as for a silent one, so a true
    // result vouches for all three.
    bool playing(const std::string& path) {
        auto* v = dynamic_cast<AudioVoice*>(at(path));
        return v && v->is_playing();
    }
};

TEST_F(Doors, LetterEntryWritesTheSlotsOwnVariable) {
    level(R"({"instance": "Objects/Porte/Porte", "name": "Porte", "properties": {"position": [0, -16]}})");
    auto* door = at<game::Porte>("Porte");
    struct Case {
        const char* text;
        const char* slot;
        const char* value;
    };
    // Each text, then the slot variable it leaves behind.
    const Case cases[] = {
        {"P3", "P3", "A"},       // a slot takes the current letter at once
        {"x", "P3", ""},         // the erase mark writes an empty text into P3 itself
        {"K", "P3", "K"},        //
        {"P4", "P4", "K"},       // the new slot gets "K" at once
        {"bonjour", "P4", "K"},  // an unhandled text rewrites the current slot
        {"P9", "P9", "K"},
    };
    // The order of the rows matters, because the door keeps its current slot and letter between
    // calls. "K" becomes the letter while P3 is the slot, and "P4" then receives that same "K"
    // without a new letter.
    for (const Case& c : cases) {
        door->dialog_listener(c.text);
        EXPECT_EQ(var(c.slot), c.value) << "after " << c.text;
    }
    // No row named P2, so the door must not have created it.
    EXPECT_FALSE(dialog().has_variable("P2"));
    EXPECT_EQ(heros()->implantations, 0);
    // "puce" is a command, not a letter: it reaches the hero, whose count the rows above left at
    // 0.
    door->dialog_listener("puce");
    EXPECT_EQ(heros()->implantations, 1);
}

TEST_F(Doors, DoorDialogPausesUntilQuitAndAMissingTimelineEndsAtOnce) {
    level(R"({"instance": "Objects/Porte/Porte", "name": "Porte", "properties": {"position": [0, -16]}},
             {"instance": "Objects/Porte/Porte", "name": "Muette", "properties": {"position": [200, -16], "dialog_start": "Nulle_part"}})");
    auto* door = at<game::Porte>("Porte");
    EXPECT_EQ(door->talker.timeline, "Lapiwifi");
    door->Dialogue();
    EXPECT_TRUE(tree->is_paused());
    EXPECT_NE(dialog_under(door), nullptr);
    // "quit" stands in for the player ending the talk: it lifts the pause and sets the
    // running-dialogue variable back to "0".
    door->dialog_listener("quit");
    EXPECT_FALSE(tree->is_paused());
    EXPECT_EQ(var("Mecanique/DialogueEnCours"), "0");
    LogCapture log;
    at<game::Porte>("Muette")->Dialogue();
    // With no timeline there would be no "quit" to lift a pause, so the tree must not stay paused
    // after the call.
    EXPECT_FALSE(tree->is_paused());
    EXPECT_TRUE(log.contains("Dialogue introuvable : Nulle_part"));
}

TEST_F(Doors, ACageUsedTwiceClosesAgainWithItsSound) {
    level(R"({"instance": "Objects/Cage/Cage", "name": "Cage", "properties": {"position": [0, -12]}})");
    auto* cage = at<game::Cage>("Cage");
    EXPECT_EQ(game::util::current_animation(cage, "AnimationPlayer"), "fermee");
    cage->ouvre_porte();
    EXPECT_TRUE(cage->isDoorOpen);
    EXPECT_TRUE(playing("Cage/SonOuvre"));
    // The same call toggles the door: the first one opens it, this one closes it, each with its
    // own sound.
    cage->ouvre_porte();
    EXPECT_FALSE(cage->isDoorOpen);
    EXPECT_TRUE(playing("Cage/SonFerme"));
    EXPECT_EQ(game::util::current_animation(cage, "AnimationPlayer"), "fermee");
}

TEST_F(Doors, TheIntroCageFreesOnceAndTheBigCageFreesBothWays) {
    level(R"({"instance": "Objects/Cage/CageIntro", "name": "Intro", "properties": {"position": [0, -12]}},
             {"instance": "Objects/Cage/GrandeCage", "name": "Grande", "properties": {"position": [200, -20]}},)" +
          body("Test/Lapin", "L1", -100, R"("ennemis")") + "," + body("Test/Lapin", "L2", -120, R"("ennemis")") + "," +
          body("Test/Encage", "E", 100, ""));
    // Both pets wait outside the cage. L1 is dropped in first, to use up the zone's single shot.
    at<Node2D>("L1")->set_global_position({0, -12});
    step(2);
    EXPECT_EQ(at<StandInPet>("L1")->contents, 1);
    EXPECT_EQ(dialog().get_variable("Lapiwifi/Compteur").as_int(), 2);
    EXPECT_TRUE(tree->is_paused());
    game::CageIntro* intro = at<game::CageIntro>("Intro");
    ASSERT_NE(dialog_under(intro), nullptr);
    intro->dialog_listener("quit");
    // The pause has to be over before L2 goes in; otherwise a stopped game, not a spent zone,
    // could explain why nothing happens.
    EXPECT_FALSE(tree->is_paused());
    at<Node2D>("L2")->set_global_position({0, -12});
    step(2);
    EXPECT_EQ(at<StandInPet>("L2")->contents, 0) << "the zone fires once";
    EXPECT_FALSE(tree->is_paused());

    auto* caged = at<StandInCaged>("E");
    caged->set_global_position({200, -20});
    step(2);
    // The big cage calls libre() on the way in and again on the way out, which makes the 2 checked
    // below.
    caged->set_global_position({100, -300});
    step(2);
    EXPECT_EQ(caged->libres, 2);
}

TEST_F(Doors, ThePrisonGateSwapsPlanes) {
    level(R"({"instance": "Objects/Porte/Porte_Prison", "name": "Grille", "properties": {"position": [0, -16]}},)" +
          body("KinematicBody2D", "Ami", -100, R"("amis")", 8) + "," +
          body("KinematicBody2D", "Deux", -140, R"("amis")", 12) + "," + body("KinematicBody2D", "Autre", -180, "", 8));
    // One crossing is an entry and an exit, with two steps after each move so that the gate sees
    // both. The node stays the same, so a pointer from an earlier crossing can be read again after
    // a later one.
    auto cross = [&](const char* n) {
        auto* b = at<Node2D>(n);
        b->set_global_position({0, -16});
        step(2);
        b->set_global_position({-100, -300});
        step(2);
        return dynamic_cast<CollisionObject2D*>(b);
    };
    auto* ami = cross("Ami");
    // Ami starts with mask 8, bit 3 alone. The first crossing trades it for bit 2 and brings him
    // to the front plane as a "fugitif"; the second undoes it all.
    EXPECT_TRUE(ami->get_collision_mask_bit(2));
    EXPECT_FALSE(ami->get_collision_mask_bit(3));
    EXPECT_EQ(ami->z_index, 1);
    EXPECT_TRUE(ami->is_in_group("fugitif"));
    cross("Ami");
    EXPECT_TRUE(ami->get_collision_mask_bit(3));
    EXPECT_FALSE(ami->get_collision_mask_bit(2));
    EXPECT_EQ(ami->z_index, -1);
    EXPECT_FALSE(ami->is_in_group("fugitif"));
    // Mask 12 has both plane bits set. Bit 2 decides: the gate treats Deux like someone already
    // out and sends him back, leaving bit 3 alone.
    auto* deux = cross("Deux");
    EXPECT_FALSE(deux->get_collision_mask_bit(2));
    EXPECT_TRUE(deux->get_collision_mask_bit(3));
    EXPECT_FALSE(deux->is_in_group("fugitif"));
    EXPECT_EQ(cross("Autre")->z_index, 0) << "neither friend nor hero";
}

TEST_F(Doors, TheFactoryCupboardGivesOnceUnderTheRoot) {
    level(R"({"instance": "Objects/placard/placard_usine", "name": "P", "properties": {"position": [100, -12],
               "cado": "Objects/Bulle/Bulle", "decalage_x": 5, "decalage_y": -20}},
             {"instance": "Objects/placard/armoire_bois", "name": "A", "properties": {"position": [200, -16], "cado": "Objects/Bulle/Bulle"}},
             {"instance": "Objects/placard/placard_usine", "name": "Vide", "properties": {"position": [-100, -12], "cado": "Objects/Rien"}})");
    // Looks at the root's direct children, so a gift placed inside the level would not count. This
    // is how the test proves where the gift goes.
    auto gifts = [&] {
        int n = 0;
        for (Node* c : tree->root()->get_children()) n += c->scene_file_path() == "Objects/Bulle/Bulle";
        return n;
    };
    auto* p = at<game::placard_usine>("P");
    for (int i = 0; i < 3; ++i) {  // open, close, open
        p->ouvre_porte();
        step();
    }
    EXPECT_EQ(gifts(), 1);
    Node2D* gift = nullptr;
    for (Node* c : tree->root()->get_children())
        if (c->scene_file_path() == "Objects/Bulle/Bulle") gift = dynamic_cast<Node2D*>(c);
    ASSERT_NE(gift, nullptr);
    // The cupboard at (100, -12) shifted by decalage_x 5 and decalage_y -20 gives (105, -32); the
    // other 9 in x come from the cupboard itself.
    EXPECT_EQ(gift->get_global_position(), (Vector2{114, -32}));
    at<game::armoire_bois>("A")->ouvre_porte();
    step();
    EXPECT_EQ(gifts(), 1) << "the wardrobe opens only";
    LogCapture log;
    at<game::placard_usine>("Vide")->ouvre_porte();
    step();
    // A gift scene that cannot be found is logged but does not keep the door from opening.
    EXPECT_TRUE(at<game::placard_usine>("Vide")->isDoorOpen);
    EXPECT_TRUE(log.contains("Scène introuvable : Objects/Rien"));
}

class Prison : public Doors {
protected:
    // The pad scene registered here shadows the file for the rest of the run: put the file back.
    void TearDown() override {
        // The stream is false when the file could not be opened; a bare Control is then
        // registered, so that the name still loads as a scene.
        std::ifstream f(std::string(MIRDOLAN_CONTENT_DIR) + "/scenes/" + game::names::kActionPad + ".json");
        std::stringstream text;
        text << f.rdbuf();
        SceneLibrary::get().add_virtual(game::names::kActionPad,
                                        f ? text.str() : R"({"root": {"type": "Control", "name": "Manette_action"}})");
        // Registering the text is not enough: a pad already built from the test's text could still
        // come from the cache.
        SceneLibrary::get().clear_cache();
        Doors::TearDown();
    }
    // The prison corner: the cupboard (its gift a stand-in hero with a camera), a prisoner and the
    // action pad in the level's UI box. `pad_scene`: the text the pad scene loads from.
    game::placard_prison* prison(const std::string& pad_scene) {
        auto& lib = SceneLibrary::get();
        // Mask 5 sets bits 0 and 2, so the tests can see the cupboard clear bit 2 and set bit 3 on
        // the hero it gives.
        lib.add_virtual("Test/Heros", R"({"root": {"type": "KinematicBody2D", "name": "Heros",
            "properties": {"collision_mask": 5}, "children": [{"type": "Camera2D", "name": "Camera2D"}]}})");
        lib.add_virtual(game::names::kActionPad, pad_scene);
        // Drops scenes cached by an earlier test, so that the texts registered just above are the
        // ones loaded.
        lib.clear_cache();
        level(
            R"({"instance": "Objects/placard/placard_prison", "name": "Placard", "properties": {"position": [0, -12], "cado": "Test/Heros"}},
                 {"type": "Node2D", "name": "Prisonnier", "groups": ["player_prison"]},
                 {"type": "Control", "name": "UI", "properties": {"rect_size": [200, 100]},
                  "children": [{"type": "Control", "name": "Manette_action", "properties": {"rect_size": [10, 10]}}]})");
        return at<game::placard_prison>("Placard");
    }
};

TEST_F(Prison, AFugitiveGetsNothingThenAFreeHeroGetsTheSwap) {
    auto* cupboard =
        prison(R"({"root": {"type": "Control", "name": "Manette_action", "properties": {"rect_size": [40, 30]}}})");
    Node* old_pad = at("UI/Manette_action");
    heros()->add_to_group("fugitif");
    move_hero({0, -12});
    EXPECT_FALSE(cupboard->deverouille);
    // The door opens even for a fugitive; what he is refused is the swap, so the prisoner stays
    // and `cado_donne` remains false.
    cupboard->ouvre_porte();
    step();
    EXPECT_TRUE(cupboard->isDoorOpen);
    EXPECT_FALSE(cupboard->cado_donne);
    EXPECT_NE(at("Prisonnier"), nullptr);
    cupboard->ouvre_porte();  // closed again
    // He leaves, loses the group and comes back, so that the cupboard judges him on a new entry.
    move_hero({-400, -12});
    heros()->remove_from_group("fugitif");
    move_hero({0, -12});
    EXPECT_TRUE(cupboard->deverouille);
    cupboard->ouvre_porte();
    step();
    EXPECT_TRUE(cupboard->cado_donne);
    EXPECT_EQ(at("Prisonnier"), nullptr);
    auto* given = at<KinematicBody2D>("Heros");
    ASSERT_NE(given, nullptr);
    EXPECT_FALSE(given->get_collision_mask_bit(2));
    EXPECT_TRUE(given->get_collision_mask_bit(3));
    EXPECT_EQ(given->z_index, -1);
    EXPECT_EQ(given->get_node_as<Camera2D>("Camera2D")->zoom, (Vector2{0.6, 0.6}));
    EXPECT_EQ(given->get_global_position(), (Vector2{9, -20}));
    EXPECT_NE(at("Costume_prison"), nullptr);
    auto* pad = at<Control>("UI/Manette_action");
    ASSERT_NE(pad, nullptr);
    // The old pad may be gone by now, so its pointer is compared by address and never followed.
    EXPECT_NE(pad, old_pad);
    // The box is 200 by 100 and the new pad 40 by 30, so its corner goes to (200 - 40, 100 - 30) =
    // (160, 70).
    EXPECT_EQ(pad->get_position(), (Vector2{160, 70})) << "lower right corner on the box's";
}

TEST_F(Prison, APadSceneThatFailsToLoadKeepsTheOldPad) {
    // This text does not parse as a scene, so the new pad cannot be built; the gift must be given
    // all the same.
    auto* cupboard = prison("{ not a scene");
    move_hero({0, -12});
    LogCapture log;
    cupboard->ouvre_porte();
    step();
    EXPECT_TRUE(cupboard->cado_donne);
    EXPECT_NE(at("UI/Manette_action"), nullptr) << "the player keeps a pad";
    EXPECT_TRUE(log.contains("Manette_action gardée"));
}

}  // namespace

namespace {

TEST_F(Doors, TheDroppedCostumeSettlesThenSoundsOnce) {
    level(R"({"instance": "Objects/Vide_Grenier/Costume_prison", "name": "C", "properties": {"position": [0, -8]}})");
    EXPECT_EQ(game::util::current_animation(at("C"), "AnimatedSprite"), "default");
    // Sixty steps leave the costume time to fall and settle; the flag and the sound are both
    // checked at the end of them.
    step(60);
    EXPECT_TRUE(at("C")->get("son_joue").as_bool());
    EXPECT_TRUE(playing("C/Son"));
}

}  // namespace
