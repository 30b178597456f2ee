// The masked robots' breathing cycle: suffocation after a talk, a mask caught, the umbrella's
// cure with its one loose mask, the talk conditions and the mask gift.
#include <gtest/gtest.h>

#include "engine/dialog/dialog_system.h"
#include "engine/scene/timer.h"
#include "game/Mob/Zeruzudod/MaskedRobots.h"
#include "game/common/names.h"
#include "robot_fixture.h"

namespace mir {
namespace {

using game::Zeruzudod_v2_masque;

class MaskedTest : public test::RobotTest {
protected:
    // The props text is raw JSON that carries on a property list already begun, so callers start
    // it with a comma, as in ', "ne_respire_plus": true'.
    Zeruzudod_v2_masque* man(const std::string& props = "") {
        level(at(game::names::kMaskedRobotMan, "Robot", {-100, -12}, props));
        return get<Zeruzudod_v2_masque>("Robot");
    }
    double respire_left() { return get<Timer>("Robot/Timer_Respire")->get_time_left(); }
};

TEST_F(MaskedTest, HeSuffocatesThreeToFifteenSecondsAfterATalkAndThenHoldsStill) {
    Zeruzudod_v2_masque* r = man();
    r->Dialogue();
    ASSERT_TRUE(r->deja_parle);
    r->dialog_listener("quit");
    EXPECT_GE(respire_left(), 3.0);
    EXPECT_LE(respire_left(), 15.0);
    // Steps are a sixtieth of a second, so 16 * 60 allows one second more than the longest delay
    // of fifteen.
    EXPECT_GE(step_until([&] { return r->ne_respire_plus; }, 16 * 60), 0);
    EXPECT_TRUE(r->is_in_group("pcr"));
    EXPECT_EQ(r->state(), "malaise");
    const Vector2 p = r->get_position();
    // Idling and acid are both tried on the suffocating robot; a second later he must have neither
    // moved nor left "malaise".
    r->_on_IdleTimer_timeout();
    r->acide();
    run(1.0);
    EXPECT_EQ(r->get_position(), p);
    EXPECT_EQ(r->state(), "malaise");
    // The first talk left this flag true. It is cleared so that the last check shows whether
    // Dialogue() set it again.
    r->deja_parle = false;
    r->Dialogue();
    EXPECT_FALSE(r->deja_parle);  // a suffocating robot does not talk
}

TEST_F(MaskedTest, TalkNeedsHisMaskAndFewerThanFourMaskTalks) {
    struct Row {
        const char* compte;
        bool masked;
        bool talks;
    };
    // Three talks still let him speak and the fourth closes it. The last row keeps the count at 0,
    // so only the missing mask can explain the refusal.
    for (const Row& row : {Row{"3", true, true}, Row{"4", true, false}, Row{"0", false, false}}) {
        SCOPED_TRACE(std::string(row.compte) + (row.masked ? " masked" : " unmasked"));
        dialog().set_variable("Compte_masque", row.compte);
        Zeruzudod_v2_masque* r = man(row.masked ? "" : R"(, "porte_un_masque": false)");
        r->Dialogue();
        EXPECT_EQ(r->deja_parle, row.talks);
    }
}

TEST_F(MaskedTest, TheMaskStringEndsTheTalkAndMasksTheHero) {
    Zeruzudod_v2_masque* r = man();
    r->Dialogue();
    r->dialog_listener("masque");
    EXPECT_TRUE(r->cado_masque);
    EXPECT_FALSE(tree->is_paused());
    EXPECT_GE(robot_hero()->masks, 1);  // the hero ignores the repeats while muzzled
    step();
    // One step may already have run off the timer, so the shortest delay of 3 seconds can read
    // about 2.983 here.
    EXPECT_GE(respire_left(), 3.0 - 1.0 / 60);
}

TEST_F(MaskedTest, TheUmbrellaCuresHimOnceDroppingOneLooseMask) {
    Zeruzudod_v2_masque* r = man(R"(, "ne_respire_plus": true)");
    EXPECT_TRUE(r->is_in_group("pcr"));
    const Vector2 cured_at = r->get_global_position();
    r->coup_parapluie();
    step();
    EXPECT_FALSE(r->ne_respire_plus);
    EXPECT_FALSE(r->porte_un_masque);
    EXPECT_FALSE(r->is_in_group("pcr"));
    auto masks = made_from(game::names::kLooseMask);
    ASSERT_EQ(masks.size(), 1u);
    EXPECT_EQ(masks[0]->get_parent(), tree->current_scene());
    EXPECT_EQ(masks[0]->get_global_position(), cured_at);
    // Read after the cure, so the check on the second blow holds whichever way the first one left
    // him facing.
    const int64_t dir = r->direction;
    r->coup_parapluie();  // a second blow only turns him about
    step();
    EXPECT_EQ(made_from(game::names::kLooseMask).size(), 1u);
    EXPECT_EQ(r->direction, -dir);
    // Unmasked he does not talk until he catches a mask.
    r->Dialogue();
    EXPECT_FALSE(r->deja_parle);
}

TEST_F(MaskedTest, AMaskCaughtWhileSuffocatingShowsHimMaskedThenSuffocatingAgain) {
    Zeruzudod_v2_masque* r = man(R"(, "ne_respire_plus": true)");
    r->Attrape_Masque();
    EXPECT_EQ(r->state(), "idle_masque");
    EXPECT_TRUE(r->is_in_group("pcr"));
    EXPECT_GE(respire_left(), 3.0);
    EXPECT_LE(respire_left(), 9.0);
    // The lower bound is the 3 second minimum, 180 steps, less two steps of slack. The upper bound
    // of 600 steps leaves a second over the longest wait of 9.
    EXPECT_GE(step_until([&] { return r->state() == "malaise"; }, 10 * 60), 3 * 60 - 2);
}

}  // namespace
}  // namespace mir
