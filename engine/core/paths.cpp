/*
 * Keeps the content folder in one process-wide string and joins or checks names below it.
 * content_path does not call is_safe_relative_name; that check is left to its callers.
 */
#include "engine/core/paths.h"

namespace mir {

// Initialised on first use, so static initialisers elsewhere can already ask for the folder.
static std::string& dir_storage() {
    static std::string d = MIR_DEFAULT_CONTENT_DIR;
    return d;
}

const std::string& content_dir() { return dir_storage(); }
void set_content_dir(const std::string& dir) {
    std::string& d = dir_storage();
    d = dir;
    while (d.size() > 1 && d.back() == '/') d.pop_back();
}
std::string content_path(const std::string& relative) { return content_dir() + "/" + relative; }

bool is_safe_relative_name(const std::string& name) {
    if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos || name.find('\0') != std::string::npos)
        return false;
    size_t i = 0;
    while (i <= name.size()) {
        size_t e = name.find('/', i);
        std::string part = name.substr(i, e == std::string::npos ? std::string::npos : e - i);
        // Only a whole part is compared: "a/../b" is refused, "a..b" passes.
        if (part == "..") return false;
        if (e == std::string::npos) break;
        i = e + 1;
    }
    return true;
}

}  // namespace mir
