/*
 * Feeds JSON text to the timeline parser and checks what comes out: typed events in order, or no
 * timeline and an error that names the file and the place. parse() supplies a stand-alone
 * existence check for jump targets, so most tests need no files, while the fixture test at the end
 * writes real ones and goes through load_dialog_timeline(). Nesting, event count and text size are
 * each tried beyond their limit. A name prefix decides whether a timeline is French or English.
 */
#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "engine/dialog/timeline.h"

using namespace mir;

namespace {

DialogLoadResult parse(const std::string& text) {
    // Only these two names count as existing, so a jump to any other target is an error in the
    // tests that use parse().
    auto exists = [](const std::string& n) { return n == "Fin" || n == "TRAD/ENG/Fin"; };
    return parse_dialog_timeline("Essai", "timelines/Essai.json", text, exists);
}

TEST(DialogTimeline, EveryEventKindParses) {
    auto r = parse(R"({"comment": "x", "events": [
      {"type": "set", "var": "Mecanique/DialogueEnCours", "value": "1"},
      {"type": "set", "var": "Efface", "value": null},
      {"type": "add", "var": "Piece", "value": -1},
      {"type": "text", "speaker": "Tonton", "portrait": "sprites/t.png", "text": "Salut", "comment": "ok"},
      {"type": "choice", "text": "?", "speaker": "Tonton", "options": [
        {"label": "A", "emit": "a"},
        {"label": "B", "if": {"var": "Cle", "op": "unset"}, "events": [{"type": "end"}]}]},
      {"type": "if", "condition": {"var": "Piece", "op": ">=", "value": 33},
       "then": [{"type": "emit", "string": "riche"}], "else": [{"type": "scene", "scene": "World/Limbes"}]},
      {"type": "wait", "seconds": 0.5},
      {"type": "save", "slot": "auto"},
      {"type": "save"},
      {"type": "jump", "timeline": "Fin"}]})");
    ASSERT_TRUE(r.timeline) << r.error;
    const auto& ev = r.timeline->events;
    // Ten top-level events; those inside options, "then" and "else" belong to their parent and are
    // not counted.
    ASSERT_EQ(ev.size(), 10u);
    EXPECT_EQ(ev[0].value, Value("1"));
    // JSON null is accepted in a set event and stays nil, the value that unsets a variable in
    // DialogVariables.
    EXPECT_TRUE(ev[1].value.is_nil());
    EXPECT_EQ(ev[2].value, Value(-1));
    EXPECT_EQ(ev[3].portrait, "sprites/t.png");
    EXPECT_EQ(ev[4].options.size(), 2u);
    EXPECT_TRUE(ev[4].options[1].condition.has_value());
    EXPECT_EQ(ev[5].condition.op, DialogCondition::Op::Ge);
    EXPECT_DOUBLE_EQ(ev[6].seconds, 0.5);
    EXPECT_EQ(ev[7].target, "auto");
    // behaviour() walks nested events in reading order, "then" before "else", and lists emits,
    // scene changes and jumps; set, add, text, wait, save and end leave no entry. Option A gives
    // emit:a, the two branches give emit:riche and scene:World/Limbes, and the last event gives
    // jump:Fin.
    EXPECT_EQ(r.timeline->behaviour(),
              (std::vector<std::string>{"emit:a", "emit:riche", "scene:World/Limbes", "jump:Fin"}));
    EXPECT_EQ(r.timeline->language(), "FR");
}

