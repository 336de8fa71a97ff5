#pragma once
// The ears of the scene: one global volume and a global pause for every sound.
#include "engine/core/Behaviour.h"

namespace engine {

class AudioListener : public Behaviour {
  public:
    static inline float volume = 1;    // 0..1, applied to every source
    static inline bool pause = false;  // while set, no source advances
};

}  // namespace engine
