#pragma once
// The diver scene's guidance: reports to the scene's contextual help engine, and its hints.
#include "engine/core/GameObject.h"

namespace PEKE {

// Reports guidance step k, when the scene has a guidance engine.
void ReportStep(int k);
// The guidance engine's step counter (-1 without an engine).
int GuidanceCounter();
inline void Hint(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace PEKE