TEST(DialogTimeline, SchemaErrorsNameTheFileAndTheEvent) {
    struct Case {
        const char* json;
        const char* message;
    };
    // One fault refuses the whole timeline: the first case has a good event at index 0 and still
    // yields nothing. Each message is a fragment searched for inside the error, with indices
    // counted from 0. Where a text breaks two rules, the unknown key is the one reported: "texte"
    // also leaves "text" missing.
    const Case cases[] = {
        {R"({"events": [{"type": "text", "text": "a"}, {"type": "emitt", "string": "x"}]})",
         "events[1]: unknown event type \"emitt\""},
        {R"({"events": [{"type": "choice", "options": [{"label": "a", "events": [{"type": "danse"}]}]}]})",
         "events[0].options[0].events[0]: unknown event type \"danse\""},
        {R"({"events": [{"type": "jump", "timeline": "Nulle_part"}]})",
         "events[0]: jump to missing timeline \"Nulle_part\""},
        {R"({"events": [{"type": "if", "condition": {"var": "a", "op": "~=", "value": 1}}]})",
         "unknown operator \"~=\""},
        {R"({"events": [{"type": "if", "condition": {"var": "a", "op": "<", "value": "b"}}]})",
         "compares numbers, not text"},
        {R"({"events": [{"type": "if", "condition": {"var": "a", "op": "set", "value": 1}}]})", "takes no value"},
        {R"({"events": [{"type": "if", "condition": {"var": "a", "op": "=="}}]})", "missing \"value\""},
        {R"({"events": [{"type": "if", "then": []}]})", "events[0]: missing \"condition\""},
        {R"({"events": [{"type": "choice", "options": [{"label": "a", "if": {"op": "set"}}]}]})",
         "events[0].options[0].if: missing \"var\""},
        {R"({"events": [{"type": "text", "texte": "a"}]})", "unknown key \"texte\""},
        {R"({"events": [{"type": "text"}]})", "missing \"text\""},
        {R"({"events": [{"type": "text", "text": 3}]})", "\"text\" must be text"},
        {R"({"events": [{"type": "set", "var": "a//b", "value": 1}]})", "bad variable path"},
        {R"({"events": [{"type": "set", "var": "a", "value": [1]}]})", "must be text or a number"},
        {R"({"events": [{"type": "add", "var": "a", "value": "1"}]})", "must be a number"},
        {R"({"events": [{"type": "emit", "string": ""}]})", "\"string\" is empty"},
        {R"({"events": [{"type": "wait", "seconds": 0}]})", "above 0"},
        {R"({"events": [{"type": "wait", "seconds": 1e9}]})", "at most 600"},
        {R"({"events": [{"type": "scene", "scene": "../../etc"}]})", "bad scene name"},
        {R"({"events": [{"type": "text", "text": "a", "portrait": "/etc/passwd"}]})", "bad portrait path"},
        {R"({"events": [{"type": "choice", "options": []}]})", "list of 1 to 10 options"},
        {R"({"events": [{"type": "choice", "options": [{"label":"1"},{"label":"2"},{"label":"3"},{"label":"4"},
            {"label":"5"},{"label":"6"},{"label":"7"},{"label":"8"},{"label":"9"},{"label":"10"},{"label":"11"}]}]})",
         "more than 10 options"},
        {R"({"events": [{"type": "end", "x": 1}]})", "unknown key \"x\""},
        {R"({"events": [3]})", "events[0]: an event must be an object"},
        {R"({"events": {"type": "end"}})", "events: must be a list of events"},
        {R"({"evenements": []})", "unknown key \"evenements\""},
        {R"({})", "missing \"events\""},
        {R"([])", "one object"},
        {R"({"events": [)", "timelines/Essai.json: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        auto r = parse(c.json);
        EXPECT_FALSE(r.timeline);
        EXPECT_NE(r.error.find("timelines/Essai.json"), std::string::npos) << r.error;
        EXPECT_NE(r.error.find(c.message), std::string::npos) << r.error;
    }
}

