/*
 * Builds a dynamic value model: colour and transform arithmetic, shared arrays and
 * insertion-ordered dictionaries, and the conversion, comparison, hashing and printing of the
 * variant that can hold them. Array and Dictionary are thin handles to one heap object, so a
 * change through one copy shows in the others until `duplicate` makes new storage. A dictionary
 * lookup ends in a position in its entry list, found by scanning or through a hash index that
 * every insertion and removal must keep in step. That index relies on `Value::hash` and
 * `Value::operator==` agreeing, so the two must change together.
 */
#include "engine/core/value.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>

namespace mir {

// ---- Color ----------------------------------------------------------------------------------

static int hexval(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Digits are 0 to 15, so a negative result is an unambiguous "not a hex digit" for from_html.
    return -1;
}

// Two digits make one channel: "#ff8000" gives 255/255, 128/255 and 0/255, with alpha left at 1.
// `out` is written only after all digits have parsed, so a failed call leaves it unchanged.
bool Color::from_html(const std::string& in, Color& out) {
    std::string s = (!in.empty() && in[0] == '#') ? in.substr(1) : in;
    if (s.size() != 6 && s.size() != 8) return false;
    float c[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < s.size() / 2; ++i) {
        int h = hexval(s[2 * i]), l = hexval(s[2 * i + 1]);
        if (h < 0 || l < 0) return false;
        c[i] = float(h * 16 + l) / 255.f;
    }
    out = Color(c[0], c[1], c[2], c[3]);
    return true;
}

// Channels outside 0..1 are clamped, then rounded to the nearest byte: 0.5 becomes 127.5, rounds
// to 128 and prints as "80". Rounding rather than truncating lets a colour read by from_html print
// the same digits again.
std::string Color::to_html(bool with_alpha) const {
    auto q = [](float f) { return int(std::lround(std::clamp(f, 0.f, 1.f) * 255.f)); };
    char buf[16];
    if (with_alpha) std::snprintf(buf, sizeof buf, "%02x%02x%02x%02x", q(r), q(g), q(b), q(a));
    else std::snprintf(buf, sizeof buf, "%02x%02x%02x", q(r), q(g), q(b));
    return buf;
}

// ---- Transform2D ----------------------------------------------------------------------------

Transform2D Transform2D::make(Vector2 pos, double rot, Vector2 sc) {
    // Scale applies before rotation: each basis column is a rotated axis times its own factor.
    // With rot 0 and sc (2, 3) the columns are (2, 0) and (0, 3).
    Transform2D t;
    double c = std::cos(rot), s = std::sin(rot);
    t.x = {c * sc.x, s * sc.x};
    t.y = {-s * sc.y, c * sc.y};
    t.origin = pos;
    return t;
}

// The product applies `o` first, then this transform. Basis columns are directions, so they skip
// the translation; the origin is a point and needs the full xform.
Transform2D Transform2D::operator*(const Transform2D& o) const {
    Transform2D t;
    t.x = basis_xform(o.x);
    t.y = basis_xform(o.y);
    t.origin = xform(o.origin);
    return t;
}

Transform2D Transform2D::affine_inverse() const {
    double det = determinant();
    Transform2D t;
    // A singular basis has no inverse; the caller gets the identity, with no error signal.
    if (det == 0) return t;
    double id = 1.0 / det;
    t.x = {y.y * id, -x.y * id};
    t.y = {-y.x * id, x.x * id};
    // Must follow the two basis lines, since it uses the inverted basis. With scale 2 and origin
    // (4, 0), det is 4, the new x is (0.5, 0) and the new origin is (-2, 0).
    t.origin = -t.basis_xform(origin);
    return t;
}

Vector2 Transform2D::scale() const {
    double sx = x.length(), sy = y.length();
    // Lengths lose the sign, so a mirrored basis is reported as a negative y, whichever axis was
    // flipped: scale (-1, 1) reads back as (1, -1), which together with rotation() of pi describes
    // the same basis.
    if (determinant() < 0) sy = -sy;
    return {sx, sy};
}

// ---- Array ----------------------------------------------------------------------------------

class ArrayData {
public:
    std::vector<Value> v;
};

// Each constructor allocates storage at once, so the other methods use `d_` without a null check.
// A moved-from Array has given its storage away and must be assigned again before use.
Array::Array() : d_(std::make_shared<ArrayData>()) {}
Array::Array(std::initializer_list<Value> v) : d_(std::make_shared<ArrayData>()) { d_->v.assign(v); }
size_t Array::size() const { return d_->v.size(); }
// `at` throws std::out_of_range for a bad index; the array never grows by indexing. The reference
// is good only until the vector reallocates or shifts its elements.
Value& Array::operator[](size_t i) { return d_->v.at(i); }
const Value& Array::operator[](size_t i) const { return d_->v.at(i); }
void Array::push_back(Value v) { d_->v.push_back(std::move(v)); }
// An index past the end appends: inserting at 10 into 3 elements lands at 3.
void Array::insert(size_t i, Value v) { d_->v.insert(d_->v.begin() + long(std::min(i, size())), std::move(v)); }
void Array::remove_at(size_t i) {
    if (i < size()) d_->v.erase(d_->v.begin() + long(i));
}
void Array::erase(const Value& v) {
    long i = find(v);
    if (i >= 0) remove_at(size_t(i));
}
void Array::clear() { d_->v.clear(); }
// Growing fills the new places with nil.
void Array::resize(size_t n) { d_->v.resize(n); }
bool Array::has(const Value& v) const { return find(v) >= 0; }
// Uses Value equality, so searching for 1 also finds 1.0. The -1 for "absent" is what has() and
// erase() test.
long Array::find(const Value& v) const {
    for (size_t i = 0; i < size(); ++i)
        if (d_->v[i] == v) return long(i);
    return -1;
}
std::vector<Value>& Array::items() { return d_->v; }
const std::vector<Value>& Array::items() const { return d_->v; }

// Recurses with the two duplicate() methods to reach nested containers. A node reference is copied
// as a handle and still points to the same object.
static Value deep_copy(const Value& v) {
    if (v.is_array()) return v.as_array().duplicate(true);
    if (v.is_dict()) return v.as_dict().duplicate(true);
    return v;
}

Array Array::duplicate(bool deep) const {
    Array a;
    a.d_->v.reserve(size());
    // In a shallow copy the outer list is independent, but nested containers still share storage
    // with the original.
    for (auto& x : d_->v) a.d_->v.push_back(deep ? deep_copy(x) : x);
    return a;
}
// The shared-storage test avoids walking the elements. It also makes an array holding NaN equal to
// itself, although its duplicate is not, as NaN differs from NaN.
bool Array::operator==(const Array& o) const { return d_ == o.d_ || d_->v == o.d_->v; }

// ---- DictEntries ----------------------------------------------------------------------------

DictEntries::Entry& DictEntries::emplace_back(Value key, Value value) {
    // `kInline << blocks_.size()` is the present capacity: 4 with no block, 8 with one, 16 with
    // two. At 4 entries a block of 4 is added, at 8 a block of 8. After an erase the size is below
    // capacity, so the existing block is reused.
    if (size_ >= kInline && size_ == (kInline << blocks_.size())) {
        // Full: a new block as big as all the entries so far.
        blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(size_ * sizeof(Entry)));
    }
    Entry* at = slot(size_);
    // The slot is raw memory, so the entry is constructed in place, not assigned. `size_` rises
    // afterwards because it marks which slots hold live entries for erase and clear.
    new (at) Entry(std::move(key), std::move(value));
    ++size_;
    return *at;
}

