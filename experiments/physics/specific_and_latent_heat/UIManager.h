#pragma once
// The bench's scene controller: the full reset that puts every piece of the bench back, the scene
// reload, pause, fast forward and normal speed with the interactivity of their buttons, and the
// labels.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/physics/specific_and_latent_heat/LabFrame.h"

namespace engine {
class Sprite;
}

namespace SpecificAndLatentHeat {

class UIManager : public Lab::Thin<UIManager, engine::Behaviour, "UIManager"> {
  public:
    engine::Ref<engine::GameObject> labels;
    bool isLabelOn = false;
    std::shared_ptr<engine::Sprite> play, pause;
    engine::Ref<engine::GameObject> playPauseButton, fastforwardButton, reverseButton, reset;
    bool isPaused = false;
    bool resetGraph = false;
    int resetCount = 0;
    engine::Ref<engine::GameObject> backButton;
    std::vector<engine::Vector3> iceCubePositions, iceCubeScale;
    bool isWaterBeakerClicked = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ResetScene();
    void Reset();
    void PauseGame();
    void TurnButtonInteractivity(bool on);
    void FastForward();
    void Reverse();
    void ShowLabels();
    void ResetBeaker();
    void ResetThermometerHandler();
    void ResetBunsenBurner();
    void ResetTimer();
    void ResetTempVsHeatGraph();
    void ResetTempVsEPUMGraph();
    void ResetTempVsTimeGraph();
    void ResetPhaseChange();
    void ResetWaterContainer();
    void ResetSlider();
    void ResetGraphCloseView();
    void ResetCalculationValues();
    void ResetIceCubes();
    void ResetWaterLevel();
    void ResetOutline() {}
    void GraphResetDelay();
    void StartPositionOfIceCubes();

    static void SetInteractable(engine::GameObject* holder, bool on);

  private:
    bool GraphInUse() const;
};

}  // namespace SpecificAndLatentHeat
