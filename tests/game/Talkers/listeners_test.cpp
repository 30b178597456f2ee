// What every talker does with the strings its timeline emits: one table of (talker, string,
// effect), the letter write that follows every string ("quit" and "fin" too), the tenth slot
// only where there are ten, and the content check that every string a shipped timeline of
// theirs emits is one its listener answers.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/dialog/dialog_system.h"
#include "engine/dialog/timeline.h"
#include "engine/physics/collision_object_2d.h"
#include "game/Mob/Basscal.h"
#include "game/Mob/Mario.h"
#include "game/Mob/Medorodor.h"
#include "game/Mob/PapiBricoltou.h"
#include "game/Mob/RH/Direction_Ressource_Humaine.h"
#include "game/Mob/RH/Medorodor_RH.h"
#include "game/Mob/talk_character.h"
#include "game/common/names.h"
#include "talker_fixture.h"

namespace mir::test {
namespace {

using Check = std::function<void(TalkerTest& t, Node* talker)>;

// One line of the table: the talker's scene, the string said to it, and a description that is used
// only in the failure trace. The function before prepares state once the talker exists; check runs
// after the string has been said.
struct Row {
    const char* scene;
    const char* string;
    const char* effect;
    Check before, check;
};

// The functions in the table are not members of the fixture and receive it as a TalkerTest. They
// cast it back to this class, which opens to them the parts of the fixture they need.
class Listeners : public TalkerTest {
public:
    game::Global* g() { return global; }
    int count(const char* scene) { return int(made(scene).size()); }
    using TalkerTest::talk_hero;
    using TalkerTest::var;
    void tick() { step(); }
    // The listener is called by name, so one helper serves every talker type without knowing its
    // class.
    void say(Node* n, const std::string& s) { n->call("dialog_listener", {s}); }
};

// Gives null when the node is not a T, so a row has to name a class its scene really has. The row
// for the handyman's variant uses the base class, which works because the variant derives from it.
template <class T>
T* as(Node* n) {
    return dynamic_cast<T*>(n);
}

TEST_F(Listeners, EachStringHasItsEffect) {
    // The pad and the sheet live in the scene for the whole table and the rows hold plain pointers
    // to them. Their counters are therefore cleared before each row instead of the nodes being
    // made anew.
    auto* pad = tree->current_scene()->make_child<StandInUmbrellaPad>();
    auto* sheet = tree->current_scene()->make_child<StandInSheet>();
    const Check none = [](TalkerTest&, Node*) {};
    // Gives the talker something to take: with this, "CadoGraine" and "fleur_graine" go from one
    // seed to none, and without it the count has to stay at 0 and not go below.
    const Check one_seed = [](TalkerTest& t, Node*) { static_cast<Listeners&>(t).g()->add_item_graine("tomate"); };
    // Several rows come in pairs, one where a string works and one where a related talker ignores
    // it or does less. "debloque_fin", for example, unlocks nature for the second Basscal and does
    // nothing for the first, so moving a string into a shared listener would fail here.
    const Row rows[] = {
        {"Mob/PapiBricoltou", "CadoRadioCassette", "the radio-cassette is his", none,
         [](TalkerTest& t, Node*) {
             auto& l = static_cast<Listeners&>(t);
             EXPECT_TRUE(l.g()->has_radiocassette);
             EXPECT_EQ(l.var("RadioCassette"), "1");
         }},
        {"Mob/PapiBricoltou", "fini_de_causer", "talking over", none,
         [](TalkerTest&, Node* n) { EXPECT_TRUE(as<game::PapiBricoltou>(n)->fini_dialogue); }},
        {"Mob/PapiBricoltou_V2", "fini_de_causer", "not handled by the variant", none,
         [](TalkerTest&, Node* n) { EXPECT_FALSE(as<game::PapiBricoltou>(n)->fini_dialogue); }},
        {"Mob/PapiBricoltou", "puce", "the hero chipped", none,
         [](TalkerTest& t, Node*) { EXPECT_EQ(static_cast<Listeners&>(t).talk_hero()->implantations, 1); }},
        {"Mob/Professeur_Lionaile", "CadoRadioCassette", "the radio-cassette is his", none,
         [](TalkerTest& t, Node*) { EXPECT_TRUE(static_cast<Listeners&>(t).g()->has_radiocassette); }},
        {"Mob/Professeur_Lionaile", "fin", "the report and its marker", none,
         [](TalkerTest& t, Node*) {
             auto& l = static_cast<Listeners&>(t);
             l.tick();  // the marker comes at the frame's end
             EXPECT_EQ(l.count(game::names::kStageReport), 1);
             EXPECT_EQ(l.count(game::names::kIntruderTarget), 1);
         }},
        {"Mob/Basscal", "CadoGraine", "one seed taken", one_seed,
         [](TalkerTest& t, Node*) { EXPECT_EQ(static_cast<Listeners&>(t).g()->get_item_count("graine"), 0); }},
        {"Mob/Basscal", "CadoGraine", "no seed: nothing taken", none,
         [](TalkerTest& t, Node*) { EXPECT_EQ(static_cast<Listeners&>(t).g()->get_item_count("graine"), 0); }},
        {"Mob/Basscal", "CadoParapluie", "the umbrella, selected on the pads", none,
         [pad](TalkerTest& t, Node*) {
             // The first Basscal both gives the umbrella and has it selected on the pads; the
             // third gives it and leaves the pads at 0.
             EXPECT_EQ(static_cast<Listeners&>(t).g()->get_item_count("parapluie"), 1);
             EXPECT_EQ(pad->umbrellas, 1);
         }},
        {"Mob/Basscal_V3", "CadoParapluie", "the umbrella only", none,
         [pad](TalkerTest& t, Node*) {
             EXPECT_EQ(static_cast<Listeners&>(t).g()->get_item_count("parapluie"), 1);
             EXPECT_EQ(pad->umbrellas, 0);
         }},
        {"Mob/Basscal_V2", "debloque_fin", "nature unlocked", none,
         [](TalkerTest& t, Node*) { EXPECT_TRUE(static_cast<Listeners&>(t).g()->is_world_unlocked("nature")); }},
        {"Mob/Basscal", "debloque_fin", "nature stays locked", none,
         [](TalkerTest& t, Node*) { EXPECT_FALSE(static_cast<Listeners&>(t).g()->is_world_unlocked("nature")); }},
        {"Mob/Basscal", "activePascal", "talk unblocked, bubble shown", none,
         [](TalkerTest&, Node* n) {
             EXPECT_FALSE(as<game::Basscal>(n)->bloque_dialoque);
             EXPECT_TRUE(game::talk::bubble_shown(n));
         }},
        {"Mob/Medorodor", "pleure", "crying", none,
         [](TalkerTest&, Node* n) { EXPECT_TRUE(as<game::Medorodor>(n)->medorodor_pleure); }},
        {"Mob/Medorodor", "finito_dialogue", "talking over", none,
         [](TalkerTest&, Node* n) { EXPECT_TRUE(as<game::Medorodor>(n)->fini_de_causer); }},
        {"Mob/Medorodor", "crayon", "pencil given, notebook taken, sheets bare", none,
         [sheet](TalkerTest& t, Node*) {
             // The loop hands the notebook over before each row, so finding it gone here is the
             // effect of "crayon" and not the starting state.
             auto& l = static_cast<Listeners&>(t);
             EXPECT_TRUE(l.g()->has_crayon);
             EXPECT_FALSE(l.g()->has_cahier);
             EXPECT_EQ(l.var("Cahier"), "0");
             EXPECT_EQ(sheet->bare, 1);
         }},
        {"Mob/Medorodor_Content", "crayon", "the same pencil gift", none,
         [](TalkerTest& t, Node*) { EXPECT_TRUE(static_cast<Listeners&>(t).g()->has_crayon); }},
        {"Mob/Tatarou/Tatarou", "fleur_graine", "a flower seed for one seed", one_seed,
         [](TalkerTest& t, Node*) {
             // The flower seed appears as a pickup in the scene and is not put among the items,
             // while the seed paid for it leaves them at once.
             auto& l = static_cast<Listeners&>(t);
             EXPECT_EQ(l.count(game::names::kSeedPickup), 1);
             EXPECT_EQ(l.g()->get_item_count("graine"), 0);
         }},
        {"Mob/Mario", "invisible", "gone at the frame's end, shape off", none,
         [](TalkerTest& t, Node* n) {
             auto* m = as<game::Mario>(n);
             m->apparition();
             // The string is said here and not by the loop, because Mario has to be made visible
             // first. Reading the flag before and after one step shows that the change is
             // deferred.
             static_cast<Listeners&>(t).say(n, "invisible");
             EXPECT_TRUE(m->Mario_visible) << "deferred";
             static_cast<Listeners&>(t).tick();
             EXPECT_FALSE(m->Mario_visible);
             EXPECT_TRUE(m->get_node_as<CollisionShape2D>("CollisionShape2D")->is_disabled());
         }},
        {"Mob/RH/Direction_Ressource_Humaine", "baston", "the fight begins", none,
         [](TalkerTest&, Node* n) {
             auto* d = as<game::Direction_Ressource_Humaine>(n);
             EXPECT_TRUE(d->premier_dialogue);
             EXPECT_TRUE(d->en_baston);
         }},
        {"Mob/RH/Direction_Ressource_Humaine", "crayon", "a pencil, the notebook unchanged", none,
         [](TalkerTest& t, Node*) {
             // The same string from Medorodor takes the notebook away; from the director it must
             // leave the one given by the loop.
             auto& l = static_cast<Listeners&>(t);
             EXPECT_TRUE(l.g()->has_crayon);
             EXPECT_TRUE(l.g()->has_cahier);
         }},
        {"Mob/RH/Medorodor_RH", "cahier", "the notebook back, Medorodor free", none,
         [](TalkerTest& t, Node* n) {
             // Medorodor takes the notebook as he arrives, although the loop has just given it, so
             // has_cahier can be true here only because the string returned it.
             auto& l = static_cast<Listeners&>(t);
             EXPECT_TRUE(l.g()->has_cahier);
             EXPECT_TRUE(as<game::Medorodor_RH>(n)->is_libre);
             EXPECT_EQ(l.var("Medorodor/Libre"), "1");
         }},
        {"Mob/RH/Medorodor_RH", "fin", "the report", none,
         [](TalkerTest& t, Node*) { EXPECT_EQ(static_cast<Listeners&>(t).count(game::names::kStageReport), 1); }},
    };
    // Each talker stands 300 units further right than the one before, which keeps the hero and the
    // earlier places away from his zone.
    int k = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.scene) + " \"" + r.string + "\": " + r.effect);
        // State shared by the rows is put back before the talker is added, since some talkers
        // already act on it as they arrive. Most values start opposite to what a row expects: no
        // radio-cassette, no pencil, nature locked.
        global->reset_items();
        global->set_radiocassette(false);
        global->set_crayon(false);
        global->set_cahier(true);
        global->block_world("nature");
        while (global->get_item_count("parapluie") > 0) global->remove_item("parapluie");
        pad->umbrellas = 0;
        sheet->bare = 0;
        talk_hero()->implantations = 0;
        Node* n = add_node(r.scene, {float(300 * k++), 18}, {});
        ASSERT_NE(n, nullptr);
        r.before(*this, n);
        // Mario is left out because his row says the string itself, at the right moment inside its
        // check.
        if (std::string(r.scene) != "Mob/Mario") say(n, r.string);
        r.check(*this, n);
        n->queue_free();
        // The professor makes no second report while one is up, and two rows expect exactly one,
        // so a leftover report would spoil a later row.
        for (Node* report : made(game::names::kStageReport)) report->queue_free();
        // Lets the queued deletions happen before the next talker is added.
        step();
    }
}

