/*
 * Checks the text format of input replays and their playback. ReplayScript parses text into events
 * sorted by frame, or collects errors and keeps no events. An InputMap passed to parse is used
 * only to check action names. ReplayPlayer, a service of the scene tree, then sends the events out
 * as the tree steps, and the last test watches them through the tree's event filter.
 */
#include <gtest/gtest.h>

#include "engine/input/input_map.h"
#include "engine/input/replay.h"

using namespace mir;

namespace {

InputMap game_map() {
    InputMap m;
    m.add_action("jump");
    m.add_action("right");
    return m;
}

}  // namespace

TEST(ReplayScript, ReadsLinesCommentsAndBlanks) {
    InputMap m = game_map();
    ReplayScript s;
    ASSERT_TRUE(
        s.parse("# a run\n"
                "\n"
                "  45\tjump press   # take off\r\n"
                "30 right press 0.25\n"
                "52 jump release\n"
                "30 jump press\n",
                "run.txt", &m))
        << s.error_text();
    const auto& ev = s.events();
    ASSERT_EQ(ev.size(), 4u);
    // By frame; file order within a frame.
    EXPECT_EQ(ev[0].frame, 30);
    EXPECT_EQ(ev[0].action, "right");
    EXPECT_DOUBLE_EQ(ev[0].strength, 0.25);
    EXPECT_EQ(ev[1].frame, 30);
    EXPECT_EQ(ev[1].action, "jump");
    EXPECT_EQ(ev[2].frame, 45);
    EXPECT_EQ(ev[2].line, 3);
    EXPECT_TRUE(ev[2].pressed);
    EXPECT_DOUBLE_EQ(ev[2].strength, 1.0);
    EXPECT_FALSE(ev[3].pressed);
}

TEST(ReplayScript, BadLinesAreNamedAndRefuseTheFile) {
    InputMap m = game_map();
    struct Case {
        std::string line;
        const char* error;
    };
    // Some rows pin which check comes first: the 5000 digits must be reported as too long, not as
    // a bad frame. A "nan" needs care, as it compares false with both ends of a range and slips
    // past a plain "below 0 or above 1" test.
    const Case cases[] = {
        {"x jump press", "run.txt:2: bad frame 'x'"},
        {"-1 jump press", "bad frame '-1'"},
        {"1.5 jump press", "bad frame '1.5'"},
        {"99999999999 jump press", "bad frame"},
        {"3 jump hold", "unknown verb 'hold'"},
        {"3 fly press", "unknown action 'fly'"},
        {"3 jump", "expected '<frame> <action> press|release [strength]'"},
        {"3 jump press 2", "bad strength '2'"},
        {"3 jump press nan", "bad strength 'nan'"},
        {"3 jump release 0.5", "unexpected '0.5'"},
        {"3 jump press 0.5 more", "unexpected 'more'"},
        {std::string(5000, '1'), "longer than"},
        {"3 pointer 10", "expected '<frame> pointer <x> <y>'"},
        {"3 pointer x 10", "bad pointer coordinate 'x'"},
        {"3 pointer 10 inf", "bad pointer coordinate 'inf'"},
        {"3 pointer 10 20 30", "unexpected '30'"},
    };
    for (const auto& c : cases) {
        ReplayScript s;
        // The bad line follows a good one, so its number is 2, and the empty script checked below
        // shows that one error discards the good line too.
        std::string text = std::string("1 jump press\n") + c.line + "\n";
        EXPECT_FALSE(s.parse(text, "run.txt", &m)) << c.line;
        ASSERT_EQ(s.errors().size(), 1u) << c.line;
        EXPECT_NE(s.errors()[0].find(c.error), std::string::npos) << s.errors()[0];
        EXPECT_TRUE(s.empty());
    }
}

TEST(ReplayScript, ActionsAreCheckedOnlyAgainstAGivenMap) {
    ReplayScript s;
    EXPECT_TRUE(s.parse("3 fly press\n", "run.txt"));
    EXPECT_EQ(s.events().size(), 1u);

    ReplayScript bad;
    // The fourth line is not an error, because without a map any action name is accepted.
    EXPECT_FALSE(bad.parse("a b c\n1 jump x\n\n3 fly press\n", "run.txt", nullptr));
    ASSERT_EQ(bad.errors().size(), 2u);  // every bad line, each with its number
    // Finding the text at position 0 with rfind is a "starts with" test.
    EXPECT_EQ(bad.errors()[0].rfind("run.txt:1:", 0), 0u);
    EXPECT_EQ(bad.errors()[1].rfind("run.txt:2:", 0), 0u);

    std::string many;
    for (int i = 0; i < 80; ++i) many += "oops\n";
    EXPECT_FALSE(bad.parse(many, "run.txt"));
    // At most 50 messages are kept and the rest are only counted: 80 - 50 = 30. The two errors of
    // the earlier parse must be gone, or the count would be 32.
    EXPECT_EQ(bad.errors().size(), 50u);
    EXPECT_NE(bad.error_text().find("30 more errors"), std::string::npos);
}

// Pointer lines move the mouse: played at their frame as a motion from where the last one left
// it, whatever the input map holds.
TEST(ReplayScript, PointerLinesPlayAsMouseMotions) {
    InputMap m = game_map();
    ReplayScript s;
    ASSERT_TRUE(s.parse("2 pointer 320 -4.5\n1 jump press\n4 pointer 0 360\n", "run.txt", &m)) << s.error_text();
    ASSERT_EQ(s.events().size(), 3u);
    EXPECT_TRUE(s.events()[1].pointer);
    EXPECT_EQ(s.events()[1].position, (Vector2{320, -4.5}));

    SceneTree tree;
    std::vector<InputEvent> seen;
    tree.event_filter = [&](const InputEvent& e) { seen.push_back(e); };
    tree.service<ReplayPlayer>().start(s);
    // Five steps are enough to reach the last event, at frame 4.
    tree.step(5);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].kind, InputEvent::Kind::Action);
    EXPECT_EQ(seen[1].kind, InputEvent::Kind::MouseMotion);
    EXPECT_EQ(seen[1].position, (Vector2{320, -4.5}));
    EXPECT_EQ(seen[2].position, (Vector2{0, 360}));
    // Motion is measured from the previous pointer line: 0 - 320 = -320 and 360 - (-4.5) = 364.5.
    EXPECT_EQ(seen[2].relative, (Vector2{-320, 364.5}));
}

TEST(ReplayScript, MissingFile) {
    ReplayScript s;
    EXPECT_FALSE(s.load("/nonexistent/replay.txt"));
    ASSERT_EQ(s.errors().size(), 1u);
    EXPECT_NE(s.errors()[0].find("/nonexistent/replay.txt"), std::string::npos);
}
