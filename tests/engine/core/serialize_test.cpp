/*
 * Checks the binary format for saved values: values are encoded to bytes, decoded again and
 * compared strictly, both in memory and through files. One test pins exact bytes, and others feed
 * the decoder handmade, cut and randomly altered input, which must end in an error or in a value
 * that encodes to the same bytes. The small builders at the top make a typical save, raw byte
 * strings with a valid header, and nested arrays for the depth limits. The file tests add that a
 * failed store leaves the earlier save readable.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <random>

#include "core_test_util.h"
#include "engine/core/file_util.h"
#include "engine/core/serialize.h"
#include "engine/scene/node.h"

namespace mir {
namespace {

using Bytes = std::vector<uint8_t>;
using test::exact_same;

// A save-like dictionary: the scene, counters and a list of entity records.
Dictionary sample_save() {
    // Holds each kind of value except a node reference, so the tests that cut or alter its
    // encoding reach the decoder's branch for each type tag.
    Dictionary save;
    save["scene"] = "World/Usine-1";
    save["coins"] = 42;
    save["time"] = 123.25;
    save["checkpoint"] = Vector2(160.5, -32);
    save["tint"] = Color(1, 0.5f, 0.25f, 0.75f);
    save["done"] = true;
    save["nothing"] = Value();
    Array entities;
    for (int i = 0; i < 3; ++i) {
        Dictionary e;
        e["path"] = "Ennemis/Mob" + std::to_string(i);
        e["position"] = Vector2(i * 16.0, 8);
        e["hp"] = i;
        // Stays a float even for i = 0, where it is 0.0; the strict comparison would notice if it
        // came back as an int.
        e["speed"] = 1.5 * i;
        e["groups"] = Array{"mobs", "saved"};
        entities.push_back(e);
    }
    save["entities"] = entities;
    return save;
}

Bytes bytes_of(std::initializer_list<int> v) {
    Bytes out;
    for (int b : v) out.push_back(uint8_t(b));
    return out;
}

// Header followed by `body`.
Bytes with_header(const Bytes& body) {
    // Four signature bytes, then the format version 1 as a 32-bit number, low byte first. The body
    // therefore starts at byte 8, the offset that error messages count from.
    Bytes out = bytes_of({'M', 'I', 'R', 'V', 1, 0, 0, 0});
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// Wraps an int in `levels` arrays: nested_arrays(2) is [[1]]. The int is one more value below the
// innermost array.
Value nested_arrays(int levels) {
    Value v = 1;
    for (int i = 0; i < levels; ++i) v = Array{v};
    return v;
}

TEST(Serialize, RoundTripIsExact) {
    Dictionary order;
    for (const char* k : {"z", "a", "m"}) order[k] = k;
    // Keys of several types in one dictionary; each must keep both its type and its place in the
    // order.
    Dictionary mixed_keys;
    mixed_keys[3] = "int key";
    mixed_keys[2.5] = "float key";
    mixed_keys[Value()] = "nil key";
    mixed_keys[Vector2(1, 1)] = "vector key";
    mixed_keys[false] = "bool key";
    // Mostly edge values: the ends of the int range, 2 beside 2.0, both zeros, NaN, the smallest
    // denormal, a string with a zero byte inside, and empty containers.
    const Value cases[] = {
        Value(),
        true,
        false,
        0,
        -1,
        2,
        std::numeric_limits<int64_t>::min(),
        std::numeric_limits<int64_t>::max(),
        2.0,
        0.0,
        -0.0,
        2.5,
        1e300,
        -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(),
        std::numeric_limits<double>::denorm_min(),
        "",
        "Mécanique/DialogueEnCours",
        std::string("a\0b", 3),
        Vector2(1, 2),
        Vector2(-0.0, 1e-300),
        Color(0.1f, 0.2f, 0.3f, 0.4f),
        Array{},
        Array{1, 1.0, "1", Array{Value(), Dictionary{}}},
        order,
        mixed_keys,
        sample_save(),
        nested_arrays(kMaxValueDepth - 1),
    };
    for (const Value& v : cases) {
        // Cut to 80 characters so that the deeply nested or long cases do not flood a failure
        // report.
        SCOPED_TRACE(v.to_string().substr(0, 80));
        Bytes enc = encode_value(v);
        ASSERT_FALSE(enc.empty());
        DecodeResult r = decode_value(enc);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_TRUE(exact_same(v, r.value));
        // Encoding the decoded value must give the same bytes, so a value has a single encoding.
        // The mutation test below relies on this too.
        EXPECT_EQ(encode_value(r.value), enc);
    }
}

TEST(Serialize, FormatBytesAreStable) {
    // Old save files must keep loading: this pins the layout documented in serialize.h.
    Dictionary d;
    d["a"] = 1;
    d[2] = Array{true, 0.5};
    // Each value is a tag byte and its content, with numbers stored low byte first. Tag 8 is a
    // dictionary and 7 an array, both followed by a 32-bit count; 4 is a string with a 32-bit
    // length; 2 is a 64-bit int; 1 is a bool; 3 is a double, where 0.5 ends in 0xe0, 0x3f. Entries
    // are written in insertion order, key before value.
    Bytes want = with_header(bytes_of({
        8, 2, 0, 0, 0,                                           // dictionary of 2
        4, 1, 0, 0, 0, 'a', 2, 1, 0, 0, 0, 0, 0, 0, 0,           // "a": 1
        2, 2, 0, 0, 0, 0,   0, 0, 0,                             // 2:
        7, 2, 0, 0, 0, 1,   1, 3, 0, 0, 0, 0, 0, 0, 0xe0, 0x3f,  // [true, 0.5]
    }));
    EXPECT_EQ(encode_value(d), want);
    // Tag 6 is followed by four 32-bit floats; 1.0 is the bytes 0, 0, 0x80, 0x3f.
    EXPECT_EQ(encode_value(Color(1, 0, 0, 1)),
              with_header(bytes_of({6, 0, 0, 0x80, 0x3f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x3f})));
}

TEST(Serialize, NodeReferencesAreNotSaved) {
    auto* node = new Node();
    Dictionary d;
    d["target"] = Value(static_cast<const Object*>(node));
    // A node used as a value is saved as nil, but an entry keyed by a node is dropped whole, so
    // `want` has two entries and not three.
    d[Value(static_cast<const Object*>(node))] = "keyed by a node";
    d["after"] = 1;
    DecodeResult r = decode_value(encode_value(d));
    delete node;
    ASSERT_TRUE(r.ok) << r.error;
    Dictionary want;
    want["target"] = Value();
    want["after"] = 1;
    EXPECT_TRUE(exact_same(r.value, want));
}

TEST(Serialize, EncoderRefusesWhatItCannotRepresent) {
    Array self;
    // Arrays share their storage when copied, so the pushed element is the array itself and not a
    // snapshot of it. Only the depth limit stops the encoder here.
    self.push_back(self);  // holds itself: would nest forever
    Dictionary container_key;
    container_key[Array{1}] = 1;
    const std::pair<Value, const char*> cases[] = {
        {self, "nested deeper"},
        {nested_arrays(kMaxValueDepth + 1), "nested deeper"},
        {container_key, "dictionary key of type Array"},
    };
    for (const auto& [v, msg] : cases) {
        // Filled beforehand to show that a failed encode empties the output, leaving no old or
        // half-written bytes for a caller to save.
        Bytes out{1, 2, 3};
        std::string err;
        EXPECT_FALSE(encode_value(v, out, &err));
        EXPECT_TRUE(out.empty());
        EXPECT_NE(err.find(msg), std::string::npos) << err;
        // The overload without an error string reports failure by returning no bytes; a successful
        // encoding has at least the header.
        EXPECT_TRUE(encode_value(v).empty());
    }
    self.clear();  // break the cycle so the array is freed
}

TEST(Serialize, MalformedInputGivesErrors) {
    Bytes valid = encode_value(Array{1});
    Bytes trailing = valid;
    trailing.push_back(0);
    // Each level is an array tag with a count of 1, and the single 0 at the end is the innermost
    // nil.
    auto deep = [](int levels) {
        Bytes body;
        for (int i = 0; i < levels; ++i) body.insert(body.end(), {7, 1, 0, 0, 0});
        body.push_back(0);
        return with_header(body);
    };
    // An array of n nils, one zero byte each. For n = 2097152 the count bytes are 0, 0, 0x20, 0.
    // The content is really there, so the check of counts against the remaining bytes passes and
    // the limit on the number of values is what refuses it: the array itself counts as one more.
    auto many_nils = [](size_t n) {
        Bytes body = {7, uint8_t(n), uint8_t(n >> 8), uint8_t(n >> 16), uint8_t(n >> 24)};
        body.resize(body.size() + n, 0);
        return with_header(body);
    };
    struct Case {
        const char* name;
        Bytes input;
        const char* error;
    };
    // The huge counts must be refused by comparing them with the bytes left, before anything of
    // that size is reserved. The duplicate key case holds int 1 and then float 1.0 (ending in
    // 0xf0, 0x3f), which count as the same key although their bytes differ.
    const Case cases[] = {
        {"empty", {}, "not a value file"},
        {"wrong magic", bytes_of({'M', 'I', 'R', 'X', 1, 0, 0, 0, 0}), "not a value file"},
        {"short header", bytes_of({'M', 'I', 'R', 'V', 1, 0}), "truncated header"},
        {"newer version", bytes_of({'M', 'I', 'R', 'V', 2, 0, 0, 0, 0}), "unsupported format version 2"},
        {"no value", with_header({}), "truncated"},
        {"trailing byte", trailing, "1 trailing bytes"},
        {"unknown tag", with_header({9}), "unknown tag 9 at byte 8"},
        {"bool byte 2", with_header({1, 2}), "invalid bool"},
        {"short int", with_header({2, 1, 2, 3}), "truncated"},
        {"huge string", with_header({4, 0xff, 0xff, 0xff, 0xff, 'a'}), "does not fit"},
        {"huge array", with_header({7, 0xff, 0xff, 0xff, 0xff, 0}), "does not fit"},
        {"huge dictionary", with_header({8, 0, 0, 0, 0x80, 0, 0}), "does not fit"},
        {"array count above content", with_header({7, 3, 0, 0, 0, 0, 0}), "does not fit"},
        {"duplicate key",
         with_header({8, 2, 0, 0, 0, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0xf0, 0x3f, 0}),
         "duplicate dictionary key 1"},
        {"container key", with_header({8, 1, 0, 0, 0, 7, 0, 0, 0, 0, 0}), "key is a container"},
        {"too deep", deep(kMaxValueDepth + 1), "nested deeper"},
        {"too many values", many_nils(kMaxValueCount), "more than 2097152 values"},
    };
    for (const auto& c : cases) {
        DecodeResult r = decode_value(c.input.data(), c.input.size());
        EXPECT_FALSE(r.ok) << c.name;
        // A failed decode must not hand out the part it had already read.
        EXPECT_TRUE(r.value.is_nil()) << c.name;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.name << ": " << r.error;
    }
    // The deepest nesting still accepted; the table above has the same input with one level more.
    EXPECT_TRUE(decode_value(deep(kMaxValueDepth)).ok);
    EXPECT_FALSE(decode_value(nullptr, 0).ok);
}

TEST(Serialize, EveryPrefixOfAValidEncodingFails) {
    // Counts and lengths are stored ahead of their content, so a cut at any point leaves something
    // promised but absent. The loop starts with the empty prefix and stops one byte short of the
    // full encoding.
    Bytes full = encode_value(sample_save());
    for (size_t n = 0; n < full.size(); ++n) {
        DecodeResult r = decode_value(full.data(), n);
        ASSERT_FALSE(r.ok) << "prefix of " << n << " bytes decoded";
        ASSERT_FALSE(r.error.empty());
    }
}

TEST(Serialize, FlippedBytesNeverCrash) {
    // Any mutation either fails with a message or decodes to a value that encodes back to the
    // same bytes (the format is canonical).
    const Bytes full = encode_value(sample_save());
    // A fixed seed repeats the same sequence of inputs, so a failure can be reproduced.
    std::mt19937 rng(1234);
    // An ASSERT inside this lambda returns only from the lambda, so the loops below carry on with
    // further inputs after a failure.
    auto check = [](const Bytes& input) {
        DecodeResult r = decode_value(input);
        if (r.ok) ASSERT_EQ(encode_value(r.value), input);
        else ASSERT_FALSE(r.error.empty());
    };
    for (size_t i = 0; i < full.size(); ++i) {
        // Flips the lowest bit, the highest bit or the whole byte at each position, which reaches
        // tags, counts and lengths as well as plain content.
        for (uint8_t mask : {0x01, 0x80, 0xff}) {
            Bytes b = full;
            b[i] ^= mask;
            check(b);
        }
    }
    for (int round = 0; round < 3000; ++round) {
        Bytes b = full;
        int flips = 1 + int(rng() % 6);
        // The new byte may happen to equal the old one, so a round can leave the input valid;
        // `check` accepts that.
        for (int k = 0; k < flips; ++k) b[rng() % b.size()] = uint8_t(rng());
        // About one round in four is also cut short, possibly to nothing. This has to follow the
        // overwriting, which takes a remainder by the size and needs at least one byte.
        if (rng() % 4 == 0) b.resize(rng() % b.size());
        check(b);
    }
}

TEST(SerializeFile, StoreAndLoad) {
    test::ScratchDir dir;
    std::string path = dir.path("save.dat");
    std::string err;
    ASSERT_TRUE(store_value_file(path, sample_save(), &err)) << err;
    DecodeResult r = load_value_file(path);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_FALSE(r.missing);
    EXPECT_TRUE(exact_same(r.value, sample_save()));
}

TEST(SerializeFile, MissingAndCorruptFilesAreToldApart) {
    test::ScratchDir dir;
    DecodeResult missing = load_value_file(dir.path("save.dat"));
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(missing.missing);
    // The exact word, without a path. Callers can use the `missing` flag to tell a first start
    // from a damaged save.
    EXPECT_EQ(missing.error, "missing");

    Bytes full = encode_value(sample_save());
    std::string corrupt = dir.path("corrupt.dat");
    // Writes half of a valid encoding, so the header is accepted and the decoder runs out of bytes
    // later. The error must name both the file and the cause.
    ASSERT_TRUE(write_file_atomic(corrupt, full.data(), full.size() / 2));
    DecodeResult broken = load_value_file(corrupt);
    EXPECT_FALSE(broken.ok);
    EXPECT_FALSE(broken.missing);
    EXPECT_NE(broken.error.find(corrupt), std::string::npos) << broken.error;
    EXPECT_NE(broken.error.find("truncated"), std::string::npos) << broken.error;

    // A folder exists but cannot be read as a file, so it is an error and not a missing save.
    DecodeResult folder = load_value_file(dir.dir().string());
    EXPECT_FALSE(folder.ok);
    EXPECT_FALSE(folder.missing);
}

TEST(SerializeFile, FailedStoreKeepsThePreviousFile) {
    test::ScratchDir dir;
    std::string path = dir.path("save.dat");
    ASSERT_TRUE(store_value_file(path, sample_save()));

    Array self;
    self.push_back(self);
    std::string err;
    // The array holds itself and cannot be encoded, so the store fails before the earlier save is
    // replaced.
    EXPECT_FALSE(store_value_file(path, self, &err));
    EXPECT_NE(err.find("not written"), std::string::npos) << err;
    self.clear();
    DecodeResult r = load_value_file(path);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(exact_same(r.value, sample_save()));

    std::filesystem::create_directory(dir.path("folder"));
    // The value 1 encodes without trouble, so this failure comes from the write itself.
    EXPECT_FALSE(store_value_file(dir.path("folder"), 1, &err));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path("folder")));
    // The two entries are save.dat and the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.dir()), {}), 2) << "temporary file left behind";
}

}  // namespace
}  // namespace mir
