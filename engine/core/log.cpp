/*
 * Sends each printed line to stdout and records it in the innermost living LogCapture, which can
 * also silence the output. Captures are chained through g_capture and prev_, so they must be
 * destroyed in reverse order of creation, as scoped objects are.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace mir {

static LogCapture* g_capture = nullptr;

void print_line(const std::string& line) {
    if (g_capture) {
        g_capture->lines_.push_back(line);
        if (g_capture->quiet_) return;
    }
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void log_error(const std::string& msg) { print_line("ERROR: " + msg); }
void log_warning(const std::string& msg) { print_line("WARNING: " + msg); }

LogCapture::LogCapture(bool quiet) : quiet_(quiet), prev_(g_capture) { g_capture = this; }
LogCapture::~LogCapture() { g_capture = prev_; }

bool LogCapture::contains(const std::string& needle) const { return count(needle) > 0; }
// Counts matching lines, not matches: two hits in one line add 1.
size_t LogCapture::count(const std::string& needle) const {
    size_t n = 0;
    for (auto& l : lines_)
        if (l.find(needle) != std::string::npos) ++n;
    return n;
}

}  // namespace mir
