#pragma once
// The guided tour: it locks the bench, then leads through the camera lesson (zoom, orbit), the six
// solid blocks, the chart, the reset, and on the liquid bench lemon juice with the LED, the drain,
// vegetable oil with the bulb, the salt, the compass and the information table, one hint at a time
// with only the control that hint asks for unlocked. The bench's actions move the hints on when they
// see the tour's flag; the tour's own buttons perform an observation at once. Leaving reloads the
// scene.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/chemistry/chemical_effect_current/LabFrame.h"

namespace engine {
class PostProcessProfile;
class RectTransform;
}  // namespace engine

namespace ChemicalEffectCurrent {

class InstructionDataScriptCurrentEffects
    : public Lab::Thin<InstructionDataScriptCurrentEffects, engine::Behaviour, "InstructionDataScriptCurrentEffects"> {
  public:
    bool isInstructionClick = false;
    bool isCktEnable_One = false, isCktEnable_Two = false;
    // The spoon was pressed at its hint: the dissolved salt shows the next one.
    bool awaitingSalt = false;
    engine::Ref<engine::GameObject> instructionB, exitInstruction, instructionImage, objectiveP;
    engine::Ref<engine::RectTransform> objectivePanel;
    // Where the objective panel slides as the tour starts (its anchored y).
    float objectiveY = -1200;
    // The volume the tour gives its look (paler colours, a vignette) while it is on.
    engine::Ref<engine::GameObject> postProcessing;
    std::shared_ptr<engine::PostProcessProfile> instructionModeProfile;
    engine::Ref<engine::GameObject> camZoomInOutI, camOrbitI, copperClickI, observeBulbBI, silverClickI, ironClickI,
        glassClickI, woodClicKI, rubberClickI, observeChartI, resetClickI, liquidClickI, lemonJuiceI, ledClickI,
        electrodeI, drainClickI, oilBeakerI, bulbSelectedI, spoonClickI, observeEffectI, mCompassSelectedI,
        obserMCompassEI, infoClickI, infoExitI, instructionDoneI, camLeftClickI, camFrontClickI;
    engine::Ref<engine::GameObject> spoonOriginalPos;

    static InstructionDataScriptCurrentEffects* On();  // the tour when it is on, else null

    void InstructionClick();
    void ObjectiveNextClick();
    void CameraZoomInOut();
    void CameraOrbit();
    void ObserveBulbBrightness();
    void ObserChart();
    void SetSpoonInBeaker();
    void ObserveEffect();
    void ObserveCompassEffect();
    void ExtiInstructionMode();
    // The delayed electrode hints after the LED and the bulb are chosen.
    void EnableCktInst();
    void EnableElectrodeCkt();

    // The orbit step done, by the button or by the student's release: the copper block next.
    void FinishOrbitStep();
};

}  // namespace ChemicalEffectCurrent
