#pragma once
// The plants scene's own frame: the tab relay with its back button, restart and front camera
// pose (UIManager), and the zoom buttons that step the zoom slider (ZoomButton).
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/biology/getting_to_know_plants/LabFrame.h"

namespace engine {
class Button;
class Slider;
}  // namespace engine

namespace GettingTOKnowPlants {

class UIManager : public Lab::Thin<UIManager, engine::Behaviour, "UIManager"> {
  public:
    std::vector<engine::Ref<engine::Button>> tabularButtons;
    engine::Ref<engine::GameObject> backButton, camFrontPos, cameraPart;

    void Awake() override;
    // Each tab button raises the framework's "iAmEvent" with its object's name.
    void Start() override;
    void RestartScene();
    // The camera back to the front pose: field of view 65 (the zoom slider with it), glided there over 1 s.
    void CamFrontReset();
    // Back from a tab: the back button shows again (never on the browser build).
    void BackFromAllTabs();
};

class ZoomButton : public Lab::Thin<ZoomButton, engine::Behaviour, "ZoomButton"> {
  public:
    engine::Ref<engine::Slider> Zoom_;
    static constexpr float kStep = 5;

    void Start() override;
    // The slider's value up or down by 5; the slider keeps it within its range.
    void zoomIn();
    void zoomout();
};

}  // namespace GettingTOKnowPlants
