// DialogRunner: walks a timeline's events. It knows nothing of nodes or drawing: the dialog node
// hosts it, shows its lines and choices, and feeds it the player's answers and the time.
//
// `begin(name)` loads the timeline and runs its leading "set" / "add" events at once; `run()`
// goes on from there until an event waits for the player (text, choice), for time (wait), or
// the timeline ends. Strings are handed to the host the moment their event runs. A host may
// restart the runner (`begin`) or destroy it from inside `emit_string`: the walk that emitted
// stops right there.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/dialog/timeline.h"

namespace mir {

class DialogVariables;

struct DialogLine {
    std::string speaker, portrait, text;
};

class DialogRunner {
public:
    class Host {
    public:
        virtual ~Host() = default;
        virtual DialogVariables& variables() = 0;
        // The loaded timeline, or null after printing one line (missing or broken).
        virtual DialogTimelinePtr load_timeline(const std::string& name) = 0;
        virtual void emit_string(const std::string& s) = 0;
        virtual void change_scene(const std::string& scene) = 0;
        virtual void save_slot(const std::string& slot) = 0;
        // The timeline ended (or never started); the last call the runner makes in a walk.
        virtual void timeline_finished() = 0;
    };

    enum class State { Idle, Running, Text, Choice, Waiting, Finished };

    explicit DialogRunner(Host& host) : host_(host) {}
    ~DialogRunner();
    DialogRunner(const DialogRunner&) = delete;
    DialogRunner& operator=(const DialogRunner&) = delete;

    void begin(const std::string& name);
    // Goes on until the next wait; a begun timeline that could not load finishes here.
    void run();
    // The player is done with the shown text.
    void advance();
    // Picks a shown option (index among `choices()`); out of range does nothing.
    void choose(size_t index);
    // Time for waits (runs on when one ends).
    void update(double dt);

    State state() const { return state_; }
    // Begun and waiting for its first `run()`.
    bool pending() const { return pending_; }
    // Events still to run: false for a timeline that could not load, one with no events, or one
    // whose only events were the leading variable changes `begin` already ran.
    bool has_events_left() const;
    const std::string& timeline_name() const { return name_; }
    const DialogTimelinePtr& timeline() const { return timeline_; }
    // The line on show (the last text, or the prompt of the current choice).
    const DialogLine& line() const { return line_; }
    // Bumped each time a new line is shown, so the box restarts its letter-by-letter reveal.
    uint64_t line_serial() const { return line_serial_; }
    const std::vector<std::string>& choices() const { return choice_labels_; }

    // Events run in one walk without waiting for anything before the walk is cut (a jump loop).
    static constexpr size_t kMaxEventsPerWalk = 100000;

private:
    struct Frame {
        const DialogEventList* list;
        size_t next;
    };
    // Runs one event; returns false when the walk must stop (waiting, finished, restarted or
    // destroyed).
    bool step(const DialogEvent& e);
    bool emit(const std::string& s);  // false when the emit restarted or destroyed us
    void show_line(const std::string& speaker, const std::string& portrait, const std::string& text);
    void push(const DialogEventList& list);
    void finish();

    Host& host_;
    std::string name_;
    DialogTimelinePtr timeline_;
    std::vector<Frame> frames_;
    State state_ = State::Idle;
    bool pending_ = false;
    DialogLine line_;
    uint64_t line_serial_ = 0;
    std::vector<const DialogOption*> shown_options_;
    std::vector<std::string> choice_labels_;
    double wait_left_ = 0;
    uint64_t generation_ = 0;  // bumped by begin(): a walk of an older generation stops
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace mir
