/*
 * Converts between JSON documents and engine values, and parses and writes the JSON text. Text
 * goes through the library's event parser into DocumentBuilder, which makes an ordered_json tree;
 * FromJson walks that tree into a Value, freely or against a wanted type, and to_json goes the
 * other way. Failures in FromJson travel up as a false return, with the message written where they
 * occur, while parse failures are thrown and become messages in parse_json_text. One limit,
 * kMaxJsonDepth, bounds parsing, reading and writing, because the tree walkers recurse.
 */
#include "engine/core/json_value.h"

#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/file_util.h"
#include "engine/core/log.h"

namespace mir {

namespace {

// Reader and writer share these keys; with a changed key, files already written would read back as
// plain dictionaries.
const char* const kTagV2 = "$v2";
const char* const kTagColor = "$color";

// Short description of a JSON value for error messages: `float 2.5`, `string "abc"`.
std::string describe(const ordered_json& j) {
    switch (j.type()) {
        case ordered_json::value_t::null: return "null";
        case ordered_json::value_t::boolean: return j.get<bool>() ? "true" : "false";
        case ordered_json::value_t::number_integer:
        case ordered_json::value_t::number_unsigned: return "int " + j.dump();
        case ordered_json::value_t::number_float: return "float " + j.dump();
        case ordered_json::value_t::string: {
            // The replace handler keeps dump from throwing on invalid UTF-8, which would otherwise
            // escape from the conversion functions as an exception.
            std::string s = j.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
            // Sizes include both quotes: 40 plain characters dump to 42 and are shown whole, while
            // 41 dump to 43 and are cut to the opening quote, 39 characters, dots and a closing
            // quote.
            return "string " + (s.size() > 42 ? s.substr(0, 40) + "...\"" : s);
        }
        case ordered_json::value_t::array: return "array of " + std::to_string(j.size());
        case ordered_json::value_t::object:
            return j.size() == 1 ? "object {\"" + j.begin().key() + "\": ...}" : "object";
        default: return "binary data";
    }
}

// The tag name when `j` is a one-key object {"$v2": ...} or {"$color": ...}.
std::optional<std::string> tag_of(const ordered_json& j) {
    // Exactly one key is required, so {"$v2": [1, 2], "x": 0} stays an ordinary dictionary.
    if (!j.is_object() || j.size() != 1) return std::nullopt;
    const std::string& k = j.begin().key();
    if (k == kTagV2 || k == kTagColor) return k;
    return std::nullopt;
}

// Walks a JSON document, keeping the JSON pointer of the current node for error messages.
class FromJson {
public:
    // err may be null; the walk then reports only through its return value.
    explicit FromJson(std::string* err) : err_(err) {}

    // Chooses the conversion by the JSON type alone. depth is the number of containers around j;
    // only array and dictionary test and raise it. out is assigned only after the whole node has
    // converted, so a failed call leaves it as it was.
    bool any(const ordered_json& j, Value& out, int depth) {
        switch (j.type()) {
            case ordered_json::value_t::null: out = Value(); return true;
            case ordered_json::value_t::boolean: out = Value(j.get<bool>()); return true;
            case ordered_json::value_t::number_integer: out = Value(j.get<int64_t>()); return true;
            // The parser stores non-negative integers as unsigned, so a number above the int64_t
            // maximum arrives here and needs the range check. Signed ones fit as they are.
            case ordered_json::value_t::number_unsigned: return integer(j, out);
            case ordered_json::value_t::number_float: out = Value(j.get<double>()); return true;
            case ordered_json::value_t::string: out = Value(j.get_ref<const std::string&>()); return true;
            case ordered_json::value_t::array: return array(j, out, depth);
            case ordered_json::value_t::object:
                // A tag commits the node: {"$v2": "a"} fails in vector2 and does not fall back to
                // a dictionary.
                if (auto tag = tag_of(j)) {
                    return in(*tag, [&] {
                        return *tag == kTagV2 ? vector2(j.begin().value(), out) : color(j.begin().value(), out);
                    });
                }
                return dictionary(j, out, depth);
            default: return fail("unsupported JSON value (" + describe(j) + ")");
        }
    }