TEST_F(Listeners, TheLetterFollowsEveryStringAndTheTenthSlotOnlyWhereThereAreTen) {
    struct Talkers {
        const char* scene;
        // How many slots the talker's listener knows: 9 means "P1" to "P9", 10 adds "P10".
        int slots;
    };
    const Talkers talkers[] = {
        {"Mob/PapiBricoltou", 9},   {"Mob/Professeur_Lionaile", 9}, {"Mob/Mario", 9},
        {"Mob/Medorodor", 10},      {"Mob/Tatarou/Tatarou", 10},    {"Mob/RH/Direction_Ressource_Humaine", 10},
        {"Mob/RH/Medorodor_RH", 10}};
    int k = 0;
    for (const Talkers& t : talkers) {
        SCOPED_TRACE(t.scene);
        // The dialog variables outlast each talker, so all ten slots are emptied, or a letter
        // written by the previous one could pass for this one's.
        for (int p = 1; p <= 10; ++p) dialog().set_variable("P" + std::to_string(p), Value());
        Node* n = add_node(t.scene, {float(300 * k++), 18}, {});
        say(n, "A");
        // The letter comes before any slot is chosen. The listener keeps "A", and choosing "P3"
        // writes it there at once.
        say(n, "P3");
        EXPECT_EQ(var("P3"), "A") << "a slot string writes at once";
        say(n, "P2");
        // "P2" is now the chosen slot and has already received the "A" still held. "B" and then
        // "C" go to the same place, so only the last one remains.
        say(n, "B");
        say(n, "C");
        EXPECT_EQ(var("P2"), "C") << "letters overwrite one slot";
        // "x" empties the slot: the letter held becomes the empty string.
        say(n, "x");
        EXPECT_EQ(var("P2"), "");
        say(n, "D");
        // "D" was already written when it was said. Clearing the slot by hand means that finding
        // "D" again can come only from the write that follows "quit".
        dialog().set_variable("P2", "");
        say(n, "quit");
        EXPECT_EQ(var("P2"), "D") << "\"quit\" writes too";
        // With ten slots "P10" becomes the chosen slot and takes the "E". With nine it is not
        // recognised, so "P2" stays chosen and the "E" lands there.
        say(n, "P10");
        say(n, "E");
        if (t.slots == 10) {
            EXPECT_EQ(var("P10"), "E");
        } else {
            EXPECT_EQ(var("P10"), "") << "no tenth slot";
            EXPECT_EQ(var("P2"), "E") << "the slot stays";
        }
        n->queue_free();
        step();
    }
    // "fin" is followed by the letter write as well.
    Node* prof = add_node("Mob/Professeur_Lionaile", {0, 18}, {});
    say(prof, "P5");
    say(prof, "F");
    // Same method as for "quit": the slot is cleared behind the listener's back, so the "F" read
    // below has to come from "fin".
    dialog().set_variable("P5", "");
    say(prof, "fin");
    EXPECT_EQ(var("P5"), "F");
}

