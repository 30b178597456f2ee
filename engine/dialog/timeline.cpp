/*
 * Turns the JSON text of a timeline into a tree of events, checking names, types and ranges up
 * front so that the runner does not have to. `load_dialog_timeline` checks the name, reads the
 * file and passes the text to `parse_dialog_timeline`, whose `Parser` descends through lists,
 * events and options. The first problem is thrown as a `ParseError` and comes back as one line of
 * text with its position. The conditions built here are evaluated later, against the variables of
 * the moment, and `behaviour` flattens a finished tree into a list that can be compared between
 * languages.
 */
#include "engine/dialog/timeline.h"

#include <filesystem>

#include "engine/core/file_util.h"
#include "engine/core/json_value.h"
#include "engine/core/paths.h"
#include "engine/dialog/variables.h"

namespace mir {

using json = ordered_json;

namespace {

// 1,048,576 bytes. It limits the read and is checked again on the text, since a caller can hand
// text to `parse_dialog_timeline` without a file.
constexpr size_t kMaxFileBytes = 1 << 20;
// The top list has depth 0, so 33 lists inside one another pass and the 34th is refused. This also
// bounds the recursion of `collect_behaviour` on a parsed timeline.
constexpr int kMaxListDepth = 32;
constexpr size_t kMaxEvents = 20000;
constexpr size_t kMaxOptions = 10;  // what the box holds under six lines of text
constexpr double kMaxWaitSeconds = 600;

// Thrown for the first problem found and caught in `parse_dialog_timeline`. `where` is a path into
// the file, such as events[2].options[0].
struct ParseError {
    std::string where, message;
};

// `list` calls `event`, which calls `list` again for branches and `option` for choices. Each
// timeline needs a parser of its own, because `count_` is not reset.
class Parser {
public:
    explicit Parser(const std::function<bool(const std::string&)>& exists) : exists_(exists) {}