TEST(DialogTimeline, HostileSizesAreRefused) {
    std::string deep = R"({"type": "end"})";
    // Builds from the inside out: each round wraps the previous text in one more "if", which gives
    // 40 levels around a single end event.
    for (int i = 0; i < 40; ++i)
        deep = R"({"type": "if", "condition": {"var": "a", "op": "set"}, "then": [)" + deep + "]}";
    EXPECT_NE(parse(R"({"events": [)" + deep + "]}").error.find("nested too deeply"), std::string::npos);

    std::string many = R"({"events": [)";
    // Each event takes 16 bytes with its comma, about 320 KB in all, so the text stays under the
    // size limit and the count is what refuses it. The comma is left out at i = 0, where it would
    // break the JSON.
    for (int i = 0; i < 20001; ++i) many += std::string(i ? "," : "") + R"({"type": "end"})";
    EXPECT_NE(parse(many + "]}").error.find("too many events"), std::string::npos);

    // 1 << 20 is 1048576 letters, exactly 1 MiB; the JSON around them pushes the text over the
    // limit.
    std::string huge = R"({"events": [{"type": "text", "text": ")" + std::string(1 << 20, 'a') + R"("}]})";
    EXPECT_NE(parse(huge).error.find("larger than 1 MiB"), std::string::npos);

    // Here the nesting is in the raw JSON, with no event to look at; the parser must return an
    // error instead of running out of stack, and the wording is left open.
    std::string brackets(100000, '[');
    EXPECT_FALSE(parse(brackets).timeline);
}

TEST(DialogTimeline, NamesAndLanguages) {
    EXPECT_EQ(english_timeline_name("Gameover"), "TRAD/ENG/Gameover");
    EXPECT_EQ(french_timeline_name("TRAD/ENG/Gameover"), "Gameover");
    // The French name is the base form, so a name without the prefix comes back unchanged, and
    // asking for "FR" below adds nothing.
    EXPECT_EQ(french_timeline_name("Gameover"), "Gameover");
    EXPECT_EQ(DialogSystem::timeline_for_language("Save", "FR"), "Save");
    EXPECT_EQ(DialogSystem::timeline_for_language("Save", "ENG"), "TRAD/ENG/Save");
    auto r =
        parse_dialog_timeline("TRAD/ENG/Essai", "f", R"({"events": [{"type": "jump", "timeline": "TRAD/ENG/Fin"}]})",
                              [](const std::string& n) { return n == "TRAD/ENG/Fin"; });
    ASSERT_TRUE(r.timeline);
    EXPECT_EQ(r.timeline->language(), "ENG");
    // The parser checks the jump under its full name, but the listing drops the prefix, so a
    // translation gives the same entries as a French timeline that does the same things.
    EXPECT_EQ(r.timeline->behaviour(), (std::vector<std::string>{"jump:Fin"}));
}

class DialogTimelineFiles : public test::DialogTest {};

TEST_F(DialogTimelineFiles, LoadsFromTheContentFolderAndChecksJumpsThere) {
    timeline("TRAD/ENG/Salut", R"({"events": [{"type": "jump", "timeline": "TRAD/ENG/Fin"}]})");
    // Jump targets are looked up on disk at load time: the same file is refused now and accepted
    // once TRAD/ENG/Fin has been written.
    EXPECT_FALSE(load_dialog_timeline("TRAD/ENG/Salut").timeline) << "TRAD/ENG/Fin is not written yet";
    timeline("TRAD/ENG/Fin", R"({"events": []})");
    auto ok = load_dialog_timeline("TRAD/ENG/Salut");
    ASSERT_TRUE(ok.timeline) << ok.error;
    auto missing = load_dialog_timeline("Absent");
    // This flag tells an absent file from a faulty one; the error still names the path that was
    // tried.
    EXPECT_TRUE(missing.missing);
    EXPECT_NE(missing.error.find("timelines/Absent.json"), std::string::npos);
    // A parent step, an absolute path and a backslash: the loader and the existence check must
    // both turn such names down, or a jump could pass the check and fail later.
    for (const char* bad : {"../secret", "/etc/passwd", "a\\b"}) {
        auto r = load_dialog_timeline(bad);
        EXPECT_FALSE(r.timeline);
        EXPECT_FALSE(dialog_timeline_exists(bad));
    }
}

}  // namespace
