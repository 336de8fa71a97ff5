#pragma once
// The module's guided tour: it locks almost every control, then leads through the physical path
// (camera, malleability, ductility, conduction of heat and of electricity) or the chemical one
// (camera, rusting, sodium and water, displacement) with one hint at a time, unlocking only the control that hint
// asks for. The activities move the hints on when they see
// the tour's flag; the tour's own buttons perform an observation at once. Leaving reloads the scene.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/chemistry/materials/LabFrame.h"

namespace engine {
class RectTransform;
}

namespace Materials {

class InstructionDataScriptMaterials
    : public Lab::Thin<InstructionDataScriptMaterials, engine::Behaviour, "InstructionDataScriptMaterials"> {
  public:
    bool isInstructionClick = false;
    bool isScrollingInst = false;
    engine::Ref<engine::GameObject> instructionB, instructionImg, exitIMode, objective, instructionDoneMI;
    engine::Ref<engine::RectTransform> objectivePanel;
    engine::Ref<engine::GameObject> postProcessing;
    std::vector<engine::Ref<engine::GameObject>> compareMImag, cECompareImg;
    engine::Ref<engine::GameObject> physicalPropI, chemicalPropI, camLeftI, camFrontI, camZoomI, camOrbitI;
    engine::Ref<engine::GameObject> goldClickI, startHammerI, observeMalleabilityI, coalClickI, compareMelleavbilityI,
        ductilityClickI, furnanceClickI, goldRodI, fasetForwardI, observeDuctilityI, cHeatI, setallCandlesI, burnerOnI,
        observeCHeatI, cElectricityI, goldBlockI, woodBlockI, observeCElectricityI;
    engine::Ref<engine::GameObject> setNailANdCorkI, observeRWithoxyI, zoomTestTubeOneI, zoomOutTestTubeOneI,
        reactionWithWaterI, sodiumClickI, knifClickI, sodiumDragI, cottonDragI, h2GassTestI, observeRWithWaterI;
    engine::Ref<engine::GameObject> displacementRI, spoonCopperI, spoonGranuleI, observeEffectI, clickNextI;
    // Where the spoons go once poured (the cards that ask for a drag wait for the student's).
    engine::Ref<engine::GameObject> spoonstartInstPos_one, spoonStartInstPos_two;

    static InstructionDataScriptMaterials* On();  // the tour when it is on, else null

    void InstructionClick();
    void ObjectiveNextClick();
    void CameraZoomInOut();
    void CameraOrbit();
    void ObserveMalleability();
    void CompareMalleability();
    void ObserveDuctility();
    void SetAllCandles();
    void ObserveConductionOfHeat();
    void ObserveCElectricity();
    void ObserveReactionWithOxygen();
    // The hydrogen's pop has been heard: the path goes on to the displacement.
    void ObserveSodiumFireEffect();
    void ObserveDisplacement();
    void ExitInstructionMode();

    // The orbit step, by the button or by the student's own orbit: the bench's first sample next.
    void FinishOrbitStep();
};

}  // namespace Materials
