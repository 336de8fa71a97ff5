#pragma once
// A lab's reports to its scene's guidance engine; without an engine in the scene nothing happens.
namespace kit {

// The student reached step k.
void ReportStep(int k);
// Reports step k only while the guidance's counter is k.
void ReportStepAtGate(int k);
// Jumps the guidance to step k.
void JumpToStep(int k);
// Stores step k as where guidance resumes after a reset (a scene reload when `reload`).
void SaveResumeStep(int k, bool reload);
// The guidance engine's step counter (-1 without an engine).
int GuidanceCounter();

}  // namespace kit
