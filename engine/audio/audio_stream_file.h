// Streamed playback of a sound file (WAV, OGG, FLAC: whatever libsndfile reads). Each playback
// opens its own handle and decodes blocks as it goes, so long music costs little memory.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_stream.h"

typedef struct sf_private_tag SNDFILE;

namespace mir {

class AudioStreamFile : public AudioStream {
public:
    // Null (and `error` set) when the file cannot be opened or holds no frames.
    static std::shared_ptr<AudioStreamFile> open(const std::string& path, std::string* error);

    std::unique_ptr<AudioPlayback> instance_playback() override;
    double get_length() const override { return rate_ > 0 ? double(frames_) / rate_ : 0.0; }
    const std::string& path() const { return path_; }
    int sample_rate() const { return rate_; }
    int channels() const { return channels_; }
    int64_t frame_count() const { return frames_; }

    // Restarts at `loop_offset` seconds when the end is reached, instead of ending.
    bool loop = false;
    double loop_offset = 0.0;

private:
    std::string path_;
    int rate_ = 0;
    int channels_ = 0;
    int64_t frames_ = 0;
};

class AudioStreamFilePlayback : public AudioPlayback {
public:
    explicit AudioStreamFilePlayback(std::shared_ptr<AudioStreamFile> s);
    ~AudioStreamFilePlayback() override;
    void start(double from_seconds) override;
    void seek(double seconds) override;
    double get_position() const override;
    int mix(float* out, int frames, double pitch_scale) override;

private:
    static constexpr int kBlock = 4096;
    // Frame `i` of the file as stereo; false past the end or on a read error.
    bool fetch(int64_t i, float& l, float& r);

    std::shared_ptr<AudioStreamFile> stream_;
    SNDFILE* sf_ = nullptr;
    double pos_ = 0;
    int64_t file_at_ = 0;    // where the handle's next read starts
    int64_t win_first_ = 0;  // file frame of win_[0]
    int64_t win_frames_ = 0;
    std::vector<float> win_;  // decoded block, stereo
    std::vector<float> raw_;  // decode buffer in the file's channel count
};

}  // namespace mir
