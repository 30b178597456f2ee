// The HR office: letters thrown in turn at Medorodor and at the hero (also with no Medorodor),
// "tir" six times then "tir2", what a letter does to what it touches before and after the
// umbrella returns it, one envelope per return, the big chips' four counted red hits, the end of
// the fight (animals, "vide", Medorodor free) and the notebook on later visits.
#include <gtest/gtest.h>

#include "engine/dialog/dialog_system.h"
#include "engine/physics/collision_object_2d.h"
#include "game/Mob/Puce_Grosse.h"
#include "game/Mob/RH/Direction_Ressource_Humaine.h"
#include "game/Mob/RH/LettreRecommandee.h"
#include "game/Mob/RH/Medorodor_RH.h"
#include "game/World/decors/animaux/Crapaud.h"
#include "game/World/decors/animaux/Limace.h"
#include "game/common/names.h"
#include "game/common/node_util.h"
#include "talker_fixture.h"

namespace mir::test {

// The director as a big chip sees him.
class StandInDirector : public Node {
    MIR_CLASS(StandInDirector, Node)
public:
    // The chip finds its director through the group "drh", so joining it is enough for this node
    // to take his place.
    StandInDirector() { add_to_group("drh"); }
    // Plain counters: checks grows with each reported red hit, gone with each chip that has
    // fallen.
    int checks = 0, gone = 0;
    void check_combat() { ++checks; }
    void puce_en_moins() { ++gone; }
};
// The class shares no game type with the real director, so its methods have to be registered under
// the same names to be reachable by name.
MIR_REGISTER_SCRIPT(StandInDirector, "Test/DirectionRH") {
    c.method("check_combat", &StandInDirector::check_combat);
    c.method("puce_en_moins", &StandInDirector::puce_en_moins);
}

namespace {

// Name of the animation current on the node's "AnimationPlayer", by which the tests tell what a
// character is doing.
std::string anim(Node* n) { return game::util::current_animation(n, "AnimationPlayer"); }

class HrOffice : public TalkerTest {
protected:
    // Collects direct children of the tree's root of one type, in child order, which for letters
    // is the order of throwing. Letters and envelopes hang there and not under the current scene.
    // Nodes already queued for deletion are left out, since they remain children until they are
    // really freed.
    template <class T>
    std::vector<T*> in_root() {
        std::vector<T*> out;
        for (Node* c : tree->root()->get_children())
            if (auto* t = dynamic_cast<T*>(c); t && !c->is_queued_for_deletion()) out.push_back(t);
        return out;
    }
    game::Direction_Ressource_Humaine* director() {
        return add<game::Direction_Ressource_Humaine>("Mob/RH/Direction_Ressource_Humaine", {0, 14});
    }
    // He stands to the director's right, while the tests put the hero at x -200 to the left, so a
    // letter's direction tells whom it was meant for.
    game::Medorodor_RH* prisoner() { return add<game::Medorodor_RH>("Mob/RH/Medorodor_RH", {200, 18}); }
};

TEST_F(HrOffice, LettersGoToMedorodorAndToTheHeroInTurn) {
    auto* d = director();
    auto* m = prisoner();
    hero_to({-200, 18});
    // All three are thrown without a step between them, so nobody moves and each stored target can
    // be compared exactly with a position read afterwards.
    for (int i = 0; i < 3; ++i) d->Lettre_recommandee();
    auto letters = in_root<game::LettreRecommandee>();
    ASSERT_EQ(letters.size(), 3u);
    EXPECT_EQ(letters[0]->target_position, m->get_global_position());
    EXPECT_EQ(letters[1]->target_position, talk_hero()->get_global_position());
    EXPECT_EQ(letters[2]->target_position, m->get_global_position());
    // Letters start at an offset from the thrower: a director at {0, 14} throws from {90, 34}.
    EXPECT_EQ(letters[0]->get_global_position(), d->get_global_position() + Vector2(90, 20));
    for (auto* l : letters) l->queue_free();
    step();
    // With nobody in "medorodor_rh" every second throw is empty; the side still changes.
    m->remove_from_group("medorodor_rh");
    d->choix_cible = true;
    // An empty throw still uses up its turn. Four throws therefore leave two letters: four would
    // mean that Medorodor's turns fell to the hero, none that the side got stuck.
    for (int i = 0; i < 4; ++i) d->Lettre_recommandee();
    letters = in_root<game::LettreRecommandee>();
    ASSERT_EQ(letters.size(), 2u);
    for (auto* l : letters) EXPECT_EQ(l->target_position, talk_hero()->get_global_position());
}

TEST_F(HrOffice, TirSixTimesThenTir2UntilTheEmptying) {
    auto* d = director();
    hero_to({-200, 18});
    d->dialog_listener("baston");
    EXPECT_EQ(anim(d), "tir");
    // compte_tir is looked at on every step, so the wait stops on the exact count. At 5 the
    // animation is still "tir"; at 6 it has to have changed.
    ASSERT_GE(step_until([&] { return d->compte_tir == 5; }, 900), 0);
    EXPECT_EQ(anim(d), "tir");
    ASSERT_GE(step_until([&] { return d->compte_tir == 6; }, 900), 0);
    EXPECT_EQ(anim(d), "tir2");
    ASSERT_GE(step_until([&] { return d->compte_tir == 8; }, 900), 0);
    EXPECT_EQ(anim(d), "tir2");
    // The third chip gone: animals beside him, "vide", Medorodor free; no more letters.
    auto* m = prisoner();
    // These calls play the part of three falling chips. The results are read with no step in
    // between, so the end of the fight has to take effect within the third call.
    for (int i = 0; i < 3; ++i) d->puce_en_moins();
    EXPECT_EQ(anim(d), "vide");
    EXPECT_TRUE(m->is_libre);
    EXPECT_EQ(var("Medorodor/Libre"), "1");
    const Vector2 at = d->get_global_position();
    struct Animal {
        const char* scene;
        Vector2 offset;
    };
    for (const Animal& a : {Animal{game::names::kDungFly, {120, 20}}, Animal{game::names::kToad, {64, 20}},
                            Animal{game::names::kSlug, {0, 20}}}) {
        SCOPED_TRACE(a.scene);
        auto made_here = made(a.scene);
        ASSERT_EQ(made_here.size(), 1u);
        EXPECT_EQ(made_here[0]->get_parent(), d->get_parent());
        // The animal's local position is compared with a point built from the director's global
        // one. The two agree as long as their common parent has no offset of its own.
        EXPECT_EQ(dynamic_cast<Node2D*>(made_here[0])->get_position(), at + a.offset);
    }
    // Letters still in flight are cleared first, so any letter found after the 240 steps would
    // have been thrown after the emptying.
    for (auto* l : in_root<game::LettreRecommandee>()) l->queue_free();
    step();
    step(240);
    EXPECT_TRUE(in_root<game::LettreRecommandee>().empty());
    // A later "baston" plays "tir" once more, then "tir2" again.
    d->dialog_listener("baston");
    EXPECT_EQ(anim(d), "tir");
    // The count is compared with its value now, not with zero: six throws are already behind him,
    // so a single "tir" is enough to bring "tir2" back.
    const int64_t n = d->compte_tir;
    ASSERT_GE(step_until([&] { return d->compte_tir == n + 1; }, 200), 0);
    EXPECT_EQ(anim(d), "tir2");
}

TEST_F(HrOffice, WhatALetterDoesBeforeAndAfterTheUmbrella) {
    auto* d = director();
    auto* m = prisoner();
    hero_to({-200, 18});
    d->Lettre_recommandee();  // at Medorodor: he flinches, it flies on and vanishes where he stood
    ASSERT_GE(step_until([&] { return anim(m) == "touche"; }, 200), 0);
    EXPECT_TRUE(m->impact);
    ASSERT_GE(step_until([&] { return in_root<game::LettreRecommandee>().empty(); }, 200), 0);
    d->Lettre_recommandee();  // at the hero: knocked back along its way, and gone
    ASSERT_GE(step_until([&] { return !talk_hero()->impacts.empty(); }, 300), 0);
    // The knock has the length of {300, 200}, about 360.56, laid entirely on x. It is negative
    // because the letter flies left towards the hero at x -200, and y stays 0.
    EXPECT_NEAR(talk_hero()->impacts[0].x, -std::sqrt(300.0 * 300 + 200 * 200), 0.01);
    EXPECT_EQ(talk_hero()->impacts[0].y, 0);
    step();
    EXPECT_TRUE(in_root<game::LettreRecommandee>().empty());
    // Medorodor's flinch from the first letter has to be over before he can be expected to catch
    // the next one.
    step_until([&] { return !m->impact; }, 200);
    // Returned twice: two envelopes; it passes the hero harmlessly and Medorodor catches it.
    std::unique_ptr<Node> made_letter = instance_scene(game::names::kRegisteredLetter);
    // The tree takes ownership of the letter and the raw pointer is only borrowed. It goes under
    // the root, where in_root looks for letters and envelopes.
    auto* l = dynamic_cast<game::LettreRecommandee*>(tree->root()->add_child(std::move(made_letter)));
    l->set_global_position({-120, 18});
    l->set_target({-200, 18});
    l->reflect({0, 18});
    // The second return replaces the first target, so the letter now heads right for Medorodor,
    // while each return still leaves its own envelope.
    l->reflect(m->get_global_position());
    hero_to({120, 18}, 1);  // on its way, clear of the director's talk area
    // The hero has already been knocked back once in this test, so the later check compares with
    // this number instead of expecting none.
    const size_t knocks = talk_hero()->impacts.size();
    step();
    EXPECT_EQ(in_root<game::Lettre_RH>().size(), 2u);
    ASSERT_GE(step_until([&] { return anim(m) == "attrape_lettre"; }, 300), 0);
    EXPECT_EQ(talk_hero()->impacts.size(), knocks);
}

TEST_F(HrOffice, ABigChipFallsAtItsFourthCountedRedHit) {
    auto* drh = tree->current_scene()->make_child<StandInDirector>();
    auto* chip = add<game::Puce_Grosse>("Mob/Puce_Grosse", {300, 10});
    for (int hit = 1; hit <= 4; ++hit) {
        SCOPED_TRACE(hit);
        chip->desimplantation_rouge();
        EXPECT_EQ(chip->nombre_dimpact, hit);
        EXPECT_EQ(anim(chip), hit < 4 ? "impact" : "explose");
        EXPECT_EQ(talk_hero()->shakes, hit);
        EXPECT_EQ(talk_hero()->returns, hit);
        // The repeat is neither counted nor felt by the hero, but the director is still told. That
        // makes two reports a round, so checks is 2 after the first hit and 8 after the fourth.
        chip->desimplantation_rouge();  // during the animation: only the director hears it
        EXPECT_EQ(chip->nombre_dimpact, hit);
        EXPECT_EQ(talk_hero()->shakes, hit);
        EXPECT_EQ(drh->checks, 2 * hit);
        // Two ways out are needed: the first three hits end with impact cleared, while the fourth
        // ends with the chip switched off.
        step_until([&] { return !chip->impact || !chip->puce_active; }, 200);
    }
    EXPECT_FALSE(chip->puce_active);
    EXPECT_FALSE(chip->is_visible());
    EXPECT_EQ(drh->gone, 1);
    // Once exploded, the chip does not even tell the director, so checks stays at the 8 reached in
    // the loop.
    chip->desimplantation_rouge();
    EXPECT_EQ(drh->checks, 8) << "an exploded chip is inert";
}

TEST_F(HrOffice, ARedHitBeforeTheFightStartsTheDirectorsTalk) {
    auto* d = director();
    auto* chip = add<game::Puce_Grosse>("Mob/Puce_Grosse", {300, 10});
    chip->desimplantation_rouge();
    ASSERT_NE(dialog_under(d), nullptr);
    d->dialog_listener("baston");
    d->dialog_listener("quit");
    // The first talk has to be gone from under the director, or the last check would find it and
    // not a new one.
    step_until([&] { return dialog_under(d) == nullptr; }, 60);
    // Waiting for the flinch to end makes the next hit a full one, not one that falls inside the
    // animation.
    step_until([&] { return !chip->impact; }, 200);
    chip->desimplantation_rouge();
    EXPECT_EQ(dialog_under(d), nullptr) << "not once the fight has begun";
}

TEST_F(HrOffice, TheToadDropsToTheFloorAndTheSlugTurnsAtTheEdges) {
    auto* ledge = tree->current_scene()->make_child<StaticBody2D>();
    Dictionary box;
    box.set("type", "rectangle");
    box.set("extents", Vector2{40, 4});
    ledge->make_child<CollisionShape2D>()->set("shape", box);
    // Half extents of 40 and 4 put the ledge between x 960 and 1040 with its top at y -44, so the
    // slug added at -47 starts just above it.
    ledge->set_global_position({1000, -40});
    auto* slug = add<game::Limace>(game::names::kSlug, {1000, -47});
    // The toad is far from the ledge, so nothing stops him between y -100 and the floor.
    auto* toad = add<game::Crapaud>(game::names::kToad, {1500, -100});
    ASSERT_NE(slug, nullptr);
    ASSERT_NE(toad, nullptr);
    double lo = slug->get_position().x, hi = lo;
    bool turned = false;
    for (int t = 0; t < 60 * 12; ++t) {
        step();
        // The extremes are kept over all 720 steps, so leaving the ledge for a moment and coming
        // back would still be noticed.
        lo = std::min(lo, slug->get_position().x);
        hi = std::max(hi, slug->get_position().x);
        turned = turned || slug->direction == 1;
    }
    EXPECT_TRUE(turned);
    // The bounds are the ledge's ends with 5 units to spare: 960 less 5 and 1040 plus 5.
    EXPECT_GT(lo, 955.0) << "he stays on the ledge";
    EXPECT_LT(hi, 1045.0);
    EXPECT_LT(slug->get_position().y, -40.0);
    const double y = toad->get_position().y;
    EXPECT_GT(y, 10.0) << "the toad fell";
    EXPECT_LT(y, 31.0);
    step(60);
    EXPECT_DOUBLE_EQ(toad->get_position().y, y) << "and sits";
}

TEST_F(HrOffice, TheOfficeTakesTheNotebookUnlessMedorodorWasFreedBefore) {
    prisoner();
    EXPECT_FALSE(global->has_cahier);
    EXPECT_EQ(var("Cahier"), "0");
    global->set_cahier(true);
    dialog().set_variable("Medorodor/Libre", 1);
    // The notebook is handled as he enters the scene, with no further call. With "Medorodor/Libre"
    // at 1 beforehand, the new arrival has to leave it alone.
    add<game::Medorodor_RH>("Mob/RH/Medorodor_RH", {500, 18});
    EXPECT_TRUE(global->has_cahier) << "won back on an earlier visit";
}

}  // namespace
}  // namespace mir::test