    // Checks j against the wanted type, then uses the same converters as any. Items inside an
    // Array or Dictionary are converted untyped, so there only the tagged forms give a Vector2 or
    // Color.
    bool typed(const ordered_json& j, Value::Type want, Value& out) {
        std::optional<std::string> tag = tag_of(j);
        switch (want) {
            case Value::Type::Nil: return any(j, out, 0);
            case Value::Type::Bool:
                if (!j.is_boolean()) return wrong(j, "bool");
                out = Value(j.get<bool>());
                return true;
            case Value::Type::Int:
                // Floats must be caught before the is_number test, which accepts them too; integer
                // would then cut 2.5 down to 2.
                if (j.is_number_float()) return whole_number(j, out);
                if (!j.is_number()) return wrong(j, "int");
                return integer(j, out);
            case Value::Type::Float:
                if (!j.is_number()) return wrong(j, "float");
                out = Value(j.get<double>());
                return true;
            case Value::Type::String:
                if (!j.is_string()) return wrong(j, "String");
                out = Value(j.get_ref<const std::string&>());
                return true;
            case Value::Type::Vector2:
                // An object with the other tag does not match here and is refused by the array
                // test that follows.
                if (tag == kTagV2) return in(*tag, [&] { return vector2(j.begin().value(), out); });
                if (!j.is_array()) return wrong(j, "Vector2 ([x, y])");
                return vector2(j, out);
            case Value::Type::Color:
                if (tag == kTagColor) return in(*tag, [&] { return color(j.begin().value(), out); });
                if (!j.is_array() && !j.is_string())
                    return wrong(j, "Color (\"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a])");
                return color(j, out);
            case Value::Type::Array:
                if (!j.is_array()) return wrong(j, "Array");
                return array(j, out, 0);
            case Value::Type::Dictionary:
                // A tagged object is refused as a Dictionary, since untyped reading would make it
                // a Vector2 or Color.
                if (!j.is_object() || tag) return wrong(j, "Dictionary");
                return dictionary(j, out, 0);
            case Value::Type::Node:
                if (!j.is_null()) return wrong(j, "a node reference (only null can be written)");
                out = Value();
                return true;
        }
        return wrong(j, "a known type");
    }

private:
    // Runs `f` with `step` appended to the JSON pointer.
    template <class F>
    bool in(const std::string& step, F&& f) {
        // path_ is shared by the whole walk, so it is cut back to this length after f, whether f
        // succeeds or fails. Key "a/b" below /children gives /children/a~1b while f runs.
        size_t len = path_.size();
        path_ += '/';
        for (char c : step) {  // JSON pointer escaping
            // Each input character is mapped once, so the ~ written for a slash is not escaped
            // again.
            if (c == '~') path_ += "~0";
            else if (c == '/') path_ += "~1";
            else path_ += c;
        }
        bool ok = f();  // a failure inside has already written its message with this path
        path_.resize(len);
        return ok;
    }

    bool fail(const std::string& msg) {
        // The root's JSON pointer is the empty string, which would be invisible in a message, so
        // it is shown as a slash.
        if (err_) *err_ = (path_.empty() ? std::string("/") : path_) + ": " + msg;
        return false;
    }
    bool wrong(const ordered_json& j, const std::string& expected) {
        return fail("expected " + expected + ", got " + describe(j));
    }

    bool integer(const ordered_json& j, Value& out) {
        // The storage test must come first: -1 held as a signed integer would read as 2^64 - 1 and
        // be refused.
        if (j.is_number_unsigned() && j.get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max()))
            return fail("integer " + j.dump() + " is out of range");
        out = Value(j.get<int64_t>());
        return true;
    }

