/*
 * Shows one breathing pattern at a time with the camera close to the lungs, and puts the menu back
 * afterwards. ShowPattern clears the last pattern, lets Focus move the camera and set state 5,
 * then shows the chosen pair, matched by index. Reset undoes the display, both on a back press and
 * when the component is disabled.
 */
#include "experiments/biology/respiration/LungInAction.h"

#include <string>

#include "engine/core/Log.h"
#include "experiments/biology/respiration/Frame.h"
#include "experiments/biology/respiration/SceneHelpers.h"
#include "experiments/kit/common/Children.h"

namespace Respiration {

namespace {
constexpr float kZoomSeconds = 0.3f;
}

void LungInAction::Start() {
    if (BreathePatterns.size() != BreathePatternDescription.size())
        engine::Log::Warning("[Respiration] " + kit::Describe(this) + ": " +
                             std::to_string(BreathePatterns.size()) + " breathing patterns but " +
                             std::to_string(BreathePatternDescription.size()) + " descriptions");
    BackButtonHandler::Register(this, [this] { OnBackPressed(); });
}

void LungInAction::ShowPattern(int k) {
    if (k < 0 || k >= int(BreathePatterns.size())) {
        engine::Log::Warning("[Respiration] " + kit::Describe(this) + ": no breathing pattern " +
                             std::to_string(k));
        return;
    }
    LungOff();
    Focus();
    kit::Show(BreathePatterns[k], true);
    // With four patterns and three descriptions, k = 3 shows the breathing without a text.
    if (k < int(BreathePatternDescription.size())) kit::Show(BreathePatternDescription[k], true);
}

void LungInAction::Focus() {
    if (Body) kit::Show(Body->gameObject(), false);
    kit::Show(BottomPanel, false);
    FrontView();
    // Must follow FrontView: the later glide wins, so the other order would leave the camera at
    // the front view instead of near the lungs.
    SetCameraView(CameraZoomedPosition.get());
    SetState(GameState::LungsInAction1);
}

void LungInAction::SetCameraView(engine::Transform* to) {
    if (to) GlideCameraTo(MainCamera.get(), to->position(), kZoomSeconds);
}

void LungInAction::LungOff() {
    kit::ShowAll(BreathePatterns, false);
    kit::ShowAll(BreathePatternDescription, false);
}

void LungInAction::LungUIOff() {
    for (int i = 0; i < int(BreathePatternDescription.size()); ++i) {
        auto* d = BreathePatternDescription[i].get();
        // Read before hiding, or no description would count as active. When none is showing, the
        // earlier index stays.
        if (d && d->activeInHierarchy()) lungUIIndex = i;
        kit::Show(d, false);
    }
}

void LungInAction::LungUIOn() {
    if (lungUIIndex >= 0 && lungUIIndex < int(BreathePatternDescription.size()))
        kit::Show(BreathePatternDescription[lungUIIndex], true);
}

// Leaves the state alone, because on disabling GameManager is choosing the next one; OnBackPressed
// writes its own before calling this.
void LungInAction::Reset() {
    LungOff();
    if (Body) kit::Show(Body->gameObject(), true);
    kit::Show(BottomPanel, true);
    FrontView();
    engine::Log::Info("[Respiration] lungs in action reset");
}

void LungInAction::OnBackPressed() {
    // In state 6 a marker is selected, and releasing it belongs to HotSpotManager.
    if (CurrentState() != GameState::LungsInAction1) return;
    SetState(GameState::LungsInAction);
    Reset();
}

}  // namespace Respiration
