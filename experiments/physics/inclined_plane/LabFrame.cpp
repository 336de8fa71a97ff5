/*
 * Fills in the kit's settings for this lab and replaces the sequencer's ending while the tour is
 * on.
 */
#include "experiments/physics/inclined_plane/LabFrame.h"

namespace InclinedPlane {

kit::LabFrameSettings Settings() {
    kit::LabFrameSettings s;
    s.bus = kModule;
    s.tourLocksExperimentTabs = true;  // both benches are tabs on the bar: one opened under the camera lesson
    s.tourSequence = kTourSequence;
    s.hintSuffix[0] = " experiments";
    s.selfRunExperiments = {"Concept", "Playground"};
    s.closeRowsOnChoice = s.closeRowsOnChoiceInTour = true;
    return s;
}

void ExperimentObject::OnSequenceEnd() {
    if (!TourOn()) {
        StepSequencer::OnSequenceEnd();
        return;
    }
    // The run number is taken now and compared after the wait, so if run_ has changed in that
    // second, the old run's ending sends no event.
    StartCoroutine(EndInTour(run_));
}

engine::Routine ExperimentObject::EndInTour(int run) {
    co_await engine::WaitForSeconds(1);
    if (run == run_) EventManager::TriggerEvent("instructionEnd", gameObject()->name);
}

}  // namespace InclinedPlane
