/*
 * Checks the path between JSON text and engine values in both directions: text is parsed into an
 * ordered document, which is converted either freely, with tags such as $v2 and $color picking the
 * type, or towards a requested type. Failures are judged by their messages, which start with the
 * place of the fault inside the document. The parser is also held against the JSON library's own,
 * and the file functions against broken, absent and non-UTF-8 content. Most tests are tables of
 * inputs run through one loop, and the conversion tables share a small parsing helper.
 */
#include <gtest/gtest.h>

#include "core_test_util.h"
#include "engine/core/file_util.h"
#include "engine/core/json_value.h"

namespace mir {
namespace {

using test::exact_same;

// For texts that must parse: a failure is recorded against the calling test, which then goes on
// with whatever document is returned.
ordered_json parse(const std::string& text) {
    ordered_json j;
    std::string err;
    EXPECT_TRUE(parse_json_text(text, j, &err)) << err;
    return j;
}

// Wraps `inner` in `levels` pairs, so nested(2, "[", "]", "1") gives [[1]]. Only the brackets
// count as levels, not the inner value.
std::string nested(int levels, const char* open, const char* close, const char* inner) {
    std::string s;
    for (int i = 0; i < levels; ++i) s += open;
    s += inner;
    for (int i = 0; i < levels; ++i) s += close;
    return s;
}

TEST(JsonValue, ReadsPlainAndTaggedValues) {
    Dictionary ordered;
    ordered["b"] = 1;
    ordered["a"] = Array{Vector2(3, 4)};
    // The number's spelling picks the type: 3 is an int and 3.0 a float. A colour without alpha
    // gets 1, and hex alpha 80 is 128 / 255. A tag counts only when it is the sole key, so the
    // last case stays a plain dictionary with "$v2" as an ordinary key.
    const std::pair<const char*, Value> cases[] = {
        {"null", nullptr},
        {"true", true},
        {"3", 3},
        {"-3", -3},
        {"3.0", 3.0},
        {"2.5", 2.5},
        {"\"text\"", "text"},
        {"[1, 2.5, \"x\"]", Array{1, 2.5, "x"}},
        {"{\"b\": 1, \"a\": [{\"$v2\": [3, 4]}]}", ordered},
        {"{\"$v2\": [1.5, -2]}", Vector2(1.5, -2)},
        {"{\"$color\": \"#ff0000\"}", Color(1, 0, 0, 1)},
        {"{\"$color\": \"#00ff0080\"}", Color(0, 1, 0, 128 / 255.f)},
        {"{\"$color\": [0.5, 0.25, 0, 0.75]}", Color(0.5f, 0.25f, 0, 0.75f)},
        {"{\"$color\": [1, 0, 0]}", Color(1, 0, 0, 1)},
        {"{\"$v2\": [1, 2], \"other\": 1}",
         [] {
             Dictionary d;
             d["$v2"] = Array{1, 2};
             d["other"] = 1;
             return d;
         }()},
    };
    for (const auto& [text, want] : cases) {
        Value got;
        std::string err;
        // ASSERT rather than EXPECT: after a failed conversion there is no value worth comparing.
        ASSERT_TRUE(json_to_value(parse(text), got, &err)) << text << ": " << err;
        EXPECT_TRUE(exact_same(got, want)) << text;
    }
}

TEST(JsonValue, BadTagsNameTheirPlace) {
    // Each message opens with the path to the fault, array indices included: /a/1/b/$v2 is key a,
    // element 1, key b, then the tag. The last case is 2^64 - 1, which JSON can hold as an
    // unsigned number but a signed 64-bit int cannot.
    const std::pair<const char*, const char*> cases[] = {
        {"{\"$v2\": [1]}", "/$v2: expected [x, y], got array of 1"},
        {"{\"$v2\": \"1,2\"}", "/$v2: expected [x, y], got string \"1,2\""},
        {"{\"$v2\": [1, \"2\"]}", "/$v2: expected [x, y] with numbers"},
        {"{\"$color\": \"#ff00\"}", "/$color: expected \"#rrggbb\" or \"#rrggbbaa\""},
        {"{\"$color\": \"red\"}", "/$color: expected \"#rrggbb\""},
        {"{\"$color\": [1, 0]}", "/$color: expected"},
        {"{\"a\": [0, {\"b\": {\"$v2\": null}}]}", "/a/1/b/$v2: expected [x, y], got null"},
        {"18446744073709551615", "/: integer 18446744073709551615 is out of range"},
    };
    for (const auto& [text, msg] : cases) {
        Value got;
        std::string err;
        EXPECT_FALSE(json_to_value(parse(text), got, &err)) << text;
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix and the rest of the message stays free.
        EXPECT_EQ(err.rfind(msg, 0), 0u) << text << " gave: " << err;
    }
}

TEST(JsonValue, WritesTagsAndReadsThemBack) {
    Dictionary d;
    d["pos"] = Vector2(1, 2.5);
    d["red"] = Color(1, 0, 0, 1);
    d["faded"] = Color(0, 0, 1, 128 / 255.f);
    // These channels do not fall on whole bytes (0.3 * 255 is 76.5), so hex would lose precision.
    // The colour is written as four numbers instead, while the others here fit #rrggbb or
    // #rrggbbaa.
    d["soft"] = Color(0.3f, 0.1f, 0.7f, 1);
    d["list"] = Array{1, 2.0, "s", Value(), true};
    d["sub"] = Dictionary{};
    // The long decimals are the 32-bit channels widened to double, and they convert back to the
    // same floats. The 2.0 keeps its fraction so that it is read back as a float and not an int.
    EXPECT_EQ(value_to_json(d).dump(),
              "{\"pos\":{\"$v2\":[1.0,2.5]},\"red\":{\"$color\":\"#ff0000\"},\"faded\":{\"$color\":\"#0000ff80\"},"
              "\"soft\":{\"$color\":[0.30000001192092896,0.10000000149011612,0.699999988079071,1.0]},"
              "\"list\":[1,2.0,\"s\",null,true],\"sub\":{}}");
    Value back;
    std::string err;
    ASSERT_TRUE(json_to_value(parse(value_to_json(d).dump()), back, &err)) << err;
    EXPECT_TRUE(exact_same(back, d));

    // Types JSON lacks: node references become null, non-string keys their printed form.
    Dictionary keys;
    // This dictionary is only written, not read back: its keys would return as strings and the
    // node reference as null.
    keys[1] = "one";
    keys[Vector2(1, 2)] = NodeRef();
    EXPECT_EQ(value_to_json(keys).dump(), "{\"1\":\"one\",\"(1, 2)\":null}");
}

TEST(JsonValue, TypedConversion) {
    using T = Value::Type;
    // One conversion towards `want`. An empty `error` marks a case that must succeed with
    // `result`; otherwise `result` is not looked at.
    struct Case {
        const char* json;
        T want;
        Value result;       // when error is empty
        const char* error;  // prefix of the message
    };
    // With the type known, tags become optional: [1, 2] is enough for a Vector2 and a bare hex
    // string for a Color. Numbers cross between int and float only when nothing is lost, so 2.0
    // becomes 2 but 2.5 and 1e30 are refused as ints. Bools and numeric strings are not taken for
    // numbers. Nil as the wanted type accepts the value as it is, and a node slot takes null but
    // not a name.
    const Case cases[] = {
        {"[1, 2]", T::Vector2, Vector2(1, 2), ""},
        {"{\"$v2\": [1, 2]}", T::Vector2, Vector2(1, 2), ""},
        {"\"#ff000080\"", T::Color, Color(1, 0, 0, 128 / 255.f), ""},
        {"[1, 0.5, 0]", T::Color, Color(1, 0.5f, 0, 1), ""},
        {"{\"$color\": \"#00ff00\"}", T::Color, Color(0, 1, 0, 1), ""},
        {"2", T::Float, 2.0, ""},
        {"2.0", T::Int, 2, ""},
        {"-7", T::Int, -7, ""},
        {"true", T::Bool, true, ""},
        {"\"x\"", T::String, "x", ""},
        {"[1, {\"$v2\": [0, 1]}]", T::Array, Array{1, Vector2(0, 1)}, ""},
        {"{\"k\": 1}", T::Dictionary,
         [] {
             Dictionary d;
             d["k"] = 1;
             return d;
         }(),
         ""},
        {"null", T::Node, Value(), ""},
        {"5", T::Nil, 5, ""},
        {"2.5", T::Int, {}, "/: expected int, got float 2.5"},
        {"1e30", T::Int, {}, "/: expected int, got float"},
        {"\"2\"", T::Int, {}, "/: expected int, got string \"2\""},
        {"true", T::Int, {}, "/: expected int, got true"},
        {"1", T::Bool, {}, "/: expected bool, got int 1"},
        {"null", T::String, {}, "/: expected String, got null"},
        {"\"1\"", T::Float, {}, "/: expected float, got string"},
        {"[1, 2, 3]", T::Vector2, {}, "/: expected [x, y], got array of 3"},
        {"{\"x\": 1, \"y\": 2}", T::Vector2, {}, "/: expected Vector2 ([x, y]), got object"},
        {"\"ff0000\"", T::Color, {}, "/: expected \"#rrggbb\""},
        {"{\"$v2\": [1, 2]}", T::Dictionary, {}, "/: expected Dictionary, got object {\"$v2\": ...}"},
        {"[1, 2]", T::Dictionary, {}, "/: expected Dictionary, got array of 2"},
        {"\"Player\"", T::Node, {}, "/: expected a node reference"},
    };
    for (const auto& c : cases) {
        Value got;
        std::string err;
        bool ok = json_to_typed(parse(c.json), c.want, got, &err);
        // Tests the first character: an empty string holds just its terminating zero, which means
        // success is expected.
        if (*c.error) {
            EXPECT_FALSE(ok) << c.json;
            EXPECT_EQ(err.rfind(c.error, 0), 0u) << c.json << " gave: " << err;
        } else {
            ASSERT_TRUE(ok) << c.json << ": " << err;
            EXPECT_TRUE(exact_same(got, c.result)) << c.json;
        }
    }
}

TEST(JsonValue, NestingIsCapped) {
    Value v;
    ordered_json j;
    std::string err;
    // Exactly the limit must pass in both the parser and the conversion; one more level is refused
    // while parsing. The second text uses objects, so the limit is shown to cover both kinds of
    // container.
    EXPECT_TRUE(parse_json_text(nested(kMaxJsonDepth, "[", "]", "1"), j, &err)) << err;
    EXPECT_TRUE(json_to_value(j, v, &err)) << err;
    EXPECT_FALSE(parse_json_text(nested(kMaxJsonDepth + 1, "{\"a\":", "}", "1"), j, &err));
    EXPECT_NE(err.find("nested deeper than 256"), std::string::npos) << err;
    // A document built in code is capped by the conversion.
    ordered_json deep = 1;
    // The loop includes the limit itself, so it wraps the number in kMaxJsonDepth + 1 arrays, one
    // too many. No parser is involved, which leaves the conversion's own check to catch it.
    for (int i = 0; i <= kMaxJsonDepth; ++i) deep = ordered_json::array({std::move(deep)});
    EXPECT_FALSE(json_to_value(deep, v, &err));
    EXPECT_NE(err.find("nested deeper"), std::string::npos) << err;
}

// Documents come out as the library's own parser builds them: member order, a repeated key's
// last value in its first place, every kind of number, and the same message for each fault.
TEST(JsonValue, ParsedAsTheLibraryParsesThem) {
    // The first five texts are valid and the other six are not. In the fourth, key a appears three
    // times and must come out as {"a":4,"b":3}: the first position with the last value.
    const char* const cases[] = {
        R"({"b": 1, "a": {"z": [1, [2, {"y": null}]], "x": true}, "c": "\u00e9\n\"", "b": [3]})",
        R"([{"data": [0, 1, 2, 3, 4, 5, 6, 7, 8, 9], "id": 1, "name": "Fond", "w": 16}, {}, []])",
        R"([-0, 18446744073709551615, -9223372036854775808, 1.5e-3, 2E+2, 3.0, 12345678901234567890123])",
        R"({"a": 1, "a": 2, "b": 3, "a": 4})",
        "  \"lone\"  ",
        R"({"a": [1, 2,]})",
        R"({"a" 1})",
        R"([1e400])",
        R"([1, 2] x)",
        R"({"open": [1, 2)",
        "",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        std::string want_error;
        ordered_json want;
        try {
            want = ordered_json::parse(text);
        } catch (const ordered_json::exception& e) {
            want_error = e.what();
            // The library's messages begin with a bracketed exception name and number; cutting
            // after the first "] " leaves the text that parse_json_text is expected to report.
            want_error = want_error.substr(want_error.find("] ") + 2);
        }
        ordered_json got;
        std::string err;
        const bool ok = parse_json_text(text, got, &err);
        // An empty `want_error` means the library accepted the text. The next check then also
        // requires `err` to stay empty on success.
        EXPECT_EQ(ok, want_error.empty());
        EXPECT_EQ(err, want_error);
        // Comparing the dumped text also compares member order and how each number is written.
        if (ok) EXPECT_EQ(got.dump(), want.dump());
        else EXPECT_TRUE(got.is_null());
    }
}

