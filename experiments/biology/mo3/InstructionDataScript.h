#pragma once
// The food-preservation browser's guided tour: the kit's browser tour, whose reset is the bridge's
// and whose first content hint asks for "Preservation Methods". The topics step through the hints
// below themselves; this class only holds them.
#include "experiments/biology/mo3/LabFrame.h"
#include "experiments/kit/browser/BrowserTour.h"

namespace MO3 {

class InstructionDataScript
    : public Lab::Thin<InstructionDataScript, kit::BrowserTour, "InstructionDataScript"> {
  public:
    using Hint = engine::Ref<engine::GameObject>;
    Hint preservationMethodClickI, chemicalMethodClickI, sodiumMetabisulphateClickI, SodiumBenzoateClickI;
    Hint commonSaltClickI, saltContainerClickI, fishTrayClickI, fridgeTopDoorClickI;
    Hint sugarClickI, strBowlClickI, sugBowlClickI, inductionONClickI, spatulaClickI, inductionOFFClickI;
    Hint panClickI, observTimeClickI, jarClickI, resetClickI;
    Hint oilVinegarClickI, oilBottleClickI, observOilJarI, vinegarBottleClickI, observVinegarJarI, reserOilVinegarI;
    Hint pasteurizationClickI, milkJarClickI, inductionPaOnI, inductionPaOffI, panPaClickI, observTimerPaI;
    Hint jarPaClickI, fridgeBDoorClickI, resetPaClickI;
    Hint storagePackCLickI, packageFoodClickI, pfClickDragI, vacuumFoodClickI, vfClickDragI, storedFoodClickI,
        sfClickDragI;
    Hint nitrogenCycleClickI, nitFixationClickI, nitAssiClickI, nitAmmonClickI, nitrificationClickI,
        denitrificationClickI, congratsClickI;

    // The zoom and orbit lessons leave the field of view the browser opens with.
    InstructionDataScript() {
        objectiveOutPosition = {0, -1200};
        zoomLessonFieldOfView = 60;
        orbitLessonFieldOfView = 60;
    }

    // The tour of the scene, when it runs (null otherwise).
    static InstructionDataScript* Running();
    static bool Showing(const Hint& hint) { return hint && hint->activeSelf(); }
    // One hint at a time: every hint of the topics goes, then this one shows (none for null).
    void ShowOnly(const Hint& hint);
    void TakeDownHints();

  protected:
    void BeforeTourStarts() override;
    void LockTopicButtons() override;
    void AfterOrbitLesson() override;
};

}  // namespace MO3
