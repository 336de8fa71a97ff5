#pragma once
// The media service: each frame it mixes what the audio sources play into the sound output, then
// advances the sources and the video players.
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/media/AudioOutput.h"
#include "engine/media/AudioReverbZone.h"

namespace engine {

class MediaSystem : public EngineSystem {
  public:
    const char* Name() const override { return "media"; }
    void AfterUpdate() override;

    // Where the sound goes; made from the setting (headless) on first use.
    static AudioOutput& Output();
    static void SetOutput(std::unique_ptr<AudioOutput> output);

  private:
    void MixFrame(float dt);
    double carry_ = 0;  // a part of a sample frame left over from the last frame
    std::vector<float> buffer_;
    ReverbTail reverb_;  // the ringing of the reverberation zones the listener stands in
};

}  // namespace engine
