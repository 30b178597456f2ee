// OS: the process-wide view of the machine: the user data folder and files confined to it, the
// documents and pictures folders, the locale, clocks, the OS name, full screen and quit.
// One instance for the whole program: `OS::get()`. Random numbers are in random.h.
//
// User data folder, first of:
//   1. `set_user_dir` (the app passes `--user-dir DIR` here),
//   2. the environment variable <PREFIX>_USER_DIR (every test run sets it),
//   3. SDL's per-user preference folder for the identity's organisation and folder
//      (~/.local/share/<folder>).
// The identity (`set_identity`) comes from the program's hooks; the engine's own is "mir".
// The folder is created when first needed.
//
// Names in the user folder ("save.dat", "cassettes/cassette0.wav", "user://save.dat") are relative
// to it and must stay inside: absolute names, names that climb out with "..", backslashes, NUL
// bytes and names that reach outside through a symbolic link are refused with one message and an
// empty path, and every file operation below then fails. ".." that stays inside ("a/../b") is
// fine. Writes are atomic (temporary file, flush, rename) and create missing parent folders.
//
// Ticks: milliseconds since the program started, from the real clock; in headless mode
// (`set_headless(true)`) they come from the tick counter of the running tree (frame x 1000 / 60),
// so headless runs read the same ticks every time. Date and time come from the real clock in a
// window; headless runs read a game clock that starts at kHeadlessStartTime (UTC) and advances
// with those ticks. `set_fixed_unix_time` pins either (for tests).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.h"

namespace mir {

// Who the program is to the machine: the names of its user data folder and the prefix of the
// environment variables it reads (<PREFIX>_USER_DIR, <PREFIX>_CONTENT, <PREFIX>_FONT,
// <PREFIX>_EXTERNAL_DIR).
struct AppIdentity {
    std::string organisation = "mir";
    std::string folder = "mir";
    std::string env_prefix = "MIR";
    // The value of <PREFIX>_<name>, or empty when unset.
    std::string env(const std::string& name) const;
};

// Local date and time. month 1..12, day 1..31, weekday 0 (Sunday) .. 6, hour 0..23.
struct DateTime {
    int year = 1970, month = 1, day = 1, weekday = 4;
    int hour = 0, minute = 0, second = 0;
    bool dst = false;
    // {"year", "month", "day", "weekday", "hour", "minute", "second", "dst"}, in that order.
    Dictionary to_dictionary() const;
};

// What a folder holds, names only, each list sorted.
struct DirListing {
    std::vector<std::string> files;
    std::vector<std::string> dirs;
};

class OS {
public:
    static OS& get();

    // ---- command line ----
    void set_cmdline_args(int argc, const char* const* argv);  // argv[0] is left out
    void set_cmdline_args(std::vector<std::string> args) { args_ = std::move(args); }
    const std::vector<std::string>& get_cmdline_args() const { return args_; }

    // ---- user data folder and files confined to it ----
    const std::string& get_user_data_dir();
    void set_user_dir(const std::string& dir);  // empty: back to the environment / SDL default
    // The names the user folder and the environment variables are read under; the user folder
    // is chosen again on next use.
    void set_identity(const AppIdentity& id);
    const AppIdentity& identity() const { return identity_; }
    // The full path of `name` inside the user folder, or "" (with a message) when refused.
    std::string user_path(std::string_view name);
    bool file_exists(std::string_view name);  // a regular file
    bool dir_exists(std::string_view name);
    // Whole file; false (with a message, unless the file is simply missing) on failure.
    // `missing` tells "no such file" apart. Files larger than `max_bytes` are refused.
    bool read_file(std::string_view name, std::string& out, bool* missing = nullptr,
                   size_t max_bytes = size_t(256) << 20);
    bool write_file(std::string_view name, const void* data, size_t size);
    bool write_file(std::string_view name, std::string_view text) { return write_file(name, text.data(), text.size()); }
    // The folder's entries ("" or "." for the user folder itself); empty when missing or refused.
    DirListing list_dir(std::string_view name);
    // The regular files of a folder of the user folder, sorted by byte order: links (to files or
    // folders) and folders are left out.
    std::vector<std::string> list_regular_files(std::string_view name);
    bool delete_file(std::string_view name);                       // a file or a link, never a folder
    bool rename_file(std::string_view from, std::string_view to);  // replaces `to`
    bool make_dir(std::string_view name);                          // with its parents; true if it already exists
    // Removes a folder and everything in it (links are removed, never followed). The user folder
    // itself cannot be removed.
    bool remove_recursive(std::string_view name);

