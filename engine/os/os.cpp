/*
 * Gives the game its platform services: a confined user folder, locale, clocks, and window and
 * quit state, all held in one process-wide object. File calls turn a name into a real path through
 * confined_path, which returns an empty string on refusal, and each caller must stop there. The
 * user folder is worked out on first use and cached until set_user_dir or set_identity clears it.
 * Clock calls build on one another, from ticks to Unix time to calendar fields, and in headless
 * runs they follow the scene tree's frame count instead of the machine's clock.
 */
#include "engine/os/os.h"

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "engine/core/file_util.h"
#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"

namespace fs = std::filesystem;

namespace mir {

namespace {

// Zero point for get_ticks_usec outside headless runs. A steady clock is used so that changes to
// the system time cannot make ticks jump or run backwards.
const auto kStart = std::chrono::steady_clock::now();

constexpr const char* kKnownNames[] = {"X11", "Windows", "macOS", "Android", "iOS"};

std::string default_os_name() {
#if defined(__ANDROID__)
    return "Android";
#elif defined(__APPLE__)
    return "macOS";
#elif defined(_WIN32)
    return "Windows";
#else
    return "X11";
#endif
}

// An empty HOME counts as unset; the password database is asked next, and "/" is the last resort,
// so the result is never empty.
std::string home_dir() {
    if (const char* h = std::getenv("HOME"); h && *h) return h;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/";
}

// These three helpers handle ASCII only and ignore the C locale, so locale names are parsed the
// same way everywhere.
bool is_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
char upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

// A well-formed locale normalised to "ll" or "ll_CC"; nullopt for "C", "POSIX", empty and
// malformed values.
std::optional<std::string> parse_locale(std::string_view raw) {
    // Cutting first lets "C.UTF-8" be recognised as "C", and "de_DE@euro" read as "de_DE".
    std::string_view s = raw.substr(0, raw.find_first_of(".@"));  // drop the codeset and modifier
    if (s.empty() || s == "C" || s == "POSIX") return std::nullopt;
    size_t sep = s.find_first_of("_-");
    std::string_view lang = s.substr(0, sep);
    if (lang.size() < 2 || lang.size() > 3 || !std::all_of(lang.begin(), lang.end(), is_alpha)) return std::nullopt;
    std::string out;
    for (char c : lang) out += lower(c);
    if (sep != std::string_view::npos) {
        std::string_view region = s.substr(sep + 1);
        // Digits are allowed for numeric regions: "es-419" becomes "es_419". A script part makes
        // the whole value malformed, so "zh-Hant-TW" is rejected because everything after the
        // first separator counts as the region.
        if (region.size() < 2 || region.size() > 3 ||
            !std::all_of(region.begin(), region.end(), [](char c) { return is_alpha(c) || (c >= '0' && c <= '9'); }))
            return std::nullopt;
        out += '_';
        for (char c : region) out += upper(c);
    }
    return out;
}

// Takes the first preferred locale that parse_locale accepts. The list ends at an entry with a
// null language and is freed only after the strings have been copied out.
std::optional<std::string> sdl_locale() {
    SDL_Locale* list = SDL_GetPreferredLocales();
    if (!list) return std::nullopt;
    std::optional<std::string> out;
    for (SDL_Locale* l = list; l->language && !out; ++l) {
        std::string raw = l->language;
        if (l->country) raw += std::string("_") + l->country;
        out = parse_locale(raw);
    }
    SDL_free(list);
    return out;
}

std::optional<std::string> env_locale() {
    // The first variable that is set and not empty decides, even when it does not parse: LC_ALL=C
    // with LANG=fr_FR gives nullopt, not French.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v) return parse_locale(v);
    return std::nullopt;
}

void refuse(std::string_view name, const std::string& why) {
    log_error("user folder: refused name '" + std::string(name) + "': " + why);
}

// Compares whole path components, so "/data/user2" is not inside "/data/user" although the text
// starts the same. Both paths should already be normalised, as ".." is not resolved here.
bool inside(const fs::path& p, const fs::path& root) {
    auto [r, q] = std::mismatch(root.begin(), root.end(), p.begin(), p.end());
    return r == root.end();
}

// Follows every link met along `rel` under `root` and tells whether the path stays inside.
bool stays_inside_through_links(const fs::path& root, const std::vector<std::string>& parts) {
    std::error_code ec;
    // The root is resolved first because link targets are compared in resolved form; a root that
    // is itself reached through a link would otherwise seem to be somewhere else.
    fs::path croot = fs::weakly_canonical(root, ec);
    if (ec) return false;
    fs::path cur = croot;
    int hops = 0;
    for (const auto& part : parts) {
        fs::path next = cur / part;
        while (fs::is_symlink(fs::symlink_status(next, ec))) {
            // The count is shared by all parts of the path, not restarted for each one.
            if (++hops > 40) return false;  // a link loop
            fs::path target = fs::read_symlink(next, ec);
            if (ec) return false;
            // A relative link target is taken from the folder that holds the link, not from the
            // process's working directory.
            next = fs::weakly_canonical(target.is_absolute() ? target : next.parent_path() / target, ec);
            if (ec) return false;
        }
        // Checked after each part, so a path that leaves the root and comes back through a later
        // link is refused too. Parts that do not exist yet are not links and pass, which lets new
        // files be named.
        if (!inside(next.lexically_normal(), croot)) return false;
        cur = next;
    }
    return true;
}

}  // namespace

// ---- DateTime ---------------------------------------------------------------------------------

Dictionary DateTime::to_dictionary() const {
    Dictionary d;
    d.set("year", int64_t(year));
    d.set("month", int64_t(month));
    d.set("day", int64_t(day));
    d.set("weekday", int64_t(weekday));
    d.set("hour", int64_t(hour));
    d.set("minute", int64_t(minute));
    d.set("second", int64_t(second));
    d.set("dst", dst);
    return d;
}

// ---- OS -------------------------------------------------------------------------------------

OS& OS::get() {
    static OS os;
    return os;
}

OS::OS() : name_(default_os_name()) {}

// Drops argv[0], the program name, and stores a null entry as an empty string so that later
// arguments keep their positions.
void OS::set_cmdline_args(int argc, const char* const* argv) {
    args_.clear();
    for (int i = 1; i < argc; ++i) args_.emplace_back(argv[i] ? argv[i] : "");
}

// Sources in order: the set_user_dir override, the USER_DIR variable under the app's prefix, SDL's
// preference path, then a folder under the home directory. A failure to create the folder is only
// logged; the path is still cached and returned, and later file calls report their own errors.
const std::string& OS::get_user_data_dir() {
    if (!user_dir_.empty()) return user_dir_;
    std::string dir = user_dir_override_;
    if (dir.empty()) dir = identity_.env("USER_DIR");
    if (dir.empty()) {
        if (char* pref = SDL_GetPrefPath(identity_.organisation.c_str(), identity_.folder.c_str())) {
            dir = pref;
            SDL_free(pref);
        } else {
            dir = home_dir() + "/.local/share/" + identity_.folder;
        }
    }
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) log_error("cannot create the user folder '" + dir + "': " + ec.message());
    // Writes interrupted by a kill leave their temporary files behind: cleared once, at start.
    if (const int n = remove_stale_temporaries(dir); n > 0)
        print_line("user folder: removed " + std::to_string(n) + " temporary file(s) of interrupted writes");
    user_dir_ = dir;
    return user_dir_;
}

