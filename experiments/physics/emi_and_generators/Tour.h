#pragma once
// The induction lab's guided tour: the kit's tour (objective, the camera lessons, leaving by a
// reload) with this lab's walk through the coil bench, the rod bench and the AC generator. Each
// step is held by which hints are shown and which controls answer; the benches' handlers move
// the walk on in tour mode.
#include "engine/core/GameObject.h"
#include "experiments/kit/tour/GuidedTour.h"
#include "experiments/physics/emi_and_generators/LabFrame.h"

namespace emiAndgenerators {

class InstructionDataScriptGenerator
    : public Lab::Thin<InstructionDataScriptGenerator, kit::GuidedTour, "InstructionDataScriptGenerator"> {
  public:
    engine::Ref<engine::GameObject> labelShowI, labelHideI, insertClyI, lowSpeedCoilI, highSpeedCoilI,
        mediumSpeedCktI, cktCoilUnlockI, increaseTurnsI, increaseMagnetCoilI, rotateMagnetI, hideFluxI,
        deflectionCoilI, clickWireI, mediumSpeedWireI, arrowDownI, arrowUpI, increseMagnetWireI,
        swapPolarityI, arrowBackI, deflectionWireI, clickGeneratorI, acdcSameInstI, clickACGeneratorI,
        axelClickI, increaseMagnetSizeACI, swapPolarityACI, deflectionACI, instructionDoneI;

    InstructionDataScriptGenerator();
    void OnDestroy() override;

    void SameInstruction();
    void ACDeflectionObserve();
    void ObserveDefelctionCoil();

    void BeforeTourStarts() override;
    void AfterTourStarts() override;
    void AfterOrbitLesson() override;

    // The hint is shown (a tour step waits on it).
    static bool Showing(const engine::Ref<engine::GameObject>& hint);
};

}  // namespace emiAndgenerators