    bool whole_number(const ordered_json& j, Value& out) {
        // 2.0 passes, 2.5 fails the trunc test, and NaN and infinities stop at isfinite. -2^63 is
        // allowed, being the smallest int64_t.
        double d = j.get<double>();
        // 2^63 is exact as a double; anything at or above it does not fit.
        if (!std::isfinite(d) || d != std::trunc(d) || d < -9223372036854775808.0 || d >= 9223372036854775808.0)
            return wrong(j, "int");
        // The cast is defined only for values that fit, which the test above has established.
        out = Value(int64_t(d));
        return true;
    }

    // dst needs room for max_n numbers; the size test runs before the first write. Slots past the
    // end of j keep the caller's values, which color relies on for its default alpha.
    bool number_list(const ordered_json& j, size_t min_n, size_t max_n, double* dst, const std::string& what) {
        if (!j.is_array() || j.size() < min_n || j.size() > max_n) return wrong(j, what);
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) return wrong(j, what + " with numbers");
            dst[i] = j[i].get<double>();
        }
        return true;
    }

    bool vector2(const ordered_json& j, Value& out) {
        // No initial values are needed: with a minimum of 2, both slots are written whenever
        // number_list succeeds.
        double v[2];
        if (!number_list(j, 2, 2, v, "[x, y]")) return false;
        out = Value(Vector2(v[0], v[1]));
        return true;
    }

    bool color(const ordered_json& j, Value& out) {
        if (j.is_string()) {
            Color c;
            const std::string& s = j.get_ref<const std::string&>();
            // The leading # is required here, so text without it is refused whatever from_html
            // would accept.
            if (s.empty() || s[0] != '#' || !Color::from_html(s, c)) return wrong(j, "\"#rrggbb\" or \"#rrggbbaa\"");
            out = Value(c);
            return true;
        }
        // Alpha starts at 1 for three-item lists: [0.5, 0, 0] ends as 0.5, 0, 0, 1. The channels
        // are not range checked here.
        double c[4] = {0, 0, 0, 1};
        if (!number_list(j, 3, 4, c, "\"#rrggbb\", \"#rrggbbaa\" or [r, g, b(, a)]")) return false;
        out = Value(Color(float(c[0]), float(c[1]), float(c[2]), float(c[3])));
        return true;
    }

    bool array(const ordered_json& j, Value& out, int depth) {
        // The outermost container has depth 0, so 256 nested arrays convert and the 257th fails.
        if (depth >= kMaxJsonDepth) return fail("nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        Array a;
        for (size_t i = 0; i < j.size(); ++i) {
            Value x;
            if (!in(std::to_string(i), [&] { return any(j[i], x, depth + 1); })) return false;
            a.push_back(std::move(x));
        }
        out = Value(std::move(a));
        return true;
    }

    bool dictionary(const ordered_json& j, Value& out, int depth) {
        if (depth >= kMaxJsonDepth) return fail("nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        Dictionary d;
        for (auto it = j.begin(); it != j.end(); ++it) {
            Value x;
            if (!in(it.key(), [&] { return any(it.value(), x, depth + 1); })) return false;
            d.set(it.key(), std::move(x));
        }
        out = Value(std::move(d));
        return true;
    }

    std::string* err_;
    std::string path_;
};

ordered_json color_to_json(Color c) {
    // Hex when it reads back to exactly this color, else the four channels.
    Color back;
    std::string hex = "#" + c.to_html(c.a != 1.f);
    // Reading the hex back decides the form: a color that hex would change fails the comparison
    // and is written as numbers, so saving does not shift it.
    if (Color::from_html(hex, back) && back == c) return ordered_json{{kTagColor, hex}};
    return ordered_json{{kTagColor, {c.r, c.g, c.b, c.a}}};
}

ordered_json to_json(const Value& v, int depth) {
    switch (v.type()) {
        case Value::Type::Nil:
        case Value::Type::Node: return nullptr;
        case Value::Type::Bool: return v.as_bool();
        case Value::Type::Int: return v.as_int();
        case Value::Type::Float: return v.as_float();
        case Value::Type::String: return v.str_ref();
        case Value::Type::Vector2: {
            Vector2 p = v.as_vector2();
            // This relies on the library turning a list of [string, value] pairs into an object;
            // {p.x, p.y} holds no such pairs and stays an array.
            return ordered_json{{kTagV2, {p.x, p.y}}};
        }
        case Value::Type::Color: return color_to_json(v.as_color());
        case Value::Type::Array:
        case Value::Type::Dictionary: break;
    }
    // Only containers get here. This direction has no error result, so one that is too deep
    // becomes null with a logged error and the rest is still written. The limit also ends the
    // recursion for a container that holds itself.
    if (depth >= kMaxJsonDepth) {
        log_error("value_to_json: containers nested deeper than " + std::to_string(kMaxJsonDepth) +
                  " levels written as null");
        return nullptr;
    }
    if (v.is_array()) {
        ordered_json a = ordered_json::array();
        for (const Value& x : std::get<Array>(v.storage())) a.push_back(to_json(x, depth + 1));
        return a;
    }
    ordered_json o = ordered_json::object();
    // Assignment through [] keeps one member per name, so of two keys that print alike, the last
    // one visited gives the value.
    for (const auto& [k, x] : std::get<Dictionary>(v.storage()))
        o[k.is_string() ? k.str_ref() : k.to_string()] = to_json(x, depth + 1);
    return o;
}

// Thrown by DocumentBuilder::open and caught in parse_json_text. It does not derive from
// std::exception, so it needs its own handler.
struct TooDeep {};

// Builds a document from the parser's events, each container made once it is complete: the
// library's own builder adds an object's members one by one to its ordered map, whose vector
// copies every member already there (pairs with a const key do not move) each time it grows, so
// a layer holding a large array was copied whole for each key after it. The document is the same:
// members in their first order, a repeated key taking its last value. Containers nested deeper
// than kMaxJsonDepth stop the parse.
class DocumentBuilder {
public:
    // root must outlive the builder; it is assigned when the outermost value is complete.
    explicit DocumentBuilder(ordered_json& root) : root_(root) {}

    bool null() { return put(nullptr); }
    bool boolean(bool v) { return put(v); }
    bool number_integer(ordered_json::number_integer_t v) { return put(v); }
    bool number_unsigned(ordered_json::number_unsigned_t v) { return put(v); }
    bool number_float(ordered_json::number_float_t v, const std::string& /*text*/) { return put(v); }
    bool string(std::string& v) { return put(std::move(v)); }
    bool binary(ordered_json::binary_t& v) { return put(ordered_json::binary(std::move(v))); }
    bool start_object(std::size_t /*size*/) { return open(true); }
    bool key(std::string& k) {
        // A key event comes just before its value, so one pending key per frame is enough. An
        // object nested in that value keeps its keys in its own frame.
        frames_[depth_ - 1].key = std::move(k);
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t /*size*/) { return open(false); }
    bool end_array() { return close(); }
    template <class Error>
    bool parse_error(std::size_t /*at*/, const std::string& /*token*/, const Error& e) {
        // Throwing sends syntax errors to the handlers in parse_json_text, the same way out that
        // TooDeep takes.
        throw e;
    }

private:
    // One open container. The object flag says whether members or items is in use, and close
    // leaves both empty for the frame's next use.
    struct Frame {
        bool object = false;
        std::string key;
        std::vector<std::pair<std::string, ordered_json>> members;
        ordered_json::array_t items;
    };

    // With no container open, v is the document itself; otherwise it joins the innermost one,
    // under the pending key if that is an object.
    bool put(ordered_json v) {
        if (depth_ == 0) {
            root_ = std::move(v);
            return true;
        }
        Frame& f = frames_[depth_ - 1];
        if (f.object) f.members.emplace_back(std::move(f.key), std::move(v));
        else f.items.push_back(std::move(v));
        return true;
    }
    bool open(bool object) {
        if (depth_ >= size_t(kMaxJsonDepth)) throw TooDeep{};
        // A frame left by an earlier container at this depth is reused. Growth may move the
        // frames, so no Frame reference may be held across this call.
        if (frames_.size() <= depth_) frames_.emplace_back();
        frames_[depth_].object = object;
        ++depth_;
        return true;
    }
    bool close() {
        Frame& f = frames_[depth_ - 1];
        ordered_json done;
        if (f.object) {
            done = ordered_json::object();
            auto& map = *done.get_ptr<ordered_json::object_t*>();
            // Reserving room for all members at once avoids the repeated copying that growth would
            // cause.
            map.reserve(f.members.size());
            for (auto& [k, v] : f.members) {
                // {"a": 1, "b": 2, "a": 3} gives a = 3, then b = 2: the repeated key keeps its
                // first place.
                auto at = map.find(k);
                if (at == map.end()) map.emplace_back(std::move(k), std::move(v));
                else at->second = std::move(v);
            }
            f.members.clear();
        } else {
            done = ordered_json::array();
            // The new array is empty, so the swap also empties items.
            done.get_ptr<ordered_json::array_t*>()->swap(f.items);
        }
        // Must come before put, so that the finished container goes into its parent, or becomes
        // the root when depth_ reaches 0, and not into itself.
        --depth_;
        return put(std::move(done));
    }

    ordered_json& root_;
    std::vector<Frame> frames_;  // kept between containers: their vectors' room is reused
    // Number of open containers: the innermost is frames_[depth_ - 1], and frames from depth_ on
    // are idle.
    size_t depth_ = 0;
};

}  // namespace

