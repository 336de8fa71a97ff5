/*
 * Works out how strongly reverb zones are heard at a point, and produces the ringing with four
 * feedback delay lines. WeightAt gives the wet level and decay time that ReverbTail::Process takes
 * as arguments; the tail itself knows nothing of zones.
 */
#include "engine/media/AudioReverbZone.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

// With distances 10 and 15, a point 12 away gets (15 - 12) / (15 - 10) = 0.6. When inner equals
// maxDistance one of the two early returns applies, so the division by zero is not reached.
float AudioReverbZone::Weight(Vector3 point) const {
    if (maxDistance <= 0) return 0;
    float d = (transform()->position() - point).magnitude();
    float inner = std::clamp(minDistance, 0.f, maxDistance);
    if (d <= inner) return 1;
    if (d >= maxDistance) return 0;
    return (maxDistance - d) / (maxDistance - inner);
}

float AudioReverbZone::WeightAt(Vector3 point, float* decay) {
    float best = 0;
    for (auto& z : LiveList<AudioReverbZone>::Snapshot()) {
        if (!z || !z->isActiveAndEnabled()) continue;
        float w = z->Weight(point);
        // Zones do not add up. When none is heard, decay is left untouched, so the caller's
        // initial value stands.
        if (w > best) {
            best = w;
            if (decay) *decay = z->decayTime;
        }
    }
    return best;
}

void ReverbTail::Clear() {
    for (auto& l : lines_) std::fill(l.begin(), l.end(), 0.f);
}

void ReverbTail::Process(float* samples, int frames, int rate, float wet, float decay) {
    // Delays of a few tens of milliseconds, apart from each other so their echoes do not line up.
    static constexpr float kDelays[kLines] = {0.0297f, 0.0371f, 0.0411f, 0.0437f};
    // True on the first call as well, since rate_ starts at 0. At 48000 Hz the first line gets
    // 1425 slots; a changed rate discards the old tail.
    if (rate != rate_) {
        rate_ = rate;
        for (int i = 0; i < kLines; ++i) {
            lines_[i].assign(static_cast<size_t>(std::max(1.f, kDelays[i] * static_cast<float>(rate))), 0.f);
            at_[i] = 0;
        }
    }
    wet = std::clamp(wet, 0.f, 1.f);
    decay = std::max(decay, 0.01f);
    float gains[kLines];
    // Each pass round a line of d seconds loses 60 dB x d / decay.
    for (int i = 0; i < kLines; ++i) gains[i] = std::pow(0.001f, kDelays[i] / decay);
    for (int f = 0; f < frames; ++f) {
        float dry = 0.5f * (samples[2 * f] + samples[2 * f + 1]);
        float ring = 0;
        for (int i = 0; i < kLines; ++i) {
            float& slot = lines_[i][at_[i]];
            float out = slot;
            // The old value is read before this overwrites it, so input is heard one full line
            // later. With wet at 0 nothing new enters, but the stored echoes still fade out.
            slot = dry * wet + out * gains[i];
            at_[i] = (at_[i] + 1) % lines_[i].size();
            ring += out;
        }
        ring *= 0.25f;
        samples[2 * f] += ring;
        samples[2 * f + 1] += ring;
    }
}

}  // namespace engine