// Every string the shipped timelines of these characters emit, collected through jumps.
void collect(const DialogEventList& list, std::set<std::string>& out) {
    // Goes down into both branches of each condition and into the events of each option, whichever
    // would be taken in play. A string that only one rare answer leads to is thus collected too,
    // and the set keeps a repeated one once.
    for (const auto& e : list) {
        if (e.kind == DialogEvent::Kind::Emit) out.insert(e.target);
        collect(e.then_events, out);
        collect(e.else_events, out);
        for (const auto& o : e.options) {
            // An option may have no string of its own, so the value is read only when it is there;
            // its events are walked either way.
            if (o.emit) out.insert(*o.emit);
            collect(o.events, out);
        }
    }
}

bool letter_or_slot(const std::string& s, int slots) {
    if (s == "x" || (s.size() == 1 && s[0] >= 'A' && s[0] <= 'Z')) return true;
    // The upper bound is included: with 10 slots "P10" passes, with 9 it does not and would have
    // to be in the handled list.
    for (int k = 1; k <= slots; ++k)
        if (s == "P" + std::to_string(k)) return true;
    return false;
}

// Needs no scene tree and no talker: it loads the timelines and compares their strings with a
// list, so it finds an unanswered string even in a passage no other test plays.
TEST(TalkerTimelines, EveryEmittedStringIsOneItsListenerAnswers) {
    struct Listener {
        const char* timeline;
        int slots;  // 0: no letters
        std::set<std::string> handled;
    };
    // The handled strings are written out by hand and not read from the listeners, so a string
    // added to a listener has to be added here too. The check goes one way: a listed string that
    // no timeline emits is accepted.
    const Listener listeners[] = {
        {game::names::kHandymanTimeline, 9, {"quit", "puce", "CadoRadioCassette", "fini_de_causer"}},
        {game::names::kProfessorTimeline, 9, {"quit", "puce", "CadoRadioCassette", "fin"}},
        {game::names::kBasscalTimeline, 0, {"activePascal", "quit", "CadoGraine", "CadoParapluie"}},
        {game::names::kBasscalV2Timeline, 0, {"activePascal", "quit", "CadoGraine", "CadoParapluie", "debloque_fin"}},
        {game::names::kMedorodorTimeline, 10, {"finito_dialogue", "quit", "crayon", "puce", "pleure"}},
        {game::names::kMedorodorBravoTimeline, 0, {"finito_dialogue", "quit", "crayon", "puce"}},
        {game::names::kPrisonerTimeline, 10, {"fin", "quit", "cahier", "puce"}},
        {game::names::kGrocerTimeline,
         10,
         {"quit", "puce", "tomate", "arrosoir", "parapluie", "carotte_graine", "ronce_graine", "fleur_graine",
          "tomate_graine"}},
        {game::names::kLucienTimeline, 0, {"quit"}},
        {game::names::kMarioTimeline, 9, {"quit", "invisible", "puce"}},
        {game::names::kHrTimeline, 10, {"baston", "quit", "crayon", "puce"}},
    };
    // Each timeline is loaded twice, under its own name and with the English prefix. Only the
    // spoken text may differ in kind; the strings sent to the listener have to be known in both.
    for (const Listener& l : listeners)
        for (const std::string& name : {std::string(l.timeline), std::string(kEnglishTimelinePrefix) + l.timeline}) {
            SCOPED_TRACE(name);
            auto r = load_dialog_timeline(name);
            // A timeline that fails to load stops the test at once and shows the loader's error,
            // since its events could not be read.
            ASSERT_TRUE(r.timeline) << r.error;
            std::set<std::string> emitted;
            collect(r.timeline->events, emitted);
            // "quit" is what lets the paused game run on, so a timeline without it fails even when
            // all its other strings are answered.
            EXPECT_TRUE(emitted.count("quit")) << "the dialog never ends";
            for (const std::string& s : emitted)
                EXPECT_TRUE(l.handled.count(s) || letter_or_slot(s, l.slots)) << "nobody answers \"" << s << "\"";
        }
}

}  // namespace
}  // namespace mir::test
