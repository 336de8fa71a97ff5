#pragma once
// The bench's guided mode, for one load of the scene (the kit's one-load guided mode): every
// control locked, then a chain of hints through one worked example: the tool, the left and front
// views, the zoom and the turn of the view, the labels, then with the caliper the scale, the coin,
// the close view, the coin turned for its thickness, the jaws closed, the answer, the check, the
// tablet and the duct tape; with the micrometer the bearing ball, the close view, the thimble.
#include "engine/core/GameObject.h"
#include "experiments/physics/measuring_tools/LabFrame.h"
#include "experiments/physics/measuring_tools/Objects.h"

namespace MeasuringTools {

class InstructionMeasuringTools
    : public Lab::Thin<InstructionMeasuringTools, kit::FirstVisitGuide, "InstructionMeasuringTools"> {
  public:
    InstructionMeasuringTools() { settings = kit::FirstVisitProfile::MeasuringTools(); }
    engine::Ref<engine::GameObject> clickVernierCaliperI, cameraLeftClickI, cameraFrontClickI, cameraZoomI,
        cameraOrbitI, showLablesI, hideLablesI, clickCmAndMmI, coinSelectedI, vernierCaliperZoomInI, coinRotationI,
        setVernierCliaperI, submitAnswerI, checkAnswareI, tabletClickI, ductTapeSelectedI, ductTapePositionI, resetI,
        micrometerClickI, bearingClickI, michrometerCloseViewI, setMichrometerI, instructionDoneMI, leastCountI;
    bool isScrolligInstruction = false;

    static InstructionMeasuringTools* On() {
        return instance && instance->isInstructionClick ? instance.get() : nullptr;
    }

    // The hints' buttons.
    void ObjectiveNextClick();
    void CameraZoomInstruction();
    void CameraOrbitInstruction();
    void BackTOStartingScreen();

    // The chain's steps, as the bench reports them (each acts only at its place).
    void ToolChosen(bool caliper);
    void LeftViewShown();
    void FrontViewShown();
    void Zoomed();
    void Orbited();
    void LabelsShown();
    void LabelsHidden();
    void CentimetresChosen();
    void LeastCountAccepted();
    void ObjectChosen(Kind kind);
    // Whether a click on an object of this kind may choose it now (in the guided mode only the one
    // the hint asks for).
    static bool Allows(Kind kind);
    void CaliperCloseView();
    void CoinTurned();
    void JawsSet();
    void Submitted();
    void CrossChecked();
    void TabletLeft();
    void MicrometerCloseView();
    void ThimbleTurned();

  protected:
    void LockLab() override;
    void ReloadBench() override;

  private:
    bool caliper_ = true;
};

}  // namespace MeasuringTools
