#pragma once
// The lab's guided tour: the kit's tour start and camera lesson, then two heating runs (the ice,
// then the water) one card at a time. A card goes when the student does what it asks (the bench's
// classes hide it and show the next) or when its Next button does it for the student.
#include "engine/core/GameObject.h"
#include "experiments/kit/tour/GuidedTour.h"
#include "experiments/physics/specific_and_latent_heat/LabFrame.h"

namespace SpecificAndLatentHeat {

class InstructionDataScript
    : public Lab::Thin<InstructionDataScript, kit::GuidedTour, "InstructionDataScript"> {
  public:
    using Card = engine::Ref<engine::GameObject>;
    Card clickIceBeakerInstruction, clickAddIceInstruction, clickIceBeakerAgainInstruction,
        clickThermometerInstruction, clickBunsenBurnerInstruction, clickSetFlameModeInstruction,
        clickTempVsHeatGraphInstruction, clickTempVsEnergyGraphInstruction, clickGraphInstruction,
        clickGraphAgainInstruction, observeTabletInstruction, pauseInstruction, forwardInstruction,
        reverseInstruction, resetInstruction, clickWaterBeakerInstruction, clickAddWaterInstruction,
        clickWaterBeakerAgainInstruction, congratulationsInstruction, clickTempVsTimeGraphInstruction;
    // 1 after the ice run's reverse step (the water run follows), 2 after the water run's.
    int resetCount = 0;

    InstructionDataScript() { orbitLessonFieldOfView = 60; }
    static bool On() { return instance && instance->isInstructionClick; }
    static void ShowCard(const Card& card, bool on);

    void onClickIceBeakerNextI();
    void onClickAddIceCubeNextI();
    void onClickBeakerAgainNextI();
    void onClickThermometerNextI();
    void onClickBunsenBurnerNextI();
    void onClickSetFlameModeNextI();
    void onClickTempVsHeatGraphNextI();
    void onClickTempVsEnergyGraphNextI();
    void onClickGraphInstructionNextI();
    void onClickGraphAgainInstruction();
    void onClickObserveTabletNextI();
    void onClickPauseNextI();
    void onClickForwardNextI();
    void onClickReverseNextI();
    void onClickResetNextI();
    void onClickWaterBeakerNextI();
    void onClickAddWaterNextI();
    void onClickWaterBeakerAgainNextI();

    // The camera lesson is over: the ice beaker is clickable and its card shows.
    void BeginIceRun();
    // The tour's reset step (the card's Next, or the student's reset while its card shows).
    void ResetStep();
    // The tour's reverse step: `resetCount` by the beaker on the stand.
    void CountRun();

  protected:
    void AfterTourStarts() override;
    void AfterOrbitLesson() override;
};

}  // namespace SpecificAndLatentHeat
