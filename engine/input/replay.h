// Replay files: input actions by frame, for headless runs and tests.
//
// One event a line:
//
//     <frame> <action> press [strength]
//     <frame> <action> release
//     <frame> pointer <x> <y>
//
//   frame     the tick the event belongs to, counted as SceneTree::frame() counts them: the first
//             tick of a run is frame 0. A whole number from 0 to 1000000000.
//   action    an input action name (no spaces)
//   strength  for a press, a number from 0 to 1 (default 1)
//   x y       where the mouse pointer moves to, in viewport pixels (0..640, 0..360; any finite
//             number is taken); played as a mouse motion, as the desktop sends one. "pointer" is
//             a word of the format, not an action.
//
// `#` starts a comment that runs to the end of the line; blank lines are skipped; fields are
// separated by spaces or tabs; Windows line ends are accepted. Lines need not be in frame order:
// events are played by frame, and in file order within a frame. Example:
//
//     # jump over the first crate
//     30 right press
//     45 jump press
//     52 jump release
//     90 right release
//     120 pointer 320 40
//
// Errors: every bad line (bad frame, unknown verb, bad strength, missing or extra fields, an
// over-long line) is reported as "FILE:LINE: what" and the whole file is refused. Unknown actions
// are errors only when an input map is given to the loader and lacks the action at load time;
// without a map, or for an action removed later, the event is played and Input logs the unknown
// action once when it arrives.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_tree.h"

namespace mir {

class InputMap;

struct ReplayEvent {
    int64_t frame = 0;
    std::string action;  // empty for a pointer move
    bool pressed = true;
    double strength = 1.0;
    bool pointer = false;  // a pointer move to `position` rather than an action
    Vector2 position;
    int line = 0;  // where it came from, for messages
};

class ReplayScript {
public:
    static constexpr int64_t kMaxFrame = 1000000000;
    static constexpr size_t kMaxFileBytes = 16u << 20;
    static constexpr size_t kMaxLineBytes = 4096;

    // Reads and parses a replay file. On any error returns false, keeps no event and lists the
    // errors (file unreadable, or one per bad line, the first 50 of them).
    bool load(const std::string& path, const InputMap* map = nullptr);
    // The same for text in memory; `source` names it in messages.
    bool parse(std::string_view text, const std::string& source, const InputMap* map = nullptr);

    const std::vector<std::string>& errors() const { return errors_; }
    // The errors, one a line.
    std::string error_text() const;
    // Sorted by frame, file order within a frame.
    const std::vector<ReplayEvent>& events() const { return events_; }
    bool empty() const { return events_.empty(); }

private:
    void add_error(const std::string& source, int line, const std::string& what);

    std::vector<ReplayEvent> events_;
    std::vector<std::string> errors_;
    size_t error_count_ = 0;
};

// Plays a script into its tree: at the start of each tick (before the tick's events are
// dispatched) it pushes the events of that frame as action events and mouse motions, so they
// take the same path as device events and show in that very tick. Events of frames already past
// when the script starts are pushed at the first tick. The app starts it once:
// `tree.service<ReplayPlayer>().start(s)`.
class ReplayPlayer : public TreeService {
public:
    void start(ReplayScript script);
    void stop();
    // True once every event has been pushed (or nothing is playing).
    bool finished() const { return next_ >= script_.events().size(); }
    size_t events_sent() const { return next_; }

    void on_tick_begin() override;

private:
    ReplayScript script_;
    size_t next_ = 0;
    Vector2 pointer_;  // where the last pointer move left the pointer
};

}  // namespace mir