void DictEntries::erase(size_t i) {
    // Needs i < size_. Erasing 1 from [a, b, c] moves c into slot 1 and destroys the emptied slot
    // 2. References to later entries therefore no longer name the same entry. Blocks are kept for
    // reuse.
    for (size_t j = i + 1; j < size_; ++j) (*this)[j - 1] = std::move((*this)[j]);
    slot(size_ - 1)->~Entry();
    --size_;
}

void DictEntries::clear() {
    // Blocks are plain bytes and run no destructors when released, so entries must be destroyed by
    // hand before blocks_ is cleared.
    for (size_t i = 0; i < size_; ++i) slot(i)->~Entry();
    size_ = 0;
    blocks_.clear();
}

// ---- Dictionary -----------------------------------------------------------------------------

struct ValueHash {
    size_t operator()(const Value& v) const { return v.hash(); }
};

class DictData {
public:
    // Most dictionaries (save records, their properties, call arguments) hold a handful of
    // entries: for those a linear scan beats hashing the key, and skips a heap node per entry.
    // The hash index is built once the dictionary grows past kIndexFrom entries.
    static constexpr size_t kIndexFrom = 8;

    DictEntries e;
    // Maps a copy of each key to its position in `e`, so any shift of positions makes it stale.
    std::unordered_map<Value, size_t, ValueHash> idx;  // empty until e.size() > kIndexFrom

