#pragma once
// The merry-go-round's guided mode. Its button writes "1" under the key "centripetal" and resets
// the scene; the next start consumes the key (writes "0") and enters the mode: every control
// locked, the objective panel, then a chain of hints that opens one control at a time (zoom, the
// look from above, the arrows, the formula, mass + and -, speed + and -, the outer seat, slow
// motion, pause, play). Its exit reloads the scene, which then starts normally.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "experiments/kit/tour/FirstVisitGuide.h"
#include "experiments/physics/centripetal_force/LabFrame.h"

namespace CentripetalForce {

class InstructionDataScript
    : public Lab::Thin<InstructionDataScript, kit::FirstVisitGuide, "InstructionDataScript"> {
  public:
    static inline const std::string kKey = kit::FirstVisitProfile::MerryGoRound().key;
    InstructionDataScript() { settings = kit::FirstVisitProfile::MerryGoRound(); }
    engine::Ref<engine::GameObject> cameraZoomINOutI, cameraOrbitI, directionForceI, toggleFormulaI, increaseMassI,
        decreaseMassI, increaseVelocityI, decreaseVelocityI, changeRadiusI, slowSpeedI, pauseGameI, playGameI,
        instructionModeDoneMassege;
    engine::Ref<engine::GameObject> mainCam;
    engine::Ref<engine::Transform> cameraPositionOrbitClick, exitInstructionPanelPos;

    // The guided mode is on (and its chain not yet finished).
    static bool IsOn() { return instance && instance->isInstructionClick; }

    void ObjectiveButtonClick();
    // The zoom step: by the first zoom, or its hint.
    void CameraZoomInOut();
    // The look from above: by the camera rising above 13, or its hint (which puts it there).
    void CameraOrbit();
    void OrbitStep();
    void DirectionForces();
    void ChangeRadiusInstruction();
    // Forwarders for hint buttons: the panels manager's operation.
    void IncreaseMass();
    void DecreaseMass();
    void IncreaseVelocity();
    void DecreaseVelocity();
    void ToggleFormula();
    void SlowSpeed();
    void PauseGameInstruction();
    void PlayGameInstruction();

    // The chain's steps the panels manager reports (each runs only at its place in the chain).
    void FormulaShown();
    void MassIncreased();
    void MassDecreased();
    void SpeedIncreased();
    void SpeedDecreased();
    void OuterSeatChosen();
    void SlowedDown();
    void Paused(bool paused);

  protected:
    void LockLab() override;
    void ReloadBench() override;
    void ReloadToLeave() override;
};

}  // namespace CentripetalForce