    DialogEventList list(const json& j, const std::string& where, int depth) {
        if (!j.is_array()) throw ParseError{where, "must be a list of events"};
        if (depth > kMaxListDepth) throw ParseError{where, "events nested too deeply"};
        DialogEventList out;
        out.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) out.push_back(event(j[i], where + "[" + std::to_string(i) + "]", depth));
        return out;
    }

private:
    // Refusing unknown keys turns a misspelt "speeker" into an error instead of a line that
    // silently lacks its speaker. A "comment" key is accepted in events, options and conditions
    // alike.
    static void allow_keys(const json& j, const std::string& where, std::initializer_list<const char*> keys) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool known = it.key() == "comment";
            for (const char* k : keys) known = known || it.key() == k;
            if (!known) throw ParseError{where, "unknown key \"" + it.key() + "\""};
        }
    }
    // When the field is not required, a missing key and an empty text look the same to the caller.
    // A null or a number is an error either way.
    static std::string text_field(const json& j, const std::string& where, const char* key, bool required) {
        auto it = j.find(key);
        if (it == j.end()) {
            if (required) throw ParseError{where, std::string("missing \"") + key + "\""};
            return {};
        }
        if (!it->is_string()) throw ParseError{where, std::string("\"") + key + "\" must be text"};
        return it->get<std::string>();
    }
    static std::string var_field(const json& j, const std::string& where) {
        std::string v = text_field(j, where, "var", true);
        if (!DialogVariables::is_valid_path(v)) throw ParseError{where, "bad variable path \"" + v + "\""};
        return v;
    }
    // Text or number (and null when allowed) as a Value.
    static Value scalar(const json& j, const std::string& where, const char* key, bool allow_null) {
        auto it = j.find(key);
        if (it == j.end()) throw ParseError{where, std::string("missing \"") + key + "\""};
        if (it->is_string()) return Value(it->get<std::string>());
        if (it->is_number_integer()) {
            // The JSON library keeps non-negative integers as unsigned, and one above the signed
            // maximum would change its value in the cast: 9223372036854775807 passes,
            // 9223372036854775808 does not.
            if (it->is_number_unsigned() && it->get<uint64_t>() > uint64_t(INT64_MAX))
                throw ParseError{where, std::string("\"") + key + "\" is out of range"};
            return Value(it->get<int64_t>());
        }
        // Kept apart from integers because the runner's "add" depends on it: 5 can keep a sum
        // whole, 5.0 makes it a float.
        if (it->is_number_float()) return Value(it->get<double>());
        if (it->is_null() && allow_null) return Value();
        // Reached by true and false, lists, objects, and a null where none is allowed.
        throw ParseError{where, std::string("\"") + key + "\" must be text or a number"};
    }

    DialogCondition condition(const json& j, const std::string& where) {
        if (!j.is_object()) throw ParseError{where, "condition must be an object"};
        allow_keys(j, where, {"var", "op", "value"});
        DialogCondition c;
        c.var = var_field(j, where);
        std::string op = text_field(j, where, "op", true);
        using Op = DialogCondition::Op;
        static const std::pair<const char*, Op> ops[] = {{"==", Op::Eq},     {"!=", Op::Ne},        {"<", Op::Lt},
                                                         {"<=", Op::Le},     {">", Op::Gt},         {">=", Op::Ge},
                                                         {"set", Op::IsSet}, {"unset", Op::IsUnset}};
        bool found = false;
        for (auto& [n, o] : ops)
            if (op == n) {
                c.op = o;
                found = true;
            }
        if (!found) throw ParseError{where, "unknown operator \"" + op + "\""};
        bool presence = c.op == Op::IsSet || c.op == Op::IsUnset;
        if (presence) {
            // A value would have no effect on a presence test, so giving one is treated as a
            // mistake.
            if (j.contains("value")) throw ParseError{where, "\"" + op + "\" takes no value"};
            return c;
        }
        c.value = scalar(j, where, "value", false);
        // `evaluate` relies on this: for a text value it tells apart only == and !=. So "<" with
        // the text "5" is refused, and with the number 5 it passes.
        if (c.value.is_string() && c.op != Op::Eq && c.op != Op::Ne)
            throw ParseError{where, "\"" + op + "\" compares numbers, not text"};
        return c;
    }

    DialogEvent event(const json& j, const std::string& where, int depth) {
        // One count for the whole timeline, nested lists included, so event 20001 is refused
        // wherever it stands.
        if (++count_ > kMaxEvents) throw ParseError{where, "too many events"};
        if (!j.is_object()) throw ParseError{where, "an event must be an object"};
        std::string type = text_field(j, where, "type", true);
        DialogEvent e;
        // Outlives the parsing, so that the runner can say which event a message is about.
        e.where = where;
        using K = DialogEvent::Kind;
        if (type == "text") {
            allow_keys(j, where, {"type", "text", "speaker", "portrait"});
            e.kind = K::Text;
            e.text = text_field(j, where, "text", true);
            e.speaker = text_field(j, where, "speaker", false);
            e.portrait = portrait(j, where);
        } else if (type == "choice") {
            allow_keys(j, where, {"type", "options", "text", "speaker"});
            e.kind = K::Choice;
            e.text = text_field(j, where, "text", false);
            e.speaker = text_field(j, where, "speaker", false);
            auto it = j.find("options");
            if (it == j.end() || !it->is_array() || it->empty())
                throw ParseError{where,
                                 "\"options\" must be a list of 1 to " + std::to_string(kMaxOptions) + " options"};
            if (it->size() > kMaxOptions)
                throw ParseError{where, "more than " + std::to_string(kMaxOptions) + " options"};
            for (size_t i = 0; i < it->size(); ++i)
                e.options.push_back(option((*it)[i], where + ".options[" + std::to_string(i) + "]", depth));
        } else if (type == "if") {
            allow_keys(j, where, {"type", "condition", "then", "else"});
            e.kind = K::If;
            if (!j.contains("condition")) throw ParseError{where, "missing \"condition\""};
            e.condition = condition(j["condition"], where);
            // Either branch may be left out; its list then stays empty and the runner goes
            // straight on after the "if".
            if (j.contains("then")) e.then_events = list(j["then"], where + ".then", depth + 1);
            if (j.contains("else")) e.else_events = list(j["else"], where + ".else", depth + 1);
        } else if (type == "set") {
            allow_keys(j, where, {"type", "var", "value"});
            e.kind = K::Set;
            e.var = var_field(j, where);
            e.value = scalar(j, where, "value", true);
        } else if (type == "add") {
            allow_keys(j, where, {"type", "var", "value"});
            e.kind = K::Add;
            e.var = var_field(j, where);
            e.value = scalar(j, where, "value", false);
            if (!e.value.is_number()) throw ParseError{where, "\"value\" of add must be a number"};
        } else if (type == "emit") {
            allow_keys(j, where, {"type", "string"});
            e.kind = K::Emit;
            e.target = text_field(j, where, "string", true);
            if (e.target.empty()) throw ParseError{where, "\"string\" is empty"};
        } else if (type == "jump") {
            allow_keys(j, where, {"type", "timeline"});
            e.kind = K::Jump;
            e.target = text_field(j, where, "timeline", true);
            // Asks only whether the target exists and does not parse it, so timelines that jump to
            // each other do not send the parser round in a circle.
            if (!exists_(e.target)) throw ParseError{where, "jump to missing timeline \"" + e.target + "\""};
        } else if (type == "scene") {
            allow_keys(j, where, {"type", "scene"});
            e.kind = K::Scene;
            e.target = text_field(j, where, "scene", true);
            if (!is_safe_relative_name(e.target)) throw ParseError{where, "bad scene name \"" + e.target + "\""};
        } else if (type == "wait") {
            allow_keys(j, where, {"type", "seconds"});
            e.kind = K::Wait;
            auto it = j.find("seconds");
            if (it == j.end() || !it->is_number()) throw ParseError{where, "\"seconds\" must be a number"};
            e.seconds = it->get<double>();
            // The negated range also refuses a NaN, which fails both comparisons. The message
            // spells out 600, so it has to change together with `kMaxWaitSeconds`.
            if (!(e.seconds > 0 && e.seconds <= kMaxWaitSeconds))
                throw ParseError{where, "\"seconds\" must be above 0 and at most 600"};
        } else if (type == "save") {
            allow_keys(j, where, {"type", "slot"});
            e.kind = K::Save;
            // The slot may be left out; the host then receives an empty name.
            e.target = text_field(j, where, "slot", false);
        } else if (type == "end") {
            allow_keys(j, where, {"type"});
            e.kind = K::End;
        } else {
            throw ParseError{where, "unknown event type \"" + type + "\""};
        }
        return e;
    }

    static std::string portrait(const json& j, const std::string& where) {
        std::string p = text_field(j, where, "portrait", false);
        // Checks the form of the path, not that a picture exists there. Empty stands for no
        // portrait given.
        if (!p.empty() && !is_safe_relative_name(p)) throw ParseError{where, "bad portrait path \"" + p + "\""};
        return p;
    }

    DialogOption option(const json& j, const std::string& where, int depth) {
        if (!j.is_object()) throw ParseError{where, "an option must be an object"};
        allow_keys(j, where, {"label", "emit", "events", "if"});
        DialogOption o;
        o.label = text_field(j, where, "label", true);
        // Without the key `o.emit` stays unset, which is what the runner tests before emitting. An
        // empty text would count as set, hence the check below.
        if (j.contains("emit")) {
            o.emit = text_field(j, where, "emit", true);
            if (o.emit->empty()) throw ParseError{where, "\"emit\" is empty"};
        }
        if (j.contains("if")) o.condition = condition(j["if"], where + ".if");
        if (j.contains("events")) o.events = list(j["events"], where + ".events", depth + 1);
        return o;
    }

    // A reference, so the function given to the constructor must outlive the parser.
    const std::function<bool(const std::string&)>& exists_;
    size_t count_ = 0;
};

