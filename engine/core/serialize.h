// Binary value serialisation, used for save files ("save.dat").
//
// Format (all numbers little-endian):
//
//   file   := "MIRV" version:u32 value            (nothing may follow the value)
//   value  := tag:u8 payload
//
//   tag  type        payload
//   0    nil         -
//   1    bool        u8, 0 or 1
//   2    int         i64
//   3    float       f64 (IEEE 754 bits)
//   4    String      length:u32, that many bytes (UTF-8, not validated)
//   5    Vector2     x:f64 y:f64
//   6    Color       r:f32 g:f32 b:f32 a:f32
//   7    Array       count:u32, count values
//   8    Dictionary  count:u32, count (key value, value value) pairs, in insertion order
//
// Dictionary keys are scalars (nil, bool, int, float, String, Vector2, Color): a container key
// cannot be written. A weak node reference is written as nil (objects do not outlive a run), and
// a dictionary entry whose key is a node reference is left out. The encoding is canonical, so
// decoding then encoding a valid input gives back the same bytes; ints stay ints, floats stay
// floats (bit for bit) and dictionaries keep their key order.
//
// The reader trusts nothing: every tag, length and count is checked against the bytes that are
// left, containers nest at most `kMaxValueDepth` levels, an input holds at most `kMaxValueCount`
// values, container keys, duplicate dictionary keys and trailing bytes are errors, and memory
// grows only with the elements actually read, never with a count taken from the input. Corrupt,
// truncated or hostile input gives an error, never a crash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace mir {

inline constexpr uint32_t kValueFormatVersion = 1;
// Deepest container nesting written or read (the top value is at depth 0).
inline constexpr int kMaxValueDepth = 256;
// Most values (every container, key and element counts) one encoding may hold: bounds the memory
// a decoded input takes, whatever its content.
inline constexpr size_t kMaxValueCount = size_t(1) << 21;
// Largest value file `load_value_file` reads.
inline constexpr size_t kMaxValueFileBytes = size_t(16) << 20;

struct DecodeResult {
    bool ok = false;
    Value value;           // nil unless ok
    std::string error;     // set unless ok
    bool missing = false;  // load_value_file: the file does not exist (error is "missing")
};

// Encodes `v` with the file header. Fails (returns false, fills `err`) only for a value the format
// cannot hold: containers nested deeper than kMaxValueDepth (which includes an Array or Dictionary
// that contains itself), more than kMaxValueCount values, an Array or Dictionary used as a
// dictionary key, or a string or container with more than 2^32 - 1 items.
bool encode_value(const Value& v, std::vector<uint8_t>& out, std::string* err = nullptr);
// Same, returning the bytes; empty when the value cannot be encoded (empty input never decodes).
std::vector<uint8_t> encode_value(const Value& v);

DecodeResult decode_value(const uint8_t* data, size_t size);
inline DecodeResult decode_value(const std::vector<uint8_t>& bytes) { return decode_value(bytes.data(), bytes.size()); }

// Encodes and writes atomically (see write_file_atomic): on failure the previous file survives.
bool store_value_file(const std::string& path, const Value& v, std::string* err = nullptr);
// Reads and decodes a file. A missing file gives ok = false, missing = true, error "missing";
// an unreadable or corrupt one gives ok = false with an error naming the file.
DecodeResult load_value_file(const std::string& path);

}  // namespace mir
