#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/value.h"

namespace mir {
namespace {

TEST(Value, EqualityAcrossTypes) {
    struct Case {
        Value a, b;
        bool equal;
    };
    const Case cases[] = {
        {1, 1.0, true},
        {1, 1.5, false},
        {0, false, false},
        {Value(), false, false},
        {"1", 1, false},
        {"abc", std::string("abc"), true},
        {Vector2(1, 2), Vector2(1, 2), true},
        {Vector2(1, 2), Vector2(2, 1), false},
        {Color(1, 0, 0, 1), Color(1, 0, 0, 0.5f), false},
        {Array{1, "a"}, Array{1.0, "a"}, true},
        {Array{1, "a"}, Array{"a", 1}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.a.to_string() << " == " << c.b.to_string();
        EXPECT_EQ(c.b == c.a, c.equal) << c.b.to_string() << " == " << c.a.to_string();
    }
}

TEST(Value, DictionaryKeysFollowEquality) {
    Dictionary d;
    d[1] = "int";
    EXPECT_EQ(d.get(1.0).as_string(), "int");  // 1 and 1.0 are one key
    d[1.0] = "float";
    EXPECT_EQ(d.size(), 1u);
    // Colors that differ only in alpha are different keys.
    d[Color(1, 0, 0, 1)] = "opaque";
    d[Color(1, 0, 0, 0.5f)] = "half";
    EXPECT_EQ(d.size(), 3u);
    EXPECT_EQ(d.get(Color(1, 0, 0, 1)).as_string(), "opaque");
}

TEST(Value, DictionaryKeepsInsertionOrderThroughEraseAndOverwrite) {
    Dictionary d;
    for (const char* k : {"zeta", "alpha", "mid", "beta"}) d[k] = k;
    ASSERT_TRUE(d.erase("alpha"));
    EXPECT_FALSE(d.erase("alpha"));
    d["mid"] = 5;    // overwrite keeps the position
    d["alpha"] = 1;  // re-insert goes to the end
    EXPECT_EQ(Value(d.keys()).to_string(), "[zeta, mid, beta, alpha]");
    // Lookups still find every key after the erase moved entries.
    EXPECT_EQ(d.get("beta").as_string(), "beta");
    EXPECT_EQ(d.get("mid").as_int(), 5);
    EXPECT_EQ(d.get("missing", 7).as_int(), 7);
    EXPECT_FALSE(d.has("missing"));  // get does not insert
}

// Small dictionaries are scanned, larger ones hashed, and entries past the first few live in
// extra blocks: lookups, order and references must not change across those sizes.
TEST(Value, DictionaryBehavesTheSameAtEverySize) {
    Dictionary d;
    Value& first = d["first"];
    for (int i = 0; i < 100; ++i) {
        d[i] = i * 10;
        ASSERT_EQ(d.get(double(i)).as_int(), i * 10) << "size " << d.size();  // 3 and 3.0: one key
        ASSERT_EQ(d.get("first").type(), Value::Type::Nil);
    }
    first = "still here";  // the reference survived every insert
    EXPECT_EQ(d.get("first").as_string(), "still here");
    EXPECT_EQ(d.size(), 101u);
    int expected = 0;
    for (auto it = std::next(d.begin()); it != d.end(); ++it, ++expected) EXPECT_EQ(it->first.as_int(), expected);
    EXPECT_EQ(expected, 100);
    // Back down below the hashed size: everything left is still found, in order.
    for (int i = 0; i < 96; ++i) ASSERT_TRUE(d.erase(i));
    EXPECT_EQ(Value(d.keys()).to_string(), "[first, 96, 97, 98, 99]");
    EXPECT_EQ(d.get(99.0).as_int(), 990);
    EXPECT_FALSE(d.has(5));
    d.clear();
    EXPECT_TRUE(d.empty());
    d["again"] = 1;
    EXPECT_EQ(d.get("again").as_int(), 1);
}

TEST(Value, ContainersShareUntilDuplicated) {
    Array inner{1};
    Dictionary d;
    d["inventory"] = inner;
    Value held = d;
    Dictionary view = held.as_dict();
    view["inventory"].as_array().push_back(2);  // changes the shared array in place
    EXPECT_EQ(inner.size(), 2u);
    EXPECT_TRUE(d.same_as(view));

    Dictionary shallow = d.duplicate();
    Dictionary deep = d.duplicate(true);
    inner.push_back(3);
    shallow["new"] = true;
    EXPECT_FALSE(d.has("new"));
    EXPECT_EQ(shallow.get("inventory").as_array().size(), 3u);  // shallow copy shares the array
    EXPECT_EQ(deep.get("inventory").as_array().size(), 2u);     // deep copy does not
}

TEST(Value, PrintsAsDebugLines) {
    Dictionary d;
    d["a"] = 1;
    d["b"] = Vector2(0.5, -3);
    const std::pair<Value, const char*> cases[] = {
        {3, "3"},
        {-12, "-12"},
        {2.5, "2.5"},
        {2.0, "2"},
        {0.1, "0.1"},
        {Vector2(1, 2), "(1, 2)"},
        {true, "True"},
        {false, "False"},
        {nullptr, "Null"},
        {"text", "text"},
        {Array{1, "a", 2.5, Value()}, "[1, a, 2.5, Null]"},
        {d, "{a:1, b:(0.5, -3)}"},
    };
    for (const auto& [v, text] : cases) EXPECT_EQ(v.to_string(), text);

    LogCapture cap;
    print("lives=", 3, " speed=", 2.5, " pos=", Vector2(1, 2), " ok=", true);
    ASSERT_EQ(cap.lines().size(), 1u);
    EXPECT_EQ(cap.lines()[0], "lives=3 speed=2.5 pos=(1, 2) ok=True");
}

}  // namespace
}  // namespace mir
