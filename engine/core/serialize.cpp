/*
 * Turns a Value into a binary form and back, in memory or through a file. The bytes are a magic, a
 * version and one value: a tag byte, then its payload, where containers hold a count followed by
 * their items in the same form. Writer and Reader mirror each other, so a change to the layout in
 * one needs its match in the other. Both stop at the first problem with a false return and share
 * the limits on depth and value count. Reader checks that enough bytes remain before it reads
 * them, since its input may be cut short or damaged.
 */
#include "engine/core/serialize.h"

#include <bit>
#include <cstring>
#include <limits>

#include "engine/core/file_util.h"

namespace mir {

namespace {

constexpr uint8_t kMagic[4] = {'M', 'I', 'R', 'V'};
// The 4 magic bytes plus the u32 version.
constexpr size_t kHeaderSize = 8;

// These numbers are stored in the data, so changing one makes existing data unreadable or gives it
// another meaning. Node has no tag because it is written as nil.
enum Tag : uint8_t {
    TagNil = 0,
    TagBool = 1,
    TagInt = 2,
    TagFloat = 3,
    TagString = 4,
    TagVector2 = 5,
    TagColor = 6,
    TagArray = 7,
    TagDictionary = 8,
};

const std::string kTooDeep = "containers nested deeper than " + std::to_string(kMaxValueDepth) + " levels";
const std::string kTooMany = "more than " + std::to_string(kMaxValueCount) + " values";

// ---- writing --------------------------------------------------------------------------------

class Writer {
public:
    // out is held by reference and appended to, so it must outlive the writer.
    explicit Writer(std::vector<uint8_t>& out) : out_(out) {}

    void u8(uint8_t b) { out_.push_back(b); }
    // Multi-byte numbers go in with one insert (one capacity check) rather than byte by byte.
    void u32(uint32_t v) {
        uint8_t b[4];
        // Lowest byte first on any machine: 0x01020304 is stored as 04 03 02 01.
        for (int i = 0; i < 4; ++i) b[i] = uint8_t(v >> (8 * i));
        out_.insert(out_.end(), b, b + 4);
    }
    void u64(uint64_t v) {
        uint8_t b[8];
        for (int i = 0; i < 8; ++i) b[i] = uint8_t(v >> (8 * i));
        out_.insert(out_.end(), b, b + 8);
    }
    // The bits are stored unconverted, so values such as -0.0 and infinity come back exactly.
    void f32(float f) { u32(std::bit_cast<uint32_t>(f)); }
    void f64(double d) { u64(std::bit_cast<uint64_t>(d)); }

    bool count(size_t n) {
        // Counts are stored in 32 bits; without this test a larger one would be cut and the reader
        // would lose its place.
        if (n > std::numeric_limits<uint32_t>::max())
            return fail("more than 2^32 - 1 items in one string or container");
        u32(uint32_t(n));
        return true;
    }

    bool value(const Value& v, int depth) {
        // Counts each value written in the whole run, nested ones and dictionary keys included.
        // Reader counts the same way, so data accepted here is not refused there for its count.
        if (++values_ > kMaxValueCount) return fail(kTooMany);
        switch (v.type()) {
            case Value::Type::Nil:
            case Value::Type::Node: u8(TagNil); return true;
            case Value::Type::Bool:
                u8(TagBool);
                u8(v.as_bool() ? 1 : 0);
                return true;
            case Value::Type::Int:
                u8(TagInt);
                u64(uint64_t(v.as_int()));
                return true;
            case Value::Type::Float:
                u8(TagFloat);
                f64(v.as_float());
                return true;
            case Value::Type::String: {
                const std::string& s = v.str_ref();
                u8(TagString);
                if (!count(s.size())) return false;
                out_.insert(out_.end(), s.begin(), s.end());
                return true;
            }
            case Value::Type::Vector2: {
                Vector2 p = v.as_vector2();
                u8(TagVector2);
                f64(p.x);
                f64(p.y);
                return true;
            }
            case Value::Type::Color: {
                Color c = v.as_color();
                u8(TagColor);
                f32(c.r);
                f32(c.g);
                f32(c.b);
                f32(c.a);
                return true;
            }
            case Value::Type::Array: {
                // The outermost container has depth 0. Without this limit, an array that holds
                // itself would recurse until the stack ran out.
                if (depth >= kMaxValueDepth) return fail(kTooDeep + " (an array that holds itself?)");
                const auto& items = std::get<Array>(v.storage()).items();
                u8(TagArray);
                if (!count(items.size())) return false;
                for (const Value& x : items)
                    if (!value(x, depth + 1)) return false;
                return true;
            }
            case Value::Type::Dictionary: {
                if (depth >= kMaxValueDepth) return fail(kTooDeep + " (a dictionary that holds itself?)");
                const auto& entries = std::get<Dictionary>(v.storage()).entries();
                // The count precedes the entries, so they are counted first. Entries keyed by a
                // node are left out: the key would be written as nil, and two of them would be
                // duplicates to the reader. With three entries, one keyed by a node, n is 2.
                size_t n = 0;
                for (const auto& e : entries) {
                    // Reader refuses container keys, so they are stopped here, before a file is
                    // made that could not be loaded.
                    if (e.first.is_array() || e.first.is_dict())
                        return fail(std::string("a dictionary key of type ") + Value::type_name(e.first.type()));
                    if (!e.first.is_node()) ++n;
                }
                u8(TagDictionary);
                if (!count(n)) return false;
                // This must skip the same entries as the counting loop, or the stored count would
                // not match the pairs that follow.
                for (const auto& [k, x] : entries)
                    if (!k.is_node() && (!value(k, depth + 1) || !value(x, depth + 1))) return false;
                return true;
            }
        }
        return fail("unknown value type");
    }

