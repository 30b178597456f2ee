/*
 * Pins down the value rules of dialog variables: what can be stored, how it reads as text or as a
 * number, and how conditions compare it. Storage keeps 3 and "3" apart, while conditions bridge
 * the two, so money kept as text can be compared with a number. An unset variable differs from an
 * empty one in has() and get(), yet both read as 0 and substitute as nothing.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/dialog/timeline.h"
#include "engine/dialog/variables.h"

using namespace mir;

namespace {

TEST(DialogVariables, UnsetIsNotEmptyAndNumbersAreNotText) {
    DialogVariables v;
    EXPECT_FALSE(v.has("P3"));
    EXPECT_TRUE(v.get("P3").is_nil());

    ASSERT_TRUE(v.set("P3", ""));
    EXPECT_TRUE(v.has("P3"));
    EXPECT_TRUE(v.get("P3").is_string());
    EXPECT_EQ(v.get("P3"), Value(""));

    struct Case {
        Value in;
        Value::Type stored;
        std::string text;
    };
    // A bool is stored as the integer 1; the other values keep their type. All rows reuse one
    // variable, so each set also replaces a value of another kind.
    for (const Case& c : {Case{Value(3), Value::Type::Int, "3"}, Case{Value("3"), Value::Type::String, "3"},
                          Case{Value(2.5), Value::Type::Float, "2.5"}, Case{Value(true), Value::Type::Int, "1"},
                          Case{Value("Mirdolan"), Value::Type::String, "Mirdolan"}}) {
        SCOPED_TRACE(c.in.to_string());
        ASSERT_TRUE(v.set("Mecanique/DialogueEnCours", c.in));
        EXPECT_EQ(v.get("Mecanique/DialogueEnCours").type(), c.stored);
        EXPECT_EQ(v.text("Mecanique/DialogueEnCours"), c.text);
    }
    EXPECT_NE(Value(3), Value("3"));

    // Nil unsets; bad paths and other kinds of values change nothing.
    ASSERT_TRUE(v.set("P3", Value()));
    EXPECT_FALSE(v.has("P3"));
    // An empty path, empty segments at either end or in the middle, and braces, which substitute()
    // uses to mark names.
    for (const char* bad : {"", "/P1", "P1/", "a//b", "a{b}"}) EXPECT_FALSE(v.set(bad, 1)) << bad;
    EXPECT_FALSE(v.set("Liste", Array{1, 2}));
    EXPECT_FALSE(v.set("Position", Vector2(1, 2)));
    EXPECT_FALSE(v.has("Liste"));
}

TEST(DialogVariables, NumberReadings) {
    DialogVariables v;
    struct Case {
        Value in;
        std::optional<double> number;
    };
    // Nil and empty text read as 0 and blanks around a number are ignored. Hexadecimal, infinity
    // and 1e999, which is beyond the range of a double, give no number at all.
    for (const Case& c : {Case{Value(), 0.0}, Case{Value(""), 0.0}, Case{Value(" 7 "), 7.0}, Case{Value("-2.5"), -2.5},
                          Case{Value(4), 4.0}, Case{Value("abc"), std::nullopt}, Case{Value("0x10"), std::nullopt},
                          Case{Value("inf"), std::nullopt}, Case{Value("1e999"), std::nullopt}}) {
        SCOPED_TRACE(c.in.to_string());
        v.set("n", c.in);
        EXPECT_EQ(v.number("n"), c.number);
    }
}

TEST(DialogVariables, Substitution) {
    DialogVariables v;
    v.set("Nom_Joueur", "BO");
    v.set("Mecanique/Heure", 9);
    v.set("Vide", "");
    EXPECT_EQ(v.substitute("Salut {Nom_Joueur}, il est {Mecanique/Heure} h"), "Salut BO, il est 9 h");
    EXPECT_EQ(v.substitute("[{Inconnu}][{Vide}]"), "[][]");
    // A doubled opening brace yields one literal brace and shields the name after it; closing
    // braces have no such rule, so both stay.
    EXPECT_EQ(v.substitute("{{Nom_Joueur}} et { pas un nom } et {ouvert"),
              "{Nom_Joueur}} et { pas un nom } et {ouvert");
    EXPECT_EQ(v.substitute("{}"), "{}");

    // A long variable named many times: the line is cut at the cap, never inside a letter.
    v.set("Long", std::string(32766, 'a') + "\xC3\xA9");
    // Each copy of Long is 32766 + 2 = 32768 bytes, and the leading "x" shifts them by one, so
    // copy k ends at byte 32768k + 1. The cap thus falls between the two bytes of an accented
    // letter, and the output must stop one byte short of it.
    std::string many = "x";
    for (int i = 0; i < 1000; ++i) many += "{Long}";
    std::string out = v.substitute(many);
    EXPECT_EQ(out.size(), DialogVariables::kMaxSubstitutedBytes - 1) << "the half of the last letter is dropped";
    EXPECT_EQ(out.back(), 'a');
}

TEST(DialogCondition, ComparesTextAndNumbers) {
    using Op = DialogCondition::Op;
    DialogVariables v;
    v.set("Piece", "5");  // the run state writes the money as text
    v.set("RadioCassette", 1);
    v.set("Nom", "BO");
    v.set("Vide", "");
    struct Case {
        const char* var;
        Op op;
        Value value;
        bool expected;
    };
    // Ordering needs numbers on both sides: "BO" < 10 is false, while Absent < 1 holds because
    // unset reads as 0. Equality follows the right-hand value: against text, "5" differs from
    // "5.0" and integer 1 matches "1"; against a number, the empty Vide equals 0.
    const Case cases[] = {
        {"Piece", Op::Ge, 5, true},           {"Piece", Op::Lt, 33, true},        {"Piece", Op::Gt, 4.5, true},
        {"Piece", Op::Eq, "5", true},         {"Piece", Op::Eq, "5.0", false},    {"RadioCassette", Op::Eq, 1, true},
        {"RadioCassette", Op::Eq, "1", true}, {"RadioCassette", Op::Ne, 0, true}, {"Nom", Op::Eq, "BO", true},
        {"Nom", Op::Ne, "bo", true},          {"Nom", Op::Eq, 0, false},          {"Nom", Op::Ne, 0, true},
        {"Nom", Op::Lt, 10, false},           {"Absent", Op::Lt, 1, true},        {"Absent", Op::Eq, "", true},
        {"Absent", Op::IsUnset, {}, true},    {"Vide", Op::IsSet, {}, true},      {"Vide", Op::Eq, 0, true},
    };
    for (const Case& c : cases) {
        DialogCondition cond{c.var, c.op, c.value};
        EXPECT_EQ(cond.evaluate(v), c.expected) << c.var << " op " << int(c.op) << " " << c.value.to_string();
    }
}

}  // namespace
