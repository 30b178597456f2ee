#include "engine/core/file_util.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace mir {

namespace {

int (*g_flush)(int) = nullptr;

int flush_fd(int fd) { return g_flush ? g_flush(fd) : ::fsync(fd); }

void set_error(std::string* err, const std::string& what, const std::string& path, int e) {
    if (err) *err = what + " '" + path + "': " + std::strerror(e);
}

std::string folder_of(const std::string& path) {
    std::string dir = std::filesystem::path(path).parent_path().string();
    return dir.empty() ? "." : dir;
}

// Temporary files are named `path` + ".tmp<pid>-<n>": the writer's process id tells a stale one
// (its writer is gone) from one being written by another running game.
constexpr std::string_view kTempMark = ".tmp";

// The writer's process id of a temporary file's name, or 0 when the name is not one.
long temp_writer(std::string_view name) {
    const size_t at = name.rfind(kTempMark);
    if (at == std::string_view::npos || at == 0) return 0;
    std::string_view rest = name.substr(at + kTempMark.size());
    const size_t dash = rest.find('-');
    auto digits = [](std::string_view s) {
        return !s.empty() && s.size() < 12 &&
               std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (dash == std::string_view::npos || !digits(rest.substr(0, dash)) || !digits(rest.substr(dash + 1))) return 0;
    return std::stol(std::string(rest.substr(0, dash)));
}

// Opens a new, uniquely named file beside `path`. Created with O_EXCL so it never follows or
// clobbers an existing entry.
int open_temp_beside(const std::string& path, std::string& tmp) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        tmp = path + std::string(kTempMark) + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

bool write_all(int fd, const unsigned char* p, size_t n) {
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += w;
        n -= size_t(w);
    }
    return true;
}

// Makes the rename itself durable. Best effort: some file systems refuse fsync on folders.
void sync_folder(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

}  // namespace

bool write_file_atomic(const std::string& path, const void* data, size_t n, std::string* err) {
    std::string tmp;
    int fd = open_temp_beside(path, tmp);
    if (fd < 0) {
        set_error(err, "cannot create a temporary file for", path, errno);
        return false;
    }
    // A replaced file keeps its permissions (a private save stays private).
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) (void)::fchmod(fd, st.st_mode & 07777);

    const char* what = nullptr;
    if (!write_all(fd, static_cast<const unsigned char*>(data), n)) what = "cannot write";
    else if (flush_fd(fd) != 0) what = "cannot flush";
    int saved = errno;
    if (::close(fd) != 0 && !what) {
        what = "cannot close";
        saved = errno;
    }
    if (!what && ::rename(tmp.c_str(), path.c_str()) != 0) {
        what = "cannot replace";
        saved = errno;
    }
    if (what) {
        ::unlink(tmp.c_str());
        set_error(err, what, path, saved);
        return false;
    }
    sync_folder(folder_of(path));
    return true;
}

bool write_text_atomic(const std::string& path, const std::string& text, std::string* err) {
    return write_file_atomic(path, text.data(), text.size(), err);
}

bool read_file(const std::string& path, std::string& out, size_t max_bytes, std::string* err, bool* missing) {
    out.clear();
    if (missing) *missing = false;
    // Without blocking: opening a named pipe for reading would wait for a writer forever.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT && missing) *missing = true;
        set_error(err, "cannot open", path, errno);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        if (err) *err = "'" + path + "' is not a regular file";
        return false;
    }
    // Regular files never block; reads go on in the ordinary mode.
    if (int fl = ::fcntl(fd, F_GETFL); fl >= 0) (void)::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
    auto too_large = [&] {
        ::close(fd);
        out.clear();
        if (err) *err = "'" + path + "' is larger than " + std::to_string(max_bytes) + " bytes";
        return false;
    };
    if (uint64_t(st.st_size) > max_bytes) return too_large();
    out.reserve(size_t(st.st_size));
    // Read to the end rather than trusting the size: the file may change while we read it.
    char buf[65536];
    for (;;) {
        ssize_t r = ::read(fd, buf, sizeof buf);
        if (r < 0) {
            if (errno == EINTR) continue;
            int e = errno;
            ::close(fd);
            out.clear();
            set_error(err, "cannot read", path, e);
            return false;
        }
        if (r == 0) break;
        if (out.size() + size_t(r) > max_bytes) return too_large();
        out.append(buf, size_t(r));
    }
    ::close(fd);
    return true;
}

void set_file_flush(int (*flush)(int fd)) { g_flush = flush; }

int remove_stale_temporaries(const std::string& dir) {
    namespace fs = std::filesystem;
    int removed = 0;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(dir, fs::directory_options::none, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code type_ec;
        if (!it->is_regular_file(type_ec) || it->is_symlink(type_ec)) continue;
        const long pid = temp_writer(it->path().filename().string());
        if (pid <= 0 || pid == long(::getpid())) continue;
        if (::kill(pid_t(pid), 0) == 0 || errno != ESRCH) continue;  // its writer may still be at it
        std::error_code rm_ec;
        if (fs::remove(it->path(), rm_ec)) ++removed;
    }
    return removed;
}

std::string set_aside(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (int n = 0; n < 1000; ++n) {
        std::string aside = path + ".bad" + (n ? "." + std::to_string(n) : "");
        if (fs::exists(fs::symlink_status(aside, ec))) continue;
        fs::rename(path, aside, ec);
        return ec ? "" : aside;
    }
    return "";
}

}  // namespace mir