    // ---- other folders (documents, pictures, external storage) ----
    // From the XDG user dirs file (~/.config/user-dirs.dirs), else ~/Documents and ~/Pictures.
    std::string get_documents_dir() const;
    std::string get_pictures_dir() const;
    // The phone's external storage, taken from <PREFIX>_EXTERNAL_DIR (without a trailing slash);
    // "" when it is not set, and callers then have no external storage to write to.
    std::string get_external_dir() const;

    // ---- locale ----
    // The device locale as "ll" or "ll_CC" ("fr_FR", "en_US", "fr"): SDL's preferred locales,
    // then LC_ALL, LC_MESSAGES and LANG; "C", "POSIX", empty and malformed values give "en".
    std::string get_locale() const;
    // The language part of get_locale(): "fr", "en", "de"...
    std::string get_locale_language() const;
    // Forces the locale (empty: back to detection).
    void set_locale(const std::string& locale) { locale_override_ = locale; }

    // ---- clocks ----
    // 2026-06-21 14:30:00 UTC, where every headless run's clock starts.
    static constexpr int64_t kHeadlessStartTime = 1782052200;
    int64_t get_unix_time() const;  // seconds
    DateTime get_datetime() const;  // local time
    void set_fixed_unix_time(std::optional<int64_t> t) { fixed_time_ = t; }
    uint64_t get_ticks_msec() const;
    uint64_t get_ticks_usec() const;
    void set_headless(bool headless) { headless_ = headless; }
    bool is_headless() const { return headless_; }

    // ---- machine ----
    // "X11" on a Linux desktop (also under Wayland), "Windows", "macOS"; "Android" and "iOS" run
    // the phone paths on a desktop.
    const std::string& get_name() const { return name_; }
    // Accepts "X11", "Windows", "macOS", "Android", "iOS"; anything else is refused with a message
    // and the name is kept.
    bool set_name(const std::string& name);
    bool is_phone() const { return name_ == "Android" || name_ == "iOS"; }

    // ---- window and program ----
    bool is_fullscreen() const { return fullscreen_; }
    // Sets the flag and tells the front end (its callback applies it to the window).
    void set_fullscreen(bool on);
    void set_fullscreen_handler(std::function<void(bool)> fn) { fullscreen_handler_ = std::move(fn); }
    // Asks the running tree to stop after the current frame with `code` (SceneTree::quit).
    void quit(int code = 0);
    bool quit_requested() const { return quit_requested_; }
    int exit_code() const { return exit_code_; }

private:
    OS();
    std::string confined_path(std::string_view name, bool allow_root);

    std::vector<std::string> args_;
    std::string user_dir_override_;
    AppIdentity identity_;
    std::string user_dir_;  // resolved, without a trailing slash; empty until first needed
    std::string locale_override_;
    std::optional<int64_t> fixed_time_;
    bool headless_ = false;
    std::string name_;
    bool fullscreen_ = false;
    std::function<void(bool)> fullscreen_handler_;
    bool quit_requested_ = false;
    int exit_code_ = 0;
};

// ---- pure helpers (testable without touching the machine) ----

// "fr_FR.UTF-8" -> "fr_FR", "en_US@euro" -> "en_US", "fr-CA" -> "fr_CA", "de" -> "de";
// "C", "POSIX", empty and malformed values -> "en".
std::string normalize_locale(std::string_view raw);
// The part before the underscore of a normalised locale ("fr_CA" -> "fr").
std::string locale_language(std::string_view locale);
// The locale from the environment variables as given (LC_ALL, then LC_MESSAGES, then LANG; empty
// values are skipped), normalised.
std::string locale_from_env();
// A folder from the text of a user-dirs.dirs file: the value of `key` (e.g. "XDG_PICTURES_DIR"),
// with "$HOME" expanded; empty when absent or malformed.
std::string parse_user_dirs(std::string_view text, std::string_view key, const std::string& home);

}  // namespace mir
