/*
 * Works out the forces, angles and speeds of the two benches from plain numbers and keeps no state
 * between calls. PlankFor and WedgeFor both get the normal force first, build the threshold from
 * it, then hand that threshold to SliderTop for the force slider's range.
 */
#include "experiments/physics/inclined_plane/InclineMath.h"

#include <cmath>
#include <cstdio>

namespace InclinedPlane {

namespace {
constexpr float kRad = 3.1415927f / 180.f;
}

// A threshold of 10 gives 15.5, so the slider can go past the point where the load moves.
float SliderTop(float threshold) { return std::trunc(1.5f * threshold) + 0.5f; }

PlankForces PlankFor(float m, float g, float thetaDegrees, float muS, float muK, bool unload) {
    PlankForces p;
    const float r = thetaDegrees * kRad;
    p.N = m * g * std::cos(r);
    p.fs = muS * p.N;
    p.fk = muK * p.N;
    p.mgsint = m * g * std::sin(r);
    // Friction adds to the slope's pull in load mode; in unload mode the pull is taken from it, so
    // a steep plank gives a negative force.
    p.force = unload ? p.fs - p.mgsint : p.mgsint + p.fs;
    p.sliderMax = SliderTop(p.force);
    return p;
}

int PlankAngle(float height, float length) {
    // With both readouts at 0 the division would give NaN, which has no defined conversion to int.
    if (length == 0) return 90;
    return static_cast<int>(std::trunc(std::atan(height / length) * 57.29578f));
}

float SpeedForGravity(float g) {
    if (g < 2) return 0.3f;
    if (g < 5) return 0.4f;
    if (g < 10) return 0.5f;
    return 0.6f;
}

int WedgeAngle(float a) { return 20 + static_cast<int>(std::trunc(static_cast<double>(a) / 2.5 + 1)); }

WedgeForces WedgeFor(float C, float W, float a, float mu1, float mu2, float g) {
    WedgeForces w;
    w.theta = WedgeAngle(a);
    const float r = w.theta * kRad;
    const float c = std::cos(r), s = std::sin(r);
    w.N1 = C / 10 * g * c;
    w.N2 = W / 10 * g * c;
    w.Fx = 0.5f * mu1 * w.N1 + 0.1f + (0.5f * mu2 * w.N1 * c + 0.1f) + w.N1 * s;
    // The two 0.1 terms cancel here but add up in Fx, so with both masses at 0 the threshold is
    // still 0.2.
    w.Fy = 0.5f * mu1 * w.N2 + 0.1f - (0.5f * mu2 * w.N2 * c + 0.1f) + w.N2 * s;
    w.threshold = w.Fx + w.Fy;
    w.sliderMax = SliderTop(w.threshold);
    w.weight = C / 10 * g + W / 10 * g;
    w.normal = w.N1 + w.N2;
    return w;
}

float PlankGloss(float muS) { return std::fabs(0.5f - 0.5f * muS); }

std::string ForceNeeded(float threshold, bool fellShort) {
    if (threshold < 0) return "It slides down by itself";
    char b[64];
    // Rounded up to whole newtons: 12.3 reads as 13.
    const double need = std::ceil(static_cast<double>(threshold));
    if (fellShort)
        std::snprintf(b, sizeof b, "Too little: it needs %.0f N or more", need);
    else
        std::snprintf(b, sizeof b, "It moves at %.0f N or more", need);
    return b;
}

}  // namespace InclinedPlane