bool json_to_value(const ordered_json& j, Value& out, std::string* err) { return FromJson(err).any(j, out, 0); }

bool json_to_typed(const ordered_json& j, Value::Type want, Value& out, std::string* err) {
    return FromJson(err).typed(j, want, out);
}

ordered_json value_to_json(const Value& v) { return to_json(v, 0); }

bool parse_json_text(const std::string& text, ordered_json& out, std::string* err, const std::string& name) {
    std::string prefix = name.empty() ? "" : name + ": ";
    // The parser itself is not recursive, but the code walking the document is: the builder caps
    // the depth.
    try {
        ordered_json doc;
        DocumentBuilder builder(doc);
        // The result needs no test: the builder's callbacks return true or throw, so a failed
        // parse arrives as an exception.
        ordered_json::sax_parse(text, &builder);
        out = std::move(doc);
        return true;
    } catch (const TooDeep&) {
        if (err) *err = prefix + "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    } catch (const ordered_json::exception& e) {
        // Drop the library's "[json.exception.parse_error.101] " prefix; keep line and column.
        std::string msg = e.what();
        // rfind from position 0 matches only at the very start, so a message with that text
        // further in stays whole.
        if (size_t close = msg.find("] "); msg.rfind("[json.exception.", 0) == 0 && close != std::string::npos)
            msg = msg.substr(close + 2);
        if (err) *err = prefix + msg;
    } catch (const std::exception& e) {
        // Takes other failures, such as std::bad_alloc. The library's exceptions derive from
        // std::exception too, so their handler has to stand before this one.
        if (err) *err = prefix + e.what();
    }
    // The handlers above all fall through to here, so a failed parse leaves null in out, not its
    // former content.
    out = nullptr;
    return false;
}

bool parse_json_file(const std::string& path, ordered_json& out, std::string* err) {
    std::string text;
    // read_file gets err directly and reports its own failure; out is set to null to match
    // parse_json_text.
    if (!read_file(path, text, kMaxJsonFileBytes, err)) {
        out = nullptr;
        return false;
    }
    return parse_json_text(text, out, err, path);
}

bool write_json_file(const std::string& path, const ordered_json& j, std::string* err, int indent) {
    std::string text;
    try {
        // The full text is made before the file is touched, so a failure here leaves an existing
        // file as it was.
        text = j.dump(indent, ' ', false, ordered_json::error_handler_t::replace);
    } catch (const std::exception& e) {
        if (err) *err = "'" + path + "' not written: " + e.what();
        return false;
    }
    text += '\n';
    return write_text_atomic(path, text, err);
}

}  // namespace mir
