#pragma once
// Lungs in action: from the menu the student picks slow, medium, fast or a smoker's breathing;
// the body goes, the camera comes close to the lungs, and that pattern's breathing and its
// description show. The back chain returns to the menu.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "experiments/biology/respiration/LabFrame.h"

namespace Respiration {

class BodyTransparent;

class LungInAction : public Lab::Thin<LungInAction, engine::Behaviour, "LungInAction"> {
  public:
    engine::Ref<engine::GameObject> MainCamera, BottomPanel, LFTR;
    engine::Ref<BodyTransparent> Body;
    engine::Ref<engine::Transform> CameraZoomedPosition;
    std::vector<engine::Ref<engine::GameObject>> BreathePatterns, BreathePatternDescription;
    int lungUIIndex = 0;

    void Start() override;
    void OnDisable() override { Reset(); }
    void Slow() { ShowPattern(0); }
    void Medium() { ShowPattern(1); }
    void Fast() { ShowPattern(2); }
    void Smoke() { ShowPattern(3); }
    void ShowPattern(int k);
    void Focus();
    void SetCameraView(engine::Transform* to);
    void LungOff();
    void LungUIOff();
    void LungUIOn();
    void Reset();
    // Its back handler: from a pattern (state 5) back to the menu (4).
    void OnBackPressed();
};

}  // namespace Respiration
