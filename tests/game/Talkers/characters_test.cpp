// The handyman's gift and the end of his talking, Basscal's gift dialog, blocked talk, umbrella
// question and postures, Medorodor's hiding, crying and dahlia, the content Medorodor's count of
// freed friends, the professor's postures and one report at a time, and Mario's coming and going.
#include <gtest/gtest.h>

#include "engine/dialog/dialog_node.h"
#include "engine/dialog/dialog_system.h"
#include "engine/physics/collision_object_2d.h"
#include "engine/scene/timer.h"
#include "game/Global/SaveManager.h"
#include "game/Mob/Basscal.h"
#include "game/Mob/Lucien.h"
#include "game/Mob/Mario.h"
#include "game/Mob/Medorodor.h"
#include "game/Mob/PapiBricoltou.h"
#include "game/Mob/Professeur_Lionaile.h"
#include "game/Mob/talk_character.h"
#include "game/common/names.h"
#include "game/common/node_util.h"
#include "talker_fixture.h"

namespace mir::test {
namespace {

using Characters = TalkerTest;

// Gives the name of the animation current on the node's "AnimationPlayer" child. The tests below
// read a character's visible state through it, so they depend on animation names, not on how the
// character keeps its state.
std::string anim(Node* n) { return game::util::current_animation(n, "AnimationPlayer"); }

TEST_F(Characters, TheHandymanGivesTheRadioCassetteOnceAndFallsSilentForGood) {
    auto* papi = add<game::PapiBricoltou>("Mob/PapiBricoltou", {0, 18});
    papi->Dialogue();
    ASSERT_NE(dialog_under(papi), nullptr);
    EXPECT_TRUE(tree->is_paused());
    papi->dialog_listener("CadoRadioCassette");
    // Sent twice on purpose: a repeat must leave the flag and the dialog variable as the first
    // gift set them, so "RadioCassette" reads "1" and not "2".
    papi->dialog_listener("CadoRadioCassette");
    EXPECT_TRUE(global->has_radiocassette);
    EXPECT_EQ(var("RadioCassette"), "1");
    papi->dialog_listener("fini_de_causer");
    papi->dialog_listener("quit");
    EXPECT_FALSE(tree->is_paused());
    // The dialog that was quit has to be gone before dialog_under is read again, or the null check
    // below would find the old one instead of showing that no new one opened.
    step(2);
    hero_to({10, 18});
    EXPECT_FALSE(game::talk::bubble_shown(papi)) << "no bubble once the talking is over";
    papi->Dialogue();
    EXPECT_EQ(dialog_under(papi), nullptr);
    // A refused talk must not pause the tree either: with no dialog on screen there would be no
    // "quit" to start the game again.
    EXPECT_FALSE(tree->is_paused());
    // Leaving the zone with no dialog still sends the dialog system to its idle timeline.
    dialog().change_timeline("Bricoltou");
    // The hero was moved to x 10 earlier, so this jump counts as leaving the zone. The timeline
    // was set by hand just before, which makes the return to idle visible.
    hero_to({-1500, 18});
    EXPECT_EQ(dialog().current_timeline(), DialogSystem::kIdleTimeline);
}

TEST_F(Characters, BasscalFreedTwiceHoldsOneGiftDialog) {
    auto* b = add<game::Basscal>("Mob/Basscal", {0, 18}, {{"ildanse", true}});
    b->libre();  // into the cage's zone
    // The delay before the gift is still running after these 30 steps, so the second call lands
    // inside it. Leaving the cage's zone must neither cancel the gift nor queue another.
    step(30);
    b->libre();  // out of it while the delay runs
    EXPECT_FALSE(b->ildanse);
    // A negative result from step_until fails the test here, so the dialog has to appear within
    // the 200 steps allowed.
    ASSERT_GE(step_until([&] { return dialog_under(b) != nullptr; }, 200), 0);
    EXPECT_TRUE(b->cado);
    EXPECT_TRUE(tree->is_paused()) << "the gift dialog runs though talk is blocked";
    b->dialog_listener("quit");
    EXPECT_FALSE(tree->is_paused());
    // The result of this wait is not checked. A dialog that stayed open would still be caught by
    // the null check after the next 200 steps.
    step_until([&] { return dialog_under(b) == nullptr; }, 60);
    b->libre();  // once more after the gift: the delay runs, its end does nothing
    // The first gift dialog had to appear within 200 steps, so the same span is long enough for a
    // wrong second one to show itself.
    step(200);
    EXPECT_EQ(dialog_under(b), nullptr);
    EXPECT_FALSE(tree->is_paused());
}

TEST_F(Characters, BasscalTalksOnlyOnceUnblockedAndAsksAboutTheUmbrella) {
    // With speed 0 he does not walk off, so the hero placed 5 units away stays in his talk zone
    // for the whole test.
    auto* b = add<game::Basscal>("Mob/Basscal", {0, 18}, {{"speed", 0.0}});
    hero_to({5, 18}, 4);
    EXPECT_FALSE(game::talk::bubble_shown(b)) << "the hero in the talk zone";
    b->Dialogue();
    EXPECT_EQ(dialog_under(b), nullptr);
    b->dialog_listener("activePascal");
    step(4);
    // The hero has not moved since the blocked check, so the bubble has to come from the
    // unblocking itself and not from a new entry into the zone.
    EXPECT_TRUE(game::talk::bubble_shown(b));
    // With an umbrella "Basscal/Cadeau" is left alone; without one it reads 0.
    dialog().set_variable("Basscal/Cadeau", 1);
    // "Basscal/Cadeau" holds 1 before the talk opens. Reading 1 afterwards shows that nothing was
    // written, and the 0 expected later can come only from Dialogue.
    global->add_item("parapluie");
    b->Dialogue();
    EXPECT_NE(dialog_under(b), nullptr);
    EXPECT_EQ(var("Basscal/Cadeau"), "1");
    // The talk is closed here without "quit", so that the next Dialogue, this time without the
    // umbrella, starts afresh and not on top of an open one.
    b->Fin_Dialogue();
    global->remove_item("parapluie");
    b->Dialogue();
    EXPECT_EQ(var("Basscal/Cadeau"), "0");
    b->Fin_Dialogue();
}

TEST_F(Characters, BasscalDancesOnTheSpotWhileOtherPosturesGiveWayToTheWalk) {
    auto* b = add<game::Basscal>("Mob/Basscal", {0, 18});
    step(10);
    b->posture(5);
    // Taken after the draw and compared exactly after 20 steps: the slightest drift during the
    // dance fails the test.
    const double x = b->get_position().x;
    step(20);
    EXPECT_EQ(b->state(), "danse");
    EXPECT_DOUBLE_EQ(b->get_position().x, x);
    // These draws clear bougeable, yet one step later the state is "marche" again. The exception
    // is 7 while he touches a wall, which gives "balance"; 7 in the open gives "marche" like 2, 4
    // and 6. That is why the expected state is worked out from is_on_wall at that moment.
    for (int draw : {2, 4, 6, 7}) {
        SCOPED_TRACE(draw);
        b->posture(draw);
        EXPECT_FALSE(b->bougeable);
        step();
        EXPECT_EQ(b->state(), draw == 7 && b->is_on_wall() ? "balance" : "marche");
    }
    // A hero landing on his head: a greeting, then the dance; one rising starts nothing.
    auto* other = add<game::Basscal>("Mob/Basscal", {400, 18});
    // Positive y points down, so -50 is a rising hero and 200 a falling one. The handler is called
    // directly, so the velocity has to be set before each call.
    talk_hero()->velocity = {0, -50};
    other->_on_Tete_body_entered(talk_hero());
    EXPECT_FALSE(other->is_flat);
    talk_hero()->velocity = {0, 200};
    other->_on_Tete_body_entered(talk_hero());
    EXPECT_TRUE(other->is_flat);
    EXPECT_EQ(other->state(), "salue");
    // is_flat stays true for the length of the greeting and its fall marks the change to the
    // dance. Nothing else is called in between, so the change has to happen by itself.
    ASSERT_GE(step_until([&] { return !other->is_flat; }, 200), 0);
    EXPECT_EQ(other->state(), "danse");
}

TEST_F(Characters, TheVariantsFindTheHeroAnywhereAndTheThirdEndsTheTalkAsHeLeaves) {
    auto* v2 = add<game::Basscal_V2>("Mob/Basscal_V2", {0, 18});
    auto* v3 = add<game::Basscal_V3>("Mob/Basscal_V3", {300, 18});
    v2->get_node_as<Timer>("IdleTimer")->stop();  // no posture draw stops the following meanwhile
    hero_to({-600, 18});
    ASSERT_GE(step_until([&] { return v2->player_reference.get() != nullptr; }, 120), 0);
    const double x = v2->get_position().x;
    step(120);
    // He starts near x 0 and the hero stands at -600, so following means moving left. The margin
    // of 5 keeps a small settling movement from passing as a walk.
    EXPECT_LT(v2->get_position().x, x - 5) << "he follows the hero found far away";
    v3->Dialogue();
    EXPECT_EQ(dialog_under(v3), nullptr) << "the third speaks only through his gift";
    v2->Dialogue();
    EXPECT_NE(dialog_under(v2), nullptr) << "the second talks at once";
    v2->Fin_Dialogue();
    // The third variant opened no dialog, so nothing of his has paused the tree. The pause is set
    // by hand to show that the leaving handler lifts it, and the second one's talk is ended first
    // so that it plays no part.
    tree->set_pause(true);
    v3->_on_ZoneColle_body_exited(talk_hero());
    EXPECT_FALSE(tree->is_paused());
    EXPECT_EQ(v3->player_reference.get(), nullptr);
}

TEST_F(Characters, LucienTalksStandingOrFallenAndSmokesAfterHisFall) {
    auto* l = add<game::Lucien>("Mob/Lucien", {0, 18});
    l->Dialogue();
    EXPECT_NE(dialog_under(l), nullptr);
    l->dialog_listener("quit");
    EXPECT_FALSE(tree->is_paused());
    l->tombe();
    EXPECT_EQ(anim(l), "tombe");
    // tombe() is called once; the change from "tombe" to "fume" has to follow without another
    // call, within 120 steps.
    ASSERT_GE(step_until([&] { return anim(l) == "fume"; }, 120), 0);
    l->Dialogue();
    EXPECT_NE(dialog_under(l), nullptr);
    l->dialog_listener("quit");
}

TEST_F(Characters, MedorodorHidesFromAnyBodyAndCriesUntilHisDahlia) {
    auto* m = add<game::Medorodor>("Mob/Medorodor", {0, 18});
    hero_to({10, 18});
    EXPECT_EQ(anim(m), "se_cache");
    hero_to({-1500, 18});
    EXPECT_EQ(anim(m), "decache");
    auto* crate = tree->current_scene()->make_child<StaticBody2D>();
    crate->set_collision_layer(8);
    Dictionary box;
    // Extents are half sizes: the box is 8 by 8 and, centred at x 5, covers x 1 to 9, right beside
    // him.
    box.set("type", "rectangle");
    box.set("extents", Vector2{4, 4});
    crate->make_child<CollisionShape2D>()->set("shape", box);
    crate->set_global_position({5, 18});
    step(2);
    EXPECT_EQ(anim(m), "se_cache") << "not only the hero";
    // The crate has to leave before the crying part, so that the comings and goings there are the
    // hero's alone.
    crate->queue_free();
    step(2);
    // "pleure": the crying shows when the dialog ends, and each coming or going restarts it.
    m->dialog_listener("pleure");
    // No dialog was opened here. "pleure" by itself only notes the crying, and it is the end of
    // the talk that puts the animation on.
    m->Fin_Dialogue();
    EXPECT_EQ(anim(m), "pleure");
    hero_to({10, 18});
    // The same approach played "se_cache" at the top of the test; while he cries, the crying takes
    // its place.
    EXPECT_EQ(anim(m), "pleure");
    hero_to({-1500, 18});
    // The dahlia calms him once; the talk that follows comes once.
    m->cueille();
    EXPECT_FALSE(m->medorodor_pleure);
    EXPECT_EQ(var("Medorodor/Cado"), "1");
    EXPECT_EQ(anim(m), "renifle_dahlia");
    ASSERT_GE(step_until([&] { return dialog_under(m) != nullptr; }, 200), 0);
    m->dialog_listener("quit");
    // A second dahlia right after the first talk is quit. The 300 steps that follow exceed the 200
    // allowed for the first talk, so a repeat would have time to appear.
    m->cueille();
    EXPECT_TRUE(m->cado);
    step(300);
    EXPECT_EQ(dialog_under(m), nullptr) << "one follow-up talk";
    // After "finito_dialogue" no talk at all, even after a dahlia.
    auto* quiet = add<game::Medorodor>("Mob/Medorodor", {600, 18});
    quiet->dialog_listener("finito_dialogue");
    quiet->Dialogue();
    // cueille() may still be called on him, but the talk that normally follows it must respect the
    // end of talking, just as the direct Dialogue() call does.
    quiet->cueille();
    step(300);
    EXPECT_EQ(dialog_under(quiet), nullptr);
}

TEST_F(Characters, ContentMedorodorCountsTheFriendsOfTheLastSave) {
    auto* first = add<game::Medorodor_Content>("Mob/Medorodor_Content", {0, 18});
    EXPECT_EQ(first->amis_libres, 0);
    EXPECT_EQ(var("Amis_Libres"), "0") << "no save file";
    Dictionary usine1;
    // The count is the length of this list, not its sum: {1, 2, 3} gives 3, not 6. It is read from
    // "worlds", then "Usine1", then "amis", so the nesting below has to match.
    usine1.set("amis", Array({1, 2, 3}));
    Dictionary worlds;
    worlds.set("Usine1", usine1);
    Dictionary file;
    file.set("worlds", worlds);
    ASSERT_TRUE(game::SaveManager().save_game(file));
    // A new instance is needed because nothing is called between adding him and the checks: the
    // count is taken as he enters the scene.
    auto* later = add<game::Medorodor_Content>("Mob/Medorodor_Content", {300, 18});
    EXPECT_EQ(later->amis_libres, 3);
    EXPECT_EQ(var("Amis_Libres"), "3");
}

TEST_F(Characters, TheProfessorsPosturesAndOneReportAtATime) {
    auto* p = add<game::Professeur_Lionaile>("Mob/Professeur_Lionaile", {200, 18});
    struct Case {
        int draw;
        bool movable;
        const char* animation;
    };
    // Draws 1 and 3 walk; 2, 4 and 5 stand.
    for (const Case& c : {Case{1, true, "marche"}, Case{2, false, "idle"}, Case{3, true, "marche"},
                          Case{4, false, "idle"}, Case{5, false, "idle"}}) {
        SCOPED_TRACE(c.draw);
        // A speed is set before each draw, so that the zero expected from a standing posture is a
        // real change and not a leftover.
        p->velocity = {30, 0};
        p->posture(c.draw);
        EXPECT_EQ(p->bougeable, c.movable);
        EXPECT_EQ(anim(p), c.animation);
        if (!c.movable) {
            EXPECT_EQ(p->velocity, Vector2());
        }
        if (c.draw == 3) {
            // The walk may go either way, hence the absolute value: anything from -40 to 40
            // passes.
            EXPECT_LE(std::abs(p->velocity.x), 40.0);
        }
    }
    p->Dialogue();
    ASSERT_TRUE(tree->is_paused());
    p->dialog_listener("fin");
    p->dialog_listener("quit");
    EXPECT_FALSE(tree->is_paused()) << "the game runs on under the report";
    ASSERT_EQ(made(game::names::kStageReport).size(), 1u);
    p->dialog_listener("fin");
    EXPECT_EQ(made(game::names::kStageReport).size(), 1u) << "a second report while the first is up";
    // The marker is added at the end of the frame, unlike the report, which is counted above
    // without a step.
    step();
    auto markers = made(game::names::kIntruderTarget);
    ASSERT_EQ(markers.size(), 1u);
    auto* marker = dynamic_cast<Node2D*>(markers[0]);
    // As his child the marker moves along with him; the distance is measured in global coordinates
    // after its first step, with 10 units allowed.
    EXPECT_EQ(marker->get_parent(), p);
    EXPECT_LT(marker->get_global_position().distance_to(p->get_global_position()), 10.0) << "starts on him";
}

TEST_F(Characters, TheWanderingProfessorWalksAndHoldsStillAtAWall) {
    auto* p = add<game::Professeur_Lionaile>("Mob/Professeur_Lionaile", {200, 18});
    auto* draws = p->get_node_as<Timer>("IdleTimer");
    draws->stop();  // the walk alone first
    p->posture(1);
    const double x = p->get_position().x;
    step(120);
    EXPECT_GT(std::abs(p->get_position().x - x), 10.0) << "he walks in his drawn direction";
    // Against a wall he stands idle and still, whatever he draws, until a hero comes.
    auto* wall = tree->current_scene()->make_child<StaticBody2D>();
    Dictionary box;
    box.set("type", "rectangle");
    box.set("extents", Vector2{10, 60});
    wall->make_child<CollisionShape2D>()->set("shape", box);
    // With a half width of 10, the wall's near face lies 30 units to his right. Its half height of
    // 60 spans y -60 to 60, which covers the height he walks at.
    wall->set_global_position({p->get_position().x + 40, 0});
    // The walk's direction is drawn and may point left, in which case he would not reach the wall.
    // Setting it to 1 sends him right.
    p->direction = 1;
    ASSERT_GE(step_until([&] { return p->is_on_wall(); }, 900), 0);
    step(2);
    const double at = p->get_position().x;
    // The draws run again while he touches the wall, so this covers postures that would make him
    // walk in the open as well.
    draws->start();
    step(400);
    EXPECT_EQ(anim(p), "idle");
    EXPECT_NEAR(p->get_position().x, at, 0.5);
    draws->stop();  // no posture draw stops the following meanwhile
    hero_to({at - 40, 18});
    step(60);
    // Standing allowed a drift of 0.5; moving asks for more than 1, so the two results cannot be
    // confused. The hero is on the side away from the wall, which leaves the way free.
    EXPECT_LT(p->get_position().x, at - 1) << "following moves him again";
}

TEST_F(Characters, MarioAppearsTalksAndLeavesForGood) {
    auto* m = add<game::Mario>("Mob/Mario", {0, 18});
    hero_to({5, 18});
    EXPECT_FALSE(game::talk::bubble_shown(m)) << "hidden Mario shows no bubble";
    // The hero leaves before Mario appears, so that his next approach is a fresh entry into the
    // zone with Mario visible.
    hero_to({-1500, 18});
    m->apparition();
    EXPECT_TRUE(game::util::is_shown(m, "Mario"));
    hero_to({5, 18});
    EXPECT_TRUE(game::talk::bubble_shown(m));
    m->Dialogue();
    ASSERT_NE(dialog_under(m), nullptr);
    m->dialog_listener("invisible");
    m->dialog_listener("quit");
    // The disappearance is deferred to the end of the frame, so the flag, the sprite and the shape
    // are read only after a step.
    step();
    EXPECT_FALSE(m->Mario_visible);
    EXPECT_FALSE(game::util::is_shown(m, "Mario"));
    auto* shape = m->get_node_as<CollisionShape2D>("CollisionShape2D");
    EXPECT_TRUE(shape->is_disabled());
    m->apparition();
    EXPECT_TRUE(game::util::is_shown(m, "Mario"));
    // apparition() brings back the picture but leaves the collision shape off, and the shape is
    // what lets the hero be noticed.
    EXPECT_TRUE(shape->is_disabled()) << "seen again, never talkable again";
}

}  // namespace
}  // namespace mir::test