// Appends in written order: "then" before "else", and an option's own emit before its events, as
// the runner does it. Conditions, texts, variable changes, waits, saves and ends leave no entry,
// so two timelines that differ only in those give equal lists.
void collect_behaviour(const DialogEventList& list, std::vector<std::string>& out) {
    using K = DialogEvent::Kind;
    for (auto& e : list) {
        switch (e.kind) {
            case K::Emit: out.push_back("emit:" + e.target); break;
            // The English prefix is dropped, so a jump to "Intro" and one to its English
            // counterpart both give "jump:Intro".
            case K::Jump: out.push_back("jump:" + french_timeline_name(e.target)); break;
            case K::Scene: out.push_back("scene:" + e.target); break;
            case K::If:
                collect_behaviour(e.then_events, out);
                collect_behaviour(e.else_events, out);
                break;
            case K::Choice:
                for (auto& o : e.options) {
                    if (o.emit) out.push_back("emit:" + *o.emit);
                    collect_behaviour(o.events, out);
                }
                break;
            default: break;
        }
    }
}

bool compare_numbers(double a, DialogCondition::Op op, double b) {
    using Op = DialogCondition::Op;
    switch (op) {
        case Op::Eq: return a == b;
        case Op::Ne: return a != b;
        case Op::Lt: return a < b;
        case Op::Le: return a <= b;
        case Op::Gt: return a > b;
        case Op::Ge: return a >= b;
        // Left for the two presence tests, which `evaluate` answers before it gets here.
        default: return false;
    }
}

}  // namespace

