#pragma once
// The ears of the scene: one global volume and a global pause for every sound, and, for sources
// with a spatial blend, the place they are heard from (the first active listener's object).
#include "engine/core/Behaviour.h"
#include "engine/core/LiveList.h"

namespace engine {

class AudioListener : public Behaviour {
  public:
    AudioListener() { LiveList<AudioListener>::Add(this); }
    ~AudioListener() override { LiveList<AudioListener>::Remove(this); }

    static inline float volume = 1;    // 0..1, applied to every source
    static inline bool pause = false;  // while set, no source advances
};

}  // namespace engine
