#pragma once
// The micro-organism browser's bridge: the kit's browser and magnified-view controls, with the
// zoom control and the camera-quad control that the topics show and hide, and the guided tour's
// wiring of the topic and example buttons (a press reports the tour step of its topic or example,
// and that step's "next" button presses it).
#include <map>
#include <vector>

#include "experiments/biology/mo2/LabFrame.h"
#include "experiments/kit/browser/BrowserBridge.h"

namespace MO2 {

class MO2UIStateBridge : public Lab::Thin<MO2UIStateBridge, kit::BrowserBridge, "MO2UIStateBridge"> {
  public:
    engine::Ref<engine::GameObject> magnificationControl;
    engine::Ref<engine::GameObject> viewSetControl;
    engine::Ref<engine::GameObject> backApplicationB;

    MO2UIStateBridge() { profile = BrowserProfile(); }
    void Awake() override;

    void RestrictUICameraMovementCall();
    void UnRestrictUICameraMovementCall();
    void ShowCameraQuadPositioning();
    void HideCameraQuadPositioning();
    void showTopicButtons() {}
    void hideTopicButtons() {}

    // The button at a child path under the top bar, or null (said once per path).
    engine::Button* ButtonAt(const std::vector<int>& path);
    // The example button at a position of the bottom bar, or null.
    engine::Button* ExampleButton(int index);

  protected:
    void WireTopicButton(kit::Topic* topic, kit::ButtonComponentBase* component,
                         engine::Button* button) override;
    void WireExampleButton(kit::BrowserExample* example, engine::Button* button) override;

  private:
    // The listener this bridge put on each "next" button: a rebuild replaces it.
    std::map<const engine::Button*, int> nextWiring_;
    std::vector<std::vector<int>> warnedPaths_;
    void WireNext(engine::Button* next, engine::Button* pressed);
};

}  // namespace MO2
