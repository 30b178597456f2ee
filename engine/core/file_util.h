// Whole-file reads and crash-safe writes.
//
// Writes go to a temporary file in the target's folder, are flushed to disk and then renamed over
// the target, so a crash or a failed write never leaves a half-written file: readers see either the
// previous content or the new one. Reads are capped so a huge or hostile file cannot exhaust memory.
#pragma once

#include <cstddef>
#include <string>

namespace mir {

// Writes `n` bytes to `path` atomically. On failure returns false, fills `err` (when given) with
// a message naming the file, removes the temporary file and leaves any previous file untouched.
bool write_file_atomic(const std::string& path, const void* data, size_t n, std::string* err = nullptr);
bool write_text_atomic(const std::string& path, const std::string& text, std::string* err = nullptr);

// Reads a whole regular file into `out`. Fails (with a message in `err`) when the file is missing,
// unreadable, not a regular file (a named pipe, a device, a folder: opened without blocking and
// refused) or larger than `max_bytes`; `missing` (when given) tells the first case apart so
// callers can treat "no file yet" differently from "broken file".
bool read_file(const std::string& path, std::string& out, size_t max_bytes, std::string* err = nullptr,
               bool* missing = nullptr);

// Replaces the flush that runs before the rename (fsync by default; null brings it back), so tests
// can make a write fail at that step. It returns 0 on success like fsync.
void set_file_flush(int (*flush)(int fd));

// Removes, under `dir` and its subfolders, the temporary files write_file_atomic left behind when
// its process was killed mid-write (those of a writer still running are kept). Returns how many.
int remove_stale_temporaries(const std::string& dir);

// Moves an unreadable file out of the way as `path` + ".bad", or ".bad.1", ".bad.2"... when that
// name is taken, so an earlier damaged file is never lost. Returns the name used, "" on failure.
std::string set_aside(const std::string& path);

}  // namespace mir