    const std::string& error() const { return err_; }

private:
    bool fail(const std::string& msg) {
        err_ = msg;
        return false;
    }

    std::vector<uint8_t>& out_;
    size_t values_ = 0;
    std::string err_;
};

// ---- reading --------------------------------------------------------------------------------

class Reader {
public:
    Reader(const uint8_t* data, size_t size) : p_(data), size_(size) {}

    bool header() {
        // The size is tested first, so memcmp does not read past an input shorter than the magic.
        if (size_ < sizeof kMagic || std::memcmp(p_, kMagic, sizeof kMagic) != 0)
            return fail("not a value file (no \"MIRV\" header)");
        if (size_ < kHeaderSize) return fail("truncated header");
        pos_ = sizeof kMagic;
        uint32_t version = u32();
        if (version != kValueFormatVersion) {
            // u32 has moved past the version, so the position is set back to make the message
            // point at byte 4, where the version starts.
            pos_ = sizeof kMagic;
            return fail("unsupported format version " + std::to_string(version));
        }
        return true;
    }

    bool value(Value& out, int depth) {
        // Kept so that errors about the tag or the depth name the tag's own byte, not the one
        // after it.
        size_t at = pos_;
        if (!need(1, "a value")) return false;
        if (++values_ > kMaxValueCount) return fail(kTooMany);
        uint8_t tag = p_[pos_++];
        switch (tag) {
            case TagNil: out = Value(); return true;
            case TagBool: {
                if (!need(1, "a bool")) return false;
                uint8_t b = p_[pos_];
                // Tested before pos_ moves on, so the message names the offending byte.
                if (b > 1) return fail("invalid bool byte " + std::to_string(b));
                ++pos_;
                out = Value(b == 1);
                return true;
            }
            case TagInt:
                if (!need(8, "an int")) return false;
                // The cast restores the sign: eight FF bytes give -1.
                out = Value(int64_t(u64()));
                return true;
            case TagFloat:
                if (!need(8, "a float")) return false;
                out = Value(std::bit_cast<double>(u64()));
                return true;
            case TagString: {
                uint32_t n = 0;
                // length has checked that n bytes remain, so the string below is built from bytes
                // inside the input.
                if (!length(1, "string", n)) return false;
                out = Value(std::string(reinterpret_cast<const char*>(p_ + pos_), n));
                pos_ += n;
                return true;
            }
            case TagVector2: {
                if (!need(16, "a Vector2")) return false;
                // Two statements fix the reading order; as arguments of one call, the two reads
                // could run in either order and swap x and y.
                double x = std::bit_cast<double>(u64());
                double y = std::bit_cast<double>(u64());
                out = Value(Vector2(x, y));
                return true;
            }
            case TagColor: {
                if (!need(16, "a Color")) return false;
                float c[4];
                for (float& f : c) f = std::bit_cast<float>(u32());
                out = Value(Color(c[0], c[1], c[2], c[3]));
                return true;
            }
            case TagArray: {
                if (depth >= kMaxValueDepth) return fail_at(at, kTooDeep);
                uint32_t n = 0;
                // Each item takes at least its tag byte, so a count above the bytes left is
                // refused before the loop starts.
                if (!length(1, "array", n)) return false;
                // No reserve from `n`: memory follows the elements actually read.
                Array a;
                for (uint32_t i = 0; i < n; ++i) {
                    Value x;
                    if (!value(x, depth + 1)) return false;
                    a.push_back(std::move(x));
                }
                out = Value(std::move(a));
                return true;
            }
            case TagDictionary: {
                if (depth >= kMaxValueDepth) return fail_at(at, kTooDeep);
                uint32_t n = 0;
                // An entry takes at least two tag bytes, one for the key and one for the value: 5
                // entries with 9 bytes left are refused.
                if (!length(2, "dictionary", n)) return false;
                Dictionary d;
                for (uint32_t i = 0; i < n; ++i) {
                    size_t key_at = pos_;
                    Value k;
                    if (!value(k, depth + 1)) return false;
                    // Container keys are refused: they hash by size, so many of them would make
                    // each lookup slow.
                    if (k.is_array() || k.is_dict()) return fail_at(key_at, "dictionary key is a container");
                    if (d.has(k)) {
                        std::string shown = k.to_string();
                        if (shown.size() > 40) shown = shown.substr(0, 40) + "...";
                        return fail_at(key_at, "duplicate dictionary key " + shown);
                    }
                    // The value is decoded straight into the new entry. slot stays usable because
                    // d is not changed until the inner call returns; nested containers are built
                    // in their own locals.
                    Value* slot = d.insert_new(std::move(k));
                    if (!value(*slot, depth + 1)) return false;
                }
                out = Value(std::move(d));
                return true;
            }
            default: return fail_at(at, "unknown tag " + std::to_string(tag));
        }
    }

