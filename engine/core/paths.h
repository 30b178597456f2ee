// Where content lives: what the program set (the app: --content, the environment or the game's
// hooks), else the source tree's content folder (tests and benchmarks).
#pragma once

#include <string>

namespace mir {

// The content folder, without a trailing slash.
const std::string& content_dir();
void set_content_dir(const std::string& dir);
// content_dir() + "/" + relative name. Names from data are checked by the callers that open them.
std::string content_path(const std::string& relative);
// A relative content name with no "..", no absolute root and no backslash: safe to join.
bool is_safe_relative_name(const std::string& name);

}  // namespace mir