// The type of `value`, not that of the variable, picks the comparison: a text value compares
// texts, any other compares as doubles.
bool DialogCondition::evaluate(const DialogVariables& vars) const {
    switch (op) {
        case Op::IsSet: return vars.has(var);
        case Op::IsUnset: return !vars.has(var);
        default: break;
    }
    if (value.is_string()) {
        bool same = vars.text(var) == value.str_ref();
        return op == Op::Eq ? same : !same;
    }
    auto n = vars.number(var);
    // With no number to compare, only != holds: "!= 3" is true, while "< 3" and ">= 3" are both
    // false.
    if (!n) return op == Op::Ne;
    return compare_numbers(*n, op, value.as_float());
}

// `rfind` from position 0 can match only at the start, so this is a prefix test; a name without
// the prefix counts as French.
std::string DialogTimeline::language() const { return name.rfind(kEnglishTimelinePrefix, 0) == 0 ? "ENG" : "FR"; }

std::vector<std::string> DialogTimeline::behaviour() const {
    std::vector<std::string> out;
    collect_behaviour(events, out);
    return out;
}

// Adds the prefix without looking for one, so it expects a French name; an English one would carry
// it twice.
std::string english_timeline_name(const std::string& french) { return kEnglishTimelinePrefix + french; }

// A name without the prefix comes back unchanged, so French names can be passed too.
std::string french_timeline_name(const std::string& name) {
    const std::string prefix = kEnglishTimelinePrefix;
    return name.rfind(prefix, 0) == 0 ? name.substr(prefix.size()) : name;
}

// `file` is only stored and used to label messages, and `name` is stored without a check. The
// timeline is put in the result as the last step, so a failure halfway returns an error and no
// partial timeline.
DialogLoadResult parse_dialog_timeline(const std::string& name, const std::string& file, const std::string& text,
                                       const std::function<bool(const std::string&)>& timeline_exists) {
    DialogLoadResult r;
    auto fail = [&](const std::string& msg) {
        r.error = "dialog: " + file + ": " + msg;
        return r;
    };
    if (text.size() > kMaxFileBytes) return fail("file larger than 1 MiB");
    json root;
    std::string err;
    if (!parse_json_text(text, root, &err)) return fail(err);
    if (!root.is_object()) return fail("the file must hold one object with \"events\"");
    auto tl = std::make_shared<DialogTimeline>();
    tl->name = name;
    tl->file = file;
    try {
        for (auto it = root.begin(); it != root.end(); ++it)
            if (it.key() != "events" && it.key() != "comment")
                throw ParseError{"top level", "unknown key \"" + it.key() + "\""};
        // Tested first because `[]` on a JSON object that can be changed inserts a missing key as
        // null.
        if (!root.contains("events")) throw ParseError{"top level", "missing \"events\""};
        Parser p(timeline_exists);
        tl->events = p.list(root["events"], "events", 0);
    } catch (const ParseError& e) {
        return fail(e.where + ": " + e.message);
    } catch (const nlohmann::json::exception& e) {
        // Errors thrown by the JSON library itself also become one line of text instead of leaving
        // this function.
        return fail(std::string("malformed value: ") + e.what());
    }
    r.timeline = std::move(tl);
    return r;
}

// Joins the parts without checking them, so callers pass `name` through `is_safe_relative_name`
// first, as the two functions below do.
std::string dialog_timeline_path(const std::string& name) { return content_path("timelines/" + name + ".json"); }

bool dialog_timeline_exists(const std::string& name) {
    if (!is_safe_relative_name(name)) return false;
    std::error_code ec;
    // This overload reports a file system error through `ec` and returns false instead of
    // throwing.
    return std::filesystem::is_regular_file(dialog_timeline_path(name), ec);
}

DialogLoadResult load_dialog_timeline(const std::string& name) {
    DialogLoadResult r;
    std::string display = "timelines/" + name + ".json";
    if (!is_safe_relative_name(name)) {
        // A bad name counts as missing rather than broken, and no path is built from it for
        // reading.
        r.missing = true;
        r.error = "dialog: bad timeline name \"" + name + "\"";
        return r;
    }
    std::string text, err;
    // `read_file` also fills in `r.missing`, which picks between the two messages below.
    if (!read_file(dialog_timeline_path(name), text, kMaxFileBytes, &err, &r.missing)) {
        r.error = r.missing ? "dialog: timeline \"" + name + "\" not found (" + display + ")"
                            : "dialog: " + display + ": " + err;
        return r;
    }
    return parse_dialog_timeline(name, display, text, dialog_timeline_exists);
}

}  // namespace mir
