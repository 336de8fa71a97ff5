#pragma once
// The file device: the scene's sound written to a WAV file (16-bit stereo), its header brought up
// to date after every write, so the file can be read while the app runs.
#include <memory>
#include <string>

#include "engine/media/AudioOutput.h"

typedef struct sf_private_tag SNDFILE;

namespace engine {

class AudioFileOutput : public AudioOutput {
  public:
    // Null with `error` set when the file cannot be created.
    static std::unique_ptr<AudioFileOutput> Create(const std::string& path, std::string& error);
    ~AudioFileOutput() override;
    const char* Kind() const override { return "file"; }
    const std::string& path() const { return path_; }

  protected:
    void Deliver(const float* samples, int frames) override;

  private:
    AudioFileOutput() = default;
    SNDFILE* file_ = nullptr;
    std::string path_;
};

}  // namespace engine
