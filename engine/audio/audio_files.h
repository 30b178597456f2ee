// Sound files: the cassette recordings (our own RIFF WAVE writer and reader) and content
// sounds loaded by name through libsndfile, with a cache.
//
// Cassette files are canonical 44-byte-header WAVs of 16-bit PCM stereo at 44100 Hz. Their
// reader walks the RIFF chunks to "data" and takes its bytes as 16-bit stereo at 44100 Hz
// whatever the "fmt " chunk says; every chunk size is checked against the file size, so a
// truncated or hostile file yields its message and no sample, never a large allocation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_stream.h"

namespace mir {

// ---- cassette recordings ----

enum class CassetteError {
    None,
    Missing,
    Empty,
    TooLarge,
    ReadFailed,
    NotWave,
    Truncated,
    ChunkTooLarge,
    NoData,
    NoFrames
};

struct CassetteRead {
    std::shared_ptr<AudioSample> sample;  // 16-bit stereo 44100 Hz, no loop; null on error
    CassetteError error = CassetteError::None;
    std::string message;  // the line printed for the error
};

// The longest recording: five minutes. The deck's takes end there, and the readers refuse longer
// files rather than hold them whole in memory.
constexpr int64_t kCassetteMaxFrames = int64_t(300) * kAudioMixRate;  // 13,230,000
// Larger files are refused before anything is read: the longest recording and room for chunks.
constexpr size_t kCassetteMaxFileBytes = size_t(kCassetteMaxFrames) * 4 + (size_t(1) << 20);

// The canonical file for a sample: its frames as 16-bit stereo (mono and 8-bit are converted),
// labelled 44100 Hz.
std::vector<uint8_t> encode_cassette_wav(const AudioSample& s);
// Writes atomically (temporary file, flush, rename). False (one printed line) on failure.
bool write_cassette_wav(const std::string& path, const AudioSample& s);
// Parses a whole file's bytes (no printing).
CassetteRead parse_cassette_wav(const uint8_t* data, size_t size);
// Reads a file by the reading rule (no printing). Only a regular file is read (a named pipe or a
// device is refused without blocking), and never one longer than kCassetteMaxFrames.
CassetteRead load_cassette_wav(const std::string& path);
// Same, printing the message of a failure; null then.
std::shared_ptr<AudioSample> read_cassette_wav(const std::string& path);

// ---- content sounds ----

// The content folder (engine/core/paths.h content_dir()).
std::string audio_content_dir();
// Decodes a whole file to a 16-bit sample at the file's rate (mono stays mono).
std::shared_ptr<AudioSample> decode_sound_file(const std::string& path, std::string* error);
// Files longer than this many seconds are streamed rather than decoded into memory.
constexpr double kStreamAboveSeconds = 12.0;
// A content sound by name ("sounds/jump.wav"), cached: short files as an AudioSample, long
// ones as an AudioStreamFile. Null with one printed line when it is missing, unreadable or its
// name leaves the content folder.
std::shared_ptr<AudioStream> load_audio_stream(const std::string& name);
void clear_audio_stream_cache();

}  // namespace mir
