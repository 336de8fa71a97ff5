#pragma once
// The diver scene's guided mode. Asking for it writes "1" under the key "peke" and reloads the
// scene; the next start consumes the key (writes "0") and enters the mode: every control locked, an
// objective panel, then a chain of hints that opens one control at a time (zoom, orbit, formula,
// mass, height, slow motion, dive, pause, play, reset). A reset or the exit button reloads the scene,
// which then starts normally.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "experiments/physics/peke/LabFrame.h"

namespace engine {
class Button;
class PostProcessProfile;
class PostProcessVolume;
}  // namespace engine

namespace PEKE {

class InstructionDataScriptPEKE
    : public Lab::Thin<InstructionDataScriptPEKE, engine::Behaviour, "InstructionDataScriptPEKE"> {
  public:
    static constexpr const char* kKey = "peke";
    bool isInstructionClick = false;
    bool isScrollingDone = false;
    engine::Ref<engine::GameObject> objectivePanel;
    engine::Ref<engine::RectTransform> objectiveTransform;
    engine::Ref<engine::Button> instructionButton, exitInstructionMode;
    engine::Ref<engine::GameObject> instrcutionImage;
    engine::Ref<engine::GameObject> cameraZoomInI, cameraOrbitI, toggleFormulaI, massClickI, heightClickI,
        slowSpeedI, diveClickI, pauseGameI, playGameI, resetGameI;
    engine::Ref<engine::PostProcessVolume> postProcessing;
    std::shared_ptr<engine::PostProcessProfile> instructionMode;
    engine::Ref<engine::GameObject> mainCam;
    engine::Ref<engine::Transform> frontCamPos;

    static bool IsOn() { return instance && instance->isInstructionClick; }

    void Start() override;

    void InstructionClick();
    void ExitInstructionMode();
    void LateInstructions();
    void ObjectiveClick();
    void CameraZoomInOut();
    void CameraOrbit();
    void PlayGame();
    void PuaseGame() {}

    // The orbit step's camera, hint and formula-button changes, with the zoom slider at `slider`.
    void FinishOrbitStep(float slider);
};

}  // namespace PEKE
