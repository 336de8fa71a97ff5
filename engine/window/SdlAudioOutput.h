#pragma once
// The sound card, through SDL2's audio: each frame's mix is queued to the device, which plays it a
// little behind (about 50 ms), so a frame that comes late does not leave a gap.
#include <memory>

#include "engine/media/AudioOutput.h"

namespace engine::window {

class SdlAudioOutput : public AudioOutput {
  public:
    // Null when there is no sound device (a machine without one, a display without sound).
    static std::unique_ptr<SdlAudioOutput> Open();
    ~SdlAudioOutput() override;
    const char* Kind() const override { return "device"; }

  protected:
    void Deliver(const float* samples, int frames) override;

  private:
    SdlAudioOutput() = default;
    unsigned device_ = 0;
};

}  // namespace engine::window
