/*
 * Walks a timeline's events with a stack of frames, each a list and the index of its next event,
 * so a branch runs out and the list around it goes on. `begin` fills the stack, `run` walks it,
 * and `advance`, `choose` and `update` each leave one waiting state and enter `run` again. Effects
 * go through the host, which may restart or destroy the runner during a call; `generation_` and
 * `alive_` let the walk notice.
 */
#include "engine/dialog/runner.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/dialog/variables.h"

namespace mir {

using Kind = DialogEvent::Kind;

DialogRunner::~DialogRunner() { *alive_ = false; }

void DialogRunner::begin(const std::string& name) {
    // Bumped first, so a walk still on the call stack stops. `line_serial_` is not reset and goes
    // on rising from one timeline to the next.
    ++generation_;
    name_ = name;
    frames_.clear();
    shown_options_.clear();
    choice_labels_.clear();
    wait_left_ = 0;
    pending_ = true;
    timeline_ = host_.load_timeline(name);
    if (!timeline_) {
        // The host is not told yet: `pending_` makes the first `run` call `finish`, which reports
        // the end.
        state_ = State::Finished;
        return;
    }
    state_ = State::Running;
    push(timeline_->events);
    if (frames_.empty()) return;
    // Leading variable changes happen now, so whoever started the dialog can read them at once.
    Frame& f = frames_.back();
    while (f.next < f.list->size()) {
        const DialogEvent& e = (*f.list)[f.next];
        if (e.kind != Kind::Set && e.kind != Kind::Add) break;
        ++f.next;
        // "set" and "add" return true and push no frame, so the result can be dropped and `f`
        // stays valid. With set, add, text, set, the first two run here and the last waits for the
        // text.
        step(e);
    }
}

bool DialogRunner::has_events_left() const {
    if (!timeline_ || state_ == State::Finished) return false;
    for (const Frame& f : frames_)
        if (f.next < f.list->size()) return true;
    return false;
}

void DialogRunner::push(const DialogEventList& list) {
    if (!list.empty()) frames_.push_back({&list, 0});
}

void DialogRunner::run() {
    if (pending_) {
        pending_ = false;
        if (!timeline_) {
            finish();
            return;
        }
    }
    if (state_ != State::Running) return;
    const uint64_t gen = generation_;
    size_t budget = kMaxEventsPerWalk;
    while (state_ == State::Running && gen == generation_) {
        while (!frames_.empty() && frames_.back().next >= frames_.back().list->size()) frames_.pop_back();
        if (frames_.empty()) {
            finish();
            return;
        }
        // The budget is per call and counts across jumps: two timelines jumping to each other are
        // cut after 100000 events, while a long dialog with pauses starts afresh after each one.
        if (budget-- == 0) {
            log_error("dialog: " + timeline_->file + ": more than " + std::to_string(kMaxEventsPerWalk) +
                      " events without a pause (a jump loop?); the dialog ends");
            finish();
            return;
        }
        Frame& f = frames_.back();
        // The index moves on before the event runs, because `step` may push a frame or replace the
        // timeline, after which `f` and `e` can dangle.
        const DialogEvent& e = (*f.list)[f.next++];
        if (!step(e)) return;
    }
}

bool DialogRunner::emit(const std::string& s) {
    // Kept in locals because `this` may be gone after the host call; `alive` is tested first, so
    // `generation_` is read only on a living runner.
    std::weak_ptr<bool> alive = alive_;
    const uint64_t gen = generation_;
    host_.emit_string(s);
    return !alive.expired() && gen == generation_;
}

void DialogRunner::show_line(const std::string& speaker, const std::string& portrait, const std::string& text) {
    DialogVariables& vars = host_.variables();
    line_ = {vars.substitute(speaker), portrait, vars.substitute(text)};
    ++line_serial_;
}

bool DialogRunner::step(const DialogEvent& e) {
    DialogVariables& vars = host_.variables();
    switch (e.kind) {
        case Kind::Text:
            show_line(e.speaker, e.portrait, e.text);
            state_ = State::Text;
            return false;
        case Kind::Choice: {
            shown_options_.clear();
            choice_labels_.clear();
            for (auto& o : e.options) {
                // Skipped options enter neither list, so the indexes match: with A, B, C and B's
                // condition false, `choose(1)` picks C. With none left, the choice is passed over,
                // prompt included.
                if (o.condition && !o.condition->evaluate(vars)) continue;
                shown_options_.push_back(&o);
                choice_labels_.push_back(vars.substitute(o.label));
            }
            if (shown_options_.empty()) return true;
            if (!e.text.empty()) show_line(e.speaker, "", e.text);
            state_ = State::Choice;
            return false;
        }
        case Kind::If: push(e.condition.evaluate(vars) ? e.then_events : e.else_events); return true;
        case Kind::Set: vars.set(e.var, e.value); return true;
        case Kind::Add: {
            Value old = vars.get(e.var);
            auto base = DialogVariables::value_number(old);
            if (!base) {
                log_error("dialog: " + (timeline_ ? timeline_->file : name_) + ": " + e.where + ": \"" + e.var +
                          "\" holds \"" + old.as_string() + "\", not a number; left as it is");
                return true;
            }
            // Whole numbers stay whole; a variable that held text keeps holding text.
            Value sum;
            // Below 9.0e15 a double holds whole numbers exactly, so the cast loses nothing: 5 plus
            // 2 gives the integer 7, while 2.5 plus 1 takes the other path and gives 3.5.
            if (e.value.is_int() && *base == std::floor(*base) && std::fabs(*base) < 9.0e15)
                sum = Value(int64_t(*base) + e.value.as_int());
            else sum = Value(*base + e.value.as_float());
            vars.set(e.var, old.is_string() ? Value(DialogVariables::value_text(sum)) : sum);
            return true;
        }
        case Kind::Emit: return emit(e.target);
        case Kind::Jump: {
            std::string target = e.target;  // `e` belongs to the timeline being replaced
            auto next = host_.load_timeline(target);
            if (!next) {
                finish();
                return false;
            }
            timeline_ = std::move(next);
            name_ = target;
            // A jump does not return, so the frames of the old timeline go. The generation stays,
            // and the same walk continues in the new events.
            frames_.clear();
            push(timeline_->events);
            return true;
        }
        case Kind::Scene: {
            std::weak_ptr<bool> alive = alive_;
            const uint64_t gen = generation_;
            host_.change_scene(e.target);
            return !alive.expired() && gen == generation_;
        }
        case Kind::Wait:
            wait_left_ = e.seconds;
            state_ = State::Waiting;
            return false;
        case Kind::Save: host_.save_slot(e.target); return true;
        case Kind::End: finish(); return false;
    }
    return true;
}

void DialogRunner::advance() {
    if (state_ != State::Text) return;
    state_ = State::Running;
    run();
}

void DialogRunner::choose(size_t index) {
    if (state_ != State::Choice || index >= shown_options_.size()) return;
    const DialogOption* o = shown_options_[index];
    shown_options_.clear();
    choice_labels_.clear();
    state_ = State::Running;
    if (o->emit && !emit(*o->emit)) return;
    push(o->events);
    run();
}

void DialogRunner::update(double dt) {
    if (state_ != State::Waiting) return;
    wait_left_ -= dt;
    // The tolerance absorbs rounding: a wait of 1 second fed ten steps of 0.1 has about 1.4e-16
    // left and ends there, not one step later.
    if (wait_left_ > 1e-9) return;
    state_ = State::Running;
    run();
}

void DialogRunner::finish() {
    frames_.clear();
    shown_options_.clear();
    choice_labels_.clear();
    state_ = State::Finished;
    // Comes after the state is final, and the callers return without touching a member, so the
    // host can call `begin` from here.
    host_.timeline_finished();
}

}  // namespace mir