TEST(JsonValue, FilesNeverThrow) {
    test::ScratchDir dir;
    ordered_json j;
    std::string err;

    std::string good = dir.path("scene.json");
    // Lists of pairs that start with a string become an object, while {1, 2} has no string in
    // front and becomes an array.
    ordered_json doc = {{"type", "Node2D"}, {"name", "Root"}, {"position", {1, 2}}};
    ASSERT_TRUE(write_json_file(good, doc, &err)) << err;
    ASSERT_TRUE(parse_json_file(good, j, &err)) << err;
    EXPECT_EQ(j, doc);
    EXPECT_EQ(j.begin().key(), "type");  // key order kept

    std::string bad = dir.path("broken.json");
    ASSERT_TRUE(write_text_atomic(bad, "{\n  \"name\": \"Root\",\n  \"children\": [1, 2,]\n}\n"));
    EXPECT_FALSE(parse_json_file(bad, j, &err));
    // `j` still held the good document from above, so this shows that a failed parse clears it.
    EXPECT_TRUE(j.is_null());
    EXPECT_EQ(err.rfind(bad + ": parse error at line 3, column", 0), 0u) << err;

    EXPECT_FALSE(parse_json_file(dir.path("absent.json"), j, &err));
    EXPECT_NE(err.find("absent.json"), std::string::npos) << err;

    std::string binary = dir.path("binary.json");
    // The explicit length covers the two quotes and the two bytes between them, which can't occur
    // in UTF-8.
    ASSERT_TRUE(write_text_atomic(binary, std::string("\"\xff\xfe\"", 4)));
    EXPECT_FALSE(parse_json_file(binary, j, &err));
    EXPECT_NE(err.find("binary.json"), std::string::npos) << err;

    // A string that is not UTF-8 is written with replacement characters rather than throwing.
    ASSERT_TRUE(write_json_file(dir.path("out.json"), value_to_json(std::string("a\xff", 2)), &err)) << err;
    ASSERT_TRUE(parse_json_file(dir.path("out.json"), j, &err)) << err;
    // The three bytes after the a are U+FFFD, the replacement character, in UTF-8.
    EXPECT_EQ(j.get<std::string>(), "a\xef\xbf\xbd");
}

}  // namespace
}  // namespace mir
