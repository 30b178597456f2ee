// The talking pets: their timeline by language, money taken down to 0 with "Piece" following,
// the chip, the name given, ten slots, the end by walking off, and a missing timeline.
#include <gtest/gtest.h>

#include "engine/dialog/dialog_system.h"
#include "engine/os/os.h"
#include "engine/scene/canvas_item.h"
#include "game/Mob/Lapiwifi/Lapiwifi_gentil_dial.h"
#include "game/Mob/Lapiwifi/Lapiwifi_gentil_dial_V2.h"
#include "game/common/names.h"
#include "pet_fixture.h"

namespace mir {
namespace {

using game::Lapiwifi_gentil_dial;
using game::Lapiwifi_gentil_dial_V2;

class PetTalkTest : public test::PetTest {
protected:
    Lapiwifi_gentil_dial_V2* talker(const std::string& props = "") {
        // The props go straight into the pet's JSON after its position, so a non-empty string has
        // to begin with its own comma.
        return one<Lapiwifi_gentil_dial_V2>("Mob/Lapiwifi_gentil_dial_V2", {-200, -7}, true, props);
    }
    std::string var(const std::string& name) { return dialog().get_variable(name).to_string(); }
    // Looks under the pet only: a talk held by another node, such as the cage, doesn't count.
    bool talking() { return dialog_under(get("Pet")) != nullptr; }
};

TEST_F(PetTalkTest, TheTimelineFollowsTheLanguage) {
    struct Row {
        const char* locale;
        std::string timeline;
    };
    // German stands for a language without a timeline of its own here: it gets the English one.
    for (const Row& r : {Row{"fr_FR", "Lapiwifi"}, Row{"en_GB", "TRAD/ENG/Lapiwifi"}, Row{"de_DE", "TRAD/ENG/Lapiwifi"}}) {
        SCOPED_TRACE(r.locale);
        // Set before talker() loads the pet, whose choice of timeline is then read without
        // starting a talk.
        OS::get().set_locale(r.locale);
        EXPECT_EQ(talker()->get("choix_dialogue").to_string(), r.timeline);
    }
}

TEST_F(PetTalkTest, MoneyIsTakenDownToNothingAndPieceFollows) {
    global->current_piece = 3;
    auto* p = talker();
    p->Dialogue();
    EXPECT_TRUE(talking());
    EXPECT_TRUE(tree->is_paused());
    EXPECT_EQ(var("Piece"), "3");
    // Starting from 3, the fourth gift finds nothing left and must stay at 0, not go to -1.
    const char* after[] = {"2", "1", "0", "0"};
    for (const char* left : after) {
        p->dialog_listener("donne_piece");
        EXPECT_EQ(var("Piece"), left);
        // The dialog's variable and the game's own count are checked together, as they have to
        // move in step.
        EXPECT_EQ(std::to_string(global->current_piece), left);
    }
    p->dialog_listener("puce");
    EXPECT_EQ(pet_hero()->implantations, 1);
    p->dialog_listener("quit");
    EXPECT_FALSE(tree->is_paused());
    EXPECT_EQ(var("Mecanique/DialogueEnCours"), "0");
    // Each talk starts the timeline again.
    step();
    p->Dialogue();
    EXPECT_TRUE(talking());
}

TEST_F(PetTalkTest, TheNameIsTheLettersOfTheFirstNineSlots) {
    auto* p = talker();
    // Messages come in pairs: a slot's name, then the letter to put in it.
    for (const char* s : {"P1", "A", "P2", "B", "P3", "C", "P10", "Z"}) p->dialog_listener(s);
    EXPECT_EQ(var("P1"), "A");
    EXPECT_EQ(var("P10"), "Z");
    p->dialog_listener("donne_nom");
    // Slots P4 to P9 were never filled and add nothing; P10 holds "Z" but lies past the ninth, so
    // the name isn't "ABCZ".
    EXPECT_EQ(var("Nom_Joueur"), "ABC");

    // The older pet has no "donne_nom".
    auto* old = one<Lapiwifi_gentil_dial>(game::names::kOldTalkingPet, {-200, -7});
    // Emptied first, or the "ABC" from the other pet would still be there and hide what this one
    // does.
    dialog().set_variable("Nom_Joueur", "");
    old->dialog_listener("donne_nom");
    EXPECT_EQ(var("Nom_Joueur"), "");
    EXPECT_FALSE(old->has_method("Donne_Nom"));
}

TEST_F(PetTalkTest, TheBubbleShowsWhileTheHeroIsNear) {
    auto* p = talker();
    auto* bulle = get<CanvasItem>("Pet/ZoneDialogue/Bulle");
    ASSERT_NE(bulle, nullptr);
    EXPECT_FALSE(bulle->is_visible());
    p->_on_ZoneDialogue_body_entered(pet_hero());
    EXPECT_TRUE(bulle->is_visible());
    p->Dialogue();
    p->dialog_listener("quit");
    // The end of the talk hides the bubble by itself: no exit from the zone was reported.
    EXPECT_FALSE(bulle->is_visible());
}

TEST_F(PetTalkTest, TheOlderPetsTalkEndsWhenTheHeroWalksOff) {
    auto* p = one<Lapiwifi_gentil_dial>(game::names::kOldTalkingPet, {-200, -7});
    p->Dialogue();
    ASSERT_TRUE(tree->is_paused());
    // The hero's exit is reported by hand, with no "quit" message sent, so only the walking off
    // can end the talk.
    p->_on_DialogArea_body_exited(pet_hero());
    EXPECT_FALSE(tree->is_paused());
    EXPECT_EQ(pet_hero()->post_dialog_pauses, 1);  // the HUD came back
}

TEST_F(PetTalkTest, TheIntroCageRenewsTheOlderPetOnce) {
    level(at("Objects/Cage/CageIntro", "Cage", {-200, -12}) + ",\n" + at(game::names::kOldTalkingPet, "Pet", {-200, -7}));
    // Three frames with no call from the test: the cage has to renew the pet by itself.
    step(3);
    auto fresh = made_from(game::names::kOldTalkingPet);
    // Asserted before fresh[0] is read; two copies would mean that the renewal ran again on its
    // own result.
    ASSERT_EQ(fresh.size(), 1u);
    EXPECT_NE(fresh[0]->get_name(), "Pet");  // a copy took its place
    EXPECT_EQ(fresh[0]->get_position().x, -200);
    EXPECT_EQ(get("Pet"), nullptr);
    EXPECT_TRUE(tree->is_paused());  // the cage's own talk, not the pet's
    EXPECT_NE(dialog_under(get("Cage")), nullptr);
    EXPECT_EQ(dialog_under(fresh[0]), nullptr);
    EXPECT_EQ(var("Lapiwifi/Compteur"), "2");
}

TEST_F(PetTalkTest, AMissingTimelineStartsNoTalk) {
    // The property replaces the pet's own timeline name with one that doesn't exist.
    auto* p = talker(R"(, "dialog_start": "Lapiwifi_Absent")");
    p->Dialogue();
    // The pause matters as much as the talk: a tree paused with no dialog would have nothing to
    // end it.
    EXPECT_FALSE(tree->is_paused());
    EXPECT_FALSE(talking());
}

}  // namespace
}  // namespace mir
