#pragma once
// The diver scene's guided mode (the kit's one-load guided mode on the diver's profile): every
// control locked, an objective panel, then a chain of hints that opens one control at a time (zoom,
// orbit, formula, mass, height, slow motion, dive, pause, play, reset). A reset or the exit button
// reloads the scene, which then starts normally.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "experiments/kit/tour/FirstVisitGuide.h"
#include "experiments/physics/peke/LabFrame.h"

namespace PEKE {

class InstructionDataScriptPEKE
    : public Lab::Thin<InstructionDataScriptPEKE, kit::FirstVisitGuide, "InstructionDataScriptPEKE"> {
  public:
    InstructionDataScriptPEKE() { settings = kit::FirstVisitProfile::Diver(); }
    bool isScrollingDone = false;
    engine::Ref<engine::GameObject> cameraZoomInI, cameraOrbitI, toggleFormulaI, massClickI, heightClickI,
        slowSpeedI, diveClickI, pauseGameI, playGameI, resetGameI;
    engine::Ref<engine::GameObject> mainCam;
    engine::Ref<engine::Transform> frontCamPos;

    static bool IsOn() { return instance && instance->isInstructionClick; }

    void ObjectiveClick();
    void CameraZoomInOut();
    void CameraOrbit();
    void PlayGame();
    void PuaseGame() {}

    // The orbit step's camera, hint and formula-button changes, with the zoom slider at `slider`.
    void FinishOrbitStep(float slider);

  protected:
    void LockLab() override;
    // Entering and leaving go through the bench's own reset (which also puts time back to normal).
    void ReloadBench() override;
};

}  // namespace PEKE
