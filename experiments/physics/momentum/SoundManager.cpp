/*
 * Plays the bench's clips through one audio source, where a new clip replaces the one set before
 * it.
 */
#include "experiments/physics/momentum/SoundManager.h"

#include <random>

#include "engine/core/World.h"
#include "engine/media/AudioSource.h"

namespace Momentum {

void SoundManager::Awake() {
    // An instance already marked for destruction does not count, so a newcomer can take its place.
    if (instance && instance.get() != this && !instance->IsDestroyRequested()) {
        engine::Destroy(gameObject());
        return;
    }
    Thin::Awake();
}

void SoundManager::PlaySingle(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!efxSource || !clip) return;
    efxSource->set_clip(clip);
    efxSource->Play();
}

void SoundManager::RandomizeSfx(const std::vector<std::shared_ptr<engine::AudioClip>>& clips) {
    // An empty list must stop here, because clips.size() - 1 would wrap to a huge index.
    if (!efxSource || clips.empty()) return;
    static std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, clips.size() - 1);
    std::uniform_real_distribution<float> pitch(lowPitchRange, highPitchRange);
    efxSource->pitch = pitch(random);
    efxSource->set_clip(clips[pick(random)]);
    efxSource->Play();
}

}  // namespace Momentum
