#pragma once
// The lens bench's reports to the scene's guidance engine (nothing happens without one).
namespace focalLengthLens {

void ReportStep(int k);
// The guidance engine's step counter (-1 without an engine).
int GuidanceCounter();
// Jumps the guidance to step k.
void JumpToStep(int k);
// Reports step k only while the counter is k.
inline void ReportStepAtGate(int k) {
    if (GuidanceCounter() == k) ReportStep(k);
}

}  // namespace focalLengthLens
