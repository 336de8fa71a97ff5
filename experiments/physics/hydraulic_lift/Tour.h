#pragma once
// The lift's guided tour, for one load of the scene: every control locked, then a chain of hints
// through the cross and basement views, the van, the area of piston 2, the presses with 150 and
// 200 N, and the pressure gauge, each hint freeing only the control it asks for.
#include "engine/core/GameObject.h"
#include "experiments/kit/tour/FirstVisitGuide.h"
#include "experiments/physics/hydraulic_lift/LabFrame.h"

namespace engine {
class Button;
}

namespace HydraulicLift {

class InstructionDataScriptHydraulicLift
    : public Lab::Thin<InstructionDataScriptHydraulicLift, kit::FirstVisitGuide, "InstructionDataScriptHydraulicLift"> {
  public:
    InstructionDataScriptHydraulicLift() { settings = kit::FirstVisitProfile::HydraulicLift(); }
    engine::Ref<engine::GameObject> crossViewClickI, basementClickI, vehicaleTypeI, changeCylRadiusI, pressHereFirstI,
        forceTwoClick, observePressureGuageI, pressureGuageClickI, dragPressureGuageI, instructionDoneMI;
    engine::Ref<engine::Button> pressButton, pressureGuageButton;
    engine::Ref<engine::GameObject> pressureGauge, pressureGuageMovePos;

    bool isInstructionModeClick() const { return isInstructionClick; }
    static InstructionDataScriptHydraulicLift* On() {
        return instance && instance->isInstructionClick ? instance.get() : nullptr;
    }

    // The hints' buttons.
    void ObjectiveNextClick();
    void ObserveVehicleLift();
    void MovePressureGauge();

    // The chain's steps, as the bench reports them (each acts only at its place).
    void CrossShown();
    void BasementShown();
    void VanChosen();
    void MediumAreaChosen();
    void ForceWorkedOut();
    void PistonPressed(float pressureAtP2);
    void GaugeShown();
    void GaugeDragged();
    // Whether the chain now waits for a press of the piston.
    bool WantsPress() const;

  protected:
    void LockLab() override;
    void ReloadBench() override;
};

}  // namespace HydraulicLift
