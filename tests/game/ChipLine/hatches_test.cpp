// Hatches, the bin and the products: the spitting cycle and its stop rule, the components in
// turn, the lapiwifi choice, the tempo's steps and pads, eating, the carton's knock and the
// closed carton swallowing a chip, the capsule turning a pet into a barrel.
#include <gtest/gtest.h>

#include "chip_fixture.h"
#include "engine/anim/animation_player.h"
#include "engine/scene/canvas_item.h"
#include "engine/scene/timer.h"
#include "game/Objects/Cracheurs/Spitter.h"
#include "game/Objects/Cracheurs/Trappe_Mange.h"
#include "game/Objects/Cracheurs/Trappe_Tempo.h"
#include "game/Objects/Vide_Grenier/LineProduct.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir {
namespace {

namespace names = game::names;

class HatchTest : public test::ChipTest {
protected:
    // The products a node made, in the order it made them.
    std::vector<std::string> made_by(Node* maker) {
        std::vector<std::string> out;
        for (Node* c : maker->get_children())
            if (dynamic_cast<game::LineProduct*>(c) && !c->is_queued_for_deletion())
                out.push_back(c->scene_file_path());
        return out;
    }
    std::string anim(Node* n) { return game::util::current_animation(n, "AnimationPlayer"); }
};

TEST_F(HatchTest, TheComponentHatchSpitsKindOneThenTwoInTurn) {
    level(at("Objects/Cracheurs/Trappe_Composant", "Trappe", {0, -200}));
    auto* h = get("Trappe");
    ASSERT_EQ(made_by(h).size(), 1u);  // at once
    step_until([&] { return made_by(h).size() >= 3; }, 600);
    const auto made = made_by(h);
    ASSERT_GE(made.size(), 3u);
    EXPECT_EQ(made[0], names::kComponents[0]);
    EXPECT_EQ(made[1], names::kComponents[1]);
    EXPECT_EQ(made[2], names::kComponents[0]);
}

TEST_F(HatchTest, TheLapiwifiHatchSpitsWhatItsChoiceNamesFromTheNextSpit) {
    level(at("Objects/Cracheurs/Trappe_Carton_lapiwifi", "Trappe", {0, -200}));
    auto* h = get<game::Spitter>("Trappe");
    EXPECT_EQ(made_by(h).back(), names::kClosedCarton);
    h->set("choix_composant", int64_t(2));
    step_until([&] { return made_by(h).size() >= 2; });
    EXPECT_EQ(made_by(h).back(), names::kComponentCapsule);
    EXPECT_EQ(anim(h), "crache2");
    h->set("choix_composant", int64_t(9));  // outside the table: one line, nothing spat
    const size_t before = made_by(h).size();
    run(3);
    EXPECT_EQ(made_by(h).size(), before);
}

TEST_F(HatchTest, StopHaltsOnlyAHatchThatWasStarted) {
    level(at("Objects/Cracheurs/Trappe_Carton", "Trappe", {0, -200}));
    auto* h = get<game::Spitter>("Trappe");
    h->call("stop");  // never started: goes on
    EXPECT_NE(anim(h), "RESET");
    run(3);
    const size_t spat = made_by(h).size();
    EXPECT_GE(spat, 2u);
    h->call("start");
    EXPECT_TRUE(h->active);
    h->call("stop");
    EXPECT_FALSE(h->active);
    run(3);
    EXPECT_EQ(made_by(h).size(), spat);
}

TEST_F(HatchTest, TempoStepsClampsAndStandstill) {
    EXPECT_EQ(game::Trappe_Tempo::tempo_text(60), "60");
    EXPECT_EQ(game::Trappe_Tempo::tempo_text(60.5), "60.5");
    level(at("Objects/Cracheurs/Trappe_Tempo", "Tempo", {0, -200}, R"(, "tempo_bpm": 299.5)"));
    auto* t = get<game::Trappe_Tempo>("Tempo");
    t->monte_tempo();
    t->monte_tempo();
    EXPECT_DOUBLE_EQ(t->tempo_bpm, 300);
    EXPECT_EQ(game::util::caption(t, "Label"), "300");
    t->tempo_bpm = 2;
    t->baisse_tempo();
    EXPECT_DOUBLE_EQ(t->tempo_bpm, 1.5);
    t->baisse_tempo();
    t->baisse_tempo();
    EXPECT_DOUBLE_EQ(t->tempo_bpm, 1);
    EXPECT_TRUE(get<Timer>("Tempo/Timer")->is_stopped());  // stands still
    t->monte_tempo();
    EXPECT_DOUBLE_EQ(t->tempo_bpm, 1.5);
    EXPECT_FALSE(get<Timer>("Tempo/Timer")->is_stopped());

    // A saved tempo outside the range is clamped.
    level(at("Objects/Cracheurs/Trappe_Tempo", "Tempo", {0, -200}, R"(, "tempo_bpm": 900)"));
    EXPECT_DOUBLE_EQ(get<game::Trappe_Tempo>("Tempo")->tempo_bpm, 300);
}

TEST_F(HatchTest, TheHeroOnThePlusPadForTwoSecondsRaisesTheTempoByTwo) {
    // The plus pad is at (-40, 36) from the hatch.
    level(at("Objects/Cracheurs/Trappe_Tempo", "Tempo", {0, -30}), {-40, -11});
    auto* t = get<game::Trappe_Tempo>("Tempo");
    step();
    ASSERT_TRUE(t->Bouton_Plus_Actif);
    EXPECT_EQ(get<Node>("Tempo/BoutonTEmpo")->get("frame").as_int(), 2);
    run(2);
    EXPECT_DOUBLE_EQ(t->tempo_bpm, 62);
    t->ouvre_porte();  // the hand: one step the way of the pad he stands on
    EXPECT_DOUBLE_EQ(t->tempo_bpm, 62.5);
    chip_hero()->set_global_position({-300, -11});
    step(2);
    EXPECT_FALSE(t->Bouton_Plus_Actif);
    run(1);
    EXPECT_DOUBLE_EQ(t->tempo_bpm, 62.5);
    // It beats and spits a carton on each opening.
    step_until([&] { return !made_by(t).empty(); }, 200);
    EXPECT_EQ(made_by(t).front(), names::kClosedCarton);
}

TEST_F(HatchTest, TheEatingHatchEatsOneAtATimeAndAStopMidBiteLeavesItFull) {
    level(at("Objects/Cracheurs/Trappe_Mange", "Mange", {0, -60}) + "," + at(names::kComponents[1], "C2", {0, -100}) +
          "," + at(names::kClosedCarton, "Carton", {4, -120}));
    auto* m = get<game::Trappe_Mange>("Mange");
    step_until([&] { return m->en_train_de_manger; }, 120);
    ASSERT_TRUE(m->en_train_de_manger);
    EXPECT_EQ(anim(m), "mange_puce_c2");
    step_until([&] { return !m->en_train_de_manger; }, 120);
    EXPECT_EQ(get("C2"), nullptr);
    // A stop mid-bite: the bite never ends and the hatch stays full until a start.
    m->en_train_de_manger = true;
    m->call("stop");
    run(1);
    EXPECT_TRUE(m->en_train_de_manger);
    m->call("start");
    step_until([&] { return !m->en_train_de_manger; }, 120);
    EXPECT_FALSE(m->en_train_de_manger);
}

TEST_F(HatchTest, TheBinEatsTheHeroAndShowsHimAgainOnceHeHasLeft) {
    level(at("Objects/Cracheurs/Poubelle", "Poubelle", {0, -14}), {-300, -11});
    auto* hero = chip_hero();
    hero->set_global_position({0, -11});
    step(2);
    EXPECT_EQ(hero->eats, 1);
    EXPECT_FALSE(hero->is_visible());
    EXPECT_EQ(anim(get("Poubelle")), "mange_mirdolan");
    hero->set_global_position({-300, -11});
    step(2);
    EXPECT_FALSE(hero->is_visible());
    run(1.6);
    EXPECT_TRUE(hero->is_visible());
    // It eats again on the next visit.
    hero->set_global_position({0, -11});
    step(2);
    EXPECT_EQ(hero->eats, 2);
}

TEST_F(HatchTest, ACartonKnocksOncePerRunOfItsTimerAndTheClosedOneSwallowsAChip) {
    level(at(names::kClosedCarton, "Carton", {0, -6}) + "," + at(names::kChip, "Puce", {0, -40}));
    auto* c = get<game::LineProduct>("Carton");
    c->call("_on_Zone_area_entered", {Value()});
    EXPECT_TRUE(c->bruit);
    c->bruit = true;
    c->call("_on_Zone_area_entered", {Value()});  // still knocking: nothing
    run(0.4);
    EXPECT_FALSE(c->bruit);
    step_until([&] { return get("Puce") == nullptr; }, 120);
    EXPECT_EQ(get("Puce"), nullptr);
    EXPECT_EQ(get<Node>("Carton/Sprite")->get("frame").as_int(), 10);
}

TEST_F(HatchTest, ACapsuleThatMeetsNoPetIsGoneAtTheEndOfItsLifetime) {
    level(at(names::kComponentCapsule, "Capsule", {0, -6}));
    run(7.9);
    EXPECT_NE(get("Capsule"), nullptr);
    run(0.3);
    EXPECT_EQ(get("Capsule"), nullptr);
}

TEST_F(HatchTest, ABodyTakenByOneEaterIsTakenByNobodyElse) {
    level(at(names::kClosedCarton, "Carton", {0, -6}));
    Node* c = get("Carton");
    EXPECT_TRUE(game::products::take(c));
    EXPECT_FALSE(game::products::take(c));
    step();
    EXPECT_EQ(get("Carton"), nullptr);
}

}  // namespace
}  // namespace mir