void OS::set_user_dir(const std::string& dir) {
    // Clearing the cache makes the next get_user_data_dir run its whole search again, including
    // folder creation and the clearing of temporaries. An empty override goes back to the other
    // sources.
    user_dir_override_ = dir;
    user_dir_.clear();
}

void OS::set_identity(const AppIdentity& id) {
    identity_ = id;
    user_dir_.clear();
}

// Joins prefix and name with an underscore: prefix "GAME" and name "USER_DIR" read GAME_USER_DIR.
// Unset and empty variables look the same to the caller.
std::string AppIdentity::env(const std::string& name) const {
    const char* v = std::getenv((env_prefix + "_" + name).c_str());
    return v ? v : "";
}

std::string OS::confined_path(std::string_view name, bool allow_root) {
    std::string_view n = name;
    if (n.substr(0, 7) == "user://") n.remove_prefix(7);
    if (n.find('\0') != std::string_view::npos || n.find('\\') != std::string_view::npos) {
        refuse(name, "it holds a backslash or a NUL byte");
        return {};
    }
    if (!n.empty() && n[0] == '/') {
        refuse(name, "absolute names are not allowed");
        return {};
    }
    std::vector<std::string> parts;
    size_t i = 0;
    // The bound is inclusive so that an empty name or a trailing slash gives one last empty part,
    // which is skipped; i then becomes size + 1 and ends the loop.
    while (i <= n.size()) {
        size_t e = std::min(n.find('/', i), n.size());
        std::string_view part = n.substr(i, e - i);
        i = e + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            // With nothing left to remove, ".." would climb above the root. "a/../b" is fine, but
            // "a/../../b" is refused at its second "..".
            if (parts.empty()) {
                refuse(name, "it leads outside the user folder");
                return {};
            }
            parts.pop_back();
            continue;
        }
        parts.emplace_back(part);
    }
    if (parts.empty() && !allow_root) {
        refuse(name, "it names the user folder itself");
        return {};
    }
    const std::string& root = get_user_data_dir();
    if (!stays_inside_through_links(root, parts)) {
        refuse(name, "it leads outside the user folder through a link");
        return {};
    }
    std::string full = root;
    for (const auto& p : parts) full += "/" + p;
    return full;
}