    // Eight entries are still scanned; the ninth switches to the index. Erasing back to eight
    // returns to scanning.
    bool indexed() const { return e.size() > kIndexFrom; }
    // Position of `key` in `e`, or npos.
    size_t find(const Value& key) const {
        if (indexed()) {
            auto it = idx.find(key);
            return it == idx.end() ? npos : it->second;
        }
        // Text keys are by far the most common: compare them without going through the
        // number-aware Value::operator== (text equals only text).
        if (const std::string* s = std::get_if<std::string>(&key.storage())) {
            for (size_t i = 0; i < e.size(); ++i)
                if (const std::string* k = std::get_if<std::string>(&e[i].first.storage()); k && *k == *s) return i;
            return npos;
        }
        // Goes through Value equality, so 1 and 1.0 are the same key, just as they are in the
        // index.
        for (size_t i = 0; i < e.size(); ++i)
            if (e[i].first == key) return i;
        return npos;
    }
    // Appends an entry whose key is known to be absent.
    Value& append(Value key) {
        e.emplace_back(std::move(key), Value());
        // The ninth entry indexes all nine at once; later ones add only themselves. Growth does
        // not move entries, so the returned reference stays good.
        if (e.size() == kIndexFrom + 1) reindex();
        else if (indexed()) idx.emplace(e.back().first, e.size() - 1);
        return e.back().second;
    }
    void reindex() {
        // Clearing comes before the size check, so falling from nine entries to eight leaves no
        // stale positions behind.
        idx.clear();
        if (!indexed()) return;
        idx.reserve(e.size());
        for (size_t i = 0; i < e.size(); ++i) idx.emplace(e[i].first, i);
    }
    static constexpr size_t npos = size_t(-1);
};

Dictionary::Dictionary() : d_(std::make_shared<DictData>()) {}
size_t Dictionary::size() const { return d_->e.size(); }
bool Dictionary::has(const Value& key) const { return d_->find(key) != DictData::npos; }
const Value* Dictionary::find(const Value& key) const {
    size_t i = d_->find(key);
    return i == DictData::npos ? nullptr : &d_->e[i].second;
}
// Even a read through this operator inserts a missing key; use find or get to look without
// changing the dictionary.
Value& Dictionary::operator[](const Value& key) {
    size_t i = d_->find(key);
    return i == DictData::npos ? d_->append(key) : d_->e[i].second;
}
// append does no lookup of its own, so the has() test is what keeps keys unique; the key is moved
// from only once it is known to be new.
Value* Dictionary::insert_new(Value&& key) { return has(key) ? nullptr : &d_->append(std::move(key)); }
Value Dictionary::get(const Value& key, const Value& def) const {
    auto p = find(key);
    return p ? *p : def;
}
Value Dictionary::get(const Value& key) const { return get(key, Value()); }
// An existing entry keeps its place and its original key: setting 1.0 where 1 is stored changes
// the value, and the key stays the int 1.
void Dictionary::set(const Value& key, Value v) { (*this)[key] = std::move(v); }
bool Dictionary::erase(const Value& key) {
    size_t i = d_->find(key);
    if (i == DictData::npos) return false;
    d_->e.erase(i);
    // Removal shifts every later position, so the whole index is rebuilt, making each erase linear
    // in the size.
    d_->reindex();
    return true;
}
void Dictionary::clear() {
    d_->e.clear();
    d_->idx.clear();
}
Array Dictionary::keys() const {
    Array a;
    for (auto& [k, v] : d_->e) a.push_back(k);
    return a;
}
Array Dictionary::values() const {
    Array a;
    for (auto& [k, v] : d_->e) a.push_back(v);
    return a;
}
Dictionary Dictionary::duplicate(bool deep) const {
    Dictionary d;
    // Only values are deep-copied; keys are copied as they are. Inserting in order preserves the
    // key order and builds the copy's own index.
    for (auto& [k, v] : d_->e) d.set(k, deep ? deep_copy(v) : v);
    return d;
}
const DictEntries& Dictionary::entries() const { return d_->e; }
// Order does not matter: {a:1, b:2} equals {b:2, a:1}. With equal sizes and unique keys, finding
// each entry of one side in the other is enough.
bool Dictionary::operator==(const Dictionary& o) const {
    if (d_ == o.d_) return true;
    if (size() != o.size()) return false;
    for (auto& [k, v] : d_->e) {
        auto p = o.find(k);
        if (!p || !(*p == v)) return false;
    }
    return true;
}