    bool at_end() {
        if (pos_ == size_) return true;
        return fail(std::to_string(size_ - pos_) + " trailing bytes after the value");
    }

    const std::string& error() const { return err_; }

private:
    // Cannot wrap below zero, because pos_ only moves over bytes already checked to exist.
    size_t left() const { return size_ - pos_; }

    bool need(size_t n, const char* what) { return left() >= n || truncated(n, what); }
    // Out of line: keeps the error text's building away from need's inlined check.
    [[gnu::noinline, gnu::cold]] bool truncated(size_t n, const char* what) {
        return fail(std::string("truncated input: ") + what + " needs " + std::to_string(n) + " bytes, " +
                    std::to_string(left()) + " left");
    }

    // Reads a u32 length or count whose items take at least `min_item_bytes` each, and checks
    // that the remaining input can hold them.
    bool length(uint64_t min_item_bytes, const char* what, uint32_t& n) {
        if (!need(4, "a length")) return false;
        size_t at = pos_;
        n = u32();
        // The product is taken in 64 bits; in 32 bits, 2147483648 items of 2 bytes would wrap to 0
        // and pass.
        if (uint64_t(n) * min_item_bytes > left())
            return fail_at(at, std::string(what) + " of " + std::to_string(n) + " items does not fit in the " +
                                   std::to_string(left()) + " bytes left");
        return true;
    }

    // Reads without a length test, so the caller must have made sure that 4 bytes remain.
    uint32_t u32() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= uint32_t(p_[pos_ + i]) << (8 * i);
        pos_ += 4;
        return v;
    }
    uint64_t u64() {
        uint64_t v = 0;
        // The cast must come before the shift: a byte would otherwise be promoted to int, too
        // narrow for shifts of 32 and more.
        for (int i = 0; i < 8; ++i) v |= uint64_t(p_[pos_ + i]) << (8 * i);
        pos_ += 8;
        return v;
    }

    bool fail(const std::string& msg) { return fail_at(pos_, msg); }
    bool fail_at(size_t at, const std::string& msg) {
        err_ = msg + " at byte " + std::to_string(at);
        return false;
    }

    const uint8_t* p_;
    size_t size_;
    size_t pos_ = 0;
    size_t values_ = 0;
    std::string err_;
};

}  // namespace

bool encode_value(const Value& v, std::vector<uint8_t>& out, std::string* err) {
    // Earlier content of out is replaced, not appended to.
    out.clear();
    Writer w(out);
    for (uint8_t b : kMagic) w.u8(b);
    w.u32(kValueFormatVersion);
    if (w.value(v, 0)) return true;
    // Drops the part already written, so a failed encode leaves no bytes that look like a value.
    out.clear();
    if (err) *err = "cannot encode value: " + w.error();
    return false;
}

std::vector<uint8_t> encode_value(const Value& v) {
    std::vector<uint8_t> out;
    // Failure shows only as an empty result; a successful one has at least 9 bytes, the header and
    // a tag.
    encode_value(v, out);
    return out;
}

DecodeResult decode_value(const uint8_t* data, size_t size) {
    DecodeResult r;
    Reader rd(data, size);
    Value v;
    // The order matters: value starts where header leaves the position, and at_end makes sense
    // only after value. Evaluation stops at the first failure, so error() describes that one.
    if (rd.header() && rd.value(v, 0) && rd.at_end()) {
        r.ok = true;
        r.value = std::move(v);
    } else {
        r.error = rd.error();
    }
    return r;
}

bool store_value_file(const std::string& path, const Value& v, std::string* err) {
    std::vector<uint8_t> bytes;
    std::string why;
    // Encoding finishes in memory before the file is touched, so a value that cannot be encoded
    // leaves an existing file alone.
    if (!encode_value(v, bytes, &why)) {
        if (err) *err = "'" + path + "' not written: " + why;
        return false;
    }
    return write_file_atomic(path, bytes.data(), bytes.size(), err);
}

DecodeResult load_value_file(const std::string& path) {
    DecodeResult r;
    std::string bytes, err;
    // r.missing is passed along so that callers can tell an absent file from one that could not be
    // read.
    if (!read_file(path, bytes, kMaxValueFileBytes, &err, &r.missing)) {
        r.error = r.missing ? "missing" : err;
        return r;
    }
    r = decode_value(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    if (!r.ok) r.error = "'" + path + "' is corrupt: " + r.error;
    return r;
}

}  // namespace mir