std::string OS::user_path(std::string_view name) { return confined_path(name, false); }

bool OS::file_exists(std::string_view name) {
    std::string p = user_path(name);
    std::error_code ec;
    return !p.empty() && fs::is_regular_file(p, ec);
}

bool OS::dir_exists(std::string_view name) {
    std::string p = confined_path(name, true);
    std::error_code ec;
    return !p.empty() && fs::is_directory(p, ec);
}

// Clears the output and the missing flag up front, so a refused name returns false with missing
// still false. An absent file is reported through the flag without a log line, as callers may
// expect it; other failures are logged.
bool OS::read_file(std::string_view name, std::string& out, bool* missing, size_t max_bytes) {
    out.clear();
    if (missing) *missing = false;
    std::string p = user_path(name);
    if (p.empty()) return false;
    std::string err;
    bool absent = false;
    if (!mir::read_file(p, out, max_bytes, &err, &absent)) {
        if (missing) *missing = absent;
        if (!absent) log_error("user folder: " + err);
        return false;
    }
    return true;
}

bool OS::write_file(std::string_view name, const void* data, size_t size) {
    std::string p = user_path(name);
    if (p.empty()) return false;
    // The result of creating the parent folders is not checked here; if it failed, the write below
    // fails and logs the reason.
    std::error_code ec;
    fs::create_directories(fs::path(p).parent_path(), ec);
    std::string err;
    if (!write_file_atomic(p, data, size, &err)) {
        log_error("user folder: " + err);
        return false;
    }
    return true;
}

DirListing OS::list_dir(std::string_view name) {
    DirListing out;
    std::string p = confined_path(name, true);
    if (p.empty()) return out;
    std::error_code ec;
    for (fs::directory_iterator it(p, ec), end; !ec && it != end; it.increment(ec)) {
        // is_directory follows links, so a link to a folder is listed under dirs. Whatever is not
        // a folder, or cannot be examined, goes to files. The separate error code keeps one bad
        // entry from ending the loop.
        std::error_code type_ec;
        (it->is_directory(type_ec) ? out.dirs : out.files).push_back(it->path().filename().string());
    }
    std::sort(out.files.begin(), out.files.end());
    std::sort(out.dirs.begin(), out.dirs.end());
    return out;
}

