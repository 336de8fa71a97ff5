#pragma once
// The bench's effects player: the crash of an inelastic collision, the button click. The first one
// created is the one the bench plays on; a second removes its own object.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/physics/momentum/LabFrame.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Momentum {

class SoundManager : public Lab::Thin<SoundManager, engine::Behaviour, "SoundManager"> {
  public:
    engine::Ref<engine::AudioSource> efxSource, musicSource;
    float lowPitchRange = 0.95f, highPitchRange = 1.05f;
    std::shared_ptr<engine::AudioClip> VehicleCrash, BtnClick;

    void Awake() override;
    void PlaySingle(const std::shared_ptr<engine::AudioClip>& clip);
    void RandomizeSfx(const std::vector<std::shared_ptr<engine::AudioClip>>& clips);
};

}  // namespace Momentum
