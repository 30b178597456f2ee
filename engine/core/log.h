// The one debug-output function: the game's printed lines go to stdout through `print`.
// Tests capture them with LogCapture. Lines are never shown to the player.
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace mir {

void print_line(const std::string& line);

// print(a, b, c) joins the printed forms of its arguments with no separator, like the scripts' print.
template <class... T>
void print(const T&... parts) {
    std::string s;
    ((s += Value(parts).to_string()), ...);
    print_line(s);
}

// Engine-side warnings and errors (bad content, missing methods): same stream, prefixed.
void log_error(const std::string& msg);
void log_warning(const std::string& msg);

// Captures every printed line while alive (nested captures stack; innermost wins). Lines are
// still echoed to stdout unless `quiet`.
class LogCapture {
public:
    explicit LogCapture(bool quiet = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& needle) const;
    size_t count(const std::string& needle) const;
    void clear() { lines_.clear(); }

private:
    friend void print_line(const std::string&);
    std::vector<std::string> lines_;
    bool quiet_;
    LogCapture* prev_;
};

}  // namespace mir