// ---- Value ----------------------------------------------------------------------------------

const char* Value::type_name(Type t) {
    // Indexed by the enum's number, so the order must match Value::Type. The last name, "Object",
    // stands for Type::Node.
    static const char* names[] = {"Nil",     "bool",  "int",   "float",      "String",
                                  "Vector2", "Color", "Array", "Dictionary", "Object"};
    return names[size_t(t)];
}

bool Value::as_bool() const {
    switch (type()) {
        case Type::Bool: return std::get<bool>(v_);
        case Type::Int: return std::get<int64_t>(v_) != 0;
        case Type::Float: return std::get<double>(v_) != 0.0;
        // Text and containers are false here even when not empty; truthy() is the test that looks
        // at their content.
        default: return false;
    }
}
int64_t Value::as_int() const {
    switch (type()) {
        case Type::Bool: return std::get<bool>(v_) ? 1 : 0;
        case Type::Int: return std::get<int64_t>(v_);
        case Type::Float: {
            double d = std::get<double>(v_);
            // Casting NaN, infinity or an out-of-range double to int64_t is undefined, so these
            // are handled first. The cutoff lies a little under 2^63 (about 9.223e18), so 9.21e18
            // already saturates. Other values truncate toward zero: -2.7 gives -2.
            if (!std::isfinite(d)) return 0;
            if (d >= 9.2e18) return INT64_MAX;
            if (d <= -9.2e18) return INT64_MIN;
            return int64_t(d);
        }
        case Type::String: {
            const auto& s = std::get<std::string>(v_);
            char* end = nullptr;
            // Reads the leading integer and ignores the rest: "12abc" gives 12, "3.9" gives 3,
            // "abc" gives 0. Numbers too large for the type saturate.
            long long r = std::strtoll(s.c_str(), &end, 10);
            return end == s.c_str() ? 0 : r;
        }
        default: return 0;
    }
}
double Value::as_float() const {
    switch (type()) {
        case Type::Bool: return std::get<bool>(v_) ? 1.0 : 0.0;
        // Integers beyond 2^53 in magnitude may be rounded.
        case Type::Int: return double(std::get<int64_t>(v_));
        case Type::Float: return std::get<double>(v_);
        case Type::String: {
            const auto& s = std::get<std::string>(v_);
            char* end = nullptr;
            // Like as_int, takes the longest numeric prefix, but also accepts fractions and
            // exponents: "1e3x" gives 1000.
            double r = std::strtod(s.c_str(), &end);
            return end == s.c_str() ? 0.0 : r;
        }
        default: return 0.0;
    }
}
std::string Value::as_string() const { return is_string() ? std::get<std::string>(v_) : to_string(); }
const std::string& Value::str_ref() const {
    // A static, so the reference returned for non-text outlives the call. For text the reference
    // points into this value and lasts only as long as it does.
    static const std::string empty;
    return is_string() ? std::get<std::string>(v_) : empty;
}
Vector2 Value::as_vector2() const { return is_vector2() ? std::get<mir::Vector2>(v_) : mir::Vector2{}; }
Color Value::as_color() const { return is_color() ? std::get<mir::Color>(v_) : mir::Color{}; }
// An array value returns a handle to the same storage, so edits reach the original. Any other type
// returns a fresh empty array, and edits to it are lost to this value. as_dict works the same way.
Array Value::as_array() const { return is_array() ? std::get<mir::Array>(v_) : mir::Array{}; }
Dictionary Value::as_dict() const { return is_dict() ? std::get<mir::Dictionary>(v_) : mir::Dictionary{}; }
NodeRef Value::as_noderef() const { return is_node() ? std::get<NodeRef>(v_) : NodeRef{}; }
Node* Value::as_node() const { return as_noderef().get(); }
Object* Value::as_object() const { return as_noderef().object(); }

bool Value::truthy() const {
    switch (type()) {
        case Type::Nil: return false;
        case Type::Bool:
        case Type::Int:
        case Type::Float: return as_bool();
        case Type::String: return !std::get<std::string>(v_).empty();
        case Type::Vector2: return !(std::get<mir::Vector2>(v_) == mir::Vector2{});
        case Type::Color: return true;
        case Type::Array: return !std::get<mir::Array>(v_).empty();
        case Type::Dictionary: return !std::get<mir::Dictionary>(v_).empty();
        // A reference turns false once its object is freed.
        case Type::Node: return as_object() != nullptr;
    }
    return false;
}

