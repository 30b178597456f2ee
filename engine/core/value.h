// Value: the dynamic type that crosses by-name calls, signals, scene files and save files.
//
// Array and Dictionary have reference semantics (copies share storage, like the game's scripts
// expect when they change `inventory` in place); `duplicate()` makes an independent copy.
// Dictionary keeps insertion order: save files rely on key order.
#pragma once

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace mir {

class Node;
class Object;

// Shared between an object and every handle to it; cleared when the object dies.
struct ObjSlot {
    Object* obj = nullptr;
    Node* node = nullptr;
};

struct Vector2 {
    double x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(double x_, double y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(double s) const { return {x * s, y * s}; }
    constexpr Vector2 operator*(Vector2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vector2 operator/(double s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vector2& operator*=(double s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr bool operator==(const Vector2&) const = default;
    double length() const { return std::sqrt(x * x + y * y); }
    double length_squared() const { return x * x + y * y; }
    // A zero vector normalises to zero, never NaN.
    Vector2 normalized() const {
        double l = length();
        return l > 0 ? Vector2{x / l, y / l} : Vector2{};
    }
    double dot(Vector2 o) const { return x * o.x + y * o.y; }
    double cross(Vector2 o) const { return x * o.y - y * o.x; }
    double angle() const { return std::atan2(y, x); }
    double angle_to(Vector2 o) const { return std::atan2(cross(o), dot(o)); }
    double distance_to(Vector2 o) const { return (o - *this).length(); }
    Vector2 rotated(double a) const {
        double c = std::cos(a), s = std::sin(a);
        return {x * c - y * s, x * s + y * c};
    }
    Vector2 tangent() const { return {y, -x}; }
    Vector2 lerp(Vector2 to, double t) const { return *this + (to - *this) * t; }
    Vector2 slide(Vector2 n) const { return *this - n * dot(n); }
    Vector2 bounce(Vector2 n) const { return -reflect(n); }
    Vector2 reflect(Vector2 n) const { return n * (2.0 * dot(n)) - *this; }
    Vector2 project(Vector2 on) const {
        double l2 = on.length_squared();
        return l2 > 0 ? on * (dot(on) / l2) : Vector2{};
    }
    Vector2 abs() const { return {std::fabs(x), std::fabs(y)}; }
    static Vector2 from_angle(double a) { return {std::cos(a), std::sin(a)}; }
};
inline Vector2 operator*(double s, Vector2 v) { return v * s; }

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    Color lerp(Color to, float t) const {
        return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
    }
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // "#rrggbb" or "#rrggbbaa" (leading '#' optional); returns false on malformed text.
    static bool from_html(const std::string& s, Color& out);
    std::string to_html(bool with_alpha = true) const;
};

// A 2D affine transform: columns x, y (basis) and origin.
struct Transform2D {
    Vector2 x{1, 0}, y{0, 1}, origin{};
    static Transform2D make(Vector2 pos, double rot, Vector2 scale);
    Vector2 xform(Vector2 v) const { return {x.x * v.x + y.x * v.y + origin.x, x.y * v.x + y.y * v.y + origin.y}; }
    Vector2 basis_xform(Vector2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
    Transform2D operator*(const Transform2D& o) const;
    Transform2D affine_inverse() const;
    double rotation() const { return std::atan2(x.y, x.x); }
    Vector2 scale() const;
    double determinant() const { return x.x * y.y - x.y * y.x; }
    bool operator==(const Transform2D&) const = default;
};

// The base of every object NodeRef handles can point to (Object): it owns the slot those
// handles share, which the object clears when it dies.
class SlotOwner {
public:
    const std::shared_ptr<ObjSlot>& slot() const { return slot_; }

protected:
    std::shared_ptr<ObjSlot> slot_;
};

// Weak handle to a node (or any object): reads null once it is freed.
class NodeRef {
public:
    NodeRef() = default;
    explicit NodeRef(const SlotOwner* o) : slot_(o ? o->slot() : nullptr) {}
    Node* get() const { return slot_ ? slot_->node : nullptr; }
    Object* object() const { return slot_ ? slot_->obj : nullptr; }
    template <class T>
    T* as() const {
        return dynamic_cast<T*>(get());
    }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const NodeRef& o) const { return get() == o.get(); }
    Node* operator->() const { return get(); }

private:
    std::shared_ptr<ObjSlot> slot_;
};

class Value;
class ArrayData;
class DictData;
class DictEntries;
class DictEntryIterator;

class Array {
public:
    Array();
    Array(std::initializer_list<Value> v);
    size_t size() const;
    bool empty() const { return size() == 0; }
    Value& operator[](size_t i);
    const Value& operator[](size_t i) const;
    void push_back(Value v);
    void append(Value v);
    void insert(size_t i, Value v);
    void remove_at(size_t i);
    void erase(const Value& v);  // first occurrence
    void clear();
    void resize(size_t n);
    bool has(const Value& v) const;
    long find(const Value& v) const;
    Array duplicate(bool deep = false) const;
    std::vector<Value>& items();
    const std::vector<Value>& items() const;
    bool same_as(const Array& o) const { return d_ == o.d_; }
    bool operator==(const Array& o) const;
    std::vector<Value>::iterator begin();
    std::vector<Value>::iterator end();
    std::vector<Value>::const_iterator begin() const;
    std::vector<Value>::const_iterator end() const;

private:
    std::shared_ptr<ArrayData> d_;
};

class Dictionary {
public:
    using Entry = std::pair<Value, Value>;
    Dictionary();
    size_t size() const;
    bool empty() const { return size() == 0; }
    bool has(const Value& key) const;
    // Inserts nil at the end when missing.
    Value& operator[](const Value& key);
    Value get(const Value& key, const Value& def) const;
    Value get(const Value& key) const;
    const Value* find(const Value& key) const;
    void set(const Value& key, Value v);
    // Adds `key` at the end with a nil value and returns that value (its address stays valid
    // like operator[]'s); null when the key is already there, and then `key` is left as it was.
    Value* insert_new(Value&& key);
    bool erase(const Value& key);
    void clear();
    Array keys() const;
    Array values() const;
    Dictionary duplicate(bool deep = false) const;
    // Entries in insertion order; references from operator[] survive later inserts.
    const DictEntries& entries() const;
    bool same_as(const Dictionary& o) const { return d_ == o.d_; }
    bool operator==(const Dictionary& o) const;
    DictEntryIterator begin() const;
    DictEntryIterator end() const;

private:
    std::shared_ptr<DictData> d_;
};

class Value {
public:
    enum class Type : uint8_t { Nil, Bool, Int, Float, String, Vector2, Color, Array, Dictionary, Node };
    using Storage = std::variant<std::monostate, bool, int64_t, double, std::string, mir::Vector2, mir::Color,
                                 mir::Array, mir::Dictionary, NodeRef>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : v_(b) {}
    Value(int i) : v_(int64_t(i)) {}
    Value(unsigned i) : v_(int64_t(i)) {}
    Value(long i) : v_(int64_t(i)) {}
    Value(long long i) : v_(int64_t(i)) {}
    Value(unsigned long i) : v_(int64_t(i)) {}
    Value(unsigned long long i) : v_(int64_t(i)) {}
    Value(float d) : v_(double(d)) {}
    Value(double d) : v_(d) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(std::string_view s) : v_(std::string(s)) {}
    Value(mir::Vector2 v) : v_(v) {}
    Value(mir::Color c) : v_(c) {}
    Value(mir::Array a) : v_(std::move(a)) {}
    Value(mir::Dictionary d) : v_(std::move(d)) {}
    Value(NodeRef r) : v_(std::move(r)) {}
    // An object (a node) as a weak reference. The type must be complete here, so that a pointer
    // to a merely declared class cannot quietly turn into a bool.
    template <class T>
    requires std::is_base_of_v<SlotOwner, T> Value(const T* o) : v_(NodeRef(o)) {}

    Type type() const { return Type(v_.index()); }
    static const char* type_name(Type t);
    bool is_nil() const { return type() == Type::Nil; }
    bool is_bool() const { return type() == Type::Bool; }
    bool is_int() const { return type() == Type::Int; }
    bool is_float() const { return type() == Type::Float; }
    bool is_number() const { return is_int() || is_float(); }
    bool is_string() const { return type() == Type::String; }
    bool is_vector2() const { return type() == Type::Vector2; }
    bool is_color() const { return type() == Type::Color; }
    bool is_array() const { return type() == Type::Array; }
    bool is_dict() const { return type() == Type::Dictionary; }
    bool is_node() const { return type() == Type::Node; }

    // Lenient readers: a value of another type gives the type's zero (numbers convert).
    bool as_bool() const;
    int64_t as_int() const;
    double as_float() const;
    std::string as_string() const;  // text as is; other types as they print
    mir::Vector2 as_vector2() const;
    mir::Color as_color() const;
    mir::Array as_array() const;
    mir::Dictionary as_dict() const;
    NodeRef as_noderef() const;
    Node* as_node() const;
    Object* as_object() const;
    const std::string& str_ref() const;  // empty string when not text

    // Truthiness as the game's scripts test it: nil, false, 0, 0.0, "", empty containers are false.
    bool truthy() const;

    bool operator==(const Value& o) const;
    bool operator!=(const Value& o) const { return !(*this == o); }
    size_t hash() const;
    // Printed form, as the game's debug lines print values: 3, 2.5, (1, 2), [1, a], {a:1}, Null.
    std::string to_string() const;

    const Storage& storage() const { return v_; }

private:
    Storage v_;
};

using Args = std::vector<Value>;

// A dictionary's entries, in insertion order. An entry never moves while others are added, so
// references to it stay good until it is erased. The first kInline entries live inside the
// dictionary's own allocation (most dictionaries are that small); later ones go in blocks of
// doubling size: block k (from 1) holds entries [kInline * 2^(k-1), kInline * 2^k).
class DictEntries {
public:
    using Entry = std::pair<Value, Value>;
    static constexpr size_t kInline = 4;

    DictEntries() = default;
    DictEntries(const DictEntries&) = delete;
    DictEntries& operator=(const DictEntries&) = delete;
    ~DictEntries() { clear(); }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    Entry& operator[](size_t i) { return *slot(i); }
    const Entry& operator[](size_t i) const { return *const_cast<DictEntries*>(this)->slot(i); }
    Entry& back() { return (*this)[size_ - 1]; }
    const Entry& back() const { return (*this)[size_ - 1]; }
    DictEntryIterator begin() const;
    DictEntryIterator end() const;

    Entry& emplace_back(Value key, Value value);
    // Removes entry `i`; later entries move down one place.
    void erase(size_t i);
    void clear();

private:
    Entry* slot(size_t i) {
        if (i < kInline) return reinterpret_cast<Entry*>(inline_) + i;
        size_t k = std::bit_width(i / kInline);  // 1 for [kInline, 2 kInline), 2 for the next...
        return reinterpret_cast<Entry*>(blocks_[k - 1].get()) + (i - (kInline << (k - 1)));
    }

    alignas(Entry) std::byte inline_[kInline * sizeof(Entry)];
    std::vector<std::unique_ptr<std::byte[]>> blocks_;  // raw storage for the entries past kInline
    size_t size_ = 0;
};

class DictEntryIterator {
public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = DictEntries::Entry;
    using difference_type = std::ptrdiff_t;
    using pointer = const value_type*;
    using reference = const value_type&;

    DictEntryIterator() = default;
    DictEntryIterator(const DictEntries* e, size_t i) : e_(e), i_(i) {}
    reference operator*() const { return (*e_)[i_]; }
    pointer operator->() const { return &(*e_)[i_]; }
    reference operator[](difference_type n) const { return (*e_)[size_t(difference_type(i_) + n)]; }
    DictEntryIterator& operator++() {
        ++i_;
        return *this;
    }
    DictEntryIterator operator++(int) {
        auto t = *this;
        ++i_;
        return t;
    }
    DictEntryIterator& operator--() {
        --i_;
        return *this;
    }
    DictEntryIterator operator--(int) {
        auto t = *this;
        --i_;
        return t;
    }
    DictEntryIterator& operator+=(difference_type n) {
        i_ = size_t(difference_type(i_) + n);
        return *this;
    }
    DictEntryIterator& operator-=(difference_type n) { return *this += -n; }
    DictEntryIterator operator+(difference_type n) const {
        auto t = *this;
        return t += n;
    }
    DictEntryIterator operator-(difference_type n) const {
        auto t = *this;
        return t -= n;
    }
    friend DictEntryIterator operator+(difference_type n, DictEntryIterator it) { return it += n; }
    difference_type operator-(const DictEntryIterator& o) const { return difference_type(i_) - difference_type(o.i_); }
    bool operator==(const DictEntryIterator& o) const { return i_ == o.i_ && e_ == o.e_; }
    auto operator<=>(const DictEntryIterator& o) const { return i_ <=> o.i_; }

private:
    const DictEntries* e_ = nullptr;
    size_t i_ = 0;
};

inline DictEntryIterator DictEntries::begin() const { return {this, 0}; }
inline DictEntryIterator DictEntries::end() const { return {this, size_}; }

inline void Array::append(Value v) { push_back(std::move(v)); }
inline std::vector<Value>::iterator Array::begin() { return items().begin(); }
inline std::vector<Value>::iterator Array::end() { return items().end(); }
inline std::vector<Value>::const_iterator Array::begin() const { return items().begin(); }
inline std::vector<Value>::const_iterator Array::end() const { return items().end(); }
inline DictEntryIterator Dictionary::begin() const { return entries().begin(); }
inline DictEntryIterator Dictionary::end() const { return entries().end(); }

std::string to_string(const Value& v);
std::string format_float(double d);

}  // namespace mir
