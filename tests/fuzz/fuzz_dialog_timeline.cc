// libFuzzer target for the dialog-timeline loader and runner. Any input must either load or give
// one error line naming the file; a timeline that loads is then played through to its end by a
// headless runner (going on after every line, picking choices from the input's bytes, letting
// waits run out), which must finish without crashing, within a bounded number of moves.
//
// Jump targets: every name exists (and plays this same timeline again, so jumps, loops and
// restarts are exercised) except those starting with "Z", which are missing.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/dialog/runner.h"
#include "engine/dialog/timeline.h"
#include "engine/dialog/variables.h"

namespace {

class FuzzHost : public mir::DialogRunner::Host {
public:
    mir::DialogVariables vars;
    mir::DialogTimelinePtr self;
    size_t emitted = 0, scenes = 0, saves = 0, finished = 0;

    mir::DialogVariables& variables() override { return vars; }
    mir::DialogTimelinePtr load_timeline(const std::string& name) override {
        return !name.empty() && name[0] != 'Z' ? self : nullptr;
    }
    void emit_string(const std::string& s) override {
        if (s.empty()) std::abort();  // the loader refuses empty strings
        ++emitted;
    }
    void change_scene(const std::string&) override { ++scenes; }
    void save_slot(const std::string&) override { ++saves; }
    void timeline_finished() override { ++finished; }
};

bool exists(const std::string& name) { return !name.empty() && name[0] != 'Z'; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    mir::DialogLoadResult r = mir::parse_dialog_timeline("Fuzz", "timelines/Fuzz.json", text, exists);
    if (!r.timeline) {
        if (r.error.find("timelines/Fuzz.json") == std::string::npos) {
            std::fprintf(stderr, "error without the file's name: %s\n", r.error.c_str());
            std::abort();
        }
        return 0;
    }
    if (!r.error.empty()) std::abort();
    r.timeline->behaviour();

    FuzzHost host;
    host.self = r.timeline;
    mir::DialogRunner runner(host);
    runner.begin("Fuzz");
    runner.run();
    using State = mir::DialogRunner::State;
    size_t pick = 0;
    for (int moves = 0; moves < 2000 && runner.state() != State::Finished; ++moves) {
        switch (runner.state()) {
            case State::Text: runner.advance(); break;
            case State::Choice: {
                size_t n = runner.choices().size();
                if (n == 0) std::abort();  // a choice with nothing to pick is skipped, never shown
                runner.choose(size ? data[pick++ % size] % n : 0);
                break;
            }
            case State::Waiting: runner.update(1000.0); break;
            default:
                std::fprintf(stderr, "runner stuck in state %d\n", int(runner.state()));
                std::abort();
        }
        if (runner.line().text.size() > 1u << 20) {
            std::fprintf(stderr, "shown line grew to %zu bytes\n", runner.line().text.size());
            std::abort();
        }
    }
    if (runner.state() == State::Finished && host.finished != 1) {
        std::fprintf(stderr, "finished %zu times\n", host.finished);
        std::abort();
    }
    return 0;
}
