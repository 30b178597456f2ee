/*
 * Reads a text script of timed input and feeds it to the running tree as events. Parsing is all or
 * nothing: every line is examined so that errors can be reported together, but a single bad one
 * leaves the script with no events. A successful parse leaves the events sorted by frame, and the
 * player depends on that, since it walks them with one forward index. Each tick it sends whatever
 * has come due, as action events or mouse motion.
 */
#include "engine/input/replay.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/file_util.h"
#include "engine/scene/input_event.h"
#include "engine/input/input_map.h"

namespace mir {

namespace {

// Limits the stored messages, not the count, so a wholly malformed file cannot build an enormous
// report.
constexpr size_t kMaxReportedErrors = 50;

// The fields are views into the line, valid only while the script text lives. Runs of blanks
// separate fields without producing empty ones.
std::vector<std::string_view> split_fields(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

bool parse_frame(std::string_view s, int64_t& out) {
    // The digit test is needed because from_chars accepts a minus sign. The empty test is needed
    // too, since all_of is true for an empty string.
    if (s.empty() || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // A number too large for int64_t is reported through `ec`; the end pointer confirms that the
    // whole field was read.
    return ec == std::errc() && p == s.data() + s.size() && out <= ReplayScript::kMaxFrame;
}

// from_chars stops at the first character it can't use, so "0.5x" would pass without the end
// check. `out` may be written even when the result is false, so callers must drop the event.
bool parse_strength(std::string_view s, double& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out) && out >= 0 && out <= 1;
}

bool parse_coordinate(std::string_view s, double& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars also reads "inf" and "nan", hence the finite test. Negative coordinates are
    // allowed.
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

std::string quoted(std::string_view s) { return "'" + std::string(s) + "'"; }

}  // namespace

// The count goes up even when the message is dropped; with 53 errors, error_text lists 50 and then
// says "3 more errors".
void ReplayScript::add_error(const std::string& source, int line, const std::string& what) {
    ++error_count_;
    if (errors_.size() < kMaxReportedErrors) errors_.push_back(source + ":" + std::to_string(line) + ": " + what);
}

std::string ReplayScript::error_text() const {
    std::string s;
    for (const auto& e : errors_) s += e + "\n";
    if (error_count_ > errors_.size()) s += std::to_string(error_count_ - errors_.size()) + " more errors\n";
    return s;
}

bool ReplayScript::load(const std::string& path, const InputMap* map) {
    std::string text, err;
    if (!read_file(path, text, kMaxFileBytes, &err)) {
        // A failed read discards the previous script as well, so old events can't be replayed
        // under the new name.
        events_.clear();
        errors_.assign(1, "replay file: " + err);
        error_count_ = 1;
        return false;
    }
    return parse(text, path, map);
}

bool ReplayScript::parse(std::string_view text, const std::string& source, const InputMap* map) {
    events_.clear();
    errors_.clear();
    error_count_ = 0;
    int line_no = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        // Steps over the newline. On a last line without one this lands past the end of the text,
        // which ends the loop.
        pos = end + 1;
        // Counted before any `continue`, so blank, comment and faulty lines keep the reported
        // numbers in step with the file.
        ++line_no;
        // The length is tested before the comment is cut off, so a long comment counts against the
        // limit too.
        if (line.size() > kMaxLineBytes) {
            add_error(source, line_no, "line longer than " + std::to_string(kMaxLineBytes) + " bytes");
            continue;
        }
        if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        auto f = split_fields(line);
        if (f.empty()) continue;

        // The word is reserved in second position: an action named "pointer" cannot be scripted,
        // as its line is read as coordinates.
        const bool pointer = f.size() >= 2 && f[1] == "pointer";
        if (f.size() < 3 || (pointer && f.size() < 4)) {
            add_error(source, line_no,
                      pointer ? "expected '<frame> pointer <x> <y>'"
                              : "expected '<frame> <action> press|release [strength]'");
            continue;
        }
        ReplayEvent ev;
        ev.line = line_no;
        if (!parse_frame(f[0], ev.frame)) {
            add_error(source, line_no,
                      "bad frame " + quoted(f[0]) + " (a whole number from 0 to " + std::to_string(kMaxFrame) + ")");
            continue;
        }
        if (pointer) {
            if (f.size() > 4) {
                add_error(source, line_no, "unexpected " + quoted(f[4]));
                continue;
            }
            double x = 0, y = 0;
            const bool x_ok = parse_coordinate(f[2], x);
            if (!x_ok || !parse_coordinate(f[3], y)) {
                add_error(source, line_no,
                          "bad pointer coordinate " + quoted(x_ok ? f[3] : f[2]) + " (a finite number)");
                continue;
            }
            ev.pointer = true;
            ev.position = {x, y};
            events_.push_back(std::move(ev));
            continue;
        }
        ev.action = std::string(f[1]);
        if (f[2] == "press") {
            ev.pressed = true;
        } else if (f[2] == "release") {
            ev.pressed = false;
            // A release has no strength, and the check below refuses a fourth field after it.
            ev.strength = 0;
        } else {
            add_error(source, line_no, "unknown verb " + quoted(f[2]) + " (press or release)");
            continue;
        }
        if (f.size() > 4 || (f.size() == 4 && !ev.pressed)) {
            // Names the first surplus field: for a press that is the fifth, since the fourth is
            // its strength, and for a release the fourth.
            add_error(source, line_no, "unexpected " + quoted(f[ev.pressed ? 4 : 3]));
            continue;
        }
        if (f.size() == 4 && !parse_strength(f[3], ev.strength)) {
            add_error(source, line_no, "bad strength " + quoted(f[3]) + " (a number from 0 to 1)");
            continue;
        }
        // Without a map, action names are accepted unchecked.
        if (map && !map->has_action(ev.action)) {
            add_error(source, line_no, "unknown action " + quoted(ev.action));
            continue;
        }
        events_.push_back(std::move(ev));
    }
    if (error_count_ > 0) {
        events_.clear();
        return false;
    }
    // The sort must be stable: a press and a release of one action on the same frame have to keep
    // their order in the file, or the action could end up held.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const ReplayEvent& a, const ReplayEvent& b) { return a.frame < b.frame; });
    return true;
}

void ReplayPlayer::start(ReplayScript script) {
    script_ = std::move(script);
    next_ = 0;
    // Forgets the last pointer position, so the first motion of this script does not depend on
    // where an earlier one ended.
    pointer_ = {};
}

// Swapping in an empty script leaves on_tick_begin with nothing to send. The pointer position is
// left for the next start() to reset.
void ReplayPlayer::stop() {
    script_ = ReplayScript();
    next_ = 0;
}

void ReplayPlayer::on_tick_begin() {
    const auto& events = script_.events();
    const int64_t now = int64_t(tree->frame());
    // Frames are the tree's own, not counted from start(). A script started at frame 100 sends
    // everything due up to that frame in its first tick, in order.
    while (next_ < events.size() && events[next_].frame <= now) {
        const ReplayEvent& ev = events[next_++];
        if (ev.pointer) {
            // The second argument is the movement since the previous pointer event: going from
            // (100, 50) to (130, 40) gives (30, -10). pointer_ must therefore be updated after the
            // event is built.
            tree->push_event(InputEvent::mouse_motion(ev.position, ev.position - pointer_));
            pointer_ = ev.position;
        } else {
            tree->push_event(InputEvent::action_event(ev.action, ev.pressed, ev.strength));
        }
    }
}

}  // namespace mir
