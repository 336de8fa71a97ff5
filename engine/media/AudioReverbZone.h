#pragma once
// A place in the scene where sounds ring on: a listener within `minDistance` of the zone's centre
// hears the full reverberation, one farther off less of it, down to none at `maxDistance` (the
// zone's reach, which code may change at any time). The media service runs what every source
// plays through the zones the listener stands in. A reach of 0 or less is a zone that is heard
// nowhere.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/LiveList.h"
#include "engine/core/Math.h"

namespace engine {

class AudioReverbZone : public Behaviour {
  public:
    AudioReverbZone() { LiveList<AudioReverbZone>::Add(this); }
    ~AudioReverbZone() override { LiveList<AudioReverbZone>::Remove(this); }

    float minDistance = 10;
    float maxDistance = 15;
    // Seconds for the ringing to die away to a thousandth (-60 dB) at full strength.
    float decayTime = 1.5f;

    // How much of the zone a listener at `point` hears: 1 within minDistance, falling straight to
    // 0 at maxDistance, 0 beyond it or when the reach is 0 or less.
    float Weight(Vector3 point) const;
    // The strongest weight of any active zone at `point`, and that zone's decay time.
    static float WeightAt(Vector3 point, float* decay = nullptr);
};

// The ringing itself: a small bank of feedback delays whose tail lasts `decay` seconds, added to
// the dry sound at `wet`. It keeps its tail between calls, so a shout rings on after it ends.
class ReverbTail {
  public:
    // Runs `frames` interleaved stereo frames at `rate` through the tail, in place.
    void Process(float* samples, int frames, int rate, float wet, float decay);
    // The tail emptied (a new scene).
    void Clear();

  private:
    static constexpr int kLines = 4;
    std::vector<float> lines_[kLines];
    size_t at_[kLines] = {};
    int rate_ = 0;
};

}  // namespace engine