bool Value::operator==(const Value& o) const {
    // Numbers compare by value across int and float, as the scripts expect (1 == 1.0).
    if (is_number() && o.is_number()) {
        // Two ints compare exactly; as doubles, 2^53 and 2^53 + 1 would look equal.
        if (is_int() && o.is_int()) return as_int() == o.as_int();
        return as_float() == o.as_float();
    }
    // A bool is not a number here, so true does not equal 1.
    if (type() != o.type()) return false;
    // Compares the object pointers, where NodeRef's own operator compares node pointers. Two
    // handles whose objects are gone compare equal, both being null.
    if (is_node()) return as_object() == o.as_object();
    return v_ == o.v_;
}

size_t Value::hash() const {
    std::hash<std::string> hs;
    switch (type()) {
        case Type::Nil: return 0x9e37;
        case Type::Bool: return as_bool() ? 3 : 5;
        // Hashed as a double because 1 == 1.0 must give one hash. Large ints that round to the
        // same double merely collide, and operator== separates them.
        case Type::Int: return std::hash<double>()(double(as_int()));
        case Type::Float: return std::hash<double>()(as_float());
        case Type::String: return hs(str_ref());
        case Type::Vector2: {
            auto v = as_vector2();
            // Multiplication binds before the xor, so x and y are weighted differently and swapped
            // coordinates do not simply cancel out.
            return std::hash<double>()(v.x) * 31 ^ std::hash<double>()(v.y);
        }
        case Type::Color: {
            auto c = as_color();
            std::hash<float> hf;
            return hf(c.r) ^ hf(c.g) * 7 ^ hf(c.b) * 13 ^ hf(c.a) * 29;
        }
        // Only the size is hashed: every 3-element array gives 52. Equal containers have equal
        // sizes, so the hash agrees with operator==, which settles the collisions.
        case Type::Array: return std::get<mir::Array>(v_).size() * 17 + 1;
        case Type::Dictionary: return std::get<mir::Dictionary>(v_).size() * 19 + 2;
        case Type::Node: return std::hash<const void*>()(as_object());
    }
    return 0;
}

std::string format_float(double d) {
    if (std::isnan(d)) return "nan";
    if (std::isinf(d)) return d > 0 ? "inf" : "-inf";
    // Whole numbers print without a fraction, so 3.0 reads "3" like the int. The 1e15 limit keeps
    // the digits well inside the buffer.
    if (d == std::floor(d) && std::fabs(d) < 1e15) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.0f", d);
        return buf;
    }
    char buf[64];
    // Six significant digits, for display only: 3.14159265 gives "3.14159", and 1e15 gives
    // "1e+15". Reading the text back can lose precision.
    std::snprintf(buf, sizeof buf, "%.6g", d);
    return buf;
}

std::string Value::to_string() const {
    switch (type()) {
        case Type::Nil: return "Null";
        case Type::Bool: return as_bool() ? "True" : "False";
        case Type::Int: return std::to_string(as_int());
        case Type::Float: return format_float(as_float());
        case Type::String: return str_ref();
        case Type::Vector2: {
            auto v = as_vector2();
            return "(" + format_float(v.x) + ", " + format_float(v.y) + ")";
        }
        case Type::Color: {
            auto c = as_color();
            return "(" + format_float(c.r) + ", " + format_float(c.g) + ", " + format_float(c.b) + ", " +
                   format_float(c.a) + ")";
        }
        case Type::Array: {
            std::string s = "[";
            bool first = true;
            for (auto& x : std::get<mir::Array>(v_)) {
                if (!first) s += ", ";
                first = false;
                // Elements print recursively and text is not quoted, so the string "1" and the int
                // 1 look alike in the output.
                s += x.to_string();
            }
            return s + "]";
        }
        case Type::Dictionary: {
            std::string s = "{";
            bool first = true;
            for (auto& [k, x] : std::get<mir::Dictionary>(v_)) {
                if (!first) s += ", ";
                first = false;
                s += k.to_string() + ":" + x.to_string();
            }
            return s + "}";
        }
        case Type::Node: return as_object() ? "[Object]" : "[Deleted Object]";
    }
    return "";
}

std::string to_string(const Value& v) { return v.to_string(); }

}  // namespace mir