std::vector<std::string> OS::list_regular_files(std::string_view name) {
    std::vector<std::string> out;
    std::string p = confined_path(name, true);
    if (p.empty()) return out;
    std::error_code ec;
    for (fs::directory_iterator it(p, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code type_ec;
        // is_regular_file follows links, hence the second test that leaves out links to regular
        // files.
        if (it->is_regular_file(type_ec) && !it->is_symlink(type_ec)) out.push_back(it->path().filename().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

bool OS::delete_file(std::string_view name) {
    std::string p = user_path(name);
    if (p.empty()) return false;
    std::error_code ec;
    // symlink_status looks at the link itself, so deleting a link removes the link and not its
    // target. A name that does not exist returns false without a log line.
    auto st = fs::symlink_status(p, ec);
    if (ec || !fs::exists(st)) return false;
    if (fs::is_directory(st)) {
        log_error("user folder: '" + std::string(name) + "' is a folder, not a file");
        return false;
    }
    if (!fs::remove(p, ec)) {
        log_error("user folder: cannot delete '" + std::string(name) + "': " + ec.message());
        return false;
    }
    return true;
}

bool OS::rename_file(std::string_view from, std::string_view to) {
    std::string a = user_path(from), b = user_path(to);
    if (a.empty() || b.empty()) return false;
    std::error_code ec;
    // Creates the target's parent folders first, since a rename does not. An existing file at the
    // target is replaced.
    fs::create_directories(fs::path(b).parent_path(), ec);
    fs::rename(a, b, ec);
    if (ec) {
        log_error("user folder: cannot rename '" + std::string(from) + "' to '" + std::string(to) +
                  "': " + ec.message());
        return false;
    }
    return true;
}

bool OS::make_dir(std::string_view name) {
    std::string p = confined_path(name, true);
    if (p.empty()) return false;
    std::error_code ec;
    fs::create_directories(p, ec);
    // The second test confirms that a folder is really there; one that existed before counts as
    // success.
    if (ec || !fs::is_directory(p, ec)) {
        log_error("user folder: cannot create the folder '" + std::string(name) + "'");
        return false;
    }
    return true;
}

// Uses user_path, so the user folder itself cannot be named and wiped. Removing something that
// does not exist is not an error and returns true.
bool OS::remove_recursive(std::string_view name) {
    std::string p = user_path(name);
    if (p.empty()) return false;
    std::error_code ec;
    fs::remove_all(p, ec);
    if (ec) {
        log_error("user folder: cannot remove '" + std::string(name) + "': " + ec.message());
        return false;
    }
    return true;
}

// ---- other folders ----------------------------------------------------------------------------

static std::string user_dir_from_xdg(const char* key, const char* fallback) {
    std::string home = home_dir();
    const char* cfg = std::getenv("XDG_CONFIG_HOME");
    // An empty XDG_CONFIG_HOME is treated as unset. If the file cannot be read or has no usable
    // entry, the fallback name under the home directory is returned, without checking that it
    // exists.
    std::string file = (cfg && *cfg ? std::string(cfg) : home + "/.config") + "/user-dirs.dirs";
    std::string text;
    if (mir::read_file(file, text, 1 << 16)) {
        std::string dir = parse_user_dirs(text, key, home);
        if (!dir.empty()) return dir;
    }
    return home + "/" + fallback;
}

std::string OS::get_documents_dir() const { return user_dir_from_xdg("XDG_DOCUMENTS_DIR", "Documents"); }
std::string OS::get_pictures_dir() const { return user_dir_from_xdg("XDG_PICTURES_DIR", "Pictures"); }

std::string OS::get_external_dir() const {
    std::string dir = identity_.env("EXTERNAL_DIR");
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

// ---- locale -----------------------------------------------------------------------------------

std::string OS::get_locale() const {
    // A malformed override becomes "en" instead of falling through to the system's locale.
    if (!locale_override_.empty()) return normalize_locale(locale_override_);
    if (auto l = sdl_locale()) return *l;
    if (auto l = env_locale()) return *l;
    return "en";
}

std::string OS::get_locale_language() const { return locale_language(get_locale()); }

// ---- clocks -----------------------------------------------------------------------------------

int64_t OS::get_unix_time() const {
    // A fixed time wins even in headless runs. Otherwise headless time moves with the ticks: at
    // frame 150 the tick count is 2500 ms, which adds 2 whole seconds to the start time.
    if (fixed_time_) return *fixed_time_;
    if (headless_) return kHeadlessStartTime + int64_t(get_ticks_msec() / 1000);
    return int64_t(std::time(nullptr));
}

DateTime OS::get_datetime() const {
    std::time_t t = std::time_t(get_unix_time());
    std::tm tm{};
    // The headless game clock reads the same on every machine: no time zone.
    if (headless_ && !fixed_time_) gmtime_r(&t, &tm);
    else localtime_r(&t, &tm);
    DateTime d;
    // struct tm counts years from 1900 and months from 0, while weekdays start at 0 for Sunday and
    // are kept as they are.
    d.year = tm.tm_year + 1900;
    d.month = tm.tm_mon + 1;
    d.day = tm.tm_mday;
    d.weekday = tm.tm_wday;
    d.hour = tm.tm_hour;
    d.minute = tm.tm_min;
    d.second = std::min(tm.tm_sec, 59);  // a leap second reads as :59
    // A negative tm_isdst means unknown and reads as false.
    d.dst = tm.tm_isdst > 0;
    return d;
}

uint64_t OS::get_ticks_usec() const {
    if (headless_) {
        SceneTree* t = SceneTree::current();
        // Multiplying before dividing keeps the rounding from adding up: frame 3 gives 50000,
        // where three steps of 16666 would give 49998. Without a current tree the clock stands at
        // 0.
        return t ? t->frame() * 1000000 / 60 : 0;
    }
    return uint64_t(
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - kStart).count());
}

uint64_t OS::get_ticks_msec() const { return get_ticks_usec() / 1000; }

// ---- machine, window, program -----------------------------------------------------------------

bool OS::set_name(const std::string& name) {
    if (std::find(std::begin(kKnownNames), std::end(kKnownNames), name) == std::end(kKnownNames)) {
        log_error("unknown OS name '" + name + "' (X11, Windows, macOS, Android or iOS); keeping " + name_);
        return false;
    }
    name_ = name;
    return true;
}

void OS::set_fullscreen(bool on) {
    // The state is stored before the handler runs, and also when no handler is set.
    fullscreen_ = on;
    if (fullscreen_handler_) fullscreen_handler_(on);
}

void OS::quit(int code) {
    // The request and exit code are recorded even when there is no scene tree to tell.
    quit_requested_ = true;
    exit_code_ = code;
    if (SceneTree* t = SceneTree::current()) t->quit(code);
}

// ---- pure helpers -----------------------------------------------------------------------------

std::string normalize_locale(std::string_view raw) { return parse_locale(raw).value_or("en"); }

// Expects the normalised underscore form; without an underscore find returns npos and the whole
// string is kept.
std::string locale_language(std::string_view locale) { return std::string(locale.substr(0, locale.find('_'))); }

std::string locale_from_env() { return env_locale().value_or("en"); }

// The first line that assigns the key decides, even if its value is unusable. With home "/home/u",
// the line XDG_PICTURES_DIR="$HOME/Art" gives "/home/u/Art".
std::string parse_user_dirs(std::string_view text, std::string_view key, const std::string& home) {
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = std::min(text.find('\n', pos), text.size());
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
            line.remove_suffix(1);
        if (line.empty() || line[0] == '#') continue;
        // The "=" must follow directly, so a longer key with the same beginning does not match.
        // The first test also rejects lines shorter than the key, without which the second substr
        // could throw.
        if (line.substr(0, key.size()) != key || line.substr(key.size(), 1) != "=") continue;
        std::string_view v = line.substr(key.size() + 1);
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
        std::string value;
        for (size_t i = 0; i < v.size(); ++i) {  // shell-style escapes: \" \\ \$
            // Skips the backslash and keeps the next character as it is; a lone backslash at the
            // end of the value is kept.
            if (v[i] == '\\' && i + 1 < v.size()) ++i;
            value += v[i];
        }
        // Five characters are the length of "$HOME". Requiring the end or a slash after it keeps
        // "$HOMEWORK" from being expanded.
        if (value == "$HOME" || value.rfind("$HOME/", 0) == 0) return home + value.substr(5);
        if (!value.empty() && value[0] == '/') return value;
        // A relative path is not accepted; the empty result makes user_dir_from_xdg use its
        // fallback.
        return {};
    }
    return {};
}

}  // namespace mir
