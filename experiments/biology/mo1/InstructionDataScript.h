#pragma once
// The bacteria-and-virus browser's guided tour: the kit's browser tour with this module's panels
// for picking a branch and its topics, and six handlers that unlock the next topic button when a
// topic's walk is over.
#include "experiments/biology/mo1/LabFrame.h"

namespace MO1 {

class InstructionDataScript
    : public Lab::Thin<InstructionDataScript, kit::BrowserTour, "InstructionDataScript"> {
  public:
    engine::Ref<engine::GameObject> bacteriaSelectI, bacteriaConceptI, bacteriaUsefulI, bacteriaHarmfulI;
    engine::Ref<engine::GameObject> virusSelectI, virusConceptI, virusUsefulI, virusHarmfulI;
    engine::Ref<engine::Button> nextBacteriaSelect, nextBacteriaConcept, nextBacteriaUseful,
        nextBacteriaHarmful;
    engine::Ref<engine::Button> nextVirusSelect, nextVirusConcept, nextVirusUseful, nextVirusHarmful;

    InstructionDataScript() {
        zoomLessonFieldOfView = 60;
        orbitLessonFieldOfView = 60;
    }

    void OnBacteriaConceptEnd();
    void OnBacteriaUsefulEnd();
    void OnBHarmfulEnd();
    void OnVConceptEnd();
    void OnVUsefulEnd();
    void OnVHarmfulEnd();

    bool ShowsBothBranches() const override;

  protected:
    void LockTopicButtons() override;
    void AfterOrbitLesson() override;

  private:
    // The sub-topic buttons Concept, Useful, Harmful of a branch (0 bacteria, 1 virus).
    void SubTopicButtons(int branch, bool conceptOn, bool usefulOn, bool harmfulOn);
};

}  // namespace MO1
