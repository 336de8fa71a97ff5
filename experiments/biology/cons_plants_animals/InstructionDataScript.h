#pragma once
// The conservation browser's guided tour: the kit's browser tour, whose reset is the bridge's and
// whose first content hint asks for the scene's first category. The topics step through the hints
// below themselves; this class holds them and shows one at a time.
#include "experiments/biology/cons_plants_animals/LabFrame.h"
#include "experiments/kit/browser/BrowserTour.h"

namespace ConsPlantsAnimals {

class InstructionDataScript
    : public Lab::Thin<InstructionDataScript, kit::BrowserTour, "InstructionDataScript"> {
  public:
    using Hint = engine::Ref<engine::GameObject>;
    Hint definitionClickI, roadIconClickI, fireIconClickI, resetIconClickI, congratsMsg;
    Hint consequencesClickI, consequencesHSClickI, gaziAirCancelClickI, remediesClickI;
    Hint sanctuaryHSClickI, sanctuaryCancelClickI, nationalHSClickI, nationalCancelClickI, floraHSClickI,
        floraCancelClickI, faunaHSClickI, faunaCancelClickI, migrationClickI;
    Hint animalHSClickI, animalCancelClickI, birdHSClickI, birdCancelClickI;

    // The objective slides further down here; the zoom and orbit lessons keep the field of view.
    InstructionDataScript() {
        objectiveOutPosition = {0, -1000};
        zoomLessonFieldOfView = 60;
        orbitLessonFieldOfView = 60;
    }

    // The tour of the scene, when it runs (null otherwise).
    static InstructionDataScript* Running();
    static bool Showing(const Hint& hint) { return hint && hint->activeSelf(); }
    // One hint at a time: every hint of the topics goes, then this one shows (none for null).
    void ShowOnly(const Hint& hint);

  protected:
    void BeforeTourStarts() override;
    void LockTopicButtons() override;
    void AfterOrbitLesson() override;
};

}  // namespace ConsPlantsAnimals
